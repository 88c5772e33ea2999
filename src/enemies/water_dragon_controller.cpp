/*
 * Drives a boss that waits, draws a move (bite, ray, bubble volley or dive), pauses and draws
 * again. Each move is a bool with its own timer: pick raises flags through begin, update runs the
 * step of each raised flag, and the step lowers its flag and hands over to a pause, or after a
 * dive to a short wait. The steps also set the animator's pose, so their order in update decides
 * what shows when two moves overlap. Reset, stun and death clear the same shared state. The
 * forecast half reads that state and the parts' colliders to tell bots where and when blows land,
 * so it must follow the steps' timing.
 */
#include "enemies/water_dragon_controller.hpp"

#include <algorithm>
#include <string>
#include <utility>

#include "enemies/enemy_stats.hpp"
#include "enemies/water_dragon_parts.hpp"
#include "progress/fight_hero.hpp"
#include "platform/anim/animator.hpp"
#include "platform/core/engine.hpp"
#include "platform/core/scene.hpp"
#include "platform/physics/box_collider_2d.hpp"
#include "platform/physics/circle_collider_2d.hpp"
#include "platform/physics/physics_world.hpp"
#include "platform/physics/rigid_body_2d.hpp"
#include "shell/sound_play.hpp"
#include "world/stone_destroyed.hpp"

namespace tt {

using W = WaterDragonController;

void WaterDragonController::reflect(TypeBuilder<WaterDragonController>& b) {
  b.field("DragonAnim", &W::DragonAnim).field("DragonPlace", &W::DragonPlace);
  reflectResultFields(b, false);
  frameField(b, "deadPlay", &BossFight::deadPlay);
  frameField(b, "Dead", &BossFight::Dead);
  b.field("SpellSound", &W::SpellSound).field("Swipe", &W::Swipe).field("WaterSplashSound", &W::WaterSplashSound);
  frameField(b, "leftPoint", &BossFight::leftPoint);
  frameField(b, "distanceToLeft", &BossFight::distanceToLeft);
  frameField(b, "RightPoint", &BossFight::RightPoint);
  frameField(b, "distanceToRight", &BossFight::distanceToRight);
  b.field("IdleGhost", &W::IdleGhost)
      .field("StartGhost", &W::StartGhost)
      .field("StartGhostTimer", &W::StartGhostTimer)
      .field("WaterSplash", &W::WaterSplash)
      .field("Attack", &W::Attack)
      .field("AttackTimer", &W::AttackTimer)
      .field("AttackSoundPlay", &W::AttackSoundPlay)
      .field("Ray", &W::Ray)
      .field("RayDamage", &W::RayDamage)
      .field("RayTimer", &W::RayTimer)
      .field("RaySoundPlay", &W::RaySoundPlay)
      .field("Dive", &W::Dive)
      .field("DiveTimer", &W::DiveTimer)
      .field("DiveDamage", &W::DiveDamage);
  static const char* const kPoints[kDivePoints] = {"WaterSplashDive_1", "WaterSplashDive_2", "WaterSplashDive_3",
                                                   "WaterSplashDive_4", "WaterSplashDive_5", "WaterSplashDive_6"};
  // The names count from 1 and the array from 0: k = 0 binds "WaterSplashDive_1". The lambda
  // captures k by value, so each field keeps its own index after the loop ends.
  for (int k = 0; k < kDivePoints; ++k)
    b.fieldAt<ObjRef>(kPoints[k], [k](W& w) -> ObjRef& { return w.WaterSplashDive[k]; });
  // One name fewer than the points: the splash at the last point comes with the end of the dive
  // and needs no flag of its own.
  static const char* const kPlays[kDivePoints - 1] = {"WaterSplash_Dive_1_Play", "WaterSplash_Dive_2_Play",
                                                      "WaterSplash_Dive_3_Play", "WaterSplash_Dive_4_Play",
                                                      "WaterSplash_Dive_5_Play"};
  for (int k = 0; k < kDivePoints - 1; ++k)
    b.fieldAt<bool>(kPlays[k], [k](W& w) -> bool& { return w.WaterSplash_Dive_Play[k]; });
  b.field("left", &W::left)
      .field("Spell", &W::Spell)
      .field("SpellTimer", &W::SpellTimer)
      .field("SpellCounter", &W::SpellCounter)
      .field("SpellVect", &W::SpellVect)
      .field("SpellObj", &W::SpellObj)
      .field("SpellSpawn", &W::SpellSpawn)
      .field("Cooldown", &W::Cooldown)
      .field("CooldownTimer", &W::CooldownTimer);
  b.op("WaterDragon_StartFight", &W::WaterDragon_StartFight)
      .op("ChoseMode", &W::ChoseMode)
      .op("WaterDragon_Dead", &W::WaterDragon_Dead);
}
TT_REGISTER(WaterDragonController)

namespace {
// Every pose flag the death must settle. A new animator bool belongs here and also in the off
// lists of the steps, which each name the flags they clear.
constexpr const char* kAllFlags[] = {"Start", "Idle", "Attack", "Ray", "Spell", "InWater", "Dead", "Disabled"};
}  // namespace

// Clears first and sets afterwards, so `on` wins even if it is also in `off`. A flag in neither
// keeps its value: the move steps leave "Dead" and "Disabled" alone this way.
void WaterDragonController::flags(std::initializer_list<const char*> off, const char* on) {
  for (const char* f : off) animBool(DragonAnim, f, false);
  if (on) animBool(DragonAnim, on, true);
}

void WaterDragonController::setRay(bool on) {
  if (RayDamage) RayDamage->setActive(on);
}

// Takes points numbered from 1, as the field names are. Null comes back for a number outside 1 to
// kDivePoints and for an unset reference, so callers test the result.
GameObject* WaterDragonController::divePoint(int k) const {
  if (k < 1 || k > kDivePoints) return nullptr;
  return WaterSplashDive[k - 1].get();
}

// Reads the same flag for each move that begin sets; the two switches have to stay in step.
bool WaterDragonController::inMove(Move m) const {
  switch (m) {
    case Move::Waiting: return StartGhost;
    case Move::Bite: return Attack;
    case Move::Ray: return Ray;
    case Move::Volley: return Spell;
    case Move::Dive: return Dive;
    case Move::Pause: return Cooldown;
  }
  return false;
}

// Only raises a flag: it clears no other move and resets no timer. That lets pick start two moves
// at once, and it means whoever ends a move must leave its timer at zero for the next time.
void WaterDragonController::begin(Move m) {
  switch (m) {
    case Move::Waiting: StartGhost = true; break;
    case Move::Bite: Attack = true; break;
    case Move::Ray: Ray = true; break;
    case Move::Volley: Spell = true; break;
    case Move::Dive: Dive = true; break;
    case Move::Pause: Cooldown = true; break;
  }
}

// Draws 1 to 4 with equal chance: bite, dive, ray, volley. The last two depend on the mana, so a
// dragon short of it bites and dives more often.
void WaterDragonController::pick() {
  EnemyStats* s = stats();
  Random& rng = engine().random();
  const int r = rng.range(1, 5);
  if (r == 1) {
    begin(Move::Bite);
  } else if (r == 2) {
    begin(Move::Dive);
  } else {
    // A ray (3) or a volley (4), paid from the mana; with too little left for the next one, a bite or a
    // dive comes with it.
    if (!s) return;
    if (s->Mana >= kSpellCost) {
      begin(r == 3 ? Move::Ray : Move::Volley);
      s->Mana -= kSpellCost;
    }
    // Tested after the payment, so it covers two cases. With a cost of 10, mana 15 gives a spell,
    // leaves 5 and adds a bite or dive beside it; mana 5 gives the bite or dive alone; mana 25
    // leaves 15 and adds nothing.
    if (s->Mana < kSpellCost) begin(rng.range(1, 3) == 2 ? Move::Dive : Move::Bite);
  }
}

// Leaves StartGhost and Cooldown to the caller, though it does rewind the start delay's clock.
// pauseStep relies on this: it calls here every frame and must not end its own pause.
void WaterDragonController::clearAttacks() {
  StartGhostTimer = 0;
  Attack = AttackSoundPlay = Ray = RaySoundPlay = Dive = false;
  AttackTimer = RayTimer = DiveTimer = 0;
  // True here means the splash is still to come, the opposite sense of AttackSoundPlay and
  // RaySoundPlay, which turn true once played.
  std::fill(std::begin(WaterSplash_Dive_Play), std::end(WaterSplash_Dive_Play), true);
  Spell = false;
  SpellCounter = 0;
  SpellTimer = 0;
  SpellVect = kSpellVectStart;
}

void WaterDragonController::idleReset() {
  flags({"Start", "Ray", "Attack", "Spell", "InWater", "Dead", "Disabled"}, "Idle");
  deadPlay = StartGhost = Cooldown = false;
  clearAttacks();
  // The next dive then counts as starting from point 1.
  left = false;
  CooldownTimer = 0;
}

void WaterDragonController::WaterDragon_StartFight() {
  frameStart(false, true);
  StartGhostTimer = 0;  // the first pick comes a whole start delay later
}

void WaterDragonController::WaterDragon_Dead() {
  frameDeath(false);
  // Goes through the whole list so that "Dead" is the one flag left on, whatever move or stun was
  // showing.
  for (const char* f : kAllFlags) animBool(DragonAnim, f, std::string_view(f) == "Dead");
  StartGhost = Cooldown = false;
  CooldownTimer = 0;
  clearAttacks();
  left = false;
  if (EnemyStats* s = stats()) {
    // A stun still counting would make update's stun branch switch "Dead" off and show "Disabled"
    // over the death.
    s->disabled = false;
    s->disabledDuration = 0;
  }
}

void WaterDragonController::resetPose() {
  Cooldown = false;
  // A ray still on when the fight ended would otherwise wait, live, in front of the next one.
  setRay(false);
}

BossMove WaterDragonController::move() const {
  EnemyStats* s = stats();
  if (dead || timerOn || deadPlay || (s && s->Health <= 0)) return BossMove::Down;
  if (s && s->disabled) return BossMove::Stunned;
  // When two moves run together the order here picks the one reported: dive, then ray or volley,
  // then bite. It agrees with update, where the dive's step sets its pose last and the bite's
  // first.
  if (Dive) return BossMove::Vanish;
  if (Ray || Spell) return BossMove::Cast;
  if (Attack) return BossMove::Strike;
  if (Cooldown) return BossMove::Pause;
  if (StartGhost) return BossMove::Intro;
  return IdleGhost ? BossMove::Held : BossMove::Idle;
}

// Reports the pose on the animator, which can trail the flags by a frame. When pauseStep picks a
// bite, Attack is already up but "Idle" still shows until the next update: move() says Strike
// while this says Idle.
BossMove WaterDragonController::shownMove() const {
  if (!DragonAnim) return move();
  const Animator& a = *DragonAnim;
  if (a.getBool("Dead")) return BossMove::Down;
  if (a.getBool("Disabled")) return BossMove::Stunned;
  if (a.getBool("InWater")) return BossMove::Vanish;
  if (a.getBool("Ray") || a.getBool("Spell")) return BossMove::Cast;
  if (a.getBool("Attack")) return BossMove::Strike;
  // At rest: the pose does not tell a pause from the opening wait, the rhythm does.
  const BossMove m = move();
  if (m == BossMove::Pause || m == BossMove::Intro || m == BossMove::Held || m == BossMove::Down) return m;
  return BossMove::Idle;
}

// ---- the moves ----------------------------------------------------------------------------------

void WaterDragonController::biteStep(float dt) {
  flags({"Start", "Ray", "Spell", "InWater", "Idle"}, "Attack");
  AttackTimer += dt;
  // The timer stays past kBiteSound for many frames, so the flag keeps the sound to one play. The
  // end is tested separately, so a long frame that passes both marks still plays it.
  if (AttackTimer >= kBiteSound && !AttackSoundPlay) {
    playSound(cam, Swipe);
    AttackSoundPlay = true;
  }
  if (AttackTimer >= kBiteEnd) {
    Attack = false;
    AttackTimer = 0;
    AttackSoundPlay = false;
    // update tests Cooldown after the bite, so the pause takes its first step, and shows "Idle",
    // in this same frame.
    begin(Move::Pause);
  }
}

void WaterDragonController::rayStep(float dt) {
  flags({"Start", "Attack", "Spell", "InWater", "Idle"}, "Ray");
  RayTimer += dt;
  if (RayTimer >= kRayOn && !RaySoundPlay) {
    playSound(cam, Dead);
    // The damage part goes on together with the sound, not at the start of the move: until kRayOn
    // the pose is only a warning. forecast reads RaySoundPlay to tell the two phases apart.
    setRay(true);
    RaySoundPlay = true;
  }
  if (RayTimer >= kRayEnd) {
    Ray = false;
    RayTimer = 0;
    RaySoundPlay = false;
    setRay(false);
    begin(Move::Pause);
  }
}

void WaterDragonController::launchBubble() {
  float vx = 0;
  bool aimed = false;
  // Fires away from the nearer end: closer to the right end, the bubble flies toward -x. The speed
  // grows before use, so from a start of 2 and a step of 1 the bubbles leave at 3, 4, 5 and so on,
  // each landing farther out. reach and forecast count the same way.
  if (distanceToLeft > distanceToRight) {
    SpellVect += kSpellVectStep;
    vx = -SpellVect;
    aimed = true;
  } else if (distanceToLeft < distanceToRight) {
    SpellVect += kSpellVectStep;
    vx = SpellVect;
    aimed = true;
  }
  // Tested after the speed has grown, so a missing template or spawn point does not change how
  // SpellVect advances.
  if (!SpellObj || !SpellSpawn) return;
  GameObject& bubble = scene().instantiate(*SpellObj, SpellSpawn->position(), gameObject().eulerAngles());
  if (auto* m = bubble.getComponent<StoneDestroyed>()) m->cam = cam;
  // Equal distances leave the bubble with the template's own velocity.
  if (aimed)
    if (auto* rb = bubble.getComponent<RigidBody2D>()) rb->setVelocity({vx, kBubbleRise});
  // Templates are kept switched off so that they never run; the launched copy must.
  bubble.setActive(true);
}

void WaterDragonController::volleyStep(float dt) {
  flags({"Start", "Attack", "Ray", "InWater", "Idle"}, "Spell");
  SpellTimer += dt;
  bool end = false;
  // The first bubble also waits one gap. Setting the timer to zero drops any excess, so a frame
  // launches at most one bubble, however long it was.
  if (SpellTimer >= kBubbleGap) {
    if (SpellCounter > kBubbles - 1) {
      end = true;
    } else {
      launchBubble();
      playSound(cam, SpellSound);
      SpellTimer = 0;
      ++SpellCounter;
      // Ends in the frame of the last launch, without waiting another gap. A volley thus lasts
      // about kBubbles times kBubbleGap, the length forecast counts on.
      if (SpellCounter > kBubbles - 1) end = true;
    }
  } else if (SpellCounter > kBubbles - 1) {
    end = true;
  }
  if (end) {
    Spell = false;
    SpellTimer = 0;
    SpellCounter = 0;
    SpellVect = kSpellVectAfterVolley;
    begin(Move::Pause);
  }
}

// The sound plays even without a point to splash at. `wave` adds the damaging copy, which diveStep
// asks for at the first splash alone.
void WaterDragonController::splash(int k, bool wave) {
  playSound(cam, WaterSplashSound);
  GameObject* point = divePoint(k);
  if (!point) return;
  const Vec3 at = point->position(), euler = gameObject().eulerAngles();
  if (WaterSplash) scene().instantiate(*WaterSplash, at, euler).setActive(true);
  if (!wave || !DiveDamage) return;
  GameObject& w = scene().instantiate(*DiveDamage, at, euler);
  // The camera is handed over while the copy is still switched off, so it is in place before the
  // copy first runs.
  if (auto* m = w.getComponent<StoneDestroyed>()) m->cam = cam;
  w.setActive(true);
}

void WaterDragonController::diveStep(float dt) {
  flags({"Start", "Attack", "Spell", "Ray", "Idle"}, "InWater");
  DiveTimer += dt;
  // From point 1 the splashes run 1, 2, 3, 4, 5 and the dragon comes up at 6; from point 6 the reverse.
  auto pointOf = [this](int order) { return left ? kDivePoints + 1 - order : order; };
  for (int i = 0; i < kDivePoints - 1; ++i) {
    const float due = kDiveFirstSplash + kDiveSplashStep * static_cast<float>(i);
    // Each splash has its own flag, so a long frame that passes several due times plays them all,
    // in order, and none twice.
    if (DiveTimer >= due && WaterSplash_Dive_Play[i]) {
      WaterSplash_Dive_Play[i] = false;
      splash(pointOf(i + 1), i == 0);
    }
  }
  if (DiveTimer < kDiveEnd) return;
  // pointOf reads `left` at each call, so the end point must be found before `left` flips below.
  // With six points, order 6 gives point 6 from the left side unset, and 7 - 6 = 1 with it set.
  const int last = pointOf(kDivePoints);
  splash(last, false);
  std::fill(std::begin(WaterSplash_Dive_Play), std::end(WaterSplash_Dive_Play), true);
  if (GameObject* p = divePoint(last)) gameObject().setPosition(p->position());
  Dive = false;
  DiveTimer = 0;
  // Flips even when the end point is missing and the dragon has not moved, so the next dive runs
  // the other way regardless.
  left = !left;
  flags({"Idle", "Ray", "Attack", "Spell", "InWater", "Dead", "Disabled"}, "Start");
  begin(Move::Waiting);
  // Must follow the flag, as a head start on the clock: the wait left is kStartDelay -
  // kAfterDiveWait. A dive ends in this wait instead of a pause.
  StartGhostTimer = kAfterDiveWait;
}

void WaterDragonController::pauseStep(float dt) {
  flags({"Ray", "Attack", "Spell", "InWater"}, "Idle");
  StartGhost = false;
  // Repeated every frame of the pause, so a move picked together with the one that just ended is
  // cut off here. It has to come before pick, whose new flags would otherwise be wiped at once.
  clearAttacks();
  CooldownTimer += dt;
  if (CooldownTimer >= kPause) {
    Cooldown = false;
    CooldownTimer = 0;
    pick();
  }
}

void WaterDragonController::update() {
  const float dt = engine().time().deltaTime();
  EnemyStats* s = stats();

  // No fight: no hero, or a hero without a target.
  if (!heroChosen()) {
    IdleGhost = true;
    // Runs each frame without a hero, dropping the flags and timers so that no step below finds a
    // move to run.
    idleReset();
  }
  if (heroTargetMissing()) idleReset();

  // Side and hold: it faces 0 degrees near RightPoint (its art looks toward -x there).
  if (heroChosen() && s && s->Health > 1) {
    // Zero changes nothing: the dragon keeps the way it last faced.
    const int side = sideTest();
    if (side > 0) gameObject().setEulerAngles({0, 0, 0});
    else if (side < 0) gameObject().setEulerAngles({0, 180, 0});
    if (IdleGhost) idleReset();
  }

  // Stun.
  if (s && s->disabled) {
    flags({"Start", "Ray", "Attack", "Spell", "InWater", "Idle", "Dead"}, "Disabled");
    StartGhost = Cooldown = false;
    CooldownTimer = 0;
    // A stun cancels the move in progress rather than suspending it; afterwards the dragon goes
    // through a full pause and picks anew.
    clearAttacks();
    if (stunCountdown(dt)) {
      begin(Move::Pause);
      // pauseStep, which runs later in this update, does not clear "Disabled", so it has to go off
      // here.
      animBool(DragonAnim, "Disabled", false);
    }
  }

  // Waiting, then the moves; none once the death sound has played.
  if (StartGhost && !deadPlay && startDelay(dt, kStartDelay)) pick();
  // The steps run in a fixed order and each sets its own pose, so of two moves at once the later
  // one shows. The pause comes last and overrides them all.
  if (Attack && !deadPlay) biteStep(dt);
  if (Ray && !deadPlay) rayStep(dt);
  if (Spell && !deadPlay) volleyStep(dt);
  if (Dive && !deadPlay) diveStep(dt);
  if (Cooldown && !deadPlay) pauseStep(dt);

  // The frame: death by mode, victory, defeat.
  frameTail(dt);
}

// ---- what the bots read -------------------------------------------------------------------------

namespace {

// When the head is low enough to meet a standing hero during a bite: from half way down on the snap until
// it has risen half way back.
struct BiteWindow {
  // Both in seconds on the clock of AttackTimer, which forecast compares them with.
  float from = 0, until = 0;
};
// Found by sampling the head's lunge curve every 0.001 and kept after the first call, as it
// depends on constants alone. The threshold lies midway between kDownFrom and 1: a kDownFrom of
// 0.4 would give 0.7.
BiteWindow biteWindow() {
  static const BiteWindow w = [] {
    constexpr float kHalfDown = WaterDragonHead::kDownFrom + (1 - WaterDragonHead::kDownFrom) * 0.5f;
    BiteWindow b{-1, -1};
    for (float t = 0; t < 1; t += 0.001f) {
      const bool low = WaterDragonHead::lungeAt(t) >= kHalfDown;
      if (low && b.from < 0) b.from = t;
      if (!low && b.from >= 0 && b.until < 0) b.until = t;
    }
    return b;
  }();
  return w;
}

// The box of a part in the dragon's own space, as distances in front of it (its front is local -x): near
// and far.
std::pair<float, float> frontSpan(const GameObject* part) {
  // A part at local x -3 with a box offset of 1 and a width of 2 has its centre 2 in front, so it
  // spans 1 to 3. Without a box the span is empty, and forecast's `place` skips it.
  auto* box = part ? part->getComponent<BoxCollider2D>() : nullptr;
  if (!box) return {0, 0};
  const float centre = -(part->localPosition().x + box->offset.x);
  return {centre - box->size.x * 0.5f, centre + box->size.x * 0.5f};
}

}  // namespace

// The far edge of the head's box at full lunge, as a distance in front. Without a head it gives
// -1, and forecast then keeps the melee reach set by the shared frame.
float WaterDragonController::biteReach() const {
  for (GameObject* c : gameObject().children())
    if (auto* head = c->getComponent<WaterDragonHead>()) {
      auto* box = c->getComponent<BoxCollider2D>();
      return -head->lunge.x + (box ? box->size.x * 0.5f : 0);
    }
  return -1;
}

const WaterDragonController::Reach& WaterDragonController::reach() const {
  const long frame = engine().time().frameCount();
  // Worked out once per frame for all readers. `left` is part of the key because a dive ending
  // within the frame changes which end it would surface at next.
  if (frame == reachFrame_ && left == reachLeft_) return reach_;
  reachFrame_ = frame;
  reachLeft_ = left;
  using W = WaterDragonController;
  const WaterDragonController& d = *this;
  Reach& r = reach_;
  r = Reach{};
  float bodyHalf = 0, bodyFront = 0;
  if (auto* hull = d.gameObject().getComponent<BoxCollider2D>()) {
    bodyHalf = hull->size.x * 0.5f;
    bodyFront = -hull->offset.x;
  }
  for (GameObject* c : d.gameObject().children())
    if (auto* head = c->getComponent<WaterDragonHead>()) {
      auto* box = c->getComponent<BoxCollider2D>();
      const float w = box ? box->size.x * 0.5f : 0;
      r.bite = {-head->lunge.x - w, -head->lunge.x + w};
    }
  const auto [rayNear, rayFar] = frontSpan(d.RayDamage.get());
  r.ray = {rayNear, rayFar};
  if (GameObject* w = d.DiveDamage.get()) {
    if (auto* mover = w->getComponent<DiveDamageMove>()) r.waveSpeed = std::abs(mover->speed);
    if (auto* c = w->getComponent<CircleCollider2D>()) r.waveRadius = c->radius;
  }
  if (GameObject* b = d.SpellObj.get(); b && d.SpellSpawn) {
    auto* rb = b->getComponent<RigidBody2D>();
    const float g = rb ? -rb->gravityScale * d.scene().physics().gravity().y : 0;
    const float h = d.SpellSpawn->localPosition().y;
    // Time until a bubble falls back to the height of the dragon's origin: the positive root of h
    // + v*t - g*t*t/2 = 0. With v = 4, g = 8 and h = 3 it is (4 + 8) / 8 = 1.5 seconds.
    if (g > 0) r.flight = (W::kBubbleRise + std::sqrt(W::kBubbleRise * W::kBubbleRise + 2 * g * h)) / g;
    r.mouth = -d.SpellSpawn->localPosition().x;
    if (auto* c = b->getComponent<CircleCollider2D>()) r.bubbleRadius = c->radius;
    if (r.flight > 0) {
      const float first = W::kSpellVectStart + W::kSpellVectStep;
      const float last = W::kSpellVectStart + W::kSpellVectStep * W::kBubbles;
      // From the near edge of the first bubble's landing to the far edge of the last one's, since
      // the speed grows with each launch.
      r.bubbles = {r.mouth + first * r.flight - r.bubbleRadius, r.mouth + last * r.flight + r.bubbleRadius};
    }
  }
  if (GameObject* far = d.divePoint(d.left ? 1 : W::kDivePoints)) {
    const float away = std::abs(far->position().x - d.gameObject().position().x);
    // The hull's centre is taken to lie back toward the start, as the dragon will have turned
    // round. With the end 10 away, the hull's centre 1 in front and a half width of 2, it covers 7
    // to 11.
    r.surfaces = {away - bodyFront - bodyHalf, away - bodyFront + bodyHalf};
  }
  return r;
}

void WaterDragonController::forecast(Forecast& out) const {
  BossFight::forecast(out);
  if (const float bite = biteReach(); bite > 0) out.meleeReach = bite;
  const EnemyStats* s = stats();
  if (!s) return;
  const Reach& r = reach();
  const BiteWindow window = biteWindow();
  const float x = gameObject().position().x;
  // Its blows land in front of it, on the hero's side.
  const FightHero* hero = heroController();
  const float front = hero && hero->gameObject().position().x < x ? -1.0f : 1.0f;
  enum Moves { kBite, kRay, kBubbles, kWave, kSurfaces };
  auto place = [&](int move, const Span& z, float from) {
    if (z.far <= z.near) return;
    Threat t;
    t.move = move;
    t.from = from;
    // Turns distances in front into world x. Facing left from x = 10, a span of 2 to 5 gives 8 and
    // 5, hence the min and max.
    const float a = x + front * z.near, b = x + front * z.far;
    t.x0 = std::min(a, b);
    t.x1 = std::max(a, b);
    out.add(t);
  };
  auto wave = [&](float setOff) {
    if (r.waveSpeed <= 0) return;
    Threat t;
    t.move = kWave;
    t.from = setOff;
    t.x0 = x - r.waveRadius;
    t.x1 = x + r.waveRadius;
    t.sweep = front * r.waveSpeed;
    out.add(t);
  };
  // Each bubble of a volley where it comes down, its first launch `firstIn` from now and its horizontal
  // speed growing from `vect`.
  auto bubbles = [&](float firstIn, float vect, int left) {
    if (r.flight < 0) return;
    for (int j = 0; j < left; ++j) {
      vect += kSpellVectStep;
      const float lands = r.mouth + vect * r.flight;
      place(kBubbles, Span{lands - r.bubbleRadius, lands + r.bubbleRadius},
            firstIn + kBubbleGap * static_cast<float>(j) + r.flight);
    }
  };
  // Where each move reaches, whenever it comes: the ray and the volley only with the mana for them.
  const bool mana = s->Mana >= kSpellCost;
  // These entries carry no time and tell only where each blow could fall; the timed ones follow
  // below. A dragon that is down or held gets just these.
  place(kBite, r.bite, Threat::kNever);
  if (mana || Ray) place(kRay, r.ray, Threat::kNever);
  if (mana || Spell) place(kBubbles, r.bubbles, Threat::kNever);
  wave(Threat::kNever);
  place(kSurfaces, r.surfaces, Threat::kNever);
  const BossMove m = move();
  if (m == BossMove::Down || m == BossMove::Held) return;

  // The earliest each freshly picked move can land, `after` seconds from now.
  auto fresh = [&](float after) {
    wave(after + kDiveFirstSplash);
    place(kSurfaces, r.surfaces, after + kDiveEnd);
    place(kBite, r.bite, after + window.from);
    if (mana) place(kRay, r.ray, after + kRayOn);
    if (mana) bubbles(after + kBubbleGap, kSpellVectStart, kBubbles);
  };
  // update clears every move during a stun, so nothing in progress can land: the next blow waits
  // for the stun and the pause after it.
  if (s->disabled) return fresh(s->disabledDuration + kPause);

  // The blows of the moves in progress.
  if (Ray) {
    if (!RaySoundPlay) place(kRay, r.ray, kRayOn - RayTimer);
    else if (RayDamage && RayDamage->activeSelf()) place(kRay, r.ray, 0);
  }
  // With a window of 0.3 to 0.6, a timer of 0.1 gives a blow in 0.2 seconds, 0.5 gives one now,
  // and 0.6 gives none as the head is already rising.
  if (Attack && AttackTimer < window.until) place(kBite, r.bite, std::max(0.0f, window.from - AttackTimer));
  if (Dive && WaterSplash_Dive_Play[0]) wave(std::max(0.0f, kDiveFirstSplash - DiveTimer));
  if (Dive) place(kSurfaces, r.surfaces, std::max(0.0f, kDiveEnd - DiveTimer));
  // SpellVect is passed as it stands because `bubbles`, like launchBubble, adds the step before
  // each shot.
  if (Spell) bubbles(std::max(0.0f, kBubbleGap - SpellTimer), SpellVect, kBubbles - SpellCounter);
  // Then the pause after it (or the short wait after a dive) and a new pick.
  float rest = Threat::kNever;
  // Time left until the next pick. For a volley with 3 bubbles to go, a gap of 0.5 and 0.2 already
  // on the timer, that is 1.3 seconds plus the pause.
  if (Cooldown) rest = kPause - CooldownTimer;
  else if (StartGhost) rest = kStartDelay - StartGhostTimer;
  else if (Attack) rest = kBiteEnd - AttackTimer + kPause;
  else if (Ray) rest = kRayEnd - RayTimer + kPause;
  else if (Spell) rest = kBubbleGap * static_cast<float>(kBubbles - SpellCounter) - SpellTimer + kPause;
  else if (Dive) rest = kDiveEnd - DiveTimer + (kStartDelay - kAfterDiveWait);
  if (rest < Threat::kNever) fresh(std::max(0.0f, rest));
}

}  // namespace tt
