#pragma once
#include "platform/physics/collider_2d.hpp"

namespace tt {

// An axis-aligned box in its object's space (the object's rotation and scale turn and stretch it).
class BoxCollider2D : public ComponentOf<BoxCollider2D, Collider2D> {
  TT_COMPONENT(BoxCollider2D)

 public:
  Vec2 size{1, 1};
  Vec2 offset;

  ColliderShape shape() const override;
};

}  // namespace tt
