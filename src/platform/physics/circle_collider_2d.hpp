#pragma once
#include "platform/physics/collider_2d.hpp"

namespace tt {

// A circle in its object's space; the larger of the object's x and y scales scales the radius.
class CircleCollider2D : public ComponentOf<CircleCollider2D, Collider2D> {
  TT_COMPONENT(CircleCollider2D)

 public:
  float radius = 0.5f;
  Vec2 offset;

  ColliderShape shape() const override;
};

}  // namespace tt
