/*
 * Passes a Rigidbody's settings, velocities and forces on to its Bullet body. The proxy owns that
 * body from construction, so velocities can be read and written without a world. Poses come from
 * the Transform until proxy_->inWorld is set, and from Bullet while it is. Mass, kinematic and
 * gravity changes are kept in fields and announced to the world if the body has one.
 */
#include "platform/physics/Rigidbody.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/physics/BulletMath.h"
#include "platform/physics/BulletWorld.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/RigidbodyProxy.h"

#include <algorithm>

namespace engine {

// Shared by the bodies as their first shape. btRigidBody does not own its shape, so this one is a
// function static that outlasts the call.
btCollisionShape& placeholderShape() {
    static btSphereShape shape(0.5f);
    return shape;
}

RigidbodyProxy::RigidbodyProxy(Rigidbody& owner) : rigidbody(owner) {
    btVector3 inertia(0.f, 0.f, 0.f);
    placeholderShape().calculateLocalInertia(1.f, inertia);
    // Mass 1 with matching inertia makes the body dynamic from the start. It has no motion state,
    // so its pose is read from the world transform.
    body = std::make_unique<btRigidBody>(btRigidBody::btRigidBodyConstructionInfo(1.f, nullptr, &placeholderShape(), inertia));
    // Bullet keeps the proxy's bare address, so the proxy must not move while the body lives.
    body->setUserPointer(this);
    body->setUserIndex(BulletWorld::BodyObject);
}

Rigidbody::Rigidbody() : proxy_(std::make_unique<RigidbodyProxy>(*this)) {}

Rigidbody::~Rigidbody() {
    // Members are destroyed after this body runs, so the world can still reach the proxy while it
    // retires the body.
    if (proxy_->world) proxy_->world->retireBody(*this);
}

void Rigidbody::onHierarchyActiveChanged(bool) { PhysicsWorld::current().bodyChanged(*this); }

namespace {

void changeMode(Rigidbody& body) {
    if (body.proxy().world) body.proxy().world->bodyModeChanged(body);
}

} // namespace

// A zero or negative mass becomes 0.0001. Unlike the two setters below, this one tells the world
// even when the value is unchanged.
void Rigidbody::setMass(float mass) {
    // Bullet reads mass 0 as static; keep bodies dynamic.
    mass_ = std::max(mass, 1e-4f);
    changeMode(*this);
}

void Rigidbody::setKinematic(bool kinematic) {
    if (isKinematic_ == kinematic) return;
    isKinematic_ = kinematic;
    changeMode(*this);
}

void Rigidbody::setUseGravity(bool use) {
    if (useGravity_ == use) return;
    useGravity_ = use;
    changeMode(*this);
}

Vector3 Rigidbody::velocity() const { return fromBullet(proxy_->body->getLinearVelocity()); }

void Rigidbody::setVelocity(Vector3 velocity) {
    // A kinematic body's speed is how its Transform moves.
    if (isKinematic_) return;
    proxy_->body->setLinearVelocity(toBullet(velocity));
    // Setting a velocity does not wake a sleeping body, and Bullet would not move it until it is
    // awake.
    proxy_->body->activate(true);
}

Vector3 Rigidbody::angularVelocity() const { return fromBullet(proxy_->body->getAngularVelocity()); }

void Rigidbody::setAngularVelocity(Vector3 velocity) {
    if (isKinematic_) return;
    proxy_->body->setAngularVelocity(toBullet(velocity));
    proxy_->body->activate(true);
}

// Force and Acceleration add up in Bullet until the step applies them over its duration; Impulse
// and VelocityChange alter the velocity at once. On a mass of 2, an impulse of 6 adds a speed of
// 3, while a velocity change of 6 adds 6.
void Rigidbody::addForce(Vector3 force, ForceMode mode) {
    if (isKinematic_) return;
    btRigidBody& body = *proxy_->body;
    btVector3 f = toBullet(force);
    switch (mode) {
    case ForceMode::Force: body.applyCentralForce(f); break;
    // Bullet divides by the mass later, which cancels this factor: acceleration 3 on mass 2 goes
    // in as force 6.
    case ForceMode::Acceleration: body.applyCentralForce(f * mass_); break;
    case ForceMode::Impulse: body.applyCentralImpulse(f); break;
    case ForceMode::VelocityChange: body.setLinearVelocity(body.getLinearVelocity() + f); break;
    }
    body.activate(true);
}

void Rigidbody::addRelativeForce(Vector3 force, ForceMode mode) { addForce(rotation() * force, mode); }

void Rigidbody::addTorque(Vector3 torque, ForceMode mode) {
    if (isKinematic_) return;
    btRigidBody& body = *proxy_->body;
    btVector3 t = toBullet(torque);
    switch (mode) {
    case ForceMode::Force: body.applyTorque(t); break;
    // Inverting the inverse inertia gives the world inertia tensor, the turning counterpart of the
    // mass factor in addForce.
    case ForceMode::Acceleration: body.applyTorque(body.getInvInertiaTensorWorld().inverse() * t); break;
    case ForceMode::Impulse: body.applyTorqueImpulse(t); break;
    case ForceMode::VelocityChange: body.setAngularVelocity(body.getAngularVelocity() + t); break;
    }
    body.activate(true);
}

void Rigidbody::addRelativeTorque(Vector3 torque, ForceMode mode) { addTorque(rotation() * torque, mode); }

Vector3 Rigidbody::getPointVelocity(Vector3 worldPoint) const {
    const btRigidBody& body = *proxy_->body;
    // Bullet wants the offset from the body's origin in world axes, and adds the spin's cross
    // product with it to the linear velocity: a spin of 2 about Y, 1 out along X, adds (0, 0, -2).
    return fromBullet(body.getVelocityInLocalPoint(toBullet(worldPoint) - body.getWorldTransform().getOrigin()));
}

Vector3 Rigidbody::position() const {
    if (!proxy_->inWorld) return transform().position();
    return fromBullet(proxy_->body->getWorldTransform().getOrigin());
}

Quaternion Rigidbody::rotation() const {
    if (!proxy_->inWorld) return transform().rotation();
    return fromBullet(proxy_->body->getWorldTransform().getRotation());
}

void Rigidbody::movePosition(Vector3 position) {
    if (!proxy_->inWorld) {
        transform().setPosition(position);
        return;
    }
    // Only noted on the proxy, so Bullet's pose, which position() reads, does not change here; a
    // later call overwrites a request still waiting.
    proxy_->movePosition = position;
}

void Rigidbody::moveRotation(Quaternion rotation) {
    if (!proxy_->inWorld) {
        transform().setRotation(rotation);
        return;
    }
    proxy_->moveRotation = rotation.normalized();
}

} // namespace engine
