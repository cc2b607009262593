#pragma once

#include "platform/physics/Collider.h"

namespace engine {

// Height is the full length including both caps; direction is the axis (0=X, 1=Y, 2=Z).
class CapsuleCollider final : public Collider {
public:
    float radius() const { return radius_; }
    void setRadius(float radius);
    float height() const { return height_; }
    void setHeight(float height);
    int direction() const { return direction_; }
    void setDirection(int axis);

protected:
    void buildShape(ColliderProxy& proxy, Vector3 scale) const override;

private:
    float radius_ = 0.5f;
    float height_ = 2.f;
    int direction_ = 1;
};

} // namespace engine
