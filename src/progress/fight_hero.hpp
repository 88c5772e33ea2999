#pragma once
// The hero as the rest of the game meets him: the fields both hero controllers share (which the level
// flow, the bosses, the missiles and the adverts read and write) and the typed hooks they call. The
// heroes implement it (HeroControllerBase); nothing outside the heroes needs to know which hero it is.
#include <string_view>

#include "platform/audio/audio_device.hpp"
#include "platform/core/game_object.hpp"
#include "progress/combat.hpp"

namespace tt {

class Animator;
class Collider2D;
class RigidBody2D;
class Text;

// The four ways an enemy attack object can reach a hero, chosen by the touched collider's tag.
enum class HeroHitCase {
  None,
  WarriorShield,  // "WarriorShield": the warrior's raised shield
  Warrior,        // "Warrior": the warrior's body
  WizardShield,   // "WizardShield": the wizard's mana shield
  Wizard,         // "Wizard": the wizard's body
};

constexpr unsigned heroHitBit(HeroHitCase c) { return c == HeroHitCase::None ? 0u : 1u << static_cast<unsigned>(c); }
constexpr unsigned kHeroHitAllCases = heroHitBit(HeroHitCase::WarriorShield) | heroHitBit(HeroHitCase::Warrior) |
                                      heroHitBit(HeroHitCase::WizardShield) | heroHitBit(HeroHitCase::Wizard);

// The case a collider's tag selects, or None.
HeroHitCase heroHitCaseOf(std::string_view tag);

struct HeroHitResult {
  // The case the touched tag selected among those asked for, and whose hero parts were found; None otherwise.
  HeroHitCase hitCase = HeroHitCase::None;
  // Body cases: the controller's shieldFloat is above -1 (the body is not covered). Shield cases: true.
  bool guardOpen = false;
  // Damage was dealt (a body case whose DamageTaken was still false, or any shield case).
  bool applied = false;
  float healthLoss = 0;  // taken from the hero's Health
  float shieldLoss = 0;  // taken from the warrior shield's Health, or paid out of the wizard's Mana
};

class FightHero : public Component {
 public:
  ObjRef cameraFollowObject;
  ObjRef Cam;
  bool camFollow = false;
  float Speed = 150;
  Vec3 JumpVelocity;  // x, y used; z ignored
  float JumpAccelerationTimer = 0;
  Ref<RigidBody2D> MHRB;
  Ref<Animator> MHAnim;
  bool sneak = false;
  bool runForward = false;
  bool runBack = false;
  bool OnGround = true;
  bool RightWall = false;
  bool LeftWall = false;
  bool shielding = false;
  float shieldFloat = 0;
  bool attack = false;
  ObjRef enemy;
  ObjRef leftPoint;
  ObjRef RightPoint;
  bool DamageTaken = false;
  float DamageTakenTime = 0;
  bool Dead = false;
  bool Disabled = false;
  float DisabledDuration = 0;
  Ref<Text> damageText;
  Ref<Text> damageShieldText;
  ObjRef damageTextSpawn;
  AudioClip pain;
  AudioClip Step;
  AudioClip WaterStep;
  AudioClip LavaLanding;
  bool Skill_1_Use = false;
  bool Skill_2_Use = false;
  bool Skill_3_Use = false;
  bool Skill_4_Use = false;
  bool Skill_5_Use = false;
  bool Skill_6_Use = false;

  // The one hero hit: D of the given kind on whichever part of this hero `touched` is (by its tag), if
  // that case is among `cases` (heroHitBit values). Sounds play through `cam`. A part without what its
  // case needs does nothing and reports HeroHitCase::None.
  virtual HeroHitResult takeHit(const ObjRef& cam, Collider2D& touched, float D, DamageKind kind,
                                unsigned cases) = 0;
  // The clip a guard of this hero plays when something is stopped by it without a hit of its own (the
  // warrior's shield, the wizard's mana shield); none when `touched` is no guard of his.
  virtual AudioClip guardBlockClip(Collider2D& touched) const = 0;
  // The hero's current health (0 without stats).
  virtual float health() const = 0;
  // What a mode choice does to the hero: modes 1 and 2 refill him, mode 3 leaves one health point.
  virtual void prepareForMode(int mode) = 0;
  // What the level flow puts back behind the black screen: for another try, or for the menu.
  virtual void resetForRetry() = 0;
  virtual void resetForMenu() = 0;
  // Whether the fight screen shows this hero's shield bar (the warrior, while a shield is worn).
  virtual bool showsShieldBar() const { return false; }
  // The hero's lasting area that slows the boss while it is up (the wizard's snowstorm), or null.
  virtual GameObject* slowingArea() const { return nullptr; }

 protected:
  FightHero() = default;
  FightHero(const FightHero&) = default;
};

// The hero's gold as the fights and the adverts pay it (his stats carry it).
class HeroPurse : public Component {
 public:
  // Adds (or with a negative amount takes) gold, saturating at the 32-bit range, and writes the hero's gold
  // key. The caller commits.
  virtual void creditGold(int amount) = 0;
  virtual int gold() const = 0;

 protected:
  HeroPurse() = default;
  HeroPurse(const HeroPurse&) = default;
};

// The hero on an object (either hero), or null.
FightHero* fightHeroOn(GameObject* hero);
// The current hero through the hub's ChoesnHero, or null with no hub, no hero or no controller.
FightHero* currentFightHero(const ObjRef& cam);

// The hero hit on whichever hero `touched` belongs to (a shield on its own falls back to the current
// hero). Null-safe: no hero there does nothing and reports HeroHitCase::None.
HeroHitResult heroHit(const ObjRef& cam, Collider2D& touched, float D, DamageKind kind,
                      unsigned cases = kHeroHitAllCases);

}  // namespace tt
