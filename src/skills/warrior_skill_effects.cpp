/*
 * Turns the contacts of the warrior's dagger, flask, ground fire and axes into damage, will,
 * bursts and sounds. A contact is sorted by the tag of what was touched; a hit on the boss goes
 * through warriorStrike, which finds the warrior and his boss through cam and reads the damage
 * from the skill's button. Dagger and flask are destroyed when spent, while axes are switched off
 * and used again: their set watches those active flags to know when its round is over, and
 * AxeFlight moves them meanwhile.
 */
#include "skills/warrior_skill_effects.hpp"

#include <cmath>

#include "heroes/warrior_controller.hpp"
#include "heroes/warrior_stats.hpp"
#include "platform/anim/animator.hpp"
#include "platform/core/engine.hpp"
#include "platform/physics/box_collider_2d.hpp"
#include "platform/physics/collider_2d.hpp"
#include "platform/ui/image.hpp"
#include "progress/choesn_hero.hpp"
#include "progress/fight_boss.hpp"
#include "shell/sound_play.hpp"
#include "skills/warrior_skill_buttons.hpp"
#include "world/missile_contact.hpp"
#include "world/small_components.hpp"

namespace tt {

namespace {

// The current hero's controller while the current hero is the warrior, else null.
WarriorController* currentWarrior(const ObjRef& cam) {
  auto* heroes = hubGet<ChoesnHero>(cam);
  if (!heroes || !heroes->isWarrior()) return nullptr;
  return heroes->Hero->getComponent<WarriorController>();
}

// The skill component behind one of the warrior's skill icons.
template <class S>
S* skillOf(const Ref<Image>& icon) {
  return icon ? icon.object()->getComponent<S>() : nullptr;
}

// The boss hit of a warrior skill on the current boss, with the will it earns (10 % of the most per
// strike); false (nothing happened) without the warrior, the skill or a boss.
template <class S>
bool warriorStrike(const ObjRef& cam, const Ref<Image> WarriorController::*icon, float S::*amount, DamageKind kind,
                   int strikesOfWill = 1) {
  // The damage is read through the member pointer at the moment of contact, so a dagger already in
  // flight strikes with whatever addDamage the button holds when it lands.
  WarriorController* w = currentWarrior(cam);
  S* skill = w ? skillOf<S>(w->*icon) : nullptr;
  BossTarget* boss = w && w->enemy ? w->enemy->getComponent<BossTarget>() : nullptr;
  // The lookups come before the hit, so a failed one neither hurts the boss nor pays will.
  if (!skill || !boss) return false;
  boss->takeHit(skill->*amount, kind);
  // Without stats the hit still counts and the result is still true. An axe passes 2 as
  // strikesOfWill, so gainWill(10) runs twice.
  if (WarriorStats* s = w->stats())
    for (int i = 0; i < strikesOfWill; ++i) s->gainWill(10);
  return true;
}

bool isWallOrGround(const std::string& tag) { return tag == "Ground" || tag == "RightWall" || tag == "LeftWall"; }

}  // namespace

// ---- dagger -------------------------------------------------------------------------------------

void Skill_2_Destroyed::reflect(TypeBuilder<Skill_2_Destroyed>& b) {
  using D = Skill_2_Destroyed;
  b.field("cam", &D::cam)
      .field("Skill_2_Destroy", &D::Skill_2_Destroy)
      .field("Propeller", &D::Propeller)
      .privateField("Propeller_Timer", &D::Propeller_Timer)
      .field("destroy", &D::destroy);
}
TT_REGISTER(Skill_2_Destroyed)

void Skill_2_Destroyed::update() {
  Propeller_Timer += engine().time().deltaTime();
  // The timer restarts at zero and drops the overshoot, so a long frame gives one sound, not
  // several. With frames of 0.016 s the fifth reaches 0.080 s and plays it.
  if (Propeller_Timer >= kWhirEvery) {
    playSound(cam, Propeller);
    Propeller_Timer = 0;
  }
}

void Skill_2_Destroyed::onTriggerEnter(Collider2D& other) {
  GameObject& me = gameObject();
  if (me.destroyed()) return;
  const std::string& tag = other.gameObject().tag;
  if (tag == "Enemy") {
    warriorStrike(cam, &WarriorController::Skill_2, &WarriorSkill_2::addDamage, DamageKind::Physical);
  } else if (tag == "Missile") {
    shootDownMissile(other.gameObject());
  } else if (!isWallOrGround(tag)) {
    return;
  }
  spawnBreakEffect(me, Skill_2_Destroy, cam, destroy);
  scene().destroy(&me);
}

// ---- flask and fire -----------------------------------------------------------------------------

void Skill_3_Destroyed::reflect(TypeBuilder<Skill_3_Destroyed>& b) {
  using D = Skill_3_Destroyed;
  b.field("cam", &D::cam)
      .field("Skill_3_Destroy", &D::Skill_3_Destroy)
      .field("Skill_3_Fire", &D::Skill_3_Fire)
      .field("destroy", &D::destroy);
}
TT_REGISTER(Skill_3_Destroyed)

void Skill_3_Destroyed::onTriggerEnter(Collider2D& other) {
  GameObject& me = gameObject();
  if (me.destroyed()) return;
  const std::string& tag = other.gameObject().tag;
  if (tag == "Enemy") {
    spawnBreakEffect(me, Skill_3_Destroy, cam, destroy);
    warriorStrike(cam, &WarriorController::Skill_3, &WarriorSkill_3::Damage, DamageKind::Magic);
  } else if (tag == "Ground") {
    spawnBreakEffect(me, Skill_3_Destroy, cam, destroy);
    if (Skill_3_Fire) {
      GameObject& fire = scene().instantiate(*Skill_3_Fire, me.position(), Vec3{});
      // The fire needs cam before it is switched on, since both its update and its contact look
      // the warrior up through it.
      if (auto* f = fire.getComponent<WarriorSkill_3_Fire>()) f->cam = cam;
      fire.setActive(true);
    }
  } else if (tag == "Missile") {
    spawnBreakEffect(me, Skill_3_Destroy, cam, destroy);
    shootDownMissile(other.gameObject());
  } else if (tag == "RightWall" || tag == "LeftWall" || tag == "Water" || tag == "Lava") {
    spawnBreakEffect(me, Skill_3_Destroy, cam, destroy);
  } else {
    return;
  }
  scene().destroy(&me);
}

void WarriorSkill_3_Fire::reflect(TypeBuilder<WarriorSkill_3_Fire>& b) {
  using F = WarriorSkill_3_Fire;
  b.field("cam", &F::cam).field("destroy", &F::destroy).field("anim", &F::anim).privateField("damage", &F::damage);
}
TT_REGISTER(WarriorSkill_3_Fire)

void WarriorSkill_3_Fire::update() {
  WarriorController* w = currentWarrior(cam);
  if (w && !w->enemy) scene().destroy(&gameObject());
}

void WarriorSkill_3_Fire::onTriggerEnter(Collider2D& other) {
  if (damage || gameObject().destroyed() || other.gameObject().tag != "Enemy") return;
  // A strike that could not be made returns before damage is set, which leaves the fire able to
  // strike at a later contact.
  if (!warriorStrike(cam, &WarriorController::Skill_3, &WarriorSkill_3::Damage, DamageKind::Magic)) return;
  playSound(cam, destroy);
  if (anim) anim->setBool("Hide", true);
  if (auto* timer = gameObject().getComponent<ObjectDestroyed>()) timer->TimerOn = true;
  damage = true;
}

// ---- axes ---------------------------------------------------------------------------------------

void Skill_4_AxesActive::reflect(TypeBuilder<Skill_4_AxesActive>& b) {
  using A = Skill_4_AxesActive;
  b.field("cam", &A::cam)
      .privateField("PropellerTimer", &A::PropellerTimer)
      .field("propeller", &A::propeller)
      .field("axes_level_1", &A::axes_level_1)
      .field("level_axes", &A::level_axes)
      .field("Skill_4", &A::Skill_4);
  b.op("activeFalse", &A::activeFalse);
}
TT_REGISTER(Skill_4_AxesActive)

int Skill_4_AxesActive::axeCount() const {
  // The result stays between 0 and the list's size. With level_axes 2, wanted is 3: a list of ten
  // gives 3, a list of two gives 2. A level_axes of -1 or less gives 0.
  const int wanted = level_axes + 1;
  const int have = static_cast<int>(axes_level_1.size());
  return wanted < have ? (wanted > 0 ? wanted : 0) : have;
}

void Skill_4_AxesActive::update() {
  PropellerTimer += engine().time().deltaTime();
  if (PropellerTimer >= kWhirEvery) {
    playSound(cam, propeller);
    PropellerTimer = 0;
  }
  const int n = axeCount();
  // One active axe keeps the set going. Empty entries count as spent, and with no axes at all the
  // set ends at its first update.
  for (int i = 0; i < n; ++i)
    if (const ObjRef& axe = axes_level_1[static_cast<std::size_t>(i)]; axe && axe->activeSelf()) return;
  if (auto* skill = skillOf<WarriorSkill_4>(Skill_4)) skill->On_cooldown = true;
  gameObject().setActive(false);
  // The axes must be on again before the next use, because the loop above reads an inactive axe as
  // spent and would end the round at once.
  for (int i = 0; i < n; ++i)
    if (const ObjRef& axe = axes_level_1[static_cast<std::size_t>(i)]) axe->setActive(true);
}

void Skill_4_AxesActive::activeFalse() {
  const int n = axeCount();
  for (int i = 0; i < n; ++i)
    if (const ObjRef& axe = axes_level_1[static_cast<std::size_t>(i)]) axe->setActive(true);
  gameObject().setActive(false);
}

void Skill_4_Destroyed::reflect(TypeBuilder<Skill_4_Destroyed>& b) {
  using D = Skill_4_Destroyed;
  b.field("cam", &D::cam).field("Skill_4_Destroy", &D::Skill_4_Destroy).field("destroy", &D::destroy);
}
TT_REGISTER(Skill_4_Destroyed)

void Skill_4_Destroyed::onTriggerEnter(Collider2D& other) {
  GameObject& me = gameObject();
  // An axe is reused, not destroyed, so being inactive marks it as spent: a further contact is
  // ignored here, and Skill_4_AxesActive::update reads the same flag to see when the last axe is
  // done.
  if (!me.activeSelf()) return;
  const std::string& tag = other.gameObject().tag;
  if (tag == "Enemy") {
    // An axe's strike earns twice the will of any other.
    warriorStrike(cam, &WarriorController::Skill_4, &WarriorSkill_4::addDamage, DamageKind::Physical, 2);
    spawnBreakEffect(me, Skill_4_Destroy, cam, destroy);
  } else if (tag == "Missile") {
    spawnBreakEffect(me, Skill_4_Destroy, cam, destroy);
    shootDownMissile(other.gameObject());
  } else {
    return;
  }
  me.setActive(false);
}

void AxeFlight::reflect(TypeBuilder<AxeFlight>& b) {
  using A = AxeFlight;
  b.field("cam", &A::cam)
      .field("centre", &A::centre)
      .field("index", &A::index)
      .field("count", &A::count)
      .field("ringRadius", &A::ringRadius)
      .field("ringTime", &A::ringTime)
      .field("stagger", &A::stagger)
      .field("turnRate", &A::turnRate)
      .field("speed", &A::speed)
      .field("spinRate", &A::spinRate);
}
TT_REGISTER(AxeFlight)

namespace {
// Angle 0 lies to the right of the centre: 90 degrees at radius 1.8 is 1.8 units straight above
// it. Without a centre the ring lies round the world origin.
Vec3 ringPoint(const ObjRef& centre, float angleDeg, float radius) {
  Vec3 c = centre ? centre->position() : Vec3{};
  const float a = angleDeg * kDegToRad;
  return {c.x + std::cos(a) * radius, c.y + std::sin(a) * radius, 0};
}

// Where an axe aims on the boss: the middle of its solid body box, else its origin.
Vec3 aimPoint(GameObject& boss) {
  Vec3 p = boss.position();
  for (auto& c : boss.components())
    if (auto* box = dynamic_cast<BoxCollider2D*>(c.get()); box && !box->isTrigger)
      return {p.x + box->offset.x, p.y + box->offset.y, 0};
  return p;
}
}  // namespace

// An axe flies many times, so its flight state is reset here. The axes are spread evenly: with
// count 3, indexes 0, 1 and 2 start at 0, 120 and 240 degrees, and a count of 0 divides by 1
// instead. The 0.3 matches the start of the growth in update, so the axe does not jump outwards.
void AxeFlight::onEnable() {
  t_ = 0;
  homing_ = false;
  angle_ = 360.0f * static_cast<float>(index) / static_cast<float>(count > 0 ? count : 1);
  gameObject().setPosition(ringPoint(centre, angle_, ringRadius * 0.3f));
}

void AxeFlight::update() {
  const float dt = engine().time().deltaTime();
  t_ += dt;
  angle_ += turnRate * dt;
  GameObject& me = gameObject();
  GameObject* boss = currentBossObject(cam);
  // With the default times index 0 leaves at 0.35 s and index 2 at 0.35 + 2 * 0.09 = 0.53 s.
  // homing_ then stays set: if the boss goes, the axe falls back to the ring, and a new boss draws
  // it off at once.
  if (!homing_ && boss && t_ >= ringTime + stagger * static_cast<float>(index)) homing_ = true;
  if (homing_ && boss) {
    const Vec3 to = aimPoint(*boss) - me.position();
    const float d = std::sqrt(to.x * to.x + to.y * to.y);
    const float step = speed * dt;
    // The last step lands on the target instead of overshooting: at speed 20 and a 0.02 s frame,
    // from 0.4 units or nearer. This branch also takes a distance of 0, which would otherwise be a
    // divisor.
    me.setPosition(d <= step ? aimPoint(*boss) : me.position() + to * (step / d));
  } else {
    // Grows from 0.3 to 1 over ringTime and stays there: at 0.175 s of 0.35 s it is 0.65. A
    // ringTime of 0 gives the full radius without dividing by it.
    const float grow = ringTime > 0 ? std::fmin(1.0f, 0.3f + 0.7f * t_ / ringTime) : 1.0f;
    me.setPosition(ringPoint(centre, angle_, ringRadius * grow));
  }
  me.setEulerAngles({0, 0, -spinRate * t_});
}

}  // namespace tt
