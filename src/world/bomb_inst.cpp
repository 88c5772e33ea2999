#include "world/bomb_inst.hpp"

#include "world/missile_contact.hpp"

namespace tt {

void BombInst::reflect(TypeBuilder<BombInst>& b) {
  b.field("cam", &BombInst::cam)
      .field("stoneDestroyed", &BombInst::stoneDestroyed)
      .field("StoneDamage", &BombInst::StoneDamage)
      .field("destroy", &BombInst::destroy);
}
TT_REGISTER(BombInst)

bool BombInst::touch(Collider2D& other) {
  MissileHitInfo info;
  info.cam = cam;
  info.breakEffect = stoneDestroyed;
  info.breakSound = destroy;
  info.damage = StoneDamage;
  info.kind = DamageKind::Magic;
  info.terrain = MissileTerrain::Any;
  return missileContact(gameObject(), other, info);
}

}  // namespace tt
