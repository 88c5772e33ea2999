#include "world/stone_destroyed.hpp"

#include "world/missile_contact.hpp"

namespace tt {

void StoneDestroyed::reflect(TypeBuilder<StoneDestroyed>& b) {
  b.field("cam", &StoneDestroyed::cam)
      .field("stoneDestroyed", &StoneDestroyed::stoneDestroyed)
      .field("StoneDamage", &StoneDestroyed::StoneDamage)
      .field("destroy", &StoneDestroyed::destroy)
      .field("DamageType", &StoneDestroyed::DamageType);
}
TT_REGISTER(StoneDestroyed)

bool StoneDestroyed::touch(Collider2D& other) {
  MissileHitInfo info;
  info.cam = cam;
  info.breakEffect = stoneDestroyed;
  info.breakSound = destroy;
  info.damage = StoneDamage;
  info.kind = DamageType == Type::Magic ? DamageKind::Magic : DamageKind::Physical;
  info.terrain = MissileTerrain::Any;
  return missileContact(gameObject(), other, info);
}

}  // namespace tt
