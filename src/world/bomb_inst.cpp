/*
 * Gives the electric bomb its contact behaviour by passing its own effect, sound and damage to the
 * shared missileContact, which decides whether the bomb breaks.
 */
#include "world/bomb_inst.hpp"

#include "world/missile_contact.hpp"

namespace tt {

void BombInst::reflect(TypeBuilder<BombInst>& b) {
  b.field<ObjRef>("cam", &BombInst::cam)
      .field<ObjRef>("stoneDestroyed", &BombInst::stoneDestroyed)
      .field<float>("StoneDamage", &BombInst::StoneDamage)
      .field<AudioClip>("destroy", &BombInst::destroy);
}
TT_REGISTER(BombInst)

bool BombInst::touch(Collider2D& other) {
  // Any terrain means the ground, both side walls and water; true comes back only when this
  // contact broke the bomb.
  return missileContact(gameObject(), other,
                        {.cam = cam,
                         .breakEffect = stoneDestroyed,
                         .breakSound = destroy,
                         .damage = StoneDamage,
                         .kind = DamageKind::Magic,
                         .terrain = MissileTerrain::Any});
}

}  // namespace tt
