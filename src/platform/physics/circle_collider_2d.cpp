/*
 * Exposes the circle's fields by name and snapshots them, unscaled, for the world to place.
 */
#include "platform/physics/circle_collider_2d.hpp"

#include "platform/core/game_object.hpp"

namespace tt {

void CircleCollider2D::reflect(TypeBuilder<CircleCollider2D>& b) {
  reflectCommon(b);
  b.field("radius", &CircleCollider2D::radius, PhysicsLimits::kSize)
      .field("offset", &CircleCollider2D::offset, PhysicsLimits::kOffset);
}
TT_REGISTER(CircleCollider2D)

ColliderShape CircleCollider2D::shape() const {
  ColliderShape s;
  s.kind = ColliderShape::Kind::Circle;
  s.offset = offset;
  // Passed on raw: computeGeometry takes the magnitude, so a directly assigned -2 acts as 2.
  s.radius = radius;
  return s;
}

}  // namespace tt
