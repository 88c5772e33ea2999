/*
 * Moves the wizard's skill missiles and settles what happens where they end. A missile advances
 * each frame until a trigger contact: on the boss its strike comes first and then the burst that
 * removes it, while the ground, a wall or an enemy missile brings the burst without a strike. Each
 * strike looks up its skill button at the moment of contact, so the numbers used are those at the
 * hit, not at the cast. The lava flask handles its contacts itself and hands the wizard and the
 * skill 3 button to the pool it leaves.
 */
#include "skills/wizard_skill_effects.hpp"

#include "heroes/wizard_controller.hpp"
#include "heroes/wizard_stats.hpp"
#include "platform/core/engine.hpp"
#include "platform/physics/collider_2d.hpp"
#include "platform/ui/button.hpp"
#include "progress/choesn_hero.hpp"
#include "progress/fight_boss.hpp"
#include "shell/sound_play.hpp"
#include "skills/wizard_skill_buttons.hpp"
#include "world/lava_enter.hpp"
#include "world/missile_contact.hpp"

namespace tt {

namespace {

// The wizard's controller (ChoesnHero.wizard), or null.
WizardController* theWizard(const ObjRef& cam) {
  auto* heroes = hubGet<ChoesnHero>(cam);
  return heroes && heroes->wizard ? heroes->wizard->getComponent<WizardController>() : nullptr;
}

template <class S>
S* skillOf(const Ref<Button>& button) {
  return button ? button.object()->getComponent<S>() : nullptr;
}

// The boss is the hero's enemy, not the object that was touched; without a hero or an enemy a
// strike does nothing, and the burst still follows.
BossTarget* bossOf(const FightHero* hero) {
  return hero && hero->enemy ? hero->enemy->getComponent<BossTarget>() : nullptr;
}

}  // namespace

// ---- missiles -----------------------------------------------------------------------------------

void WizardSkillMissile::update() {
  GameObject& o = gameObject();
  o.setPosition(o.position() + o.right() * (Speed * engine().time().deltaTime()));
}

void WizardSkillMissile::burst() {
  spawnBreakEffect(gameObject(), burstTemplate(), cam, burstSound());
  scene().destroy(&gameObject());
}

void WizardSkillMissile::onTriggerEnter(Collider2D& other) {
  if (gameObject().destroyed()) return;
  const std::string& tag = other.gameObject().tag;
  if (tag == "Enemy") {
    strike();
    // The strike needs the missile still present, so it goes first; if it led to the missile's
    // destruction, no second ending is played.
    if (!gameObject().destroyed()) burst();
  } else if (tag == "Ground" || tag == "RightWall" || tag == "LeftWall") {
    // Water and Lava are not listed, so missiles fly through them, while the flask below breaks on
    // both.
    burst();
  } else if (tag == "Missile") {
    burst();
    shootDownMissile(other.gameObject());
  }
}

namespace {
// Registers the inherited cam and the missile's own burst template, in that order. With
// speedFirst, Speed goes in ahead of them; without it the caller must register Speed itself, as
// skills 2, 4 and 5 do after destroy.
template <class T>
void reflectMissile(TypeBuilder<T>& b, const char* burstName, ObjRef T::*burstField, bool speedFirst = false) {
  if (speedFirst) b.template fieldAt<float>("Speed", [](T& t) -> float& { return t.Speed; });
  b.template fieldAt<ObjRef>("cam", [](T& t) -> ObjRef& { return t.cam; });
  b.field(burstName, burstField);
}
}  // namespace

void Wizard_Skill_2_Destroyed::reflect(TypeBuilder<Wizard_Skill_2_Destroyed>& b) {
  using M = Wizard_Skill_2_Destroyed;
  reflectMissile(b, "Skill_2_Destroy", &M::Skill_2_Destroy);
  b.field("destroy", &M::destroy);
  b.fieldAt<float>("Speed", [](M& m) -> float& { return m.Speed; });
}
TT_REGISTER(Wizard_Skill_2_Destroyed)

void Wizard_Skill_2_Destroyed::strike() {
  // The current hero's skill and boss: the wizard's while he plays.
  auto* hero = dynamic_cast<WizardController*>(currentFightHero(cam));
  // Skill 2 asks for the hero now fighting, unlike the others, which use theWizard; if that hero
  // is not the wizard, the cast gives null and no damage is dealt.
  auto* skill = hero ? skillOf<WizardSkill_2>(hero->Skill_2) : nullptr;
  if (BossTarget* boss = bossOf(hero); boss && skill) boss->takeHit(skill->addDamage, DamageKind::Magic);
}

void Wizard_Skill_4_Destroyed::reflect(TypeBuilder<Wizard_Skill_4_Destroyed>& b) {
  using M = Wizard_Skill_4_Destroyed;
  reflectMissile(b, "Skill_4_Destroy", &M::Skill_4_Destroy);
  b.field("destroy", &M::destroy);
  b.fieldAt<float>("Speed", [](M& m) -> float& { return m.Speed; });
}
TT_REGISTER(Wizard_Skill_4_Destroyed)

void Wizard_Skill_4_Destroyed::strike() {
  WizardController* w = theWizard(cam);
  auto* skill = w ? skillOf<WizardSkill_4>(w->Skill_4) : nullptr;
  if (BossTarget* boss = bossOf(w); boss && skill) boss->stun(skill->Duration);
}

void Wizard_Skill_5_Destroyed::reflect(TypeBuilder<Wizard_Skill_5_Destroyed>& b) {
  using M = Wizard_Skill_5_Destroyed;
  reflectMissile(b, "Skill_5_Destroy", &M::Skill_5_Destroy);
  b.field("MissleSound", &M::MissleSound).privateField("MissleSoundTimer", &M::MissleSoundTimer);
  b.field("destroy", &M::destroy);
  b.fieldAt<float>("Speed", [](M& m) -> float& { return m.Speed; });
}
TT_REGISTER(Wizard_Skill_5_Destroyed)

void Wizard_Skill_5_Destroyed::update() {
  WizardSkillMissile::update();
  MissleSoundTimer += engine().time().deltaTime();
  // The timer starts at 0.7, so the first update already hums. Resetting to zero drops the
  // overshoot: with frames of 0.06 s the next hum comes after 12 frames, at 0.72 s.
  if (MissleSoundTimer >= kHumEvery) {
    MissleSoundTimer = 0;
    playSound(cam, MissleSound);
  }
}

void Wizard_Skill_5_Destroyed::strike() {
  WizardController* w = theWizard(cam);
  auto* skill = w ? skillOf<WizardSkill_5>(w->Skill_5) : nullptr;
  BossTarget* boss = bossOf(w);
  // bossOf gives null for a null wizard, so w is set once this check is passed.
  if (!boss || !skill) return;
  // The wizard gains what manaBurn returns, not the Mana_Burn figure passed in.
  const float burnt = boss->manaBurn(skill->Mana_Burn);
  if (WizardStats* s = w->stats()) s->Mana += burnt;
}

void WizardSkill_6_Destroyed::reflect(TypeBuilder<WizardSkill_6_Destroyed>& b) {
  using M = WizardSkill_6_Destroyed;
  reflectMissile(b, "MagicResist_Destory", &M::MagicResist_Destory, true);
  b.field("destroy", &M::destroy);
}
TT_REGISTER(WizardSkill_6_Destroyed)

void WizardSkill_6_Destroyed::strike() {
  WizardController* w = theWizard(cam);
  auto* skill = w ? skillOf<WizardSkill_6>(w->Skill_6) : nullptr;
  if (BossTarget* boss = bossOf(w); boss && skill) boss->reduceMagicResist(skill->MagicResistReduce, skill->Duration);
}

// ---- lava flask ---------------------------------------------------------------------------------

void WizardSkill_3_Destroyed::reflect(TypeBuilder<WizardSkill_3_Destroyed>& b) {
  using F = WizardSkill_3_Destroyed;
  b.field("cam", &F::cam)
      .field("Skill_3_Destroy", &F::Skill_3_Destroy)
      .field("Skill_3_Lava", &F::Skill_3_Lava)
      .field("destroy", &F::destroy);
}
TT_REGISTER(WizardSkill_3_Destroyed)

void WizardSkill_3_Destroyed::onTriggerEnter(Collider2D& other) {
  GameObject& me = gameObject();
  if (me.destroyed()) return;
  const std::string& tag = other.gameObject().tag;
  // The flask's burst is drawn unrotated, whichever way it was flying.
  if (tag == "Ground") {
    spawnBreakEffect(me, Skill_3_Destroy, cam, destroy, false);
    WizardController* w = theWizard(cam);
    if (Skill_3_Lava && w) {
      GameObject& pool = scene().instantiate(*Skill_3_Lava, me.position(), Vec3{});
      w->Lava = &pool;
      if (auto* lava = pool.getComponent<LavaEnter>()) {
        // These references must be in place before setActive below, because LavaEnter::start takes
        // the pool's life from the skill 3 button; with an empty reference LifeTime would keep the
        // template's value.
        lava->cam = cam;
        lava->Wizard = &w->gameObject();
        lava->WizardSkill_3 = w->Skill_3 ? ObjRef(w->Skill_3.object()) : ObjRef();
      }
      pool.setActive(true);
    }
  } else if (tag == "Missile") {
    spawnBreakEffect(me, Skill_3_Destroy, cam, destroy, false);
    shootDownMissile(other.gameObject());
  } else if (tag == "RightWall" || tag == "LeftWall" || tag == "Water" || tag == "Lava") {
    spawnBreakEffect(me, Skill_3_Destroy, cam, destroy, false);
  } else {
    // Other tags, the boss's "Enemy" included, neither break nor remove the flask.
    return;
  }
  scene().destroy(&me);
}

}  // namespace tt
