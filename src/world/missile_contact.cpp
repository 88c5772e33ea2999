#include "world/missile_contact.hpp"

#include "platform/core/scene.hpp"
#include "platform/physics/collider_2d.hpp"
#include "shell/sound_play.hpp"
#include "world/electric_bomb_exp.hpp"
#include "world/enemy_attack.hpp"

namespace tt {

GameObject* spawnBreakEffect(const GameObject& missile, const ObjRef& effect, const ObjRef& cam,
                             const AudioClip& sound, bool rotated) {
  GameObject* copy = nullptr;
  if (effect) {
    Vec3 euler = rotated ? missile.eulerAngles() : Vec3{};
    copy = &missile.scene().instantiate(*effect, missile.position(), euler);
    if (auto* burst = copy->getComponent<ElectricBombExp>()) burst->cam = cam;
    copy->setActive(true);
  }
  playSound(cam, sound);
  return copy;
}

namespace {

bool isTerrain(const std::string& tag, MissileTerrain rule) {
  if (rule == MissileTerrain::RightWallOnly) return tag == "RightWall";
  return tag == "Ground" || tag == "RightWall" || tag == "LeftWall" || tag == "Water";
}

}  // namespace

bool missileContact(GameObject& missile, Collider2D& other, const MissileHitInfo& info) {
  if (missile.destroyed()) return false;
  const std::string& tag = other.gameObject().tag;
  auto breakNow = [&] {
    spawnBreakEffect(missile, info.breakEffect, info.cam, info.breakSound);
    missile.scene().destroy(&missile);
  };

  if (tag == "WarriorShield" || tag == "WizardShield") {
    // The break is heard before the shield's block sound, which the hero hit plays.
    spawnBreakEffect(missile, info.breakEffect, info.cam, info.breakSound);
    HeroHitCase which = tag == "WarriorShield" ? HeroHitCase::WarriorShield : HeroHitCase::WizardShield;
    heroHit(info.cam, other, info.damage, info.kind, heroHitBit(which));
    missile.scene().destroy(&missile);
    return true;
  }
  if (tag == "Warrior") {
    // Breaks on an uncovered warrior even during his short invulnerability, hurting him or not.
    HeroHitResult r = heroHit(info.cam, other, info.damage, info.kind, heroHitBit(HeroHitCase::Warrior));
    if (r.hitCase != HeroHitCase::Warrior || !r.guardOpen) return false;
    breakNow();
    return true;
  }
  if (tag == "Wizard") {
    // A wizard already hit lets the missile fly on whole.
    HeroHitResult r = heroHit(info.cam, other, info.damage, info.kind, heroHitBit(HeroHitCase::Wizard));
    if (!r.applied) return false;
    breakNow();
    return true;
  }
  if (isTerrain(tag, info.terrain)) {
    breakNow();
    return true;
  }
  return false;
}

namespace {

// The hub and the break template of whichever missile component the object carries.
struct MissileRefs {
  ObjRef cam;
  ObjRef breakEffect;
};

MissileRefs missileRefs(const GameObject& missile) {
  if (auto* m = missile.getComponent<Missile>()) return {m->cam, m->stoneDestroyed};
  return {};
}

}  // namespace

ObjRef missileBreakTemplate(const GameObject& missile) { return missileRefs(missile).breakEffect; }

void shootDownMissile(GameObject& missile) {
  if (missile.destroyed()) return;
  // Shot down silently: only the effect, unrotated.
  const MissileRefs refs = missileRefs(missile);
  spawnBreakEffect(missile, refs.breakEffect, refs.cam, AudioClip{}, false);
  missile.scene().destroy(&missile);
}

}  // namespace tt
