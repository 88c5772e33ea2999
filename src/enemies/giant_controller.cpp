#include "enemies/giant_controller.hpp"

#include <algorithm>
#include <cmath>

#include "enemies/enemy_stats.hpp"
#include "enemies/giant_damage_area.hpp"
#include "platform/anim/animator.hpp"
#include "platform/core/engine.hpp"
#include "platform/physics/box_collider_2d.hpp"
#include "platform/physics/circle_collider_2d.hpp"
#include "platform/physics/physics_world.hpp"
#include "platform/physics/rigid_body_2d.hpp"
#include "progress/fight_hero.hpp"
#include "shell/sound_play.hpp"
#include "world/enemy_attack.hpp"
#include "world/stone_destroyed.hpp"

namespace tt {

using G = GiantController;

void GiantController::reflect(TypeBuilder<GiantController>& b) {
  b.field("Anim", &G::Anim).field("Place", &G::Place);
  reflectResultFields(b, false);
  frameField(b, "deadPlay", &BossFight::deadPlay, true);
  frameField(b, "Dead", &BossFight::Dead);
  b.field("Hit", &G::Hit);
  frameField(b, "leftPoint", &BossFight::leftPoint);
  frameField(b, "distanceToLeft", &BossFight::distanceToLeft);
  frameField(b, "RightPoint", &BossFight::RightPoint);
  frameField(b, "distanceToRight", &BossFight::distanceToRight);
  b.field("Idle", &G::Idle)
      .field("start", &G::start)
      .field("startTimer", &G::startTimer)
      .field("Hitting", &G::Hitting)
      .field("HittingTimer", &G::HittingTimer)
      .field("HitCounter", &G::HitCounter)
      .privateField("HitSound_1", &G::HitSound_1)
      .privateField("HitSound_2", &G::HitSound_2)
      .field("Weight", &G::Weight)
      .field("WeightTimer", &G::WeightTimer)
      .field("Stones", &G::Stones)
      .field("StonesTimer", &G::StonesTimer)
      .privateField("CamBashing", &G::CamBashing)
      .field("Stone", &G::Stone)
      .field("StonesSpawn", &G::StonesSpawn)
      .field("StonesSpawnTimer", &G::StonesSpawnTimer)
      .field("Cooldown", &G::Cooldown)
      .privateField("CooldownTimer", &G::CooldownTimer);
  b.field("StompArea", &G::StompArea).field("WeightArea", &G::WeightArea).field("weightSlam", &G::weightSlam,
                                                                                 ValueRange{0, kWeightEnd});
  b.op("ChoseMode", &G::ChoseMode).op("StartFight", &G::StartFight).op("Enemy_Dead", &G::Enemy_Dead);
}
TT_REGISTER(GiantController)

GiantController::Move GiantController::giantMove() const {
  if (start) return Move::Intro;
  if (Hitting) return Move::Stomps;
  if (Weight) return Move::Weight;
  if (Stones) return Move::Quake;
  if (Cooldown) return Move::Pause;
  if (Idle) return Move::Held;
  return Move::None;
}

BossMove GiantController::move() const {
  const BossMove frame = BossFight::move();
  if (frame == BossMove::Down) return frame;
  switch (giantMove()) {
    case Move::Stomps:
    case Move::Weight: return BossMove::Strike;
    case Move::Quake: return BossMove::Cast;
    case Move::Pause: return BossMove::Pause;
    default: break;
  }
  // It is never seen stunned: a stun is cleared the frame it lands.
  return frame == BossMove::Stunned ? BossMove::Idle : frame;
}

void GiantController::idlePose(bool keepDead) {
  animBool(Anim, "Hiting", false);
  animBool(Anim, "Weight", false);
  animBool(Anim, "Stones", false);
  if (!keepDead) animBool(Anim, "Dead", false);
  animBool(Anim, "Idle", true);
}

void GiantController::clearAttacks() {
  Hitting = Weight = Stones = Cooldown = false;
  HittingTimer = WeightTimer = StonesTimer = StonesSpawnTimer = CooldownTimer = 0;
  HitCounter = 0;
  HitSound_1 = HitSound_2 = CamBashing = slammed_ = false;
}

void GiantController::bash(bool on) {
  if (cam) animBool(Ref<Animator>(cam->getComponent<Animator>()), "Bash", on);
}

void GiantController::resetPose() {
  idlePose();
  clearAttacks();
  start = false;
  startTimer = 0;
  bash(false);
}

void GiantController::StartFight() {
  frameStart(false, true);
  idlePose();
  clearAttacks();
  startTimer = 0;
  nextDrop_ = 0;
  movedAt_ = -1e9;
}

void GiantController::Enemy_Dead() {
  frameDeath();
  animBool(Anim, "Hiting", false);
  animBool(Anim, "Weight", false);
  animBool(Anim, "Stones", false);
  animBool(Anim, "Idle", false);
  animBool(Anim, "Dead", true);
  start = false;
  startTimer = 0;
  clearAttacks();
  // A shake never outlives its attack, the fight's last one included.
  bash(false);
}

void GiantController::draw() {
  Cooldown = start = false;
  switch (engine().random().range(1, kDrawEnd)) {
    case kStomps: Hitting = true; break;
    case kWeight: Weight = true; break;
    case kQuake: Stones = true; break;
    default: break;
  }
}

const BoxCollider2D* GiantController::bodyBox() const {
  for (auto& c : gameObject().components())
    if (auto* box = dynamic_cast<const BoxCollider2D*>(c.get()); box && !box->isTrigger) return box;
  return nullptr;
}

void GiantController::moveTo(float x) {
  const Vec3 p = gameObject().position();
  gameObject().setPosition({x, p.y, p.z});
  movedAt_ = engine().time().time();
}

void GiantController::strideOntoHero() {
  // With no hero (his choice undone mid-series) there is no place to stride to: the stride is skipped.
  FightHero* hero = heroController();
  if (!hero) return;
  moveTo(hero->gameObject().position().x);
}

void GiantController::openArea(const ObjRef& area) {
  if (!area) return;
  // Opened again while still open, it takes its blow afresh.
  if (area->activeSelf()) area->setActive(false);
  area->setActive(true);
}

GameObject* GiantController::nextDrop() const {
  if (!StonesSpawn) return nullptr;
  const auto& drops = StonesSpawn->children();
  if (drops.empty()) return StonesSpawn.get();
  return drops[static_cast<std::size_t>(nextDrop_) % drops.size()];
}

float GiantController::stoneFall(const GameObject& drop) const {
  const RigidBody2D* rb = Stone ? Stone->getComponent<RigidBody2D>() : nullptr;
  const float g = rb ? -scene().physics().gravity().y * rb->gravityScale : 0;
  const float h = drop.position().y - gameObject().position().y;
  if (g <= 0 || h <= 0) return 0;
  return std::sqrt(2 * h / g);
}

void GiantController::dropStone() {
  GameObject* drop = nextDrop();
  if (!Stone || !drop) return;
  GameObject& copy = scene().instantiate(*Stone, drop->position(), gameObject().eulerAngles());
  if (auto* attack = copy.getComponent<EnemyAttack>()) attack->cam = cam;
  // Templates are kept switched off so that they never run; the copy must.
  copy.setActive(true);
  ++nextDrop_;
}

void GiantController::stomps(float dt) {
  animBool(Anim, "Idle", false);
  animBool(Anim, "Hiting", true);
  HittingTimer += dt;
  if (HittingTimer >= kFirstThud && !HitSound_1) {
    HitSound_1 = true;
    playSound(cam, Hit);
    bash(true);
    openArea(StompArea);
  }
  if (HittingTimer >= kSecondThud && !HitSound_2) {
    HitSound_2 = true;
    playSound(cam, Hit);
    openArea(StompArea);
  }
  if (HittingTimer >= kStompEnd && HitCounter <= kLastStomp) {
    strideOntoHero();
    HittingTimer = 0;
    HitSound_1 = HitSound_2 = false;
    bash(false);
    ++HitCounter;
  }
  if (HitCounter > kLastStomp) {
    Hitting = false;
    HittingTimer = 0;
    HitCounter = 0;
    HitSound_1 = HitSound_2 = false;
    Cooldown = true;
    if (Place) moveTo(Place->position().x);
  }
}

void GiantController::weight(float dt) {
  animBool(Anim, "Idle", false);
  animBool(Anim, "Weight", true);
  WeightTimer += dt;
  if (WeightTimer >= weightSlam && !slammed_) {
    slammed_ = true;
    openArea(WeightArea);
  }
  if (WeightTimer >= kWeightEnd) {
    WeightTimer = 0;
    Weight = false;
    slammed_ = false;
    Cooldown = true;
  }
}

void GiantController::quake(float dt) {
  animBool(Anim, "Idle", false);
  animBool(Anim, "Stones", true);
  StonesTimer += dt;
  if (StonesTimer >= kQuakeBash && !CamBashing) {
    CamBashing = true;
    bash(true);
    playSound(cam, Hit);
  }
  if (StonesTimer > kQuakeBashEnd) bash(false);
  if (StonesTimer < kQuakeEnd) {
    // A fresh gap every frame: the stones come 0.3 to 0.65 s apart, more often near the short end.
    const float r = engine().random().range(kStoneGapMin, kStoneGapMax);
    StonesSpawnTimer += dt;
    if (StonesSpawnTimer >= r) {
      dropStone();
      StonesSpawnTimer = 0;
    }
  }
  if (StonesTimer >= kQuakeEnd) {
    Stones = false;
    StonesTimer = StonesSpawnTimer = 0;
    CamBashing = false;
    Cooldown = true;
  }
}

void GiantController::update() {
  const float dt = engine().time().deltaTime();
  EnemyStats* s = stats();

  // No fight: with no hero only its pause is undone (a stomp series runs on, striding nowhere); a hero
  // without a target stops everything.
  if (!heroChosen()) {
    Idle = true;
    idlePose();
    deadPlay = start = false;
    Cooldown = false;
    CooldownTimer = startTimer = 0;
  }
  if (heroTargetMissing()) {
    idlePose();
    deadPlay = start = false;
    clearAttacks();
  }

  // Its distances are measured, but it never turns.
  if (heroChosen() && s && s->Health > 1) {
    sideTest();
    if (Idle) {
      idlePose();
      bash(false);
      deadPlay = start = false;
      clearAttacks();
    }
  }

  // A stun never takes hold.
  if (s && s->disabled) {
    s->disabled = false;
    s->disabledDuration = 0;
  }

  if (startDelay(dt, kStartDelay)) draw();

  if (Hitting && !deadPlay) stomps(dt);
  if (Weight && !deadPlay) weight(dt);
  if (Stones && !deadPlay) quake(dt);

  if (Cooldown && !deadPlay) {
    animBool(Anim, "Hiting", false);
    animBool(Anim, "Weight", false);
    animBool(Anim, "Stones", false);
    animBool(Anim, "Idle", true);
    bash(false);
    start = false;
    startTimer = 0;
    Hitting = Weight = Stones = false;
    HittingTimer = WeightTimer = StonesTimer = StonesSpawnTimer = 0;
    HitCounter = 0;
    HitSound_1 = HitSound_2 = CamBashing = slammed_ = false;
    CooldownTimer += dt;
    if (CooldownTimer >= kPause) {
      CooldownTimer = 0;
      draw();
    }
  }

  frameTail(dt);
}

bool GiantController::lookState(AnimState& shown) const {
  shown.setFloat("StompTime", Hitting ? HittingTimer : -1);
  shown.setFloat("StompCount", static_cast<float>(HitCounter));
  shown.setFloat("WeightTime", Weight ? WeightTimer : -1);
  shown.setFloat("WeightSlam", weightSlam);
  shown.setFloat("QuakeTime", Stones ? StonesTimer : -1);
  shown.setFloat("PauseTime", Cooldown ? CooldownTimer : -1);
  shown.setFloat("SinceStride", static_cast<float>(std::min(10.0, engine().time().time() - movedAt_)));
  // Where its body stands behind the front foot it is placed by.
  const BoxCollider2D* body = bodyBox();
  shown.setFloat("BodyX", body ? body->offset.x : 0);
  return true;
}

void GiantController::forecast(Forecast& out) const {
  out.clear();
  const Vec3 me = gameObject().position();
  out.facing = gameObject().right().x >= 0 ? 1.0f : -1.0f;
  if (const BoxCollider2D* body = bodyBox())
    out.bodyX = gameObject().transformPoint({body->offset.x, body->offset.y, 0}).x;
  const EnemyStats* s = stats();
  if (!s || s->Health <= 0 || deadPlay || dead || timerOn) return;
  enum Moves { kStomp, kStridden, kSlam, kStone };
  // An area where it lies now (the giant does not move between now and its blow) or, for a stomp after a
  // stride, the same area around wherever the hero will be: the whole arena.
  auto area = [&](int move, const ObjRef& a, float from, bool anywhere) {
    const BoxCollider2D* box = a ? a->getComponent<BoxCollider2D>() : nullptr;
    if (!box) return;
    Threat t;
    t.move = move;
    t.from = from;
    if (auto* open = a->getComponent<GiantDamageArea>()) t.until = from + open->window;
    const Vec3 c = a->transformPoint({box->offset.x, box->offset.y, 0});
    t.x0 = c.x - box->size.x * 0.5f;
    t.x1 = c.x + box->size.x * 0.5f;
    if (anywhere) {
      if (leftPoint) t.x0 = std::min(t.x0, leftPoint->position().x);
      if (RightPoint) t.x1 = std::max(t.x1, RightPoint->position().x);
      if (!leftPoint || !RightPoint) t.x0 = -Threat::kNever, t.x1 = Threat::kNever;
    }
    t.low = c.y - box->size.y * 0.5f;
    t.high = c.y + box->size.y * 0.5f;
    t.damage = s->Damage;
    out.add(t);
  };
  // The stones still to come in a quake, `firstIn` from now at the soonest and each gap as short as it
  // can be, each where its drop lies, until the quake ends `endIn` from now.
  const StoneDestroyed* stone = Stone ? Stone->getComponent<StoneDestroyed>() : nullptr;
  auto stones = [&](float firstIn, float endIn, float between) {
    if (!StonesSpawn || !Stone) return;
    const auto& drops = StonesSpawn->children();
    const std::size_t n = std::max<std::size_t>(1, drops.size());
    float radius = 0.5f;
    if (auto* c = Stone->getComponent<CircleCollider2D>()) radius = c->radius;
    int k = 0;
    for (float at = firstIn; at < endIn && k < 8; at += between, ++k) {
      const GameObject* drop = drops.empty() ? StonesSpawn.get() : drops[(static_cast<std::size_t>(nextDrop_ + k)) % n];
      Threat t;
      t.move = kStone;
      t.from = at + stoneFall(*drop);
      t.x0 = drop->position().x - radius;
      t.x1 = drop->position().x + radius;
      t.low = me.y;
      t.high = me.y + 2 * radius;
      t.damage = stone ? stone->StoneDamage : 0;
      out.add(t);
    }
  };
  // A stride: its body comes down just behind the foot it puts where the hero stands, wherever that is,
  // so a hero still moving toward it meets it.
  auto stride = [&](float from) {
    const BoxCollider2D* body = bodyBox();
    Threat t;
    t.move = kStridden;
    t.from = from;
    t.until = from;
    t.x0 = leftPoint ? leftPoint->position().x : -Threat::kNever;
    t.x1 = RightPoint ? RightPoint->position().x : Threat::kNever;
    t.low = me.y;
    t.high = me.y + (body ? body->offset.y + body->size.y * 0.5f : 7.0f);
    t.damage = s->Damage;
    out.add(t);
  };
  // The first blow of each attack the next draw can bring, `after` seconds from now.
  auto fresh = [&](float after) {
    area(kStomp, StompArea, after + kFirstThud, false);
    stride(after + kStompEnd);
    area(kSlam, WeightArea, after + weightSlam, false);
    stones(after + kStoneGapMin, after + kQuakeEnd, kStoneGapMin);
  };
  // Where each of its moves reaches, whenever it comes.
  area(kStomp, StompArea, Threat::kNever, false);
  area(kStridden, StompArea, Threat::kNever, true);
  area(kSlam, WeightArea, Threat::kNever, false);
  switch (giantMove()) {
    case Move::Intro: fresh(std::max(0.0f, kStartDelay - startTimer)); break;
    case Move::Pause: fresh(std::max(0.0f, kPause - CooldownTimer)); break;
    case Move::Stomps: {
      const bool stridden = HitCounter > 0;
      if (!HitSound_1) area(stridden ? kStridden : kStomp, StompArea, kFirstThud - HittingTimer, false);
      if (!HitSound_2) area(stridden ? kStridden : kStomp, StompArea, kSecondThud - HittingTimer, false);
      // The strides onto the hero (the last one takes it back to its place) and the stomps after them,
      // which land on him wherever he is by then.
      for (int k = HitCounter; k <= kLastStomp; ++k) {
        const float ends = kStompEnd - HittingTimer + kStompEnd * static_cast<float>(k - HitCounter);
        if (k < kLastStomp) stride(ends);
        if (k == HitCounter) continue;
        const float begins = ends - kStompEnd;
        area(kStridden, StompArea, begins + kFirstThud, true);
        area(kStridden, StompArea, begins + kSecondThud, true);
      }
      break;
    }
    case Move::Weight:
      if (!slammed_) area(kSlam, WeightArea, std::max(0.0f, weightSlam - WeightTimer), false);
      break;
    case Move::Quake:
      stones(std::max(0.0f, kStoneGapMin - StonesSpawnTimer), kQuakeEnd - StonesTimer, kStoneGapMin);
      break;
    default: break;
  }
}

}  // namespace tt
