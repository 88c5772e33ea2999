/*
 * Drives the objects that carry the water dragon's attacks and decide when its body can be
 * touched. The ray turns contacts into hero hits and the wave only travels, neither looking at the
 * controller. The head and the submerging read the controller's flags and timers anew in every
 * update and write nothing back, so the head's place and the colliders follow the fight without a
 * start or end call.
 */
#include "enemies/water_dragon_parts.hpp"

#include <algorithm>

#include "enemies/water_dragon_controller.hpp"
#include "platform/core/engine.hpp"
#include "platform/physics/box_collider_2d.hpp"
#include "platform/physics/collider_2d.hpp"
#include "progress/fight_hero.hpp"

namespace tt {

void RayWaterDragon::reflect(TypeBuilder<RayWaterDragon>& b) {
  using R = RayWaterDragon;
  b.field<ObjRef>("cam", &R::cam).field<float>("StoneDamage", &R::StoneDamage).field("DamageType", &R::DamageType);
}
TT_REGISTER(RayWaterDragon)

namespace {

// The collider of the raised shield a covered warrior carries (a part of him tagged "WarriorShield"), or null.
Collider2D* guardOf(GameObject& hero) {
  for (GameObject* c : hero.children()) {
    if (c->destroyed() || c->tag != "WarriorShield") continue;
    if (auto* col = c->getComponent<Collider2D>()) return col;
  }
  return nullptr;
}

}  // namespace

void RayWaterDragon::onTriggerStay(Collider2D& other) {
  // Switched off by an earlier contact of this step: it acts no more.
  if (!gameObject().activeSelf()) return;
  const DamageKind kind = DamageType == Type::Magic ? DamageKind::Magic : DamageKind::Physical;
  GameObject& touched = other.gameObject();
  HeroHitResult r;
  if (touched.tag == "WarriorShield") {
    r = heroHit(cam, other, StoneDamage, kind, heroHitBit(HeroHitCase::WarriorShield));
  } else if (touched.tag == "Warrior") {
    FightHero* hero = touched.getComponentInParent<FightHero>();
    // A shieldFloat of -1 or less counts as a raised guard. With it up the body is not hit
    // instead: if guardOf finds no collider, this contact deals nothing.
    if (hero && hero->shieldFloat <= -1) {
      // Through the raised shield even where the ray meets the body: the shield pays.
      if (Collider2D* guard = guardOf(hero->gameObject()))
        r = heroHit(cam, *guard, StoneDamage, kind, heroHitBit(HeroHitCase::WarriorShield));
    } else {
      r = heroHit(cam, other, StoneDamage, kind, heroHitBit(HeroHitCase::Warrior));
    }
  } else if (touched.tag == "Wizard") {
    r = heroHit(cam, other, StoneDamage, kind, heroHitBit(HeroHitCase::Wizard));
  } else if (touched.tag == "WizardShield") {
    r = heroHit(cam, other, StoneDamage, kind, heroHitBit(HeroHitCase::WizardShield));
  }
  // A hit that was not applied leaves the ray on, so a later stay contact can try again.
  if (r.applied) gameObject().setActive(false);
}

void DiveDamageMove::reflect(TypeBuilder<DiveDamageMove>& b) { b.field("speed", &DiveDamageMove::speed); }
TT_REGISTER(DiveDamageMove)

void DiveDamageMove::update() {
  GameObject& o = gameObject();
  o.setPosition(o.position() + o.right() * (speed * engine().time().deltaTime()));
}

void WaterDragonHead::reflect(TypeBuilder<WaterDragonHead>& b) {
  using H = WaterDragonHead;
  b.field("Dragon", &H::Dragon).field("rest", &H::rest).field("lunge", &H::lunge);
}
TT_REGISTER(WaterDragonHead)

float WaterDragonHead::lungeAt(float t) {
  auto ease = [](float k) {
    k = std::clamp(k, 0.0f, 1.0f);
    return k * k * (3 - 2 * k);
  };
  constexpr float kRear = -0.18f;  // drawn back before the snap
  if (t <= 0) return 0;
  // The pieces join without a jump: the rearing ends at -0.18, where the snap starts. At t = 0.4 k
  // is 0.5 and the result is -0.18 + 1.18 * 0.25 = 0.115; at t = 0.735 the return is halfway, at
  // 0.5.
  if (t < kSnapStart) return kRear * ease(t / kSnapStart);
  if (t < kSnapFull) {
    const float k = (t - kSnapStart) / (kSnapFull - kSnapStart);
    return kRear + (1 - kRear) * k * k;  // gathering speed into the snap
  }
  if (t < kHoldEnd) return 1;
  if (t < kBack) return 1 - ease((t - kHoldEnd) / (kBack - kHoldEnd));
  return 0;
}

Vec2 WaterDragonHead::placeAt(Vec2 rest, Vec2 lunge, float k) {
  const Vec2 d = lunge - rest;
  // Rearing back lifts it a little up and back; the snap carries it out, then down.
  if (k < 0) return rest + d * (0.5f * k);
  // At k = 0.35 the head is about 64 percent of the way out (0.35 / 0.55) and has not started
  // down; at k = 0.55 it is fully out and about 31 percent of the way down (0.2 / 0.65).
  return {rest.x + d.x * std::min(1.0f, k / kOutFirst),
          rest.y + d.y * std::clamp((k - kDownFrom) / (1 - kDownFrom), 0.0f, 1.0f)};
}

void WaterDragonHead::update() {
  auto* dragon = Dragon ? Dragon->getComponent<WaterDragonController>() : nullptr;
  float k = 0;
  // A dragon that is down gets k = 0 even with Attack still set, so the head goes straight back to
  // rest.
  if (dragon && dragon->Attack && dragon->move() != BossMove::Down) k = lungeAt(dragon->AttackTimer);
  const Vec2 at = placeAt(rest, lunge, k);
  const Vec3 now = gameObject().localPosition();
  if (now.x != at.x || now.y != at.y) gameObject().setLocalPosition({at.x, at.y, now.z});
}

void WaterDragonSubmerge::reflect(TypeBuilder<WaterDragonSubmerge>&) {}
TT_REGISTER(WaterDragonSubmerge)

bool WaterDragonSubmerge::underWater() const {
  auto* dragon = gameObject().getComponent<WaterDragonController>();
  return dragon && dragon->Dive && dragon->DiveTimer >= kSunk && dragon->move() == BossMove::Vanish;
}

void WaterDragonSubmerge::update() {
  const bool reachable = !underWater();
  auto solid = [reachable](GameObject& o) {
    // Triggers and colliders of other shapes keep their state. Comparing first means setEnabled
    // runs only on the change, not in every frame.
    for (auto& c : o.components())
      if (auto* box = dynamic_cast<BoxCollider2D*>(c.get()); box && !box->isTrigger && box->enabled() != reachable)
        box->setEnabled(reachable);
  };
  solid(gameObject());
  for (GameObject* part : gameObject().children())
    if (part->tag == "Enemy") solid(*part);
}

}  // namespace tt
