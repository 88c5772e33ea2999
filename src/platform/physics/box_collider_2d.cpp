/*
 * Exposes the box's fields by name and snapshots them for the physics world to compare.
 */
#include "platform/physics/box_collider_2d.hpp"

#include "platform/core/game_object.hpp"

namespace tt {

void BoxCollider2D::reflect(TypeBuilder<BoxCollider2D>& b) {
  reflectCommon(b);
  b.field("size", &BoxCollider2D::size, PhysicsLimits::kSize)
      .field("offset", &BoxCollider2D::offset, PhysicsLimits::kOffset);
}
TT_REGISTER(BoxCollider2D)

ColliderShape BoxCollider2D::shape() const {
  // The unset radius keeps its default, so it never makes two boxes differ.
  ColliderShape s;
  s.kind = ColliderShape::Kind::Box;
  s.offset = offset;
  s.size = size;
  return s;
}

}  // namespace tt
