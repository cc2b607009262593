/*
 * Forwards gravity and stepping to the BulletWorld it owns, and finds that world for static
 * callers through the current Engine.
 */
#include "platform/physics/PhysicsWorld.h"

#include "platform/core/Engine.h"
#include "platform/physics/BulletWorld.h"

namespace engine {

PhysicsWorld::PhysicsWorld() : world_(std::make_unique<BulletWorld>()) {}

// Defined here because unique_ptr needs the complete BulletWorld to delete it.
PhysicsWorld::~PhysicsWorld() = default;

Vector3 PhysicsWorld::gravity() const { return world_->gravity(); }

void PhysicsWorld::setGravity(Vector3 gravity) { world_->setGravity(gravity); }

void PhysicsWorld::fixedStep(float seconds) { world_->step(seconds); }

BulletWorld& PhysicsWorld::current() { return Engine::current().system<PhysicsWorld>().bullet(); }

} // namespace engine
