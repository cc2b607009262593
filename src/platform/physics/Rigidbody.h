#pragma once

#include "platform/core/Component.h"
#include "platform/core/math/Quaternion.h"
#include "platform/core/math/Vector3.h"
#include "platform/physics/ForceMode.h"

#include <memory>

namespace engine {

struct RigidbodyProxy;

// A simulated body made of the colliders on its object and its children. Code that moves its
// Transform teleports it before the next step; after each step its pose is written to the Transform.
// Drag works as v *= 1 / (1 + drag * dt) each step (angular drag likewise).
class Rigidbody final : public Component {
public:
    Rigidbody();
    ~Rigidbody() override;

    float mass() const { return mass_; }
    void setMass(float mass);
    Vector3 velocity() const;
    void setVelocity(Vector3 velocity);
    // Radians per second, world axes.
    Vector3 angularVelocity() const;
    void setAngularVelocity(Vector3 velocity);
    float drag() const { return drag_; }
    void setDrag(float drag) { drag_ = drag < 0.f ? 0.f : drag; }
    float angularDrag() const { return angularDrag_; }
    void setAngularDrag(float drag) { angularDrag_ = drag < 0.f ? 0.f : drag; }
    bool isKinematic() const { return isKinematic_; }
    // A body released from kinematic carries on with the speed it was last moved at.
    void setKinematic(bool kinematic);
    bool useGravity() const { return useGravity_; }
    void setUseGravity(bool use);

    void addForce(Vector3 force, ForceMode mode = ForceMode::Force);
    void addRelativeForce(Vector3 force, ForceMode mode = ForceMode::Force);
    void addTorque(Vector3 torque, ForceMode mode = ForceMode::Force);
    void addRelativeTorque(Vector3 torque, ForceMode mode = ForceMode::Force);
    Vector3 getPointVelocity(Vector3 worldPoint) const;

    Vector3 position() const;
    Quaternion rotation() const;
    // Kinematic bodies get there through the next step, pushing what is in the way; dynamic ones jump.
    void movePosition(Vector3 position);
    void moveRotation(Quaternion rotation);

    RigidbodyProxy& proxy() const { return *proxy_; }

protected:
    void onHierarchyActiveChanged(bool active) override;

private:
    friend class BulletWorld;

    std::unique_ptr<RigidbodyProxy> proxy_;
    float mass_ = 1.f;
    float drag_ = 0.f;
    float angularDrag_ = 0.05f;
    bool isKinematic_ = false;
    bool useGravity_ = true;
};

} // namespace engine
