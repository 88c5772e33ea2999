#include "enemies/god_controller.hpp"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "enemies/enemy_stats.hpp"
#include "enemies/god_parts.hpp"
#include "platform/anim/animator.hpp"
#include "platform/core/engine.hpp"
#include "platform/physics/box_collider_2d.hpp"
#include "platform/physics/circle_collider_2d.hpp"
#include "platform/physics/collider_2d.hpp"
#include "platform/physics/physics_world.hpp"
#include "platform/physics/rigid_body_2d.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/labels.hpp"
#include "progress/fight_hero.hpp"
#include "progress/save_keys.hpp"
#include "progress/to_level_1.hpp"
#include "progress/choesn_hero.hpp"
#include "shell/sound_play.hpp"
#include "world/small_components.hpp"

namespace tt {

using G = GodController;

void GodController::reflect(TypeBuilder<GodController>& b) {
  b.field("Anim", &G::Anim).field("Place", &G::Place).field("LeftPlace", &G::LeftPlace);
  reflectResultFields(b, false);
  frameField(b, "deadPlay", &BossFight::deadPlay);
  frameField(b, "Dead", &BossFight::Dead);
  b.field("Swipe", &G::Swipe)
      .field("SlideSound", &G::SlideSound)
      .field("Spell_1_Sound", &G::Spell_1_Sound)
      .field("Spell_3_Sound", &G::Spell_3_Sound);
  frameField(b, "leftPoint", &BossFight::leftPoint);
  frameField(b, "distanceToLeft", &BossFight::distanceToLeft);
  frameField(b, "RightPoint", &BossFight::RightPoint);
  frameField(b, "distanceToRight", &BossFight::distanceToRight);
  b.field("distanceWithHeroAndEnemy", &G::distanceWithHeroAndEnemy)
      .field("Idle", &G::Idle)
      .field("start", &G::start)
      .field("startTimer", &G::startTimer)
      .field("Run", &G::Run);
  frameField(b, "speed", &BossFight::speed);
  b.field("Xmetr", &G::Xmetr)
      .field("velocity", &G::velocity)
      .field("Attack", &G::Attack)
      .field("AttackTimer", &G::AttackTimer)
      .field("Slide", &G::Slide)
      .field("SlideTimer", &G::SlideTimer)
      .field("SlideMove", &G::SlideMove)
      .field("Spell_1", &G::Spell_1)
      .field("Spell_1_Timer", &G::Spell_1_Timer)
      .field("Spell_1_Object", &G::Spell_1_Object)
      .field("Spell_1_Spawn", &G::Spell_1_Spawn)
      .field("Spell_2", &G::Spell_2)
      .field("Spell_2_Timer", &G::Spell_2_Timer)
      .field("Spell_2_Object", &G::Spell_2_Object)
      .field("Spell_2_Spawn", &G::Spell_2_Spawn)
      .field("Spell_3", &G::Spell_3)
      .field("Spell_3_Timer", &G::Spell_3_Timer)
      .field("Spell_3_SoundPlay", &G::Spell_3_SoundPlay)
      .field("Cooldown", &G::Cooldown)
      .field("CooldownTimer", &G::CooldownTimer)
      .field("Titles", &G::Titles)
      .field("titl", &G::titl)
      .field("Spell_3_Effect", &G::Spell_3_Effect);
  b.op("StartFight", &G::StartFight).op("ChoseMode", &G::ChoseMode).op("Enemy_Dead", &G::Enemy_Dead);
}
TT_REGISTER(GodController)

// ---- poses and states ----

void GodController::flags(std::initializer_list<const char*> off, const char* on) {
  for (const char* n : off) animBool(Anim, n, false);
  if (on) animBool(Anim, on, true);
}

void GodController::face(float y) { gameObject().setEulerAngles({0, y, 0}); }

RigidBody2D* GodController::body() const { return gameObject().getComponent<RigidBody2D>(); }

void GodController::push(float dt) {
  // A force relative to the body, added in the per-frame step: the body's own angle turns it, the facing
  // does not (the sign of velocity.x turns with the facing instead).
  if (RigidBody2D* rb = body()) rb->addRelativeForce(velocity * dt);
}

void GodController::clearMoves() {
  start = Run = Attack = Slide = SlideMove = Spell_1 = Spell_2 = Spell_3 = Spell_3_SoundPlay = Cooldown = false;
  AttackTimer = SlideTimer = Spell_1_Timer = Spell_2_Timer = Spell_3_Timer = CooldownTimer = startTimer = 0;
}

void GodController::idleReset() {
  flags({"Run", "Attack", "Dead", "Spell_1", "Spell_3", "Slide", "Disabled"}, "Idle");
  deadPlay = false;
  clearMoves();
}

GodController::Move GodController::godMove() const {
  if (start) return Move::Intro;
  if (Run) return Move::Run;
  if (Attack) return Move::Strike;
  if (Slide) return Move::Slide;
  if (Spell_1) return Move::Spell1;
  if (Spell_2) return Move::Spell2;
  if (Spell_3) return Move::Spell3;
  if (Cooldown) return Move::Pause;
  return Move::None;
}

void GodController::begin(Move m) {
  switch (m) {
    case Move::Intro: start = true; break;
    case Move::Run: Run = true; break;
    case Move::Strike: Attack = true; break;
    case Move::Slide: Slide = true; break;
    case Move::Spell1: Spell_1 = true; break;
    case Move::Spell2: Spell_2 = true; break;
    case Move::Spell3: Spell_3 = true; break;
    case Move::Pause: Cooldown = true; break;
    case Move::None: break;
  }
}

namespace {
GodController::Move ofDraw(int draw) {
  using M = GodController::Move;
  switch (draw) {
    case 1: return M::Run;
    case 2: return M::Slide;
    case 3: return M::Spell1;
    case 4: return M::Spell2;
    case 5: return M::Spell3;
    default: return M::None;
  }
}
}  // namespace

void GodController::introPick() {
  EnemyStats* s = stats();
  if (s && s->Mana >= kSpellCost) begin(ofDraw(engine().random().range(1, 6)));
  // Short of mana only a run: one draw in five (never reached with the presets' mana).
  if (!s || s->Mana < kSpellCost)
    if (engine().random().range(1, 6) == 1) begin(Move::Run);
}

void GodController::pausePick() {
  EnemyStats* s = stats();
  if (s && s->Mana >= kSpellCost) begin(ofDraw(engine().random().range(1, 6)));
  else begin(Move::Run);
}

BossMove GodController::move() const {
  const EnemyStats* s = stats();
  if (dead || timerOn || deadPlay || (s && s->Health <= 0)) return BossMove::Down;
  if (s && s->disabled) return BossMove::Stunned;
  switch (godMove()) {
    case Move::Intro: return BossMove::Intro;
    case Move::Run: return BossMove::Chase;
    case Move::Strike: return BossMove::Strike;
    case Move::Slide: return BossMove::Dash;
    case Move::Spell1:
    case Move::Spell2:
    case Move::Spell3: return BossMove::Cast;
    case Move::Pause: return BossMove::Pause;
    case Move::None: break;
  }
  return Idle ? BossMove::Held : BossMove::Idle;
}

bool GodController::lookState(AnimState& shown) const {
  // Spell 2 raises the staff as the strike does: the star gathering on it tells them apart.
  shown.setBool("Spell_2", Spell_2);
  // The halo gathers over the last moments of a pause: something comes next.
  shown.setFloat("Gather", Cooldown ? std::clamp((CooldownTimer - (kPause - 0.45f)) / 0.45f, 0.0f, 1.0f) : 0.0f);
  return true;
}

// ---- fight operations ----

void GodController::StartFight() {
  frameStart(false, true);
  flags({"Run", "Attack", "Spell_1", "Spell_3", "Slide"}, "Idle");
  Run = false;
  Idle = false;
  startTimer = 0;
  start = true;
}

void GodController::Enemy_Dead() {
  frameDeath();
  flags({"Idle", "Run", "Attack", "Slide", "Spell_1", "Spell_3", "Disabled"}, "Dead");
  clearMoves();
}

void GodController::resetPose() { flags({"Run", "Attack", "Dead", "Spell_1", "Spell_3", "Slide", "Disabled"}, "Idle"); }

void GodController::onResetToMenu() { showTitles(false); }

void GodController::showTitles(bool on) {
  if (!Titles) return;
  GameObject& t = Titles->gameObject();
  if (on && !t.activeSelf()) t.setActive(true);
  if (!on && t.activeSelf()) t.setActive(false);
  if (auto* a = t.getComponent<Animator>()) a->setBool("go", on);
}

bool GodController::titlesDue() const {
  const PrefsStore& store = engine().store();
  return store.getInt(keys::level(10, 1)) == 1 && store.getInt(keys::level(10, 2)) == 1 &&
         store.getInt(keys::level(10, 3)) == 1 && store.getInt(keys::kTitles) == 0;
}

bool GodController::holdVictory() {
  if (titlesDue()) titl = true;
  if (timerDead >= kTitlesFrom && titl && engine().store().getInt(keys::kTitles) == 0) {
    showTitles(true);
    if (timerDead >= kTitlesEnd) {
      PrefsStore& store = engine().store();
      store.setInt(keys::kTitles, 1);
      store.commit();
      titl = false;
      if (auto* flow = hubGet<ToLevel_1>(cam)) flow->ToLevel_1_ToMenu_BlackScreen();
      setObjectActive(control, false);
    }
  }
  return titl;
}

// ---- moves ----

void GodController::runStep(float dt) {
  flags({"Idle"}, "Run");
  push(dt);
  // With no hero there is nothing to measure, and the run goes on.
  FightHero* hero = heroController();
  if (!hero) return;
  const Vec3 me = gameObject().position(), it = hero->gameObject().position();
  distanceWithHeroAndEnemy = distance2D(me, it);
  if (distanceWithHeroAndEnemy <= kStrikeRange) {
    Run = false;
    Attack = true;
  }
  Xmetr = me.x - it.x;
  if (Xmetr >= -kStrikeXRange && Xmetr <= kStrikeXRange) {
    Run = false;
    Attack = true;
  }
}

void GodController::slideStep(float dt) {
  flags({"Idle"}, "Slide");
  SlideTimer += dt;
  if (SlideTimer < kSlideMoves) return;
  if (!SlideMove) {
    SlideMove = true;
    if (distanceToLeft > distanceToRight) {
      face(0);
      velocity.x = 2 * speed;
    } else if (distanceToLeft < distanceToRight) {
      face(180);
      velocity.x = -2 * speed;
    }
    playSound(cam, SlideSound);
    if (EnemyStats* s = stats()) s->Mana -= kSpellCost;
  }
  push(dt);
}

void GodController::strikeStep(float dt) {
  flags({"Idle", "Run"}, "Attack");
  AttackTimer += dt;
  if (AttackTimer < kStrikeEnd) return;
  playSound(cam, Swipe);
  AttackTimer = 0;
  Attack = false;
  Cooldown = true;
}

GameObject* GodController::cast(const ObjRef& what, const ObjRef& at, Vec3 euler) {
  if (!what || !at) return nullptr;
  GameObject& copy = scene().instantiate(*what, at->position(), euler);
  if (auto* attack = copy.getComponent<EnemyAttack>()) attack->cam = cam;
  // Templates are kept switched off so that they never run; the cast copy must.
  copy.setActive(true);
  return &copy;
}

void GodController::spell1Step(float dt) {
  flags({"Idle"}, "Spell_1");
  Spell_1_Timer += dt;
  if (Spell_1_Timer < kSpellRelease) return;
  cast(Spell_1_Object, Spell_1_Spawn, gameObject().eulerAngles());
  // The other two of the fan, turned up and down about the view axis, facing the way the first flies.
  if (distanceToLeft < distanceToRight) {
    cast(Spell_1_Object, Spell_1_Spawn, {0, 180, -kFanDegrees});
    cast(Spell_1_Object, Spell_1_Spawn, {0, 180, kFanDegrees});
  } else if (distanceToLeft > distanceToRight) {
    cast(Spell_1_Object, Spell_1_Spawn, {0, 0, -kFanDegrees});
    cast(Spell_1_Object, Spell_1_Spawn, {0, 0, kFanDegrees});
  }
  playSound(cam, Spell_1_Sound);
  playSound(cam, Swipe);
  if (EnemyStats* s = stats()) s->Mana -= kSpellCost;
  Spell_1_Timer = 0;
  Spell_1 = false;
  Cooldown = true;
}

void GodController::spell2Step(float dt) {
  flags({"Idle"}, "Attack");
  Spell_2_Timer += dt;
  if (Spell_2_Timer < kSpellRelease) return;
  if (GameObject* copy = cast(Spell_2_Object, Spell_2_Spawn, gameObject().eulerAngles())) {
    if (auto* spawning = copy->getComponent<Spell_2_Spawning>()) spawning->cam = cam;
    stars_[1] = stars_[0];
    stars_[0] = copy;
  }
  playSound(cam, Swipe);
  if (EnemyStats* s = stats()) s->Mana -= kSpellCost;
  Spell_2_Timer = 0;
  Spell_2 = false;
  Cooldown = true;
}

void GodController::spell3Step(float dt) {
  flags({"Idle"}, "Spell_3");
  Spell_3_Timer += dt;
  if (Spell_3_Timer >= kSpell3Sound && !Spell_3_SoundPlay) {
    playSound(cam, Spell_3_Sound);
    Spell_3_SoundPlay = true;
  }
  if (Spell_3_Timer < kSpell3End) return;
  if (EnemyStats* s = stats()) s->Mana -= kSpellCost;
  Spell_3 = false;
  Spell_3_Timer = 0;
  Spell_3_SoundPlay = false;
  Cooldown = true;
}

void GodController::pauseStep(float dt) {
  flags({"Run", "Attack", "Slide", "Spell_1", "Spell_3"}, "Idle");
  start = false;
  Run = Slide = SlideMove = Spell_1 = Spell_2 = Spell_3 = false;
  SlideTimer = Spell_1_Timer = Spell_2_Timer = Spell_3_Timer = 0;
  startTimer = 0;
  CooldownTimer += dt;
  if (CooldownTimer < kPause) return;
  CooldownTimer = 0;
  Cooldown = false;
  pausePick();
}

void GodController::slideContact(Collider2D& other) {
  // Only a slide ends on contact: a god standing against a wall would otherwise start a pause on every
  // physics step and never leave it.
  if (!Slide) return;
  const std::string& tag = other.gameObject().tag;
  if (tag != "LeftWall" && tag != "RightWall" && tag != "Wizard" && tag != "Warrior" && tag != "WarriorShield") return;
  Slide = false;
  SlideTimer = 0;
  SlideMove = false;
  Cooldown = true;
}

void GodController::update() {
  const float dt = engine().time().deltaTime();
  EnemyStats* s = stats();

  // Pace.
  pace();

  // No fight: no hero, or a hero without a target.
  if (!heroChosen()) {
    Idle = true;
    idleReset();
  }
  if (heroTargetMissing()) idleReset();

  // Side, unless sliding; then the hold.
  const int side = sideTest();
  if (heroChosen() && s && s->Health > 1) {
    if (!Slide) {
      if (side > 0) {
        face(0);
        velocity.x = speed;
      } else if (side < 0) {
        face(180);
        velocity.x = -speed;
      }
    }
    if (Idle) idleReset();
  }

  // Stun: every move cleared (the strike too, as the frame's stun clears every attack).
  if (s && s->disabled) {
    flags({"Run", "Attack", "Dead", "Spell_1", "Spell_3", "Slide", "Idle"}, "Disabled");
    clearMoves();
    if (stunCountdown(dt)) {
      Cooldown = true;
      animBool(Anim, "Disabled", false);
    }
  }

  // Intro.
  if (startDelay(dt, kStartDelay)) introPick();

  if (!deadPlay) {
    if (Run) runStep(dt);
    if (Slide) slideStep(dt);
    if (Attack) strikeStep(dt);
    if (Spell_1) spell1Step(dt);
    if (Spell_2) spell2Step(dt);
    if (Spell_3) spell3Step(dt);
    if (Cooldown) pauseStep(dt);
  }

  // The frame: death by mode, the victory pause with the titles, defeat.
  frameTail(dt);
  // A win that completes the third mode rolls the titles after its reward panel in every mode: in mode 2
  // the god stands up again after its third fall, so its pause is begun again here (in modes 1 and 3 the
  // fallen god's death step begins it in the next frame, at the same time).
  if (dead && !timerOn && !heroLost() && titlesDue()) timerOn = true;
}

// ---- footsteps and the star ----

void GodSteps::reflect(TypeBuilder<GodSteps>& b) {
  b.field<ObjRef>("cam", &GodSteps::cam).field<AudioClip>("step", &GodSteps::step);
}
TT_REGISTER(GodSteps)

BossFight* GodSteps::owner() const {
  GameObject* boss = currentBossObject(cam);
  return boss ? boss->getComponent<GodController>() : nullptr;
}

void Spell_2_Spawning::reflect(TypeBuilder<Spell_2_Spawning>& b) {
  using S = Spell_2_Spawning;
  b.field("cam", &S::cam)
      .field("effect", &S::effect)
      .field("Spawn", &S::Spawn)
      .field("SpawnTime", &S::SpawnTime)
      .field("SpawnSound", &S::SpawnSound)
      .privateField("TimerSpawn", &S::TimerSpawn);
}
TT_REGISTER(Spell_2_Spawning)

void Spell_2_Spawning::update() {
  TimerSpawn += engine().time().deltaTime();
  if (TimerSpawn < SpawnTime) return;
  TimerSpawn = 0;
  if (!effect || !Spawn) return;
  GameObject& spark = scene().instantiate(*effect, Spawn->position(), gameObject().eulerAngles());
  // A spark of the star hurts as much as the star itself: the difficulty writes the star's.
  auto* mine = gameObject().getComponent<EnemyAttack>();
  if (auto* its = spark.getComponent<EnemyAttack>()) {
    if (mine) its->StoneDamage = mine->StoneDamage;
    if (!its->cam) its->cam = cam;
  }
  spark.setActive(true);
  shed_[next_] = &spark;
  next_ = (next_ + 1) % kShed;
  playSound(cam, SpawnSound);
}

}  // namespace tt

// ---- what it threatens ----

namespace tt {

namespace {

// The moves as the forecast numbers them.
enum Moves { kStrikeMove, kSlideMove, kFanMove, kStarMove, kPillarMove, kSlideEndMove };
// How high a hero standing on the ground reaches: what passes above him does not touch him.
constexpr float kStanding = 3.2f;

float bodyHalfWidth(const GameObject& o) {
  auto* hull = o.getComponent<BoxCollider2D>();
  return hull ? hull->size.x * 0.5f : 1.0f;
}

float radiusOf(const GameObject& o) {
  auto* c = o.getComponent<CircleCollider2D>();
  return c ? c->radius : 0.5f;
}

float moverSpeed(const GameObject& o) {
  auto* m = o.getComponent<ObjectMoving>();
  return m ? m->Speed : 0.0f;
}

float lifeLeft(const GameObject& o) {
  auto* life = o.getComponent<ObjectDestroyed>();
  return life && life->TimerOn ? std::max(0.0f, life->LifeTime - life->TimerDestroyed) : Threat::kNever;
}

// A falling body from height h over the ground (its centre), radius r, starting to fall at vy0 under
// gravity g: seconds until its rim comes down to `top`, or -1 if it never does.
float fallTo(float h, float vy0, float g, float r, float top) {
  const float drop = h - r - top;  // how far its rim is above `top`
  if (drop <= 0) return 0;
  if (g <= 1e-4f) return vy0 < -1e-4f ? drop / -vy0 : -1.0f;
  // h - r + vy0 t - g t^2 / 2 = top
  const float disc = vy0 * vy0 + 2 * g * drop;
  return (vy0 + std::sqrt(disc)) / g;
}

}  // namespace

void GodController::tellBolt(Forecast& out, float leave, float angleDeg) const {
  const GameObject* bolt = Spell_1_Object.get();
  const GameObject* at = Spell_1_Spawn.get();
  if (!bolt || !at) return;
  const Vec3 p = gameObject().position(), s = at->position();
  const float front = gameObject().right().x >= 0 ? 1.0f : -1.0f;
  const float r = radiusOf(*bolt), v = std::abs(moverSpeed(*bolt));
  if (v < 1e-3f) return;
  const float a = angleDeg * kDegToRad;
  const float vx = v * std::cos(a), vy = v * std::sin(a);
  const float h = s.y - p.y, d0 = (s.x - p.x) * front;
  // While its rim is within a standing hero's height and above the ground.
  float t0 = 0, t1 = Threat::kNever;
  if (std::abs(vy) < 1e-3f) {
    if (h - r >= kStanding || h + r <= 0) return;
  } else if (vy < 0) {
    t0 = std::max(0.0f, (h - r - kStanding) / -vy);
    t1 = std::max(0.0f, (h - r) / -vy);  // it breaks on the ground
  } else {
    if (h - r >= kStanding) return;
    t1 = (kStanding - (h - r)) / vy;
  }
  Threat t;
  t.move = kFanMove;
  t.from = leave + t0;
  if (t1 >= Threat::kNever) {
    // Level through a standing hero's height: it runs on along the ground.
    t.x0 = p.x + front * d0 - r;
    t.x1 = p.x + front * d0 + r;
    t.sweep = front * vx;
  } else {
    const float n = d0 + vx * t0 - r, f = d0 + vx * t1 + r;
    t.x0 = std::min(p.x + front * n, p.x + front * f);
    t.x1 = std::max(p.x + front * n, p.x + front * f);
    t.until = leave + t1;
  }
  out.add(t);
}

void GodController::tellSparks(Forecast& out, Vec2 from, float front, float leave, float firstIn, float life) const {
  const GameObject* star = Spell_2_Object.get();
  const auto* spawning = star ? star->getComponent<Spell_2_Spawning>() : nullptr;
  const GameObject* spark = spawning ? spawning->effect.get() : nullptr;
  if (!spark || !spawning->Spawn || spawning->SpawnTime <= 0) return;
  const float ground = gameObject().position().y;
  const float r = radiusOf(*spark);
  const auto* rb = spark->getComponent<RigidBody2D>();
  const float g = rb ? -scene().physics().gravity().y * rb->gravityScale : 0.0f;
  const Vec3 off = spawning->Spawn->localPosition();
  const float vs = moverSpeed(*star);
  for (float at = firstIn; at < life && out.count < Forecast::kMax; at += spawning->SpawnTime) {
    const float x = from.x + front * (vs * at + off.x), h = from.y + off.y - ground;
    const float t0 = fallTo(h, 0, g, r, kStanding), t1 = fallTo(h, 0, g, r, 0);
    if (t0 < 0 || t1 < 0) continue;
    Threat t;
    t.move = kStarMove;
    t.vertical = true;  // it comes down on its place: stepped out from under, not guarded in front
    t.from = leave + at + t0;
    t.until = leave + at + t1;
    t.x0 = x - r - 0.2f;
    t.x1 = x + r + 0.2f;
    out.add(t);
  }
}

void GodController::tellShed(Forecast& out, const GameObject& star) const {
  const auto* spawning = star.getComponent<Spell_2_Spawning>();
  if (!spawning) return;
  const float front = star.right().x >= 0 ? 1.0f : -1.0f;
  // The sparks to come, for as long as the star lives...
  tellSparks(out, star.position().xy(), front, 0, spawning->nextIn(), lifeLeft(star));
  // ...and those falling, where they come down.
  const float ground = gameObject().position().y;
  for (int i = 0; i < Spell_2_Spawning::kShed; ++i) {
    const GameObject* spark = spawning->shed()[i].get();
    if (!spark || !spark->activeInHierarchy() || out.count >= Forecast::kMax) continue;
    const auto* rb = spark->getComponent<RigidBody2D>();
    const float r = radiusOf(*spark), g = rb ? -scene().physics().gravity().y * rb->gravityScale : 0.0f;
    const Vec3 p = spark->position();
    const float vy = rb ? rb->velocity().y : 0.0f;
    const float t0 = fallTo(p.y - ground, vy, g, r, kStanding), t1 = fallTo(p.y - ground, vy, g, r, 0);
    if (t1 < 0) continue;
    Threat t;
    t.move = kStarMove;
    t.vertical = true;
    t.from = std::max(0.0f, t0);
    t.until = t1;
    t.x0 = p.x - r - 0.2f;
    t.x1 = p.x + r + 0.2f;
    out.add(t);
  }
}

float GodController::runFor() const {
  // A run ends at once within its range of the hero, else once it has closed in at its top pace.
  const FightHero* hero = heroController();
  if (!hero) return 0;
  const Vec3 p = gameObject().position(), h = hero->gameObject().position();
  const float d = distance2D(p, h);
  if (d <= kStrikeRange || std::abs(p.x - h.x) <= kStrikeXRange) return 0;
  return (d - kStrikeRange) / std::max(1.0f, topSpeed());
}

void GodController::tellStrike(Forecast& out, float in) const {
  const GameObject& me = gameObject();
  const Vec3 p = me.position();
  const float front = me.right().x >= 0 ? 1.0f : -1.0f;
  const float reach = out.meleeReach >= 0 ? out.meleeReach : bodyHalfWidth(me);
  const auto* strike = me.getComponentInChildren<GodStrikeArea>();
  const float lands = strike ? strike->lands : 0.0f;
  Threat t;
  t.move = kStrikeMove;
  t.from = std::max(0.0f, in + lands);
  t.until = std::max(0.0f, in + kStrikeEnd);
  t.x0 = std::min(p.x, p.x + front * reach);
  t.x1 = std::max(p.x, p.x + front * reach);
  out.add(t);
}

void GodController::tellFresh(Forecast& out, float after) const {
  tellStrike(out, after + runFor());
  const EnemyStats* s = stats();
  if (!s || s->Mana < kSpellCost) return;
  const float front = gameObject().right().x >= 0 ? 1.0f : -1.0f;
  tellSlide(out, after + kSlideMoves, false);
  tellBolt(out, after + kSpellRelease, 0);
  tellBolt(out, after + kSpellRelease, -kFanDegrees);
  tellBolt(out, after + kSpellRelease, kFanDegrees);
  if (const GameObject* spawn = Spell_2_Spawn.get(); spawn && Spell_2_Object)
    if (const auto* spawning = Spell_2_Object->getComponent<Spell_2_Spawning>())
      tellSparks(out, spawn->position().xy(), front, after + kSpellRelease, spawning->SpawnTime,
                 lifeLeft(*Spell_2_Object));
}

void GodController::tellSlide(Forecast& out, float from, bool moving) const {
  const GameObject& me = gameObject();
  const Vec3 p = me.position();
  const float front = me.right().x >= 0 ? 1.0f : -1.0f;
  const RigidBody2D* rb = body();
  const float drag = std::max(0.1f, rb ? rb->linearDrag : 5.0f);
  const float top = std::max(1.0f, 2 * topSpeed()), vx = rb ? std::abs(rb->velocity().x) : 0.0f;
  // Its body low along the ground, which a jump clears...
  const auto* hull = me.getComponent<GodSlideHull>();
  const Vec2 size = hull ? hull->slideSize : Vec2{2 * bodyHalfWidth(me), 2.0f};
  const Vec2 off = hull ? hull->slideOffset : Vec2{0, 1.0f};
  const float mid = p.x + front * off.x, lead = mid + front * size.x * 0.5f;
  Threat t;
  t.move = kSlideMove;
  t.x0 = mid - size.x * 0.5f;
  t.x1 = mid + size.x * 0.5f;
  t.low = p.y;
  t.high = p.y + off.y + size.y * 0.5f;
  t.sweep = front * top;
  // ...at twice its pace: its push brings it up to that pace over about 1 / drag, so beyond its first few
  // units it arrives as if it had set off that much later at full pace.
  t.from = from + (moving ? std::max(0.0f, top - vx) / (top * drag) : 1.0f / drag);
  // It stops only at the far end (or on a hero): there it comes to rest on whoever is pressed to the wall,
  // jumping or not; nothing behind it is reached.
  if (leftPoint && RightPoint) {
    const float a = leftPoint->position().x, b = RightPoint->position().x;
    const float end = front > 0 ? std::max(a, b) : std::min(a, b);
    const float run = std::max(0.0f, (end - lead) * front);
    t.until = t.from + run / top;
    Threat rest = t;
    rest.move = kSlideEndMove;
    rest.sweep = 0;
    rest.high = Threat::kNever;
    rest.until = Threat::kNever;
    const float from = end - front * (size.x + 0.5f);
    rest.x0 = std::min(from, end);
    rest.x1 = std::max(from, end);
    rest.from = t.from + std::max(0.0f, run - size.x - 0.5f) / top;
    out.add(rest);
  }
  out.add(t);
  // Until it is up to its pace it comes slowly: too slowly over its first units for a jump to see it
  // through under the feet. There it is a blow to guard against.
  if (!moving || vx < 0.8f * top) {
    constexpr float kSlowStretch = 3.0f;
    Threat near = t;
    near.high = Threat::kNever;
    near.sweep = 0;
    near.from = from;
    near.until = from + 0.6f;
    near.x0 = std::min(lead, lead + front * kSlowStretch);
    near.x1 = std::max(lead, lead + front * kSlowStretch);
    out.add(near);
  }
}

float GodController::topSpeed() const {
  // The run's push each physics step against the body's drag: speed x 0.02 / (mass x drag).
  const RigidBody2D* rb = body();
  const float drag = rb ? std::max(0.1f, rb->linearDrag) : 5.0f, mass = rb ? std::max(0.01f, rb->mass) : 1.0f;
  return std::abs(speed) * engine().time().fixedDeltaTime() / (mass * drag);
}

void GodController::forecast(Forecast& out) const {
  BossFight::forecast(out);
  const EnemyStats* s = stats();
  if (!s) return;
  const GameObject& me = gameObject();
  const Vec3 p = me.position();
  const float front = me.right().x >= 0 ? 1.0f : -1.0f;
  const float half = bodyHalfWidth(me);
  const float reach = out.meleeReach >= 0 ? out.meleeReach : half;
  const bool mana = s->Mana >= kSpellCost;

  // What is already in the arena: its stars shedding sparks, the pillar it called.
  for (const ObjRef& star : stars_)
    if (star && star->activeInHierarchy()) tellShed(out, *star);
  if (const GameObject* pillar = Spell_3_Effect.get(); pillar && Spell_3)
    if (const auto* column = pillar->getComponent<GodSpell_3>(); column && column->marked()) {
      Threat t;
      t.move = kPillarMove;
      t.vertical = true;  // from the sky onto its place
      t.from = std::max(0.0f, column->lands - Spell_3_Timer);
      t.until = std::max(0.0f, kSpell3End - Spell_3_Timer);
      t.x0 = pillar->position().x - column->width * 0.5f;
      t.x1 = pillar->position().x + column->width * 0.5f;
      out.add(t);
    }

  // Where each move reaches, whenever it comes: the strike, the slide along the ground, the bolts of the
  // fan, the star's sparks (the spells only with the mana for them).
  auto whenever = [&](int move, float near, float far) {
    Threat t;
    t.move = move;
    t.from = Threat::kNever;
    t.x0 = std::min(p.x + front * near, p.x + front * far);
    t.x1 = std::max(p.x + front * near, p.x + front * far);
    out.add(t);
  };
  whenever(kStrikeMove, 0, reach);
  if (mana || Slide) {
    Threat t;
    t.move = kSlideMove;
    t.from = Threat::kNever;
    t.x0 = p.x - half;
    t.x1 = p.x + half;
    t.sweep = front;
    out.add(t);
  }
  const BossMove m = move();
  if (m == BossMove::Down || m == BossMove::Held) return;

  if (s->disabled) return tellFresh(out, std::max(0.0f, s->disabledDuration) + kPause);
  switch (godMove()) {
    case Move::Intro: tellFresh(out, std::max(0.0f, kStartDelay - startTimer)); break;
    case Move::Run: {
      // A strike where the run ends, then what may follow its pause.
      const float ends = runFor();
      tellStrike(out, ends);
      tellFresh(out, ends + kStrikeEnd + kPause);
      break;
    }
    case Move::Strike:
      tellStrike(out, -AttackTimer);
      tellFresh(out, std::max(0.0f, kStrikeEnd - AttackTimer) + kPause);
      break;
    case Move::Slide: tellSlide(out, SlideMove ? 0.0f : std::max(0.0f, kSlideMoves - SlideTimer), SlideMove); break;
    case Move::Spell1: {
      const float leave = std::max(0.0f, kSpellRelease - Spell_1_Timer);
      tellBolt(out, leave, 0);
      tellBolt(out, leave, -kFanDegrees);
      tellBolt(out, leave, kFanDegrees);
      tellFresh(out, leave + kPause);
      break;
    }
    case Move::Spell2: {
      const float leave = std::max(0.0f, kSpellRelease - Spell_2_Timer);
      if (const GameObject* spawn = Spell_2_Spawn.get(); spawn && Spell_2_Object)
        if (const auto* spawning = Spell_2_Object->getComponent<Spell_2_Spawning>())
          tellSparks(out, spawn->position().xy(), front, leave, spawning->SpawnTime, lifeLeft(*Spell_2_Object));
      tellFresh(out, leave + kPause);
      break;
    }
    case Move::Spell3: tellFresh(out, std::max(0.0f, kSpell3End - Spell_3_Timer) + kPause); break;
    case Move::Pause: tellFresh(out, std::max(0.0f, kPause - CooldownTimer)); break;
    case Move::None: break;
  }
}

}  // namespace tt
