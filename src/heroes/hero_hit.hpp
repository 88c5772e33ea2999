#pragma once
#include "platform/core/ref.hpp"

namespace tt {

class Collider2D;
class GameObject;
class Text;
class HeroControllerBase;
class WarriorController;
class WarriorStats;
class WarriorShieldStats;
class WizardStats;

// How an enemy attack's amount is reduced: physical through armour, magic through MagicResist.
enum class DamageKind { Physical = 0, Magic = 1 };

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

// Nearest integer, an exact half to the even neighbour (96.5 -> 96, 37.5 -> 38, -2.5 -> -2).
float roundHalfEven(float v);

// Fraction of physical damage that armour A stops: 0.02A / (0.02A + 1) (every stats' damageResist).
float armorResist(float armor);
// Percent of physical damage that gets through armour A: 100 - 100 * armorResist(A).
float damageResistEnd(float armor);

// Writes "-" and the rounded amount into the template label, then copies the label at the spawn marker,
// unrotated, under the marker's parent, and switches the copy on (templates stay off and never run).
// A missing label or marker skips only what needs it.
void showDamageNumber(const Ref<Text>& label, const ObjRef& spawn, float amount);

// The one hero hit: applies D of the given kind to whichever hero part `touched` belongs to, by its tag,
// if that case is among `cases` (a set of heroHitBit values). Sounds play through `cam`. Null-safe: a
// touched object without the hero parts it needs does nothing and reports HeroHitCase::None.
HeroHitResult heroHit(const ObjRef& cam, Collider2D& touched, float D, DamageKind kind,
                      unsigned cases = kHeroHitAllCases);

// Building blocks of heroHit, also used by the controllers' own boss-contact rules.
// Warrior body: Health -= D*R/100, DamageTaken, pain, damageText; the will gain only when asked.
float hitWarriorBody(const ObjRef& cam, WarriorController& ctrl, WarriorStats& stats, float D, DamageKind kind,
                     bool willGain);
// Warrior shield: shield Health -= D*R/100 (R from the shield), ShieldBlock, damageShieldText; will gain when asked.
float hitWarriorShield(const ObjRef& cam, WarriorShieldStats& shield, WarriorController* ctrl, WarriorStats* stats,
                       float D, DamageKind kind, bool willGain);
// Wizard body: Health -= D*R/100, DamageTaken, pain, damageText.
float hitWizardBody(const ObjRef& cam, HeroControllerBase& ctrl, WizardStats& stats, float D, DamageKind kind);
// The mana-shield rule with the physical R: mana pays D; what mana cannot pay reaches health, never less
// than nothing. Plays no block sound (callers differ on when it plays). Returns {health loss, mana paid}.
struct ManaShieldOutcome {
  float healthLoss = 0;
  float manaPaid = 0;
  bool overflowed = false;  // mana could not pay: DamageTaken was set
  bool paidInFull = false;  // the second test held and mana paid D
};
ManaShieldOutcome manaShieldHit(const ObjRef& cam, HeroControllerBase& ctrl, WizardStats& stats, float D);

}  // namespace tt
