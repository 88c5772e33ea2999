/*
 * Registers a collider with its scene's physics world and finds its body.
 */
#include "platform/physics/collider_2d.hpp"

#include "platform/core/game_object.hpp"
#include "platform/core/scene.hpp"
#include "platform/physics/rigid_body_2d.hpp"

namespace tt {

Collider2D::~Collider2D() {
  // Left registered, the world's record would point at a destroyed collider.
  if (rec_.get()) gameObject().scene().physics().removeCollider(*this);
}

// Bodies that are not simulated are passed over, and the search goes on upward.
RigidBody2D* Collider2D::attachedRigidbody() const {
  if (!rec_.get()) return nullptr;
  // The world places the fixture on this body's Box2D body (see PhysicsWorld::Impl::resolve).
  for (GameObject* o = &gameObject(); o; o = o->parent())
    for (auto& c : o->components())
      if (isKind<RigidBody2D>(*c))
        if (auto* rb = static_cast<RigidBody2D*>(c.get()); rb->simulated()) return rb;
  return nullptr;
}

// Creates only a record; the world's next sync builds the fixture.
void Collider2D::onEnable() { gameObject().scene().physics().addCollider(*this); }
void Collider2D::onDisable() { gameObject().scene().physics().removeCollider(*this); }

}  // namespace tt
