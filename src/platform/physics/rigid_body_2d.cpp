/*
 * Routes motion calls to the physics body while `rec_` holds one; without one, velocity falls back
 * to `velocity_` and the pose to the object's transform. Enabling and disabling add and remove the
 * body through the scene's physics world, so one component can pass between both states
 * repeatedly.
 */
#include "platform/physics/rigid_body_2d.hpp"

#include <cmath>

#include "platform/core/game_object.hpp"
#include "platform/core/scene.hpp"
#include "platform/physics/physics_limits.hpp"

namespace tt {

void RigidBody2D::reflect(TypeBuilder<RigidBody2D>& b) {
  b.field("bodyType", &RigidBody2D::bodyType, PhysicsLimits::kBodyType)
      .field("mass", &RigidBody2D::mass, PhysicsLimits::kMass)
      .field("gravityScale", &RigidBody2D::gravityScale, PhysicsLimits::kGravityScale)
      .field("linearDrag", &RigidBody2D::linearDrag, PhysicsLimits::kDrag)
      .field("angularDrag", &RigidBody2D::angularDrag, PhysicsLimits::kDrag)
      .field("fixedRotation", &RigidBody2D::fixedRotation);
}
TT_REGISTER(RigidBody2D)

RigidBody2D::~RigidBody2D() {
  // Normally gone with onDisable; this only guards against a body outliving its activity.
  if (rec_.get()) gameObject().scene().physics().removeBody(*this);
}

Vec2 RigidBody2D::velocity() const { return rec_.get() ? detail::bodyVelocity(*rec_.get()) : velocity_; }

void RigidBody2D::setVelocity(Vec2 v) {
  if (rec_.get())
    detail::setBodyVelocity(*rec_.get(), v);
  else
    velocity_ = v;
}

// Without a body the force is dropped, not kept for later. The two flags select body axes and
// impulse.
void RigidBody2D::addForce(Vec2 f) {
  if (rec_.get()) detail::pushBody(*rec_.get(), f, false, false);
}

void RigidBody2D::addRelativeForce(Vec2 f) {
  if (rec_.get()) detail::pushBody(*rec_.get(), f, true, false);
}

void RigidBody2D::addImpulse(Vec2 impulse) {
  if (rec_.get()) detail::pushBody(*rec_.get(), impulse, false, true);
}

Vec2 RigidBody2D::position() const {
  return rec_.get() ? detail::bodyPosition(*rec_.get()) : gameObject().position().xy();
}

float RigidBody2D::rotation() const {
  if (rec_.get()) return detail::bodyAngleDegrees(*rec_.get());
  Vec3 u = gameObject().up();
  // An object turned by t has up = (-sin t, cos t), so this recovers t: up (-1, 0) gives 90
  // degrees.
  return atan2Same(-u.x, u.y) / kDegToRad;
}

void RigidBody2D::onEnable() { gameObject().scene().physics().addBody(*this); }

void RigidBody2D::onDisable() {
  gameObject().scene().physics().removeBody(*this);
  // Cleared last, so the next enable starts at rest unless setVelocity is called in between.
  velocity_ = {};
}

}  // namespace tt
