#include "enemies/lava_golem_controller.hpp"

#include <algorithm>
#include <string_view>

#include "enemies/enemy_stats.hpp"
#include "enemies/lava_golem_parts.hpp"
#include "platform/anim/animator.hpp"
#include "platform/core/engine.hpp"
#include "platform/core/scene.hpp"
#include "platform/physics/box_collider_2d.hpp"
#include "platform/physics/circle_collider_2d.hpp"
#include "platform/physics/physics_world.hpp"
#include "platform/physics/rigid_body_2d.hpp"
#include "progress/fight_hero.hpp"
#include "shell/sound_play.hpp"
#include "world/stone_destroyed.hpp"

namespace tt {

using L = LavaGolemController;

void LavaGolemController::reflect(TypeBuilder<LavaGolemController>& b) {
  b.field("DragonAnim", &L::DragonAnim).field("Place", &L::Place).field("RightPlace", &L::RightPlace);
  reflectResultFields(b, false);
  frameField(b, "deadPlay", &BossFight::deadPlay);
  frameField(b, "Dead", &BossFight::Dead);
  b.field("attackSound", &L::attackSound)
      .field("Swipe", &L::Swipe)
      .field("LavaSplashSound", &L::LavaSplashSound)
      .field("LavaLoop", &L::LavaLoop)
      .field("LavaLooping", &L::LavaLooping);
  frameField(b, "leftPoint", &BossFight::leftPoint);
  frameField(b, "distanceToLeft", &BossFight::distanceToLeft);
  frameField(b, "RightPoint", &BossFight::RightPoint);
  frameField(b, "distanceToRight", &BossFight::distanceToRight);
  b.field("Idle", &L::Idle)
      .field("start", &L::start)
      .field("startTimer", &L::startTimer)
      .field("dive", &L::dive)
      .field("diveTimer", &L::diveTimer)
      .field("left", &L::left)
      .field("lavaBubble", &L::lavaBubble)
      .field("lavaBubbleSpawn", &L::lavaBubbleSpawn)
      .field("lavaSpawning", &L::lavaSpawning)
      .field("LavaSplash", &L::LavaSplash)
      .field("LavaSplashSpawn", &L::LavaSplashSpawn)
      .field("attack", &L::attack)
      .field("attackTimer", &L::attackTimer)
      .field("swipePlay", &L::swipePlay)
      .field("Stone", &L::Stone)
      .field("StoneTimer", &L::StoneTimer)
      .field("StoneObj", &L::StoneObj)
      .field("StoneSpawn", &L::StoneSpawn)
      .field("StoneSpawning", &L::StoneSpawning)
      .field("Cooldown", &L::Cooldown)
      .field("CooldownTimer", &L::CooldownTimer)
      .field("DiveSound", &L::DiveSound)
      .field("StoneThrow", &L::StoneThrow);
  b.op("StartFight", &L::StartFight).op("ChoseMode", &L::ChoseMode).op("Enemy_Dead", &L::Enemy_Dead);
}
TT_REGISTER(LavaGolemController)

namespace {
constexpr const char* kAllFlags[] = {"Idle", "Dive", "UnDive", "Attack", "Stone", "Dead", "Disabled"};
}  // namespace

void LavaGolemController::flags(std::initializer_list<const char*> off, const char* on) {
  for (const char* f : off) animBool(DragonAnim, f, false);
  if (on) animBool(DragonAnim, on, true);
}

void LavaGolemController::begin(Move m) {
  switch (m) {
    case Move::Intro:
      start = true;
      startTimer = 0;
      break;
    case Move::Dive:
      dive = true;
      playSound(cam, DiveSound);
      break;
    case Move::Swing:
      attack = true;
      attackTimer = 0;
      break;
    case Move::Stone:
      Stone = true;
      StoneTimer = 0;
      break;
    case Move::Pause:
      Cooldown = true;
      break;
  }
}

void LavaGolemController::idleReset() {
  flags({"Dive", "UnDive", "Attack", "Stone", "Dead", "Disabled"}, "Idle");
  deadPlay = start = dive = lavaSpawning = attack = swipePlay = Stone = StoneSpawning = Cooldown = false;
  diveTimer = attackTimer = StoneTimer = CooldownTimer = startTimer = 0;
}

void LavaGolemController::StartFight() {
  frameStart(false, true);
  flags({"Dive", "UnDive", "Attack", "Stone", "Dead", "Disabled"}, "Idle");
  begin(Move::Intro);
  left = true;
}

void LavaGolemController::Enemy_Dead() {
  frameDeath();
  for (const char* f : kAllFlags) animBool(DragonAnim, f, std::string_view(f) == "Dead");
  start = dive = lavaSpawning = attack = swipePlay = Stone = StoneSpawning = Cooldown = false;
  diveTimer = attackTimer = StoneTimer = CooldownTimer = startTimer = 0;
}

bool LavaGolemController::sunk() const {
  return dive && diveTimer >= kSunk && diveTimer < kDiveMove && move() == BossMove::Vanish;
}

BossMove LavaGolemController::move() const {
  EnemyStats* s = stats();
  if (dead || timerOn || deadPlay || (s && s->Health <= 0)) return BossMove::Down;
  if (s && s->disabled) return BossMove::Stunned;
  if (dive) return BossMove::Vanish;
  if (attack) return BossMove::Strike;
  if (Stone) return BossMove::Cast;
  if (Cooldown) return BossMove::Pause;
  if (start) return BossMove::Intro;
  return Idle ? BossMove::Held : BossMove::Idle;
}

BossMove LavaGolemController::shownMove() const {
  if (!DragonAnim) return move();
  const Animator& a = *DragonAnim;
  if (a.getBool("Dead")) return BossMove::Down;
  if (a.getBool("Disabled")) return BossMove::Stunned;
  if (a.getBool("Dive")) return BossMove::Vanish;
  if (a.getBool("Attack")) return BossMove::Strike;
  if (a.getBool("Stone")) return BossMove::Cast;
  // At rest (or rising at its new place): the pose does not tell a pause from the opening wait.
  const BossMove m = move();
  if (m == BossMove::Pause || m == BossMove::Intro || m == BossMove::Held || m == BossMove::Down) return m;
  return BossMove::Idle;
}

bool LavaGolemController::lookState(AnimState& shown) const {
  const GameObject* end = leftPoint ? leftPoint.get() : RightPoint.get();
  if (!end) return false;
  shown.setFloat("Floor", end->position().y - gameObject().position().y);
  return true;
}

// ---- the moves ----------------------------------------------------------------------------------

GameObject* LavaGolemController::release(const ObjRef& tmpl, const ObjRef& spawn, Vec2 v) {
  if (!tmpl || !spawn) return nullptr;
  GameObject& copy = scene().instantiate(*tmpl, spawn->position(), gameObject().eulerAngles());
  if (auto* m = copy.getComponent<StoneDestroyed>()) m->cam = cam;
  if (auto* rb = copy.getComponent<RigidBody2D>()) rb->setVelocity(v);
  // Templates are kept switched off so that they never run; the released copy must.
  copy.setActive(true);
  return &copy;
}

void LavaGolemController::erupt(float sign) {
  for (int i = 0; i < kBubbles; ++i) {
    const Vec2 v{sign * kBubbleVelocity[i][0], kBubbleVelocity[i][1]};
    bubblesOut_[i] = release(lavaBubble, lavaBubbleSpawn, v);
  }
  lavaSpawning = true;
  if (LavaSplash && LavaSplashSpawn)
    scene().instantiate(*LavaSplash, LavaSplashSpawn->position(), gameObject().eulerAngles()).setActive(true);
  playSound(cam, LavaSplashSound);
}

bool LavaGolemController::diveStep(float dt, float sign) {
  flags({"Idle"}, "Dive");
  diveTimer += dt;
  if (diveTimer >= kErupt && !lavaSpawning) erupt(sign);
  if (diveTimer >= kDiveMove) {
    flags({"Dive"}, "UnDive");
    if (GameObject* to = (sign > 0 ? RightPlace : Place).get()) gameObject().setPosition(to->position());
  }
  if (diveTimer < kDiveEnd) return false;
  flags({"UnDive"}, "Idle");
  diveTimer = 0;
  dive = false;
  lavaSpawning = false;
  begin(Move::Pause);
  left = sign < 0;
  return true;
}

void LavaGolemController::swingStep(float dt) {
  flags({"Dive", "UnDive", "Idle", "Stone"}, "Attack");
  attackTimer += dt;
  if (attackTimer >= kSwipe && !swipePlay) {
    playSound(cam, Swipe);
    swipePlay = true;
  }
  if (attackTimer < kSwingEnd) return;
  playSound(cam, attackSound);
  attackTimer = 0;
  attack = false;
  swipePlay = false;
  begin(Move::Pause);
}

void LavaGolemController::stoneStep(float dt) {
  flags({"Dive", "UnDive", "Idle"}, "Stone");
  StoneTimer += dt;
  if (StoneTimer >= kRelease && !StoneSpawning) {
    stoneOut_ = release(StoneObj, StoneSpawn, {0, kStoneFall});
    StoneSpawning = true;
    playSound(cam, StoneThrow);
  }
  if (StoneTimer < kStoneEnd) return;
  StoneSpawning = false;
  StoneTimer = 0;
  Stone = false;
  begin(Move::Pause);
}

void LavaGolemController::pauseStep(float dt) {
  flags({"Dive", "UnDive", "Attack", "Stone"}, "Idle");
  start = false;
  startTimer = 0;
  CooldownTimer += dt;
  if (CooldownTimer < kPause) return;
  CooldownTimer = 0;
  Cooldown = false;
  const int r = engine().random().range(1, 4);
  begin(r == 3 ? Move::Stone : r == 2 ? Move::Swing : Move::Dive);
}

void LavaGolemController::update() {
  const float dt = engine().time().deltaTime();
  EnemyStats* s = stats();

  // No fight, and the lava's ambience while it is the hero's enemy, before and after the fight too.
  if (!heroChosen()) {
    Idle = true;
    idleReset();
  } else if (FightHero* hero = heroController()) {
    LavaLooping += dt;
    if (LavaLooping >= kAmbience && hero->enemy == &gameObject()) {
      playSound(cam, LavaLoop);
      LavaLooping = 0;
    }
    if (!hero->enemy) idleReset();
  }

  // Side and hold: it faces 0 degrees near RightPoint (its art looks toward -x there).
  if (heroChosen() && s && s->Health > 1) {
    const int side = sideTest();
    if (side > 0)
      gameObject().setEulerAngles({0, 0, 0});
    else if (side < 0)
      gameObject().setEulerAngles({0, 180, 0});
    if (Idle) idleReset();
  }

  // Stun.
  if (s && s->disabled) {
    flags({"Idle", "Dive", "UnDive", "Attack", "Stone", "Dead"}, "Disabled");
    start = dive = lavaSpawning = attack = swipePlay = Stone = StoneSpawning = Cooldown = false;
    diveTimer = attackTimer = StoneTimer = CooldownTimer = startTimer = 0;
    if (stunCountdown(dt)) {
      begin(Move::Pause);
      animBool(DragonAnim, "Disabled", false);
    }
  }

  // The opening wait: its first pick dives (1 in 3) or swings, never drops a stone.
  if (startDelay(dt, kStartDelay)) begin(engine().random().range(1, 4) == 1 ? Move::Dive : Move::Swing);

  // The moves; none once the death sound has played. The dive from RightPlace also runs in the frame the
  // dive from Place has just ended, on a clock started again from 0.
  const bool fromPlaceEnded = dive && !deadPlay && left && diveStep(dt, 1);
  if ((dive || fromPlaceEnded) && !deadPlay && !left) diveStep(dt, -1);
  if (attack && !deadPlay) swingStep(dt);
  if (Stone && !deadPlay) stoneStep(dt);
  if (Cooldown && !deadPlay) pauseStep(dt);

  // The frame: death by mode, victory, defeat.
  frameTail(dt);
}

// ---- what the bots read -------------------------------------------------------------------------

namespace {

// How high over the floor a blow that comes down (or up) can meet a standing hero.
constexpr float kReachHeight = 3.4f;

enum Moves { kSwingMove, kStoneMove, kEruptionMove, kBubbleMove };

// The stretches of a path (from p at v, falling by g, a circle of radius r) that pass through a standing
// hero's height over the floor: each one a blow from above or below, placed where it passes and timed from
// `delay`. It is gone once it comes down on the floor.
void pathBlows(Forecast& out, Vec2 p, Vec2 v, float g, float r, float delay, float floor, int move,
               float damage) {
  constexpr float kStep = 1.0f / 128, kHorizon = 3.0f;
  Threat t;
  bool in = false;
  auto close = [&] {
    if (in) out.add(t);
    in = false;
  };
  for (float s = 0; s <= kHorizon; s += kStep) {
    const Vec2 c{p.x + v.x * s, p.y + v.y * s - 0.5f * g * s * s};
    if (c.y - r < floor + kReachHeight && c.y + r > floor) {
      if (!in) {
        t = Threat{};
        t.move = move;
        t.vertical = true;
        t.damage = damage;
        t.from = delay + s;
        t.x0 = c.x - r;
        t.x1 = c.x + r;
        t.low = floor;
        t.high = floor + kReachHeight;
        in = true;
      }
      t.x0 = std::min(t.x0, c.x - r);
      t.x1 = std::max(t.x1, c.x + r);
      t.until = delay + s;
    } else {
      close();
    }
    if (c.y - r <= floor && v.y - g * s <= 0) break;
  }
  close();
}

struct Flight {
  Vec2 pos, vel;
  float gravity = 0, radius = 0.5f, damage = 0;
};

// A missile's flight from its body: a copy in the air, or a template as its copies leave.
bool flightOf(const GameObject* o, Flight& f) {
  if (!o) return false;
  auto* rb = o->getComponent<RigidBody2D>();
  if (!rb) return false;
  f.pos = o->position().xy();
  f.vel = rb->velocity();
  f.gravity = rb->bodyType == BodyType::Dynamic ? -o->scene().physics().gravity().y * rb->gravityScale : 0;
  if (auto* c = o->getComponent<CircleCollider2D>()) f.radius = c->radius;
  if (auto* m = o->getComponent<StoneDestroyed>()) f.damage = m->StoneDamage;
  return true;
}

}  // namespace

void LavaGolemController::forecast(Forecast& out) const {
  BossFight::forecast(out);
  const EnemyStats* s = stats();
  if (!s) return;
  // The arena's floor: its side points stand on it.
  const GameObject* end = leftPoint ? leftPoint.get() : RightPoint.get();
  const float floor = (end ? end : &gameObject())->position().y;

  // The swing's blow: its fist's box, in front of the golem.
  const LavaGolemFist* fist = gameObject().getComponentInChildren<LavaGolemFist>();
  auto swing = [&](float from) {
    if (!fist) return;
    auto* box = fist->gameObject().getComponent<BoxCollider2D>();
    if (!box) return;
    const GameObject& area = fist->gameObject();
    const float a = area.transformPoint({box->offset.x - box->size.x * 0.5f, 0, 0}).x;
    const float b = area.transformPoint({box->offset.x + box->size.x * 0.5f, 0, 0}).x;
    Threat t;
    t.move = kSwingMove;
    t.from = from;
    t.x0 = std::min(a, b);
    t.x1 = std::max(a, b);
    const float y = area.position().y + box->offset.y;
    t.low = y - box->size.y * 0.5f;
    t.high = y + box->size.y * 0.5f;
    t.damage = s->Damage;
    out.add(t);
  };
  // Where the swing reaches, whenever it comes.
  swing(Threat::kNever);
  const BossMove m = move();
  if (m == BossMove::Down || m == BossMove::Held) return;

  // What it has let go, in flight: where each comes down.
  Flight f;
  for (const ObjRef& b : bubblesOut_)
    if (b && b->activeInHierarchy() && flightOf(b.get(), f))
      pathBlows(out, f.pos, f.vel, f.gravity, f.radius, 0, floor, kBubbleMove, f.damage);
  if (stoneOut_ && stoneOut_->activeInHierarchy() && flightOf(stoneOut_.get(), f))
    pathBlows(out, f.pos, f.vel, f.gravity, f.radius, 0, floor, kStoneMove, f.damage);

  if (s->disabled) {
    swing(std::max(0.0f, s->disabledDuration) + kPause + kSwipe);
    return;
  }
  // What the move under way is about to let go: the stone over the marker, the bubbles out of the vent.
  if (Stone && !StoneSpawning && StoneSpawn && flightOf(StoneObj.get(), f))
    pathBlows(out, StoneSpawn->position().xy(), {0, kStoneFall}, f.gravity, f.radius,
              std::max(0.0f, kRelease - StoneTimer), floor, kStoneMove, f.damage);
  if (dive && !lavaSpawning && lavaBubbleSpawn && flightOf(lavaBubble.get(), f)) {
    const float sign = left ? 1.0f : -1.0f;
    for (const auto& bv : kBubbleVelocity)
      pathBlows(out, lavaBubbleSpawn->position().xy(), {sign * bv[0], bv[1]}, f.gravity, f.radius,
                std::max(0.0f, kErupt - diveTimer), floor, kEruptionMove, f.damage);
  }
  if (attack && fist && !fist->damage && attackTimer < kSwingEnd) swing(std::max(0.0f, kSwipe - attackTimer));

  // Then the pause after it, and a new pick: only the swing lands where it can be told before it begins.
  float rest = Threat::kNever;
  if (Cooldown)
    rest = kPause - CooldownTimer;
  else if (start)
    rest = kStartDelay - startTimer;
  else if (attack)
    rest = kSwingEnd - attackTimer + kPause;
  else if (Stone)
    rest = kStoneEnd - StoneTimer + kPause;
  else if (dive)
    rest = kDiveEnd - diveTimer + kPause;
  if (rest < Threat::kNever) swing(std::max(0.0f, rest) + kSwipe);
}

}  // namespace tt
