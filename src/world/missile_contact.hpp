#pragma once
#include "progress/fight_hero.hpp"
#include "platform/audio/audio_device.hpp"
#include "platform/core/ref.hpp"

namespace tt {

class Collider2D;
class GameObject;

// Which terrain breaks a missile: stones break on any of it, a rolling wheel only at the right wall.
enum class MissileTerrain { Any, RightWallOnly };

// What one missile brings to a contact: its hub, its break effect and sound, and its damage.
struct MissileHitInfo {
  ObjRef cam;
  ObjRef breakEffect;  // template of the break effect; empty leaves no effect
  AudioClip breakSound;
  float damage = 0;
  DamageKind kind = DamageKind::Physical;
  MissileTerrain terrain = MissileTerrain::Any;
};

// The contact rules the three missiles share, tested in the order of the touched collider's tag: shields
// and heroes through the one hero hit, then terrain. Returns true when the missile broke (it is destroyed
// then, so it acts at most once). A destroyed missile does nothing.
bool missileContact(GameObject& missile, Collider2D& other, const MissileHitInfo& info);

// Breaking: a copy of the effect template at the missile's place and rotation, switched on (templates are
// kept off), and the break sound. A burst copy (ElectricBombExp) gets the hub reference so it can play its
// own sounds. Returns the copy, or null without a template.
GameObject* spawnBreakEffect(const GameObject& missile, const ObjRef& effect, const ObjRef& cam,
                             const AudioClip& sound, bool rotated = true);

// The break template of whichever missile component the object carries (StoneDestroyed, BombInst or
// Cogwheel), or empty.
ObjRef missileBreakTemplate(const GameObject& missile);

// What hero projectiles do to an enemy missile they touch: its break effect at its position, unrotated, and
// the missile destroyed. A missile without a break template is still destroyed.
void shootDownMissile(GameObject& missile);

}  // namespace tt
