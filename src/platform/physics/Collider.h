#pragma once

#include "platform/core/Component.h"
#include "platform/core/math/Vector3.h"
#include "platform/core/math/Bounds.h"

#include <memory>

namespace engine {

class Rigidbody;
struct ColliderProxy;

// A shape taking part in physics. Without a rigidbody on its object or a parent it is static
// (it still follows its Transform when code moves it). Disabled or inactive colliders take no part.
class Collider : public Component {
public:
    ~Collider() override;

    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled);
    bool isTrigger() const { return isTrigger_; }
    void setTrigger(bool trigger);
    Vector3 center() const { return center_; }
    void setCenter(Vector3 center);

    Rigidbody* attachedRigidbody() const;
    Bounds bounds() const;

    ColliderProxy& proxy() const { return *proxy_; }

protected:
    Collider();
    // The shape in its object's scale; subclasses fill proxy().shape.
    virtual void buildShape(ColliderProxy& proxy, Vector3 scale) const = 0;
    // Size or kind of shape changed: rebuilt before the next step or query.
    void shapeChanged();
    void onHierarchyActiveChanged(bool active) override;
    void onDestroying() override;

private:
    friend class BulletWorld;
    void changed();

    std::unique_ptr<ColliderProxy> proxy_;
    Vector3 center_;
    bool enabled_ = true;
    bool isTrigger_ = false;
};

} // namespace engine
