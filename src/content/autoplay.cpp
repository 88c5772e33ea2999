#include "content/autoplay.hpp"
#include "content/gear_purchase.hpp"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <vector>

#include "content/bosses/boss_catalog.hpp"
#include "enemies/boss_fight.hpp"
#include "enemies/boss_parts.hpp"
#include "enemies/enemy_stats.hpp"
#include "heroes/hero_controller_base.hpp"
#include "heroes/warrior_controller.hpp"
#include "heroes/warrior_stats.hpp"
#include "heroes/wizard_controller.hpp"
#include "heroes/wizard_stats.hpp"
#include "platform/physics/physics_world.hpp"
#include "world/electric_bomb_exp.hpp"
#include "world/enemy_attack.hpp"
#include "world/small_components.hpp"
#include "platform/anim/animator.hpp"
#include "platform/console/console.hpp"
#include "platform/core/engine.hpp"
#include "platform/physics/box_collider_2d.hpp"
#include "platform/physics/circle_collider_2d.hpp"
#include "platform/physics/physics_world.hpp"
#include "platform/physics/rigid_body_2d.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/text.hpp"
#include "platform/ui/ui_system.hpp"
#include "progress/choesn_hero.hpp"
#include "skills/skill_button.hpp"
#include "skills/wizard_skill_buttons.hpp"
#include "world/cogwheel.hpp"
#include "world/small_components.hpp"

namespace tt {

namespace {

// Raise the shield this far before the edge of a strike: one frame of seeing plus 0.1 s of raising.
constexpr float kStrikeMargin = 1.5f;
// A missile closer than this in time is blocked (shield) or jumped.
constexpr float kMissileShieldEta = 0.3f;
constexpr float kMissileJumpEta = 0.17f;  // the feet clear a knee-high stone 0.1 s into a jump
constexpr float kJumpHold = 0.25f;  // a full hold
// A charge this close in time meets the raised shield: a frame of seeing plus its raising, with room.
constexpr float kChargeShieldEta = 0.45f;
constexpr float kSwingTime = 1.0f;  // the warrior's swing, up and down, keeps the shield down this long

// What a jump clears: a missile whose top passes under this height over the feet comes along the ground.
constexpr float kLowMissile = 2.2f;
// A low missile nearer than this in time is met where the hero stands, to be jumped.
constexpr float kLowMissileStand = 0.6f;

// Seconds until a missile's circle, moving from p at vel and falling with gravity g, first meets the box
// of half extents `halfBox` about c; very large when it does not within two seconds.
float pathEta(Vec2 p, Vec2 vel, float g, float r, Vec2 c, Vec2 halfBox) {
  constexpr float kStep = 0.01f, kHorizon = 2.0f;
  for (float t = 0; t <= kHorizon; t += kStep) {
    if (std::abs(p.x - c.x) <= halfBox.x + r && std::abs(p.y - c.y) <= halfBox.y + r) return t;
    p += vel * kStep;
    vel.y += g * kStep;
  }
  return 1e9f;
}

// The solid box of an object (its body), or null.
const BoxCollider2D* bodyBox(const GameObject& o) {
  for (auto& c : o.components())
    if (auto* b = dynamic_cast<const BoxCollider2D*>(c.get()); b && !b->isTrigger) return b;
  return nullptr;
}

// Half the width of a bot's own hero.
float halfWidthOf(const GameObject& hero) {
  const BoxCollider2D* hull = bodyBox(hero);
  return hull ? hull->size.x * 0.5f : 0.6f;
}

// How far in front of the warrior's centre he swings from: his blade well into the boss's body.
float bladeReach(const WarriorController& w, float bossHalfWidth) {
  float swordFront = 2.4f;
  if (w.Sword)
    if (auto* blade = w.Sword->getComponent<BoxCollider2D>()) swordFront = blade->offset.x + blade->size.x * 0.5f;
  return swordFront + bossHalfWidth - 0.4f;
}

BossFight* bossFrame(GameObject* boss) { return boss ? boss->getComponent<BossFight>() : nullptr; }

// A missile at `pos` moving at `vel`: its size, what pulls it down, whether it rolls on when it lands.
SeenMissile seeMissile(const GameObject& o, const RigidBody2D& rb, Vec2 pos, Vec2 vel, float worldGravity) {
  SeenMissile m{pos, vel, 0.5f, rb.bodyType == BodyType::Dynamic ? worldGravity * rb.gravityScale : 0, false};
  if (auto* c = o.getComponent<CircleCollider2D>()) {
    m.radius = c->radius;
    m.rolls = !c->isTrigger;
  }
  return m;
}

// How a missile moves: its body's velocity plus whatever carries it along its own axes.
Vec2 missileVelocity(const GameObject& o, const RigidBody2D& rb) {
  Vec2 v = rb.velocity();
  if (auto* mover = o.getComponent<ObjectMoving>()) {
    if (mover->Forward) v += o.forward().xy() * mover->Speed;
    if (mover->Right) v += o.right().xy() * mover->Speed;
  }
  if (auto* wheel = o.getComponent<Cogwheel>()) v += o.right().xy() * wheel->speed;
  return v;
}

// How far in front of the boss's centre its melee strike lands: as the boss tells, or the far edge of its
// melee area; < 0 for a boss without one.
float strikeReach(GameObject& boss, const BossFight& frame) {
  if (frame.meleeReach() > 0) return frame.meleeReach();
  GameObject* area = frame.meleeArea();
  if (!area)
    if (auto* melee = boss.getComponentInChildren<BossMeleeArea>()) area = &melee->gameObject();
  if (!area) return -1;
  if (auto* box = area->getComponent<BoxCollider2D>()) return std::abs(box->offset.x) + box->size.x * 0.5f;
  return 8.0f;
}

// Faster than this the boss did not move but was put somewhere else (a teleport).
constexpr float kTeleportSpeed = 80.0f;

// Which way the boss faces, +1 toward +x or -1, by the side its melee area sits on; 0 without one.
float facingOf(GameObject& boss, const BossFight& frame) {
  GameObject* area = frame.meleeArea();
  if (!area)
    if (auto* melee = boss.getComponentInChildren<BossMeleeArea>()) area = &melee->gameObject();
  auto* box = area ? area->getComponent<BoxCollider2D>() : nullptr;
  if (!box) return 0;
  const float dx = area->transformPoint({box->offset.x, box->offset.y, 0}).x - boss.position().x;
  return dx > 0.05f ? 1.0f : dx < -0.05f ? -1.0f : 0.0f;
}

// A field of any component on the object, read through reflection as a number (0 when absent).
float numberField(const GameObject& o, const char* name) {
  for (auto& c : o.components())
    if (const FieldInfo* f = c->type().field(name); f && f->get) return std::strtof(f->get(*c).c_str(), nullptr);
  return 0;
}

GameObject* currentHero(Engine& engine) {
  if (!engine.hasScene() || !engine.scene().mainCamera()) return nullptr;
  auto* heroes = engine.scene().mainCamera()->getComponent<ChoesnHero>();
  return heroes ? heroes->Hero.get() : nullptr;
}

// The wizard's timings, and the level-1 boss's rhythm as a player learns it from the moves it shows: the
// stone leaves its hand 0.18 s into a throw; a back-off that ends in a throw has shown 1 s of backing off
// (after 0.4 s of standing) when the throw starts; a pause between two throws lasts 1.5 s; a swing 0.55 s.
constexpr float kCastTime = 0.64f;     // 1.5 up and down at 5 per second, in whole frames
constexpr float kShieldRaise = 0.12f;  // 0 to -1 at 10 per second, in whole frames
constexpr float kStoneRelease = 0.18f;
constexpr float kBackOffStart = 0.4f;
constexpr float kBackOffThrow = 1.0f + kStoneRelease;
constexpr float kThrowPause = 1.5f + kStoneRelease;
constexpr float kStrikeLength = 0.55f;
constexpr float kNoThrow = 10.0f;
constexpr float kStoneJumpEta = 0.3f;
constexpr float kStoneSpeed = 50.0f;      // its stones fly flat at 50 units/s
constexpr float kStoneStart = 2.65f;      // from in front of its body: the far edge of a stone as it leaves
constexpr float kShieldReserve = 15.0f;   // mana kept for the shield: the hardest level-1 stone costs 14
constexpr float kChargeTime = 3.2f;       // the charged missile's charge and release

// Which bot plays which hero controller.
struct BotKind {
  std::function<bool(GameObject&)> plays;
  std::function<void(GameObject&)> add;
};
const std::vector<BotKind>& botKinds() {
  static const std::vector<BotKind> kinds = {
      {[](GameObject& h) { return h.getComponent<WarriorController>() != nullptr; },
       [](GameObject& h) { h.addComponent<WarriorBot>(); }},
      {[](GameObject& h) { return h.getComponent<WizardController>() != nullptr; },
       [](GameObject& h) { h.addComponent<WizardBot>(); }},
  };
  return kinds;
}

}  // namespace

// ---- the bots ------------------------------------------------------------------------------------

void HeroBot::Seen::push(double t, const FightView& v) {
  if (count == items.size()) {
    std::vector<std::pair<double, FightView>> bigger(std::max<std::size_t>(16, items.size() * 2));
    for (std::size_t i = 0; i < count; ++i) bigger[i] = at(i);
    items.swap(bigger);
    head = 0;
  }
  items[(head + count) % items.size()] = {t, v};
  ++count;
}

void HeroBot::onEnable() {
  if (HeroControllerBase* c = heroControllerOn(&gameObject())) c->takeControls();
}

void HeroBot::onDisable() {
  letGo();
  if (HeroControllerBase* c = heroControllerOn(&gameObject())) c->giveControlsBack();
}

void HeroBot::readFight(const HeroControllerBase& hero) {
  FightView v, tracked;
  GameObject* boss = hero.enemy.get();
  BossFight* frame = bossFrame(boss);
  EnemyStats* stats = frame ? frame->stats() : nullptr;
  v.fighting = frame && stats && stats->Health > 0 && !hero.Dead && !frame->timerOn && !frame->dead &&
               !frame->heroLost() && boss->activeInHierarchy();
  int pose = FightView::Down;
  // What was learned of one boss (that it charges, where its missiles come down, how hard they hit) says
  // nothing of the next: a charger learned on level 2 kept the hero standing off the golem for good.
  if (v.fighting && learnedOf_.get() != boss) {
    std::fill(landings_.begin(), landings_.end(), 0.0f);
    std::fill(leapings_.begin(), leapings_.end(), 0.0f);
    counted_.clear();
    hardestHit_ = 0;
    charger_ = false;
    learnedOf_ = ObjRef(boss);
  }
  if (v.fighting) {
    const Vec3 me = gameObject().position(), it = boss->position();
    v.gap = std::abs(it.x - me.x);
    v.toward = it.x >= me.x ? 1.0f : -1.0f;
    if (const BoxCollider2D* b = bodyBox(*boss)) v.bossHalfWidth = b->size.x * 0.5f;
    v.bossReach = strikeReach(*boss, *frame);
    // A boss that never strikes in melee reaches only as far as its body.
    v.bossMelee = v.bossReach >= 0;
    if (!v.bossMelee) v.bossReach = v.bossHalfWidth;
    v.windUpCount = frame->windUps(v.windUps.data(), static_cast<int>(v.windUps.size()));
    // What a player sees the boss do.
    const BossMove shown = frame->shownMove();
    v.bossStrike = shown == BossMove::Strike;
    v.bossCast = shown == BossMove::Cast;
    v.bossChase = shown == BossMove::Chase;
    v.bossBackOff = shown == BossMove::BackOff;
    v.bossStunned = shown == BossMove::Stunned;
    v.bossDash = shown == BossMove::Dash;
    v.bossVanish = shown == BossMove::Vanish;
    v.armourBroken = stats->ArmorReduced;
    v.guardOpened = stats->MagicResistReduced;
    v.bossHasMana = stats->MaxMana > 0 && stats->Mana > 0;
    v.bossGuard = shown == BossMove::Guard;
    v.attackIn = frame->attackIn();
    pose = v.bossDash      ? FightView::Dash
           : v.bossVanish  ? FightView::Vanish
           : v.bossGuard   ? FightView::Guard
           : v.bossStrike  ? FightView::Strike
           : v.bossCast    ? FightView::Cast
           : v.bossChase   ? FightView::Chase
           : v.bossBackOff ? FightView::BackOff
           : v.bossStunned ? FightView::Stunned
                           : FightView::Idle;
    // The missiles in flight, with what moves them (their bodies, their movers along their own axes, or
    // how far they went since the last frame), the nearest few kept; and the nearest one flying at the
    // hero, along its path, falling if its body falls.
    const BoxCollider2D* hull = bodyBox(gameObject());
    const float half = hull ? hull->size.x * 0.5f : 0.6f;
    const float bodyY = me.y + (hull ? hull->offset.y : 0), bodyHalfHeight = hull ? hull->size.y * 0.5f : 1.5f;
    const float dt = engine().time().deltaTime();
    const RigidBody2D* heroBody = gameObject().getComponent<RigidBody2D>();
    const Vec2 heroVelocity = heroBody ? heroBody->velocity() : Vec2{};
    const double clock = engine().time().time();
    missilesNow_.clear();
    const float worldGravity = -scene().physics().gravity().y;
    for (auto& o : scene().objects()) {
      if (o->destroyed() || o->tag != "Missile" || !o->activeInHierarchy()) continue;
      auto* rb = o->getComponent<RigidBody2D>();
      if (!rb) continue;
      Vec3 p = o->position();
      Vec2 vel = rb->velocity();
      double since = clock;
      for (const TrackedMissile& m : lastMissiles_) {
        if (!(m.missile == o.get())) continue;
        since = m.since;
        // A missile carried by a mover of its own: its speed is how far it went since the last frame.
        if (std::abs(vel.x) < 1e-3f && std::abs(vel.y) < 1e-3f && dt > 0)
          vel = {(p.x - m.at.x) / dt, (p.y - m.at.y) / dt};
      }
      missilesNow_.push_back({o.get(), p, since});
      // The list the evasions weigh reads the movers' own speeds, known from the first frame seen.
      const SeenMissile seen = seeMissile(*o, *rb, p.xy(), missileVelocity(*o, *rb), worldGravity);
      // Keep the nearest few.
      auto farther = [&](const SeenMissile& m) { return std::abs(m.pos.x - me.x) > std::abs(p.x - me.x); };
      if (v.missileCount < FightView::kMissiles) {
        v.missiles[static_cast<size_t>(v.missileCount++)] = seen;
      } else {
        auto end = v.missiles.begin() + v.missileCount;
        auto worst = std::max_element(v.missiles.begin(), end, [&](const SeenMissile& a, const SeenMissile& b) {
          return std::abs(a.pos.x - me.x) < std::abs(b.pos.x - me.x);
        });
        if (farther(*worst)) *worst = seen;
      }
      float r = 0.5f;
      if (auto* c = o->getComponent<CircleCollider2D>()) {
        r = c->radius;
        p = p + Vec3{c->offset.x, c->offset.y, 0};
      }
      const float g = rb->gravityScale * scene().physics().gravity().y;
      float eta = 1e9f;
      // A missile at the ground's level meets a hero walking into it sooner.
      const bool low = p.y + r < me.y + kLowMissile;
      if (low) vel.x -= heroVelocity.x;
      if (std::abs(vel.y) < 1e-3f && g == 0) {
        const float dx = me.x - p.x;
        if (std::abs(p.y - bodyY) > bodyHalfHeight + r || std::abs(vel.x) < 1e-3f || dx * vel.x < 0) continue;
        eta = std::max(0.0f, std::abs(dx) - half - r) / std::abs(vel.x);
      } else {
        eta = pathEta({p.x, p.y}, vel, g, r, {me.x, bodyY}, {half, bodyHalfHeight});
      }
      if (eta < v.missileEta) {
        v.missileEta = eta;
        v.missileLow = low;
      }
      if (eta < tracked.trackedEta && clock - since >= reaction) {
        tracked.trackedEta = eta;
        tracked.trackedLow = low;
        tracked.trackedHeading = vel.x + (low ? heroVelocity.x : 0) >= 0 ? 1.0f : -1.0f;
      }
    }
    // Its pace from where it was a frame ago; a jump across the arena is no pace.
    const double now = engine().time().time();
    if (lastBossTime_ >= 0 && now > lastBossTime_) {
      const float vx = (it.x - lastBossX_) / static_cast<float>(now - lastBossTime_);
      bossVelocity_ = std::abs(vx) > kTeleportSpeed ? 0.0f : vx;
    }
    lastBossX_ = it.x;
    lastBossTime_ = now;
    v.closing = -bossVelocity_ * v.toward;
    if (v.closing > 0.5f) v.contactEta = std::max(0.0f, v.gap - v.bossReach - half) / v.closing;
    const float facing = facingOf(*boss, *frame);
    v.facesHero = facing == 0 || facing == -v.toward;
    if (v.bossDash) charger_ = true;
    v.charger = charger_;
    if (frame->leftPoint && frame->RightPoint) {
      const float l = frame->leftPoint->position().x, r = frame->RightPoint->position().x;
      v.arenaHalf = std::abs(r - l) * 0.5f;
      v.heroFromMid = me.x - (l + r) * 0.5f;
    }
    std::swap(lastMissiles_, missilesNow_);
    // The boss's rhythm, where it tells it.
    if (frame->nextBlowIn(0, half) >= 0) {
      v.blowKnown = true;
      for (int i = 0; i < FightView::kBlowSamples; ++i)
        v.blowAt[static_cast<size_t>(i)] = frame->nextBlowIn(FightView::kBlowStep * static_cast<float>(i), half);
    }
    // With a margin: a hero never stands exactly where he means to.
    constexpr float kStanceMargin = 0.35f;
    if (frame->threatsAt(0, half) >= 0) {
      v.threatsKnown = true;
      for (int i = 0; i < FightView::kBlowSamples; ++i)
        v.threatsAt[static_cast<size_t>(i)] =
            frame->threatsAt(FightView::kBlowStep * static_cast<float>(i), half + kStanceMargin);
    }
    // The arena's end behind the hero: the boss's side point on his side.
    if (GameObject* end = (v.toward > 0 ? frame->leftPoint : frame->RightPoint).get())
      v.roomBehind = std::abs(it.x - end->position().x) - half;
  } else {
    lastBossTime_ = -1;
    bossVelocity_ = 0;
    charger_ = false;
  }
  if (hero.OnGround) groundY_ = gameObject().position().y;
  v.groundY = groundY_;
  {
    const BoxCollider2D* hull = bodyBox(gameObject());
    v.heroCentre = gameObject().position().xy() + Vec2{0, hull ? hull->offset.y : 1.5f};
  }
  if (pose != lastPose_) {
    previousPose_ = lastPose_;
    lastPose_ = pose;
    poseTime_ = 0;
  } else {
    poseTime_ += engine().time().deltaTime();
  }
  v.pose = pose;
  v.previousPose = previousPose_;
  v.poseTime = poseTime_;
  const float guard = guardedHealth();
  if (pose != FightView::Strike) guardAtStrike_ = guard;
  v.strikeSpent = pose == FightView::Strike && guard < guardAtStrike_;

  // What the bot has had time to react to: the boss's moves as they were `reaction` ago; where things
  // stand it follows as it goes, as a player's eye does.
  const double now = engine().time().time();
  seen_.push(now, v);
  while (seen_.count > 1 && seen_.at(1).first <= now - reaction) seen_.popFront();
  view_ = seen_.at(0).second;
  view_.fighting = v.fighting;
  view_.gap = v.gap;
  view_.toward = v.toward;
  view_.bossHalfWidth = v.bossHalfWidth;
  view_.bossReach = v.bossReach;
  // Where a charge has got to is seen as it goes; that it is a charge, only `reaction` late.
  view_.closing = v.closing;
  view_.contactEta = view_.bossDash ? v.contactEta : 1e9f;
  view_.arenaHalf = v.arenaHalf;
  view_.heroFromMid = v.heroFromMid;
  view_.bossMelee = v.bossMelee;
  view_.groundY = v.groundY;
  view_.armourBroken = v.armourBroken;
  view_.guardOpened = v.guardOpened;
  view_.bossHasMana = v.bossHasMana;
  view_.trackedEta = tracked.trackedEta;
  view_.trackedLow = tracked.trackedLow;
  view_.trackedHeading = tracked.trackedHeading;
}

bool HeroBot::skillReady(GameObject* o, bool blockerLags) const {
  if (!o || !o->activeInHierarchy()) return false;
  auto* b = o->getComponent<Button>();
  SkillButton* skill = skillButtonOn(o);
  if (!b || !skill || !b->interactable) return false;
  if (!blockerLags && skill->SkillCollider && skill->SkillCollider->gameObject().activeSelf()) return false;
  return !skill->On_cooldown && !skill->cooldownShown();
}

bool HeroBot::pressSkill(GameObject* o) {
  auto* b = o ? o->getComponent<Button>() : nullptr;
  std::string why;
  return b && scene().ui().pressButton(*b, why);
}

void HeroBot::releaseSkill(GameObject* o) {
  auto* b = o ? o->getComponent<Button>() : nullptr;
  std::string why;
  if (b && scene().ui().isHeld(*b)) scene().ui().releaseButton(*b, why);
}

bool HeroBot::tapSkill(GameObject* o) {
  if (!pressSkill(o)) return false;
  releaseSkill(o);
  return true;
}

namespace {

constexpr float kLookAhead = 1.2f;  // seconds of flight read ahead
constexpr float kReadStep = 1.0f / 64;
constexpr float kRunSpeed = 9.0f;    // the heroes' top run speed
constexpr float kRunLag = 0.02f;     // the run's push starts at the next physics step

using Track = HeroBot::Path;

// Whether a circle touches the box from lo to hi.
bool touches(Vec2 lo, Vec2 hi, Vec2 c, float r) {
  const float dx = std::max({lo.x - c.x, 0.0f, c.x - hi.x});
  const float dy = std::max({lo.y - c.y, 0.0f, c.y - hi.y});
  return dx * dx + dy * dy <= r * r;
}

// When the missile first meets the body moving as `where` says (its feet at time t), or kNone; it is
// gone once it reaches the ground.
template <class Where>
float meets(const Track& m, Vec2 hullOffset, Vec2 hullHalf, float groundY, Where where) {
  for (float t = 0; t <= kLookAhead; t += kReadStep) {
    const Vec2 c = m.at(t);
    const Vec2 feet = where(t);
    const Vec2 mid = feet + hullOffset;
    if (touches(mid - hullHalf, mid + hullHalf, c, m.r)) return t;
    if (c.y - m.r <= groundY) break;
  }
  return ThreatRead::kNone;
}

// The path of a boss missile in flight (a body of its own, moved by it or by a mover along its axes).
bool trackOf(const GameObject& o, Vec2 gravity, Track& m) {
  auto* rb = o.getComponent<RigidBody2D>();
  if (!rb) return false;
  m.p = o.position().xy();
  m.v = missileVelocity(o, *rb);
  m.a = rb->bodyType == BodyType::Dynamic ? gravity * rb->gravityScale : Vec2{};
  if (auto* c = o.getComponent<CircleCollider2D>()) m.r = c->radius;
  return true;
}

}  // namespace

ThreatRead HeroBot::readThreats(const HeroControllerBase& hero, const GuardShape& guard, int preferSide) {
  ThreatRead out;
  const GameObject& me = gameObject();
  const Vec2 feet = me.position().xy();
  const BoxCollider2D* hull = bodyBox(me);
  const Vec2 hullOffset = hull ? hull->offset : Vec2{0, 1.5f};
  const Vec2 hullHalf = hull ? hull->size * 0.5f : Vec2{0.6f, 1.5f};
  if (hero.OnGround) groundY_ = feet.y;
  const float groundY = groundY_;
  const float facing = me.right().x >= 0 ? 1.0f : -1.0f;
  const Vec2 gravity = scene().physics().gravity();
  const float drag = hero.MHRB ? hero.MHRB->linearDrag : 0;

  // The jump as the bot makes it: held for its full climb, then falling back.
  if (jumpRise_.empty()) {
    const auto* rb = hero.MHRB.get();
    const float g = gravity.y * (rb ? rb->gravityScale : 1), drag = rb ? rb->linearDrag : 0;
    float y = 0, vy = 0;
    for (float t = 0; t < 2.0f && (t == 0 || y > 0); t += kReadStep) {
      if (t < std::min(kJumpHold, hero.JumpAccelerationTimer)) vy = hero.JumpVelocity.y;
      vy = (vy + g * kReadStep) / (1 + kReadStep * drag);
      y = std::max(0.0f, y + vy * kReadStep);
      jumpRise_.push_back(y);
    }
  }

  // The missiles he has had time to see, and the bursts lying on the ground.
  std::vector<Track>& tracks = paths_;
  tracks.clear();
  for (auto& o : scene().objects()) {
    if (o->destroyed() || !o->activeInHierarchy()) continue;
    if (o->tag == "Missile") {
      if (auto* life = o->getComponent<ObjectDestroyed>(); life && life->TimerDestroyed < reaction) continue;
      if (Track m; trackOf(*o, gravity, m)) tracks.push_back(m);
      continue;
    }
    if (o->getComponent<ElectricBombExp>()) {
      const auto* c = o->getComponent<CircleCollider2D>();
      const float reach = (c ? c->radius : 1.0f) + hullHalf.x + 0.6f;
      const float dx = o->position().x - feet.x;
      if (std::abs(dx) < reach + 1.5f) (dx * facing > 0 ? out.hazardAhead : out.hazardBehind) = true;
      // A lying burst is a missile that stays put.
      Track m;
      m.p = o->position().xy();
      m.r = c ? c->radius : 1.0f;
      m.p.y = std::max(m.p.y, groundY + m.r + 0.01f);
      tracks.push_back(m);
    }
  }
  // Where the missiles seen for the first time will come down, by distance from the boss.
  counted_.erase(std::remove_if(counted_.begin(), counted_.end(), [](const ObjRef& r) { return !r; }), counted_.end());
  if (GameObject* boss = hero.enemy.get()) {
    const float bossX = boss->position().x;
    for (auto& o : scene().objects()) {
      if (o->destroyed() || !o->activeInHierarchy() || o->tag != "Missile") continue;
      if (std::any_of(counted_.begin(), counted_.end(), [&](const ObjRef& r) { return r.get() == o.get(); })) continue;
      Track m;
      if (!trackOf(*o, gravity, m)) continue;
      counted_.emplace_back(o.get());
      if (auto* hit = o->getComponent<EnemyAttack>()) hardestHit_ = std::max(hardestHit_, hit->StoneDamage);
      // Every spot where it passes through a standing hero's height before it comes down, counted once.
      const float apex = jumpRise_.empty() ? 0 : *std::max_element(jumpRise_.begin(), jumpRise_.end());
      auto sweep = [&](std::vector<float>& map, float top) {
        std::vector<char>& swept = swept_;
        swept.assign(map.size(), 0);
        for (float t = 0; t < 3.0f; t += kReadStep) {
          const Vec2 c = m.at(t);
          if (c.y <= top) {
            const float from = std::abs(c.x - bossX);
            for (float d = from - m.r - hullHalf.x; d <= from + m.r + hullHalf.x; d += 0.5f) {
              const int bin = static_cast<int>(d * 2);
              if (bin >= 0 && bin < static_cast<int>(map.size())) swept[static_cast<std::size_t>(bin)] = 1;
            }
          }
          if (c.y - m.r <= groundY) break;
        }
        for (std::size_t i = 0; i < swept.size(); ++i)
          if (swept[i]) map[i] += 1;
      };
      const float top = groundY + hullOffset.y + hullHalf.y + m.r;
      sweep(landings_, top);
      sweep(leapings_, top + apex);
    }
  }
  if (tracks.empty()) return out;

  // Where he is bound if he does nothing: where he stands, or along the rest of his jump.
  const Vec2 velocity = hero.MHRB ? hero.MHRB->velocity() : Vec2{};
  const float heroG = gravity.y * (hero.MHRB ? hero.MHRB->gravityScale : 1);
  // Along x the drag pulls the body's speed toward what the run asks (0 when nothing is held):
  // v(t) = aim + (v0 - aim) e^(-drag t).
  auto slide = [&](float t, float aim) {
    if (drag <= 0) return (aim != 0 ? aim : velocity.x) * t;
    return aim * t + (velocity.x - aim) * (1 - std::exp(-drag * t)) / drag;
  };
  auto fallY = [&](float t) {
    if (hero.OnGround) return feet.y;
    return std::max(groundY, feet.y + velocity.y * t + 0.5f * heroG * t * t);
  };
  auto standing = [&](float t) { return Vec2{feet.x + slide(t, 0), fallY(t)}; };
  float first = ThreatRead::kNone;
  for (const Track& m : tracks) first = std::min(first, meets(m, hullOffset, hullHalf, groundY, standing));
  out.eta = first;

  // Which the raised guard meets first.
  for (const Track& m : tracks) {
    const float body = meets(m, hullOffset, hullHalf, groundY, standing);
    if (body >= ThreatRead::kNone) continue;
    float g = ThreatRead::kNone;
    if (guard.boxSize.x > 0) {
      const Vec2 off{guard.boxOffset.x * facing, guard.boxOffset.y};
      g = meets(m, off, guard.boxSize * 0.5f, groundY, standing);
    } else if (guard.circleRadius > 0) {
      const Vec2 centre = feet + guard.circleOffset;
      for (float t = 0; t <= kLookAhead; t += kReadStep) {
        const Vec2 d = m.at(t) - centre;
        if (d.length() <= m.r + guard.circleRadius) {
          g = t;
          break;
        }
      }
    }
    if (g <= body) out.guardEta = std::min(out.guardEta, g);
  }

  // A jump from where he stands.
  auto jumping = [&](float t) {
    const auto i = std::min(static_cast<std::size_t>(t / kReadStep), jumpRise_.size() - 1);
    return Vec2{feet.x, feet.y + jumpRise_[i]};
  };
  out.jumpClears = hero.OnGround;
  for (const Track& m : tracks)
    if (meets(m, hullOffset, hullHalf, groundY, jumping) < ThreatRead::kNone) out.jumpClears = false;

  // A step aside: the nearest spot, within the arena and short of the boss, that no missile reaches on
  // the way there or once there.
  if (first < ThreatRead::kNone) {
    float lo = -1e9f, hi = 1e9f;
    if (BossFight* f = bossFrame(hero.enemy.get())) {
      if (f->leftPoint) lo = f->leftPoint->position().x + hullHalf.x;
      if (f->RightPoint) hi = f->RightPoint->position().x - hullHalf.x;
      const float bossX = f->gameObject().position().x;
      const BoxCollider2D* b = bodyBox(f->gameObject());
      const float keep = (b ? b->size.x * 0.5f : 1.0f) + hullHalf.x + 0.3f;
      if (bossX > feet.x) hi = std::min(hi, bossX - keep);
      else lo = std::max(lo, bossX + keep);
    }
    for (float d = 1.0f; d <= 7.0f && !out.dodge; d += 1.0f) {
      for (int side : {preferSide >= 0 ? 1 : -1, preferSide >= 0 ? -1 : 1}) {
        const float to = feet.x + d * static_cast<float>(side);
        if (to < lo || to > hi) continue;
        // Running there from however he moves now; once there he stops.
        auto stepping = [&](float t) {
          const float go = slide(std::max(0.0f, t - kRunLag), kRunSpeed * static_cast<float>(side)) +
                           velocity.x * std::min(t, kRunLag);
          const float x = side > 0 ? std::min(feet.x + go, to) : std::max(feet.x + go, to);
          return Vec2{x, fallY(t)};
        };
        bool safe = true;
        for (const Track& m : tracks)
          if (meets(m, hullOffset, hullHalf, groundY, stepping) < ThreatRead::kNone) safe = false;
        if (safe) {
          out.dodge = side;
          break;
        }
      }
    }
  }
  return out;
}

float HeroBot::quietGap(float lo, float hi, float prefer, bool jumping) const {
  const std::vector<float>& map = jumping ? leapings_ : landings_;
  float best = prefer, bestDanger = 1e9f;
  for (float d = std::max(0.0f, lo); d <= hi; d += 0.5f) {
    const int bin = static_cast<int>(d * 2);
    if (bin < 0 || bin >= static_cast<int>(map.size())) break;
    const float danger = map[static_cast<std::size_t>(bin)];
    if (danger < bestDanger - 0.01f || (danger < bestDanger + 0.01f && std::abs(d - prefer) < std::abs(best - prefer))) {
      best = d;
      bestDanger = danger;
    }
  }
  return best;
}

float HeroBot::farEnd(const HeroControllerBase& hero, float half) const {
  BossFight* f = bossFrame(hero.enemy.get());
  if (!f) return 1e9f;
  const float bossX = f->gameObject().position().x;
  const ObjRef& end = gameObject().position().x < bossX ? f->leftPoint : f->RightPoint;
  return end ? std::abs(bossX - end->position().x) - half - 0.5f : 1e9f;
}

float HeroBot::stopGap(const HeroControllerBase& hero) const {
  float drift = 0;
  if (hero.MHRB && hero.MHRB->linearDrag > 0) drift = hero.MHRB->velocity().x * view_.toward / hero.MHRB->linearDrag;
  return view_.gap - drift;
}

void HeroBot::holdRuns(HeroControllerBase& h, bool toward, bool away, float towardSign) {
  const bool forward = towardSign > 0 ? toward : away;  // the run buttons push along +x and -x
  const bool back = towardSign > 0 ? away : toward;
  hold(forward, h.runForward, [&] { h.RunForward(); }, [&] { h.RunForwardUp(); });
  hold(back, h.runBack, [&] { h.RunBack(); }, [&] { h.RunBackUp(); });
}

void HeroBot::jumpStep(HeroControllerBase& h, bool wantJump, float dt, float hold) {
  if (!jumping_ && wantJump) {
    h.Jump();
    jumping_ = h.jumpHeld();
    jumpHeld_ = 0;
    jumpHold_ = hold > 0 ? hold : kJumpHold;
  }
  if (jumping_) {
    jumpHeld_ += dt;
    if (jumpHeld_ >= jumpHold_) {
      h.JumpingOff();
      jumping_ = false;
    }
  }
}

void HeroBot::letGoMoves(HeroControllerBase& h) {
  if (h.runForward) h.RunForwardUp();
  if (h.runBack) h.RunBackUp();
  if (h.shielding) h.shieldOff();
  if (jumping_) h.JumpingOff();
  jumping_ = false;
}

bool HeroBot::meetCharge(bool outOfReach, bool charge, bool& toward, bool& away) const {
  const FightView& v = view_;
  if (!v.charger || v.arenaHalf <= 0 || !v.facesHero || !outOfReach) return false;
  const float want = std::max(4.0f, v.arenaHalf * 0.35f);
  const float beyond = -v.heroFromMid * v.toward;  // how far past the middle he stands, away from the boss
  away = beyond < want;
  toward = beyond > want + 3.0f && !charge;
  return true;
}

namespace {
size_t sampleOf(float gap) {
  return static_cast<size_t>(std::clamp(static_cast<int>(std::lround(gap / FightView::kBlowStep)), 0,
                                        FightView::kBlowSamples - 1));
}
}  // namespace

float FightView::blowIn(float gap) const { return blowAt[sampleOf(gap)]; }
int FightView::threatsIn(float gap) const { return threatsKnown ? threatsAt[sampleOf(gap)] : 0; }

bool HeroBot::jumpSafe(float gap) const {
  // A strike within reach may sweep over the ground: a jump would meet it.
  return !(view_.bossStrike && gap < view_.bossReach + 1.0f);
}

float HeroBot::safestGap(float from, float to, float prefer, float enough) const {
  float best = prefer, bestIn = -1e9f;
  int bestThreats = 1 << 20;
  to = std::min(to, view_.roomBehind);
  for (float g = from; g <= to + 1e-3f; g += FightView::kBlowStep) {
    const int threats = view_.threatsIn(g);
    const float in = std::min(blowNow(g), enough);
    const bool better = threats < bestThreats ||
                        (threats == bestThreats && (in > bestIn + 1e-3f || (std::abs(in - bestIn) <= 1e-3f &&
                                                                           std::abs(g - prefer) < std::abs(best - prefer))));
    if (better) {
      best = g;
      bestIn = in;
      bestThreats = threats;
    }
  }
  return best;
}

HeroBot::Guard HeroBot::guardByRhythm(float gap, float raise, bool onGround, bool guardUsable) const {
  constexpr float kJumpLead = 0.2f;   // feet over a knee-high wave, or out of a snap at the chest, in time
  constexpr float kLateJump = 0.06f;  // nearer than this, a jump would still be on its way up
  const float in = blowNow(gap);
  Guard g;
  // Only a blow from a boss out of sight comes along the ground; a strike may come from above.
  const bool jumpable = view_.bossVanish;
  if (jumpable && onGround && in <= kJumpLead && in >= kLateJump && jumpSafe(gap)) g.jump = true;
  // Up in time for the blow, and kept up while it lasts; a jump in the air is covered too.
  if (guardUsable && in < raise + 0.1f && !(g.jump && in > raise)) g.shield = true;
  return g;
}

Vec2 HeroBot::heroCentreAgo(float ago) const {
  const double at = engine().time().time() - ago;
  for (std::size_t i = seen_.count; i-- > 0;)
    if (seen_.at(i).first <= at + 1e-4) return seen_.at(i).second.heroCentre;
  return seen_.count ? seen_.at(0).second.heroCentre : gameObject().position().xy();
}

float HeroBot::hitIn(const HeroControllerBase& h, const Plan& plan, bool* fromFront, bool* falling) const {
  const FightView& v = view_;
  if (fromFront) *fromFront = false;
  if (falling) *falling = false;
  if (v.missileCount == 0 && v.windUpCount == 0) return kHorizon + 1;
  const BoxCollider2D* hull = bodyBox(gameObject());
  const float half = hull ? hull->size.x * 0.5f : 0.6f;
  const float bottom = hull ? hull->offset.y - hull->size.y * 0.5f : 0.0f;
  const float top = hull ? hull->offset.y + hull->size.y * 0.5f : 3.0f;
  const RigidBody2D* rb = h.MHRB.get();
  const float drag = rb ? std::max(0.1f, rb->linearDrag) : 6.0f;
  const float fall = rb ? -scene().physics().gravity().y * rb->gravityScale : 59.0f;
  // The run's top speed: Speed pushed every 0.02 s physics step against the drag.
  const float runTop = h.Speed * 0.02f * h.forceScale / drag;
  const Vec3 me = gameObject().position();
  float x = me.x, y = me.y;
  Vec2 vel = rb ? rb->velocity() : Vec2{};
  bool onGround = h.OnGround;
  float rise = !onGround && jumping_ ? std::max(0.0f, jumpHold_ - jumpHeld_) : 0.0f;
  bool jumped = plan.jumpAt < 0;
  float leftGround = onGround ? 1e9f : -1e9f;  // when the hero last left the ground, from now
  const float runDir = static_cast<float>(plan.run) * v.toward;

  // Shots announced by a wind-up, as the copies of their templates will fly once they leave; an aimed one
  // at the hero as he is then.
  struct Shot {
    SeenMissile m;
    float at;
    bool aimed, launched = false, caught = false;
  };
  std::array<Shot, 4> shots{};
  int shotCount = 0;
  const float worldGravity = -scene().physics().gravity().y;
  for (int i = 0; i < v.windUpCount; ++i) {
    const BossWindUp& w = v.windUps[static_cast<size_t>(i)];
    const float speed = w.heading.length();
    // A lob's landing is drawn as it leaves: it is answered once seen in flight.
    if (speed < 1e-3f || w.heading.y > 0.5f * speed) continue;
    SeenMissile m{w.from.xy(), w.heading, 0.5f, 0, false};
    if (const GameObject* t = w.missile.get())
      if (const auto* rb = t->getComponent<RigidBody2D>()) {
        m = seeMissile(*t, *rb, w.from.xy(), w.heading, worldGravity);
        if (!w.aimed) m.vel = m.vel + missileVelocity(*t, *rb);
      }
    shots[static_cast<size_t>(shotCount++)] = {m, w.releaseIn - reaction, w.aimed};
  }

  // The hero moves as the physics moves him, one 0.02 s step at a time: gravity, then the body's drag,
  // then the step; a held jump resets his velocity before every step, from the step after the press.
  constexpr float kStep = 0.02f;
  const float damp = 1.0f / (1.0f + kStep * drag);
  const float pressDelay = 1.0f / 64;
  for (float t = kStep; t <= kHorizon; t += kStep) {
    if (!jumped && t >= plan.jumpAt + pressDelay) {
      jumped = true;  // only from the ground
      if (onGround) {
        rise = plan.hold;
        onGround = false;
        leftGround = t;
      }
    }
    if (rise > 1e-4f) {
      vel = {0, h.JumpVelocity.y};
      rise -= kStep;
    } else if (runDir != 0) {
      vel.x += runDir * runTop * drag * kStep;
    }
    if (!onGround) vel.y -= fall * kStep;
    vel = vel * damp;
    x += vel.x * kStep;
    y += vel.y * kStep;
    if (!onGround && vel.y <= 0 && y <= v.groundY) {
      y = v.groundY;
      vel.y = 0;
      onGround = true;
    }
    auto touches = [&](Vec2 p, float r, bool dropping) {
      const float cx = std::clamp(p.x, x - half, x + half), cy = std::clamp(p.y, y + bottom, y + top);
      const float dx = p.x - cx, dy = p.y - cy;
      if (dx * dx + dy * dy > r * r) return false;
      if (fromFront) *fromFront = (p.x - x) * v.toward > 0;
      if (falling) *falling = dropping;
      return true;
    };
    // Where a missile seen at `m` has got to `dt` seconds on; false once it has broken on the ground.
    auto flown = [&](const SeenMissile& m, float dt, Vec2& p) {
      const bool rolling = m.rolls && std::abs(m.vel.y) < 1.0f;
      p = m.pos + m.vel * dt;
      if (!rolling) p.y -= 0.5f * m.gravity * dt * dt;
      if (p.y - m.radius < v.groundY) {
        if (!m.rolls) return false;
        p.y = v.groundY + m.radius;
      }
      return true;
    };
    // The missiles, where they have got to since they were seen.
    const float tau = reaction + t;
    for (int i = 0; i < v.missileCount; ++i) {
      const SeenMissile& m = v.missiles[static_cast<size_t>(i)];
      Vec2 p;
      if (!flown(m, tau, p)) continue;
      const bool dropping = !m.rolls && m.gravity > 0 && m.vel.y - m.gravity * tau < 0;
      if (touches(p, m.radius, dropping)) return t;
    }
    for (int i = 0; i < shotCount; ++i) {
      Shot& s = shots[static_cast<size_t>(i)];
      if (t < s.at) continue;
      if (!s.launched) {
        s.launched = true;
        // A gun that tracks the hero is best jumped as it fires: caught in the air, the hero is its
        // target still, and only a fine guess says where it passes him, so it is given a wide berth.
        constexpr float kJumpedAsFired = 0.05f;
        s.caught = s.aimed && s.at > 0 && !onGround && leftGround < s.at - kJumpedAsFired;
        if (s.aimed) {
          // At the hero as he is when it leaves: as the bot will be then, or as it was, if that is past.
          const Vec2 target = s.at > 0 ? Vec2{x, y + 0.5f * (bottom + top)} : heroCentreAgo(-s.at);
          const Vec2 d = target - s.m.pos;
          s.m.vel = d * (s.m.vel.length() / std::max(1e-3f, d.length()));
        }
      }
      Vec2 p;
      if (!flown(s.m, t - s.at, p)) continue;
      // An aimed shot is given room to spare: where it passes is the guess least sure.
      const float r = s.m.radius + (s.caught ? 0.6f : s.aimed ? 0.1f : 0.0f);
      if (touches(p, r, false)) return t;
    }
  }
  return kHorizon + 1;
}

HeroBot::Evasion HeroBot::evade(const HeroControllerBase& h) const {
  // A jump is taken at the last moment that clears everything in sight (the later, the more is known of
  // what follows it); a hop when it does, as it lands sooner. What falls is stepped out from under. What
  // nothing clears is the guard's.
  constexpr float kHop = 0.12f;           // a short jump: about 3.3 units high, 0.7 s in the air
  constexpr float kLastMoment = 0.08f;    // a jump that clears now but not this much later is taken now
  constexpr float kJumpWhen = 0.3f;       // or once the hit is this near
  constexpr float kLookAhead = 0.7f;      // how much later a jump is still tried
  constexpr float kRunWhen = 1.0f;
  Evasion e;
  const Plan stay{}, away{-1, 0, -1}, toward{-1, 0, 1};
  bool falling = false, awayFalling = false, towardFalling = false;
  e.hitIn = hitIn(h, stay, &e.fromFront, &falling);
  const float awayHit = hitIn(h, away, nullptr, &awayFalling), towardHit = hitIn(h, toward, nullptr, &towardFalling);
  // Never walk in under something coming down; shots are jumped wherever the hero is.
  e.awaySafe = !(awayFalling && awayHit < std::min(e.hitIn, kHorizon));
  e.towardSafe = !(towardFalling && towardHit < std::min(e.hitIn, kHorizon));
  if (e.hitIn > kHorizon) return e;
  auto clears = [&](float at, float hold) { return hitIn(h, Plan{at, hold, 0}) > kHorizon; };
  if (h.OnGround) {
    for (float hold : {kHop, kJumpHold}) {
      if (!clears(0, hold)) continue;
      if (e.hitIn <= kJumpWhen || !clears(kLastMoment, hold)) {
        e.jump = true;
        e.hold = hold;
        return e;
      }
      e.jumpLater = true;
      return e;
    }
    for (float at = 0.1f; at <= kLookAhead && at < e.hitIn; at += 0.1f)
      if (clears(at, kHop) || clears(at, kJumpHold)) {
        e.jumpLater = true;
        return e;
      }
  }
  if (falling && e.hitIn <= kRunWhen) {
    if (awayHit > kHorizon) e.run = -1;
    else if (towardHit > kHorizon) e.run = 1;
  }
  e.unavoidable = e.run == 0;
  // Nothing clears it all: a jump that puts off the first hit by a good while still answers this one, and
  // the next is for the next decision (or the guard).
  constexpr float kPutOff = 0.3f;
  if (e.unavoidable && h.OnGround && e.hitIn <= kJumpWhen) {
    float best = e.hitIn + kPutOff;
    for (float hold : {kHop, kJumpHold}) {
      const float hit = hitIn(h, Plan{0, hold, 0});
      if (hit > best) {
        best = hit;
        e.jump = true;
        e.hold = hold;
      }
    }
  }
  return e;
}

void HeroBot::steer(const Evasion& e, bool& toward, bool& away) {
  if (e.run != 0) {
    toward = e.run > 0;
    away = e.run < 0;
  }
  if (!e.towardSafe) toward = false;
  if (!e.awaySafe) away = false;
}

void WarriorBot::reflect(TypeBuilder<WarriorBot>& b) { b.field<float>("reaction", &WarriorBot::reaction); }
TT_REGISTER(WarriorBot)

float WarriorBot::guardedHealth() const {
  auto* w = gameObject().getComponent<WarriorController>();
  if (!w) return 0;
  return (w->stats() ? w->stats()->Health : 0) + (w->shieldStats() ? w->shieldStats()->Health : 0);
}

void WarriorBot::update() {
  playFrame<WarriorController>([this](WarriorController& w) { decide(w); });
}

void WarriorBot::decideByRhythm(WarriorController& w) {
  const FightView& v = view_;
  const float dt = engine().time().deltaTime();
  const float half = halfWidthOf(gameObject());
  const float reach = bladeReach(w, v.bossHalfWidth);
  const float tooClose = half + v.bossHalfWidth + 0.3f;
  const WarriorStats* st = w.stats();
  const float rate = st && st->AttackSpeed > 0 ? st->AttackSpeed : 3.0f;
  const float swing = 2 * WarriorController::kSwingPeak / rate, raise = 1.0f / WarriorController::kShieldDown;
  const bool swinging = w.attack;
  const bool shieldUsable = w.Shield && w.Shield->activeSelf();
  const float stopGap = this->stopGap(w);

  // Where to stand: well within the blade's reach, where the boss's blows come last.
  constexpr float kStanceSlack = 0.12f;  // how near the stance counts as there
  const float deepest = std::max(tooClose, reach - 2 * kStanceSlack);
  const float stance = safestGap(tooClose, deepest, std::clamp(stopGap, tooClose, deepest), swing + 1.0f);
  const float blow = blowNow(v.gap);
  const bool inReach = v.gap <= reach;

  // A swing (or a skill, which moves the arm as long) when the whole of it and the shield back up fit
  // before the next blow: in reach a skill strike when one is ready, from anywhere the axes.
  const bool skillRunning = w.Skill_1_Use || w.Skill_2_Use || w.Skill_3_Use || w.Skill_4_Use || w.Skill_5_Use ||
                            w.Skill_6_Use;
  const bool fits = !swinging && !skillRunning && blow > swing + raise + 0.05f;
  bool wantSwing = false, lowerShield = false;
  if (fits && inReach) {
    if (w.shieldFloat < 0) lowerShield = true;
    else wantSwing = true;
  }
  GameObject* skill = wantSwing ? openingSkill(w) : nullptr;
  if (!skill && fits && w.shieldFloat >= 0 && w.OnGround && skillReady(w.Skill_4.object())) skill = w.Skill_4.object();
  if (skill && tapSkill(skill)) wantSwing = false;
  Guard guard = guardByRhythm(v.gap, raise, w.OnGround, shieldUsable && !swinging);
  // Missiles in flight, followed since they were seen: a low one is jumped, any other meets the shield.
  const float eta = v.trackedEta;
  if (eta < kMissileShieldEta) {
    const bool jump = v.trackedLow && w.OnGround && jumpSafe(v.gap);
    if (jump && eta < kMissileJumpEta) guard.jump = true;
    if (!jump) guard.shield = shieldUsable && !swinging;
  }
  const bool wantShield = guard.shield && !wantSwing && !lowerShield;

  // Moving: to the stance, but never into a blow the shield is not up against.
  bool toward = false, away = false;
  if (stopGap > stance + kStanceSlack) toward = true;
  else if (stopGap < stance - kStanceSlack) away = true;
  // Never run ahead of a wave along the ground: it would stay under the hero for longer than a jump.
  if (v.trackedLow && eta < kLowMissileStand) {
    if (away && -v.toward == v.trackedHeading) away = false;
    if (toward && v.toward == v.trackedHeading) toward = false;
  }
  if (toward && w.shieldFloat > -1 && blowNow(std::max(stance, stopGap - 1.0f)) < raise + 0.1f &&
      blow > raise + 0.1f)
    toward = false;

  holdRuns(w, toward, away, v.toward);
  hold(wantShield, w.shielding, [&] { w.shield(); }, [&] { w.shieldOff(); });
  if (wantSwing) w.attacking();
  jumpStep(w, guard.jump, dt);
}

WarriorBot::Reach WarriorBot::reachOf(const WarriorController& w) const {
  const float half = halfWidthOf(gameObject());
  float front = half;
  if (w.Shield && w.Shield->activeSelf())
    if (auto* guard = w.Shield->getComponent<BoxCollider2D>()) front = std::max(front, guard->offset.x + guard->size.x * 0.5f);
  return {half, bladeReach(w, view_.bossHalfWidth), front + view_.bossHalfWidth + 0.3f};
}

void WarriorBot::decide(WarriorController& w) {
  if (view_.blowKnown) return decideByRhythm(w);
  if (view_.attackIn >= 0) return decideByClock(w);
  const FightView& v = view_;
  const float dt = engine().time().deltaTime();
  const auto [half, reach, tooClose] = reachOf(w);
  const bool shieldUsable = w.Shield && w.Shield->activeSelf();
  const float strikeEdge = v.bossReach + half;
  const bool inZone = v.bossMelee && v.gap < strikeEdge + kStrikeMargin;
  const bool swinging = w.attack;
  const float stopGap = this->stopGap(w);
  const Evasion e = evade(w);
  // What nothing clears meets the shield, raised in time; a swing would keep it down too long.
  const bool guardNow = e.unavoidable && e.fromFront && e.hitIn < kShieldRaise + 0.1f;
  const bool guardSoon = e.unavoidable && e.fromFront && e.hitIn < kSwingTime;

  // The openings: a slam already spent (it lands once, so the rest of it is harmless), the pause after a
  // throw, the boss's opening pause, a stun. Each leaves time for a whole swing and the shield back up
  // before the boss can strike or throw again.
  // A boss without a melee strike leaves every moment open but for what it throws, which jumps answer
  // even during a swing.
  bool opening = !v.bossMelee || v.bossStunned || v.strikeSpent;
  if (v.pose == FightView::Idle && v.previousPose == FightView::Cast && v.poseTime < 0.3f) opening = true;
  if (v.pose == FightView::Idle && v.previousPose == FightView::Down && v.poseTime < 1.7f) opening = true;
  // A charge that ended (on the shield, at a wall) leaves the boss resting: one swing, if begun at once.
  if (v.pose == FightView::Idle && v.previousPose == FightView::Dash && v.poseTime + reaction < 0.5f) opening = true;
  // A boss that charges from end to end turns, as every boss does, away from the end it is nearer: with
  // its back to him, resting, whatever it does next goes away from him (a vanish shows first).
  const bool backTurned = v.charger && !v.facesHero;
  if (backTurned && v.pose == FightView::Idle) opening = true;

  bool wantSwing = false, lowerShield = false;
  const bool skillRunning = w.Skill_1_Use || w.Skill_2_Use || w.Skill_3_Use || w.Skill_4_Use || w.Skill_5_Use ||
                            w.Skill_6_Use;
  if (!swinging && !skillRunning && opening && v.gap <= reach && !(guardSoon && shieldUsable)) {
    // The swing rises from rest: lowering the shield first is quicker than swinging up from -1.
    if (w.shieldFloat < 0) lowerShield = true;
    else wantSwing = true;
  }
  // An opening in reach goes to a skill strike when one is ready; the axes fly at the boss from anywhere
  // it cannot strike at once, the dagger from out of its reach with no stone on the way.
  GameObject* skill = nullptr;
  if (wantSwing) skill = openingSkill(w);
  if (!skill && !swinging && !skillRunning && w.shieldFloat >= 0 && w.OnGround) {
    const bool calm = !v.bossStrike && !v.bossCast && v.missileEta > 1.1f;
    if ((opening || (!inZone && calm)) && skillReady(w.Skill_4.object())) skill = w.Skill_4.object();
    else if (!inZone && calm && skillReady(w.Skill_2.object())) skill = w.Skill_2.object();
  }
  if (skill && tapSkill(skill)) wantSwing = false;

  // A stone from afar is jumped (the shield keeps its health); one thrown from close by, or anything
  // inside the slam's reach, meets the raised shield.
  const bool meleeCast = v.bossMelee && v.bossCast;
  const bool closeThrow = meleeCast && v.gap < strikeEdge;
  const bool farMissile = v.missileEta < kMissileShieldEta && !inZone;
  // A charge coming at him, or a boss gone to come back from anywhere, meets the shield too.
  const bool charge = v.bossVanish || (v.bossDash && v.contactEta < kChargeShieldEta);
  const bool threat = (!backTurned && (inZone || meleeCast)) || charge ||
                      (v.missileEta < kMissileShieldEta && !farMissile) || guardNow;
  // Nor while a skill strike is on its way (the shield would hold its blade down), but for a charge.
  const bool wantShield =
      threat && !swinging && (!skillRunning || charge) && !wantSwing && !lowerShield && shieldUsable;
  const bool wantJump =
      w.OnGround && (e.jump || closeThrow ||
                     (v.missileEta < kMissileJumpEta && (farMissile || swinging || !shieldUsable)));

  // Moving: keep just inside the blade's reach, out of the boss's body.
  bool toward = false, away = false;
  if (stopGap < tooClose) {
    away = true;
  } else if (stopGap > reach - 0.3f) {
    toward = true;
    // Never walk into a slam that the shield is not up against.
    if (v.bossStrike && !v.strikeSpent && w.shieldFloat > -1 && stopGap - 1.0f < strikeEdge) toward = false;
    if (charge && w.shieldFloat > -1) toward = false;
  }
  if (!swinging) meetCharge(v.gap > reach + 0.5f, charge, toward, away);
  steer(e, toward, away);

  holdRuns(w, toward, away, v.toward);
  hold(wantShield, w.shielding, [&] { w.shield(); }, [&] { w.shieldOff(); });
  if (wantSwing) w.attacking();
  jumpStep(w, wantJump, dt, e.jump ? e.hold : -1);
}

GameObject* WarriorBot::openingSkill(WarriorController& w) const {
  const FightView& v = view_;
  const WarriorStats* st = w.stats();
  const bool hurt = st && st->Health < st->MaxHealth * 0.8f;
  // A stun first (it makes the next opening), then the armour while it is whole, the heal when hurt, the
  // flask's fire under the boss's feet.
  if (!v.bossStunned && skillReady(w.Skill_1.object())) return w.Skill_1.object();
  if (!v.armourBroken && skillReady(w.Skill_5.object())) return w.Skill_5.object();
  if (hurt && skillReady(w.Skill_6.object())) return w.Skill_6.object();
  if (skillReady(w.Skill_3.object())) return w.Skill_3.object();
  // Thrown from close by, the dagger lands at once.
  if (skillReady(w.Skill_2.object())) return w.Skill_2.object();
  return nullptr;
}

void WarriorBot::decideByClock(WarriorController& w) {
  const FightView& v = view_;
  const float dt = engine().time().deltaTime();
  const auto [half, reach, tooClose] = reachOf(w);
  const bool swinging = w.attack;
  const bool shieldUsable = w.Shield && w.Shield->activeSelf();
  const float stopGap = this->stopGap(w);
  // A whole swing, up and down, and the shield back up after it.
  const WarriorStats* st = w.stats();
  const float rate = st && st->AttackSpeed > 0 ? st->AttackSpeed : 3.0f;
  const float swingAndGuard = 2 * 1.5f / rate + 0.1f + 0.05f;
  const float attackIn = v.attackIn - reaction;  // the bot knows it saw the boss that late

  GuardShape shield;
  if (w.Shield)
    if (auto* box = w.Shield->getComponent<BoxCollider2D>()) shield.boxOffset = box->offset, shield.boxSize = box->size;
  const ThreatRead th = readThreats(w, shield, v.toward > 0 ? 1 : -1);
  const bool shieldMeets = th.guardEta <= th.eta;

  // With too little shield left for the hardest hit seen, and the boss still able to cast, he keeps his
  // distance on the quietest spot and waits for it to run dry, jumping whatever comes; then he closes in.
  const WarriorShieldStats* ss = w.shieldStats();
  const float shieldLeft = shieldUsable && ss ? ss->Health : 0;
  const float shieldTakes = ss ? std::max(ss->MagicResist, ss->damageResistEnd) / 100 : 1;
  const float bodyTakes = st ? std::max(st->MagicResist, st->damageResistEnd) / 100 : 1;
  const float health = st ? st->Health : 0;
  const bool holdOff = shieldLeft <= hardestHit() * shieldTakes && health <= 2 * hardestHit() * bodyTakes + 1 &&
                       attackIn < 60 && !v.bossStunned;
  if (holdOff) {
    const float at = stopGap;
    // Of spots equally quiet, the farthest: the longest look at what comes.
    const float far = std::max(reach + 4, farEnd(w, half));
    const float target = th.eta > 1.0f ? quietGap(reach + 4, far, far, true) : at;
    // What he has not had time to see yet, from a boss about to cast: jumped on the chance.
    const bool unseen = v.bossCast && attackIn < 0.1f && attackIn > -reaction - 0.05f;
    const bool jumpIt = w.OnGround && ((th.jumpClears && th.eta < 0.5f) || (unseen && th.eta > 0.9f));
    const bool dodging = !jumpIt && th.dodge != 0 && th.eta < 1.0f;
    bool toward = false, away = false;
    if (dodging) (static_cast<float>(th.dodge) * v.toward > 0 ? toward : away) = true;
    else if (at < target - 0.5f) away = !th.hazardBehind;
    else if (at > target + 0.5f) toward = !th.hazardAhead;
    holdRuns(w, toward, away, v.toward);
    hold(false, w.shielding, [&] { w.shield(); }, [&] { w.shieldOff(); });
    jumpStep(w, jumpIt, dt);
    return;
  }

  // Swing while nothing can reach him before the swing is over and the shield is back up.
  const bool opening = (v.bossStunned || (!v.bossGuard && attackIn > swingAndGuard)) && th.eta > swingAndGuard;
  const bool skillRunning = w.Skill_1_Use || w.Skill_2_Use || w.Skill_3_Use || w.Skill_4_Use || w.Skill_5_Use ||
                            w.Skill_6_Use;
  bool wantSwing = false, lowerShield = false;
  if (!swinging && !skillRunning && opening && v.gap <= reach) {
    if (w.shieldFloat < 0) lowerShield = true;
    else wantSwing = true;
  }
  // The opening goes to a skill strike when one is ready.
  if (GameObject* skill = wantSwing ? openingSkill(w) : nullptr; skill && tapSkill(skill)) wantSwing = false;

  // Near the boss the shield stays up whenever an attack could come before a swing would be over; a
  // missile the shield meets first is met with it wherever he stands.
  const bool near = v.gap < reach + 1.5f;
  const bool threat = (near && (attackIn < swingAndGuard || v.bossCast || v.bossGuard)) ||
                      (th.eta < 0.6f && shieldMeets);
  const bool wantShield = threat && shieldUsable && !swinging && !skillRunning && !wantSwing && !lowerShield;
  // What the shield cannot meet (something falling on him): stepped away from, or jumped.
  const bool unguarded = th.eta < 0.9f && (!shieldMeets || !shieldUsable);
  const bool dodging = unguarded && th.dodge != 0;
  const bool wantJump = w.OnGround && unguarded && !dodging && th.jumpClears && th.eta < 0.4f;

  bool toward = false, away = false;
  if (dodging) {
    (static_cast<float>(th.dodge) * v.toward > 0 ? toward : away) = true;
  } else if (stopGap < tooClose) {
    away = true;
  } else if (stopGap > reach - 0.3f && !th.hazardAhead) {
    // Into reach, but never into a burst lying on the way, nor while the boss is about to strike from afar.
    toward = !(v.bossCast && th.eta < 0.6f);
  }

  holdRuns(w, toward, away, v.toward);
  hold(wantShield, w.shielding, [&] { w.shield(); }, [&] { w.shieldOff(); });
  if (wantSwing) w.attacking();
  jumpStep(w, wantJump, dt);
}

void WarriorBot::letGo() {
  if (auto* w = gameObject().getComponent<WarriorController>()) letGoMoves(*w);
}

void WizardBot::reflect(TypeBuilder<WizardBot>& b) { b.field<float>("reaction", &WizardBot::reaction); }
TT_REGISTER(WizardBot)

float WizardBot::guardedHealth() const {
  auto* w = gameObject().getComponent<WizardController>();
  return w && w->stats() ? w->stats()->Health : 0;
}

void WizardBot::update() {
  playFrame<WizardController>([this](WizardController& w) { decide(w); });
}

float WizardBot::throwIn() const {
  using P = FightView;
  const FightView& v = view_;
  // The bot knows it sees the boss `reaction` late: the move has really lasted that much longer.
  const float seen = v.poseTime + reaction;
  switch (v.pose) {
    case P::Cast: return kStoneRelease - seen;
    case P::BackOff: return kBackOffThrow - seen;
    case P::Strike: return kStrikeLength - seen + kBackOffStart + kBackOffThrow;
    case P::Stunned: return kBackOffStart + kBackOffThrow;
    case P::Idle:
      if (v.previousPose == P::Cast) return kThrowPause - seen;
      if (v.previousPose == P::Strike || v.previousPose == P::Stunned) return kBackOffStart + kBackOffThrow - seen;
      return kNoThrow;  // the opening pause
    default: return kNoThrow;  // chasing: a swing comes before any throw
  }
}

void WizardBot::decideByRhythm(WizardController& w) {
  const FightView& v = view_;
  const float dt = engine().time().deltaTime();
  const WizardStats* st = w.stats();
  if (!st) return;
  const float half = halfWidthOf(gameObject());
  const bool staffOn = w.Staff && w.Staff->activeSelf();
  // Mana kept for the shield: enough for a blow it cannot jump (a spell or a ray).
  constexpr float kRhythmReserve = 25.0f;
  const bool canShield = staffOn && st->Mana >= kShieldReserve;
  const float blow = blowNow(v.gap);

  // Where to stand: where the fewest of the boss's blows reach, far enough from its body that the mana
  // shield, raised, does not touch it; any distance suits a fireball.
  float shieldRadius = half;
  if (w.ManaShield)
    if (auto* ring = w.ManaShield->getComponent<CircleCollider2D>()) shieldRadius = std::max(half, ring->radius);
  const float nearest = shieldRadius + v.bossHalfWidth + 0.5f;
  const float stopGap = this->stopGap(w);
  const float stance = safestGap(nearest, FightView::kBlowStep * FightView::kBlowSamples, stopGap, kCastTime + 1.5f);

  Guard guard = guardByRhythm(v.gap, kShieldRaise, w.OnGround, canShield && !w.attack);
  // Missiles in flight, followed since they were seen: a low one is jumped (a jump costs no mana), any
  // other shielded.
  const float eta = v.trackedEta;
  if (eta < kStoneJumpEta) {
    const bool jump = v.trackedLow && w.OnGround && jumpSafe(v.gap);
    if (jump && eta > 0.05f) guard.jump = true;
    else if (!jump && canShield && !w.attack && eta < kShieldRaise + 0.1f) guard.shield = true;
  }
  const bool castFits = blow > kCastTime + kShieldRaise + 0.1f && eta > kCastTime + kShieldRaise;
  // While the boss still has mana for spells, keep some for the shield.
  const float reserve = staffOn && v.bossHasMana ? kRhythmReserve : 0.0f;
  const bool wantCast = !w.attack && !guard.shield && !w.shielding && w.shieldFloat > -0.3f && castFits &&
                        st->Mana - st->NeedManaForAttack >= reserve;

  bool toward = false, away = false;
  if (stopGap < stance - 0.3f) away = true;
  else if (stopGap > stance + 0.3f) toward = true;
  // Never run ahead of a wave along the ground: it would stay under the hero for longer than a jump.
  if (v.trackedLow && eta < kLowMissileStand) {
    if (away && -v.toward == v.trackedHeading) away = false;
    if (toward && v.toward == v.trackedHeading) toward = false;
  }
  holdRuns(w, toward, away, v.toward);
  hold(guard.shield, w.shielding, [&] { w.shield(); }, [&] { w.shieldOff(); });
  // A rod skill takes the place of a fireball when one fits before the next blow.
  if (wantCast && !castSkill(w, std::min(blow, eta), std::max(reserve, staffOn ? kShieldReserve : 0.0f)))
    w.attacking();
  jumpStep(w, guard.jump, dt);
}

void WizardBot::decide(WizardController& w) {
  if (view_.blowKnown) return decideByRhythm(w);
  if (view_.attackIn >= 0) return decideByClock(w);
  const FightView& v = view_;
  const float dt = engine().time().deltaTime();
  const WizardStats* st = w.stats();
  if (!st) return;
  const float half = halfWidthOf(gameObject());

  const bool staffOn = w.Staff && w.Staff->activeSelf();
  const bool canShield = staffOn && st->Mana >= kShieldReserve;
  const Evasion e = evade(w);
  // A charge, or a boss gone to come back from anywhere.
  const bool charge = v.bossVanish || (v.bossDash && v.contactEta < kShieldRaise + 0.25f);
  bool wantShield = false, castFits = true, wantJump = false;
  // When the next thing thrown reaches the hero.
  float arrival = e.hitIn;
  if (v.bossMelee) {
    // The nearest stone in flight, where it has got to by now from where it was seen; else the next one
    // the boss can throw, from its rhythm and the flight across the gap.
    const bool stoneSeen = v.missileEta < 1e8f && v.missileEta - reaction > -0.1f;
    const float flight = std::max(0.0f, v.gap - kStoneStart - half) / kStoneSpeed;
    arrival = stoneSeen ? v.missileEta - reaction : throwIn() + flight;
    // The shield goes up just before a stone can arrive and stays up until it has burst, and against a
    // charge. A charging boss resting with its back to him throws away from him.
    const bool backTurned = v.charger && !v.facesHero;
    const bool threat =
        (arrival < kShieldRaise + 0.1f && arrival > -0.15f) || (v.bossCast && !backTurned) || charge;
    wantShield = canShield && threat && !w.attack;
    // A cast keeps the shield down for its whole length: start one only when it ends before the next
    // stone, and keep mana enough for the shield.
    const bool chargeFits = !v.bossVanish && !(v.bossDash && v.contactEta < kCastTime + kShieldRaise + 0.1f);
    castFits = (arrival > kCastTime + kShieldRaise + 0.1f && chargeFits) || !canShield;
    // A stone the shield cannot be up for in time is jumped: the feet are over it from about 0.12 s into a
    // full jump until it comes down again, so jump early rather than late.
    const bool shieldInTime = w.shielding && (w.shieldFloat + 1) / 10 < arrival - 0.02f;
    wantJump = w.OnGround && !shieldInTime && arrival < kStoneJumpEta && arrival > 0.1f;
  } else {
    // A boss that only throws is answered by jumps and steps, which a cast never stops; the mana shield
    // is kept for what neither clears, since every hit on it costs the mana the fireballs need.
    wantShield = canShield && e.unavoidable && e.hitIn < kShieldRaise + 0.15f;
    castFits = !(canShield && e.unavoidable && e.hitIn < kCastTime + kShieldRaise + 0.1f);
    wantJump = e.jump;
  }
  const bool wantCast = !w.attack && !wantShield && !w.shielding && w.shieldFloat > -0.3f && castFits &&
                        st->Mana - st->NeedManaForAttack >= (staffOn ? kShieldReserve : 0.0f);

  // Out of the boss's reach, where a slam cannot land; the fireballs cross any distance.
  const float keepAway = v.bossReach + half + 1.2f;
  const float at = stopGap(w);
  bool away = at < keepAway, toward = false;
  meetCharge(at > keepAway, charge, toward, away);
  // A boss that never strikes in melee is fought from just outside its body, where its lobs fly over.
  if (!v.bossMelee && at > keepAway + 1.0f) toward = true;
  steer(e, toward, away);

  // The snowstorm is held when the boss corners the wizard against a wall: it slows the boss, but held,
  // the wizard can neither run nor raise his shield nor cast, so only while nothing is coming. A rod skill
  // takes the place of a fireball when one fits.
  GameObject* storm = w.Skill_1.object();
  const float stormReach = w.Snowstorm && w.Snowstorm->getComponent<BoxCollider2D>()
                               ? w.Snowstorm->getComponent<BoxCollider2D>()->size.x * 0.5f
                               : 0.0f;
  const bool inStorm = v.gap < stormReach + v.bossHalfWidth - 0.5f;
  const bool cornered = w.LeftWall || w.RightWall;
  const bool stormSafe = inStorm && !v.bossStrike && !v.bossCast && arrival > kShieldRaise + 0.35f &&
                         (cornered || stormHeld_ >= 0) && !v.bossStunned;
  const float reserve = staffOn ? kShieldReserve : 0.0f;
  if (stormHeld_ >= 0) {
    stormHeld_ += dt;
    if (!w.Skill_1_Use || !stormSafe || !v.bossChase || stormHeld_ > 3) {
      releaseSkill(storm);
      stormHeld_ = -1;
    }
  } else if (stormSafe && v.bossChase && !w.attack && !w.shielding && w.shieldFloat > -0.3f && skillReady(storm) &&
             st->Mana - skillButtonOn(storm)->cost >= reserve && pressSkill(storm)) {
    stormHeld_ = 0;
  }
  const bool holding = stormHeld_ >= 0;

  holdRuns(w, toward && !holding, away && !holding, v.toward);
  hold(wantShield && !holding, w.shielding, [&] { w.shield(); }, [&] { w.shieldOff(); });
  if (wantCast && !holding && !castSkill(w, arrival, reserve)) w.attacking();
  jumpStep(w, wantJump && !holding, dt, e.jump ? e.hold : -1);
}

bool WizardBot::castSkill(WizardController& w, float arrival, float reserve) {
  const FightView& v = view_;
  const WizardStats* st = w.stats();
  if (!st || w.Skill_2_Use || w.Skill_3_Use || w.Skill_4_Use || w.Skill_5_Use || w.Skill_6_Use || w.Skill_2_Forward)
    return false;
  auto affordable = [&](const Ref<Button>& b) {
    SkillButton* skill = b ? skillButtonOn(b.object()) : nullptr;
    return skill && skillReady(b.object(), true) && st->Mana - skill->cost >= reserve;
  };
  // The stun lands best as the boss sets off (a chase or a back-off ends in a swing or a throw): it buys
  // seconds of casting with no shield to pay for. The others spend what the fireballs run on, so they
  // are worth it only from mana that would otherwise fill up unused: the guard undone only from full
  // mana, so that the fireballs it helps can still be paid; the mana burn on a boss that has mana; the
  // pool, which lies in front of the wizard, for a boss close enough to step into it; the charge when its
  // missile outweighs the fireballs cast meanwhile.
  GameObject* pick = nullptr;
  const bool surplus = st->Mana >= st->MaxMana * 0.75f;
  if (!v.bossStunned && (v.bossChase || v.bossBackOff) && affordable(w.Skill_4)) pick = w.Skill_4.object();
  else if (!surplus) return false;
  else if (!v.guardOpened && st->Mana >= st->MaxMana * 0.95f && affordable(w.Skill_6)) pick = w.Skill_6.object();
  else if (v.bossHasMana && affordable(w.Skill_5)) pick = w.Skill_5.object();
  else if (v.gap < 7 && affordable(w.Skill_3)) pick = w.Skill_3.object();
  else if (arrival > 3.9f && affordable(w.Skill_2) &&
           w.Skill_2.object()->getComponent<WizardSkill_2>()->addDamage >= st->SpellDamage * kChargeTime / kCastTime)
    pick = w.Skill_2.object();
  if (!pick) return false;
  // The frame the last cast ends, the blocker is still over the button: wait for it rather than start a
  // fireball that would keep it there.
  if (!tapSkill(pick)) return !w.attack;
  return true;
}

void WizardBot::decideByClock(WizardController& w) {
  const FightView& v = view_;
  const float dt = engine().time().deltaTime();
  const WizardStats* st = w.stats();
  if (!st) return;
  const float half = halfWidthOf(gameObject());
  const bool staffOn = w.Staff && w.Staff->activeSelf();
  const float reserve = std::max(kShieldReserve, hardestHit());
  const bool canShield = staffOn && st->Mana >= kShieldReserve;
  const float attackIn = v.attackIn - reaction;

  GuardShape bubble;
  if (w.ManaShield)
    if (auto* c = w.ManaShield->getComponent<CircleCollider2D>()) {
      bubble.circleOffset = w.ManaShield->localPosition().xy() + c->offset;
      bubble.circleRadius = c->radius;
    }
  const ThreatRead th = readThreats(w, bubble, v.toward > 0 ? -1 : 1);

  // Against what comes: a jump that clears it all, else a step aside, else the mana shield in time.
  const bool jumpIt = w.OnGround && th.jumpClears && th.eta < 0.5f;
  const bool dodging = !jumpIt && th.dodge != 0 && th.eta < 1.0f;
  const bool shieldIt = canShield && !jumpIt && !dodging && th.guardEta < kShieldRaise + 0.25f && !w.attack;
  // The boss letting something go that he has not had time to see yet: the shield up against it.
  const bool unseen = (v.bossCast || v.bossStrike) && attackIn < kShieldRaise + 0.05f && attackIn > -reaction - 0.05f;
  const bool guardUnseen = canShield && unseen && !jumpIt && !dodging && !w.attack;
  const bool keepShield = w.shielding && (th.guardEta < 0.6f || unseen);
  const bool wantShield = shieldIt || guardUnseen || keepShield;
  // A cast keeps him rooted to his guard for its whole length: only when nothing seen can reach him
  // before it is over, nor anything the boss sends next (the quickest missile still needs a moment to
  // arrive), never into a guard that turns it aside, and with mana left for the shield.
  const bool castFits = th.eta > kCastTime + 0.1f && attackIn > kCastTime - 0.25f && !v.bossGuard;
  const bool wantCast = !w.attack && !wantShield && !w.shielding && w.shieldFloat > -0.3f && castFits &&
                        st->Mana - st->NeedManaForAttack >= (staffOn ? reserve : 0.0f);

  // Out of the boss's reach, on the spot its missiles have come down on least so far.
  // A caster with no blow of his own is still not stood next to: from this far the casts he aims at the
  // hero's feet are seen in time, and the quietest spots lie beyond it.
  constexpr float kCasterKeepAway = 8.0f;
  const float keepAway = (v.bossMelee ? v.bossReach : kCasterKeepAway) + half + 1.2f;
  const float at = stopGap(w);
  const float far = std::min(farEnd(w, half), keepAway + 20);
  const float target = th.eta > 1.0f ? quietGap(keepAway, std::max(keepAway, far), at) : at;
  bool toward = false, away = false;
  if (dodging) {
    (static_cast<float>(th.dodge) * v.toward > 0 ? toward : away) = true;
  } else if (at < keepAway || at < target - 0.5f) {
    away = !th.hazardBehind;
  } else if (at > target + 0.5f) {
    toward = !th.hazardAhead;
  }

  holdRuns(w, toward, away, v.toward);
  hold(wantShield, w.shielding, [&] { w.shield(); }, [&] { w.shieldOff(); });
  // A rod skill takes the place of a fireball when one fits before anything can reach him.
  if (wantCast && !castSkill(w, std::min(th.eta, attackIn + 0.25f), reserve)) w.attacking();
  jumpStep(w, jumpIt, dt);
}

void WizardBot::letGo() {
  auto* w = gameObject().getComponent<WizardController>();
  if (!w) return;
  letGoMoves(*w);
  if (stormHeld_ >= 0) releaseSkill(w->Skill_1.object());
  stormHeld_ = -1;
}

// ---- attaching ------------------------------------------------------------------------------------

HeroBot* botOn(GameObject& hero) { return hero.getComponent<HeroBot>(); }

std::string attachBot(GameObject& hero) {
  if (HeroBot* b = botOn(hero)) {
    b->setEnabled(true);
    return {};
  }
  for (const BotKind& k : botKinds())
    if (k.plays(hero)) {
      k.add(hero);
      return {};
    }
  std::string who = hero.name;
  for (char& ch : who) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
  return "the autoplay bot cannot play the " + who + " yet";
}

// ---- the whole fight from the menu ----------------------------------------------------------------

std::string runAutoplayFight(Engine& engine, Console& console, const std::string& hero, int level, int mode,
                             const std::string& difficulty, float reaction, int gear) {
  constexpr double kFightLimit = 600;  // seconds of game time
  std::string answer;
  auto fail = [](const std::string& why) { return "error: " + why; };
  auto find = [&](const std::string& path) -> GameObject* {
    return engine.hasScene() ? engine.scene().find(path) : nullptr;
  };
  // Clicks a button as a player would; empty on success, else why not.
  auto click = [&](const std::string& path) -> std::string {
    GameObject* o = find(path);
    if (!o || !o->getComponent<Button>()) return "there is no button " + path;
    if (!o->getComponent<Button>()->interactable) return "locked";
    if (!console.run("click " + path, answer)) return answer;
    return {};
  };
  auto framesUntil = [&](const std::function<bool()>& done, double seconds) {
    const double end = engine.time().time() + seconds;
    while (!done() && engine.time().time() < end) console.advanceFrames(1);
    return done();
  };

  if (!engine.hasScene()) return fail("no scene is loaded");
  if (engine.scene().number() == 0) {
    if (std::string e = click("Canvas/DefaultQuality"); !e.empty()) return fail(e);
    long guard = 0;
    while (engine.scene().number() != 1 && guard++ < 60) console.advanceFrames(1);
    if (engine.scene().number() != 1) return fail("the game scene did not load");
  }
  console.advanceFrames(8);  // the loading pass opens and hides its screens

  // Difficulty: the first-run panel asks for one (normal when none is given); otherwise the menu's
  // buttons, or nothing, so the stored preset stays.
  std::string diff = difficulty.empty() ? "normal" : difficulty;
  diff[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(diff[0])));
  GameObject* firstRun = find("Canvas/DiffLevelChose");
  std::string diffButton;
  if (firstRun && firstRun->activeInHierarchy()) diffButton = "Canvas/DiffLevelChose/" + diff;
  else if (!difficulty.empty()) diffButton = "Canvas/Menu/Difficulty/" + diff;
  if (!diffButton.empty())
    if (std::string e = click(diffButton); !e.empty()) return fail("difficulty " + difficulty + ": " + e);

  if (std::string e = click("Canvas/Menu/Play"); !e.empty()) return fail(e);
  const std::string card = hero == "wizard" ? "WizardCard" : "WarriorCard";
  if (std::string e = click("Canvas/HeroChoice/" + card); !e.empty()) return fail(e);
  if (gear > 0)
    if (std::string e = wearGearThroughShop(engine, console, gear); !e.empty()) return fail("gear " + std::to_string(gear) + ": " + e);
  // Checked references: a scene load during the fight (a reset from the console, say) empties them.
  ObjRef me(currentHero(engine));
  if (!me) return fail("no hero was chosen");
  if (std::string e = attachBot(*me); !e.empty()) return fail(e);
  if (HeroBot* bot = botOn(*me)) bot->reaction = reaction;
  if (std::string e = click("Canvas/HeroChoice/ToLevels"); !e.empty()) return fail(e);

  const std::string n = std::to_string(level), m = std::to_string(mode);
  std::string why;
  ObjRef boss(console.resolveObject("hub:ToLevel_1.Level_" + n + "_Enemy", why));
  if (!bossDefinition(level) || !bossFrame(boss.get())) return fail("level " + n + " has no boss yet");
  if (std::string e = click("Canvas/LevelSelect/Level_" + n); !e.empty()) {
    if (e == "locked") return fail("level " + n + " is locked: win mode 1 of level " + std::to_string(level - 1) + " first");
    return fail(e);
  }
  const std::string chooser = "Canvas/Level_" + n + "_Type/Level_" + n + "_Type_" + m + "_Chose";
  if (std::string e = click(chooser); !e.empty()) {
    if (e == "locked") return fail("mode " + m + " of level " + n + " is locked: win mode 1 first");
    return fail(e);
  }
  // In whole numbers: near the 32-bit limit a float cannot tell the gold before the pay from after it.
  auto goldOf = [&me]() -> long long {
    auto* stats = me ? me->getComponent<HeroStats>() : nullptr;
    return stats ? stats->Gold : 0;
  };
  const long long goldBefore = goldOf();
  if (std::string e = click("Canvas/Level_" + n + "_Type/Play"); !e.empty()) return fail(e);

  Ref<HeroControllerBase> ctl(heroControllerOn(me.get()));
  if (!ctl || !framesUntil([&] { return !ctl || ctl->enemy == boss; }, 5) || !ctl)
    return fail("the level was not entered");
  const double entered = engine.time().time();
  ObjRef result(find("Canvas/Rewards"));
  if (!result) return fail("the game has no result panel");
  const bool ended = framesUntil([&] { return !result || !me || result->activeSelf(); }, kFightLimit);
  if (!result || !me) return fail("the game scene was replaced during the fight");
  if (!ended) {
    if (HeroBot* bot = botOn(*me)) bot->setEnabled(false);
    char line[96];
    std::snprintf(line, sizeof line, "the fight did not end within %.0f s of game time", kFightLimit);
    return fail(line);
  }
  const double seconds = engine.time().time() - entered;
  if (HeroBot* bot = botOn(*me)) bot->setEnabled(false);

  std::string word = "?";
  if (GameObject* t = find("Canvas/Rewards/Win_Lose_Text"))
    if (auto* text = t->getComponent<Text>()) word = text->text;
  const long long gold = goldOf() - goldBefore;
  char line[160];
  std::snprintf(line, sizeof line, "%s %.1f s %lld gold, hero health %.0f/%.0f", word.c_str(), seconds, gold,
                numberField(*me, "Health"), numberField(*me, "MaxHealth"));
  return line;
}

// ---- the console command --------------------------------------------------------------------------

std::string autoplayCommand(Engine& engine, const std::string& args) {
  std::string what;
  for (char ch : args)
    if (ch != ' ' && ch != '\t') what += ch;
  GameObject* hero = currentHero(engine);
  if (what == "state") {
    HeroBot* bot = hero ? botOn(*hero) : nullptr;
    return bot && bot->enabled() ? "on" : "off";
  }
  if (what != "on" && what != "off") return "error: autoplay takes on, off or state";
  if (!hero) return "error: no hero is chosen";
  if (what == "on") {
    std::string e = attachBot(*hero);
    return e.empty() ? "ok" : "error: " + e;
  }
  if (HeroBot* bot = botOn(*hero)) bot->setEnabled(false);
  return "ok";
}

}  // namespace tt
