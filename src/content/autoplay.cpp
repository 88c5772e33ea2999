#include "content/autoplay.hpp"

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
#include "platform/anim/animator.hpp"
#include "platform/console/console.hpp"
#include "platform/core/engine.hpp"
#include "platform/physics/box_collider_2d.hpp"
#include "platform/physics/circle_collider_2d.hpp"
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

// The solid box of an object (its body), or null.
const BoxCollider2D* bodyBox(const GameObject& o) {
  for (auto& c : o.components())
    if (auto* b = dynamic_cast<const BoxCollider2D*>(c.get()); b && !b->isTrigger) return b;
  return nullptr;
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

// How far in front of the boss's centre its melee strike lands: the far edge of its melee area; < 0 for a
// boss without one.
float strikeReach(GameObject& boss, const BossFight& frame) {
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

void HeroBot::readFight(const HeroControllerBase& hero) {
  FightView v;
  GameObject* boss = hero.enemy.get();
  BossFight* frame = bossFrame(boss);
  EnemyStats* stats = frame ? frame->stats() : nullptr;
  v.fighting = frame && stats && stats->Health > 0 && !hero.Dead && !frame->timerOn && !frame->dead &&
               !frame->heroLost() && boss->activeInHierarchy();
  int pose = FightView::Down;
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
    pose = v.bossDash      ? FightView::Dash
           : v.bossVanish  ? FightView::Vanish
           : v.bossStrike  ? FightView::Strike
           : v.bossCast    ? FightView::Cast
           : v.bossChase   ? FightView::Chase
           : v.bossBackOff ? FightView::BackOff
           : v.bossStunned ? FightView::Stunned
                           : FightView::Idle;
    // The missiles in flight, with what moves them: their bodies and their movers along their own axes;
    // the nearest one flying at the hero at the height of his body.
    const BoxCollider2D* hull = bodyBox(gameObject());
    const float half = hull ? hull->size.x * 0.5f : 0.6f;
    const float bodyY = me.y + (hull ? hull->offset.y : 0), bodyHalfHeight = hull ? hull->size.y * 0.5f : 1.5f;
    const float worldGravity = -scene().physics().gravity().y;
    for (auto& o : scene().objects()) {
      if (o->destroyed() || o->tag != "Missile" || !o->activeInHierarchy()) continue;
      auto* rb = o->getComponent<RigidBody2D>();
      if (!rb) continue;
      const Vec3 p = o->position();
      const Vec2 vel = missileVelocity(*o, *rb);
      const SeenMissile seen = seeMissile(*o, *rb, p.xy(), vel, worldGravity);
      const float r = seen.radius;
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
      const float dx = me.x - p.x;
      if (std::abs(p.y - bodyY) > bodyHalfHeight + r || std::abs(vel.x) < 1e-3f || dx * vel.x < 0) continue;
      v.missileEta = std::min(v.missileEta, std::max(0.0f, std::abs(dx) - half - r) / std::abs(vel.x));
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

void WarriorBot::decide(WarriorController& w) {
  const FightView& v = view_;
  const float dt = engine().time().deltaTime();
  const BoxCollider2D* hull = bodyBox(gameObject());
  const float half = hull ? hull->size.x * 0.5f : 0.6f;
  float swordFront = 2.4f;
  if (w.Sword)
    if (auto* blade = w.Sword->getComponent<BoxCollider2D>()) swordFront = blade->offset.x + blade->size.x * 0.5f;
  // Swing from where the blade reaches well into the boss's body; never let the bodies touch.
  const float reach = swordFront + v.bossHalfWidth - 0.4f;
  const bool shieldUsable = w.Shield && w.Shield->activeSelf();
  // The raised shield stands out in front of the body: keep it off the boss's body too.
  float front = half;
  if (shieldUsable)
    if (auto* guard = w.Shield->getComponent<BoxCollider2D>()) front = std::max(front, guard->offset.x + guard->size.x * 0.5f);
  const float tooClose = front + v.bossHalfWidth + 0.3f;
  const float strikeEdge = v.bossReach + half;
  const bool inZone = v.bossMelee && v.gap < strikeEdge + kStrikeMargin;
  const bool swinging = w.attack;
  const Evasion e = evade(w);
  // What nothing clears meets the shield, raised in time; a swing would keep it down too long.
  const bool guardNow = e.unavoidable && e.fromFront && e.hitIn < kShieldRaise + 0.1f;
  const bool guardSoon = e.unavoidable && e.fromFront && e.hitIn < kSwingTime;
  // Where a run would stop if let go now (the drag brakes it).
  float drift = 0;
  if (w.MHRB && w.MHRB->linearDrag > 0) drift = w.MHRB->velocity().x * v.toward / w.MHRB->linearDrag;
  const float stopGap = v.gap - drift;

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

void WizardBot::decide(WizardController& w) {
  const FightView& v = view_;
  const float dt = engine().time().deltaTime();
  const WizardStats* st = w.stats();
  if (!st) return;
  const BoxCollider2D* hull = bodyBox(gameObject());
  const float half = hull ? hull->size.x * 0.5f : 0.6f;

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
  float drift = 0;
  if (w.MHRB && w.MHRB->linearDrag > 0) drift = w.MHRB->velocity().x * v.toward / w.MHRB->linearDrag;
  const float keepAway = v.bossReach + half + 1.2f;
  bool away = v.gap - drift < keepAway, toward = false;
  meetCharge(v.gap - drift > keepAway, charge, toward, away);
  // A boss that never strikes in melee is fought from just outside its body, where its lobs fly over.
  if (!v.bossMelee && v.gap - drift > keepAway + 1.0f) toward = true;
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
                             const std::string& difficulty, float reaction) {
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
  const float goldBefore = numberField(*me, "Gold");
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
  const float gold = numberField(*me, "Gold") - goldBefore;
  char line[160];
  std::snprintf(line, sizeof line, "%s %.1f s %.0f gold, hero health %.0f/%.0f", word.c_str(), seconds, gold,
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
