/*
 * A box collider whose shape follows its size, one unit along each side until set.
 */
#pragma once

#include "platform/physics/Collider.h"

namespace engine {

class BoxCollider final : public Collider {
public:
    Vector3 size() const { return size_; }
    void setSize(Vector3 size);

protected:
    void buildShape(ColliderProxy& proxy, Vector3 scale) const override;

private:
    Vector3 size_ = Vector3::one();
};

} // namespace engine
