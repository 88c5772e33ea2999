#pragma once
#include <cstdint>

#include "platform/core/component.hpp"
#include "platform/core/math.hpp"
#include "platform/core/ref.hpp"
#include "platform/physics/physics_limits.hpp"
#include "platform/physics/physics_world.hpp"

namespace tt {

class RigidBody2D;

// The shape of a collider in its own object's space, before the object hierarchy places it.
struct ColliderShape {
  enum class Kind { Box, Circle } kind = Kind::Box;
  Vec2 offset;
  Vec2 size{1, 1};      // box
  float radius = 0.5f;  // circle
  bool operator==(const ColliderShape&) const = default;
};

// Base of the 2D colliders. A collider belongs to the nearest active RigidBody2D on its object or its
// ancestors (without one it is static) and is placed relative to it through the object hierarchy,
// facing included. The collision layer is the object's `layer`. Solid contacts are reported through
// onCollision*, trigger overlaps through onTrigger*, to the components on the collider's object; solid
// contacts of a child collider also reach the components on its body's object.
class Collider2D : public Component {
 public:
  ~Collider2D() override;

  bool isTrigger = false;
  float friction = 0.4f;
  float bounciness = 0;

  virtual ColliderShape shape() const = 0;

  // Also deliver this collider's trigger callbacks to `target` (e.g. a child shield's contacts to the
  // controller on the parent). Null stops it.
  void forwardTriggersTo(Component* target) { forwardTo_ = target; }
  Component* triggerForwardTarget() const { return forwardTo_.get(); }

  // The body it currently moves with (null while static or outside the world).
  RigidBody2D* attachedRigidbody() const;
  bool inWorld() const { return rec_.get() != nullptr; }

  void onEnable() override;
  void onDisable() override;

 protected:
  Collider2D() = default;
  Collider2D(const Collider2D&) = default;  // the fixture is not copied: a copy makes its own

  template <class D>
  static void reflectCommon(TypeBuilder<D>& b) {
    b.template field<bool>("isTrigger", &Collider2D::isTrigger)
        .template field<float>("friction", &Collider2D::friction, PhysicsLimits::kFriction)
        .template field<float>("bounciness", &Collider2D::bounciness, PhysicsLimits::kBounciness)
        .template privateField<Ref<Component>>("forwardTriggersTo", &Collider2D::forwardTo_);
  }

 private:
  friend class PhysicsWorld;
  friend struct PhysicsWorld::Impl;
  Ref<Component> forwardTo_;
  detail::PhysicsSlot<detail::ColliderRec> rec_;
};

}  // namespace tt
