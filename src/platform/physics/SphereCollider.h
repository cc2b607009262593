/*
 * A collider described by a radius alone, which it turns into a sphere shape when asked to build.
 */
#pragma once

#include "platform/physics/Collider.h"

namespace engine {

class SphereCollider final : public Collider {
public:
    float radius() const { return radius_; }
    void setRadius(float radius);

protected:
    void buildShape(ColliderProxy& proxy, Vector3 scale) const override;

private:
    float radius_ = 0.5f;
};

} // namespace engine
