/*
 * Passes each contact of the stone to the shared missile rules, filled in with this stone's own
 * effect, sound and damage.
 */
#include "world/stone_destroyed.hpp"

#include "world/missile_contact.hpp"

namespace tt {

void StoneDestroyed::reflect(TypeBuilder<StoneDestroyed>& b) {
  b.field<ObjRef>("cam", &StoneDestroyed::cam)
      .field<ObjRef>("stoneDestroyed", &StoneDestroyed::stoneDestroyed)
      .field<float>("StoneDamage", &StoneDestroyed::StoneDamage)
      .field<AudioClip>("destroy", &StoneDestroyed::destroy)
      .field("DamageType", &StoneDestroyed::DamageType);
}
TT_REGISTER(StoneDestroyed)

bool StoneDestroyed::touch(Collider2D& other) {
  // Any value other than Magic counts as physical.
  const DamageKind kind = DamageType == Type::Magic ? DamageKind::Magic : DamageKind::Physical;
  // The shared rules destroy the stone when it breaks, so the callers do nothing more after this.
  return missileContact(gameObject(), other,
                        {.cam = cam,
                         .breakEffect = stoneDestroyed,
                         .breakSound = destroy,
                         .damage = StoneDamage,
                         .kind = kind,
                         .terrain = MissileTerrain::Any});
}

}  // namespace tt
