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
  const DamageKind kind = DamageType == Type::Magic ? DamageKind::Magic : DamageKind::Physical;
  return missileContact(gameObject(), other,
                        {.cam = cam,
                         .breakEffect = stoneDestroyed,
                         .breakSound = destroy,
                         .damage = StoneDamage,
                         .kind = kind,
                         .terrain = MissileTerrain::Any});
}

}  // namespace tt
