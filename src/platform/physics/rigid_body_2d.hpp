#pragma once
#include "platform/core/component.hpp"
#include "platform/core/math.hpp"
#include "platform/physics/physics_world.hpp"

namespace tt {

enum class BodyType { Dynamic = 0, Kinematic = 1, Static = 2 };

// A 2D body driven by the physics world. Colliders on its object and on descendants (down to the next
// body) move with it. Its configuration fields may be changed at any time; they apply at the next step.
class RigidBody2D : public ComponentOf<RigidBody2D> {
  TT_COMPONENT(RigidBody2D)

 public:
  RigidBody2D() = default;
  RigidBody2D(const RigidBody2D&) = default;  // the Box2D body is not copied: a copy makes its own
  ~RigidBody2D() override;

  BodyType bodyType = BodyType::Dynamic;
  float mass = 1;
  float gravityScale = 1;
  float linearDrag = 0;
  float angularDrag = 0.05f;
  bool fixedRotation = true;  // characters never tip over

  // World velocity. Set before the body exists (an inactive object or a fresh copy), it applies when
  // the body is made.
  Vec2 velocity() const;
  void setVelocity(Vec2 v);
  // Force for the next step, in world axes.
  void addForce(Vec2 f);
  // Force in the body's own axes: turned by its in-plane angle only, never mirrored by the facing.
  void addRelativeForce(Vec2 f);
  void addImpulse(Vec2 impulse);
  Vec2 position() const;
  float rotation() const;  // in-plane angle in degrees
  bool simulated() const { return rec_.get() != nullptr; }

  void onEnable() override;
  void onDisable() override;

 private:
  friend class PhysicsWorld;
  friend struct PhysicsWorld::Impl;
  Vec2 velocity_;  // used while there is no body
  detail::PhysicsSlot<detail::BodyRec> rec_;
};

}  // namespace tt
