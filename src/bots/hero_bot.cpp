#include "bots/hero_bot.hpp"

#include <algorithm>
#include <cmath>
#include <vector>

#include "bots/bot_parts.hpp"
#include "enemies/boss_fight.hpp"
#include "enemies/enemy_stats.hpp"
#include "heroes/hero_controller_base.hpp"
#include "platform/core/engine.hpp"
#include "platform/physics/box_collider_2d.hpp"
#include "platform/physics/physics_world.hpp"
#include "platform/physics/rigid_body_2d.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/ui_system.hpp"
#include "skills/skill_button.hpp"

namespace tt {

using namespace bots;

namespace {

const std::vector<Ref<ThreatSource>>& noSources() {
  static const std::vector<Ref<ThreatSource>> none;
  return none;
}

}  // namespace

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
    // What the boss tells: its melee reach, what it winds up, its clock; and where its body stands.
    frame->forecast(forecast_);
    const Forecast& fc = forecast_;
    bodyX_ = fc.bodyX < Threat::kNever ? fc.bodyX : boss->position().x;
    const Vec3 me = gameObject().position(), it{bodyX_, boss->position().y, boss->position().z};
    v.gap = std::abs(it.x - me.x);
    v.toward = it.x >= me.x ? 1.0f : -1.0f;
    if (const BoxCollider2D* b = bodyBox(*boss)) v.bossHalfWidth = b->size.x * 0.5f;
    v.bossReach = fc.meleeReach;
    // A boss that never strikes in melee reaches only as far as its body.
    v.bossMelee = v.bossReach >= 0;
    if (!v.bossMelee) v.bossReach = v.bossHalfWidth;
    for (const Threat& t : fc) {
      if (t.kind == Threat::Kind::Flight && v.windUpCount < static_cast<int>(v.windUps.size()))
        v.windUps[static_cast<size_t>(v.windUpCount++)] = t;
      if (t.kind == Threat::Kind::Attack) v.attackIn = v.attackIn < 0 ? t.from : std::min(v.attackIn, t.from);
    }
    std::sort(v.windUps.begin(), v.windUps.begin() + v.windUpCount,
              [](const Threat& a, const Threat& b) { return a.from < b.from; });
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
    const RigidBody2D* heroBody = gameObject().getComponent<RigidBody2D>();
    const Vec2 heroVelocity = heroBody ? heroBody->velocity() : Vec2{};
    const double clock = engine().time().time();
    missilesNow_.clear();
    const LiveThreats* live = LiveThreats::find(scene());
    for (const Ref<ThreatSource>& source : live ? live->sources() : noSources()) {
      const ThreatSource* src = source.get();
      Threat t;
      if (!src || !src->gameObject().activeInHierarchy() || !src->forecast(t) || t.kind != Threat::Kind::Flight)
        continue;
      GameObject* o = &src->gameObject();
      Vec2 p = t.pos, vel = t.vel;
      double since = clock;
      for (const TrackedMissile& m : lastMissiles_)
        if (m.missile == o) since = m.since;
      missilesNow_.push_back({o, o->position(), since});
      const SeenMissile seen{t.pos, t.vel, t.radius, t.gravity, t.rolls};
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
      const float r = t.radius;
      const float g = -t.gravity;
      float eta = 1e9f;
      // A missile at the ground's level meets a hero walking into it sooner.
      const bool low = p.y + r < me.y + kLowMissile;
      if (low) vel.x -= heroVelocity.x;
      if (std::abs(vel.y) < 1e-3f && g == 0) {
        const float dx = me.x - p.x;
        if (std::abs(p.y - bodyY) > bodyHalfHeight + r || std::abs(vel.x) < 1e-3f || dx * vel.x < 0) continue;
        eta = std::max(0.0f, std::abs(dx) - half - r) / std::abs(vel.x);
      } else {
        eta = pathEta(p, vel, g, r, {me.x, bodyY}, {half, bodyHalfHeight});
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
    v.facesHero = fc.facing == 0 || fc.facing == -v.toward;
    if (v.bossDash) charger_ = true;
    v.charger = charger_;
    if (frame->leftPoint && frame->RightPoint) {
      const float l = frame->leftPoint->position().x, r = frame->RightPoint->position().x;
      v.arenaHalf = std::abs(r - l) * 0.5f;
      v.heroFromMid = me.x - (l + r) * 0.5f;
    }
    std::swap(lastMissiles_, missilesNow_);
    // The boss's rhythm, where its forecast tells where its blows land: at each distance in front of it
    // on the hero's side, when the next one lands and how many of its moves reach there. With a margin
    // for the latter: a hero never stands exactly where he means to.
    constexpr float kStanceMargin = 0.35f;
    if (tellsBlows(fc)) {
      v.blowKnown = v.threatsKnown = true;
      readBlowsAlong(fc, it.x, v.toward * FightView::kBlowStep, half, kStanceMargin,
                     {v.blowAt, v.frontAt, v.verticalAt, v.threatsAt});
    }
    // The arena's end behind the hero: the end on his side of the boss.
    if (float lo = 0, hi = 0; arenaEnds(*frame, lo, hi)) v.roomBehind = std::abs(it.x - (v.toward > 0 ? lo : hi)) - half;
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

float HeroBot::bodyX(const GameObject& boss) const {
  return view_.fighting && learnedOf_.get() == &boss ? bodyX_ : boss.position().x;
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
  const LiveThreats* live = LiveThreats::find(scene());
  const auto& sources = live ? live->sources() : noSources();
  for (const Ref<ThreatSource>& source : sources) {
    const ThreatSource* src = source.get();
    Threat t;
    if (!src || !src->gameObject().activeInHierarchy() || !src->forecast(t)) continue;
    if (t.kind == Threat::Kind::Flight) {
      if (t.age < reaction) continue;
      tracks.push_back({t.pos, t.vel, {0, -t.gravity}, t.radius});
      continue;
    }
    if (t.kind == Threat::Kind::Hazard) {
      const float reach = t.radius + hullHalf.x + 0.6f;
      const float dx = t.pos.x - feet.x;
      if (std::abs(dx) < reach + 1.5f) (dx * facing > 0 ? out.hazardAhead : out.hazardBehind) = true;
      // Something lying on the ground is a missile that stays put.
      Track m;
      m.p = t.pos;
      m.r = t.radius;
      m.p.y = std::max(m.p.y, groundY + m.r + 0.01f);
      tracks.push_back(m);
    }
  }
  // Where the missiles seen for the first time will come down, by distance from the boss.
  counted_.erase(std::remove_if(counted_.begin(), counted_.end(), [](const ObjRef& r) { return !r; }), counted_.end());
  if (GameObject* boss = hero.enemy.get()) {
    const float bossX = bodyX(*boss);
    for (const Ref<ThreatSource>& source : sources) {
      const ThreatSource* src = source.get();
      Threat t;
      if (!src || !src->gameObject().activeInHierarchy() || !src->forecast(t) || t.kind != Threat::Kind::Flight)
        continue;
      GameObject* o = &src->gameObject();
      if (std::any_of(counted_.begin(), counted_.end(), [&](const ObjRef& r) { return r.get() == o; })) continue;
      const Track m{t.pos, t.vel, {0, -t.gravity}, t.radius};
      counted_.emplace_back(o);
      hardestHit_ = std::max(hardestHit_, t.damage);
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
      if (float a = 0, b = 0; arenaEnds(*f, a, b)) {
        lo = a + hullHalf.x;
        hi = b - hullHalf.x;
      }
      const float bossX = bodyX(f->gameObject());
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
  const float bossX = bodyX(f->gameObject());
  float lo = 0, hi = 0;
  if (!arenaEnds(*f, lo, hi)) return 1e9f;
  return std::abs(bossX - (gameObject().position().x < bossX ? lo : hi)) - half - 0.5f;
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
float FightView::verticalIn(float gap) const { return blowKnown ? verticalAt[sampleOf(gap)] : Threat::kNever; }
float FightView::frontIn(float gap) const { return frontAt[sampleOf(gap)]; }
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

HeroBot::Guard HeroBot::guardByRhythm(float gap, float raise, bool onGround, bool guardUsable, bool allRound) const {
  constexpr float kJumpLead = 0.2f;   // feet over a knee-high wave, or out of a snap at the chest, in time
  constexpr float kLateJump = 0.06f;  // nearer than this, a jump would still be on its way up
  const float in = blowNow(gap);
  Guard g;
  // Only a blow from a boss out of sight comes along the ground; a strike may come from above, and what
  // comes down on the place or up out of it is no lower in the air.
  const bool jumpable = view_.bossVanish && verticalNow(gap) > in + 1e-3f;
  if (jumpable && onGround && in <= kJumpLead && in >= kLateJump && jumpSafe(gap)) g.jump = true;
  // Up in time for the blow, and kept up while it lasts; a jump in the air is covered too.
  const float guarded = allRound ? in : frontNow(gap);
  if (guardUsable && guarded < raise + 0.1f && !(g.jump && guarded > raise)) g.shield = true;
  return g;
}

float HeroBot::outFromUnder(float from, float prefer, float horizon, float guardIn) const {
  float best = prefer, bestDistance = 1e9f;
  const float to = std::min(view_.roomBehind, FightView::kBlowStep * FightView::kBlowSamples);
  for (float g = from; g <= to + 1e-3f; g += FightView::kBlowStep) {
    if (verticalNow(g) < horizon || frontNow(g) < guardIn) continue;
    if (std::abs(g - prefer) < bestDistance) {
      best = g;
      bestDistance = std::abs(g - prefer);
    }
  }
  return best;
}

Vec2 HeroBot::heroCentreAgo(float ago) const {
  const double at = engine().time().time() - ago;
  for (std::size_t i = seen_.count; i-- > 0;)
    if (seen_.at(i).first <= at + 1e-4) return seen_.at(i).second.heroCentre;
  return seen_.count ? seen_.at(0).second.heroCentre : gameObject().position().xy();
}

namespace {

constexpr float kFlightStep = 0.02f;  // hitIn's step: the physics step

// Where a missile seen at `m` has got to `dt` seconds on; false once it has broken on the ground.
bool flown(const SeenMissile& m, float dt, float groundY, Vec2& p) {
  const bool rolling = m.rolls && std::abs(m.vel.y) < 1.0f;
  p = m.pos + m.vel * dt;
  if (!rolling) p.y -= 0.5f * m.gravity * dt * dt;
  if (p.y - m.radius < groundY) {
    if (!m.rolls) return false;
    p.y = groundY + m.radius;
  }
  return true;
}

// The hero's run: the drag on his body and his top speed, Speed pushed every 0.02 s physics step against
// the drag.
struct Run {
  float drag, top;
};
Run runOf(const HeroControllerBase& h) {
  const RigidBody2D* rb = h.MHRB.get();
  const float drag = rb ? std::max(0.1f, rb->linearDrag) : 6.0f;
  return {drag, h.Speed * 0.02f * h.forceScale / drag};
}

// Whether the missile is coming down at `dt` seconds on.
bool comingDown(const SeenMissile& m, float dt) { return !m.rolls && m.gravity > 0 && m.vel.y - m.gravity * dt < 0; }

}  // namespace

void HeroBot::followFlights(const HeroControllerBase& h, Flights& f) const {
  const FightView& v = view_;
  // However he moves, the hero runs along x no faster than he does now or than his top speed (the drag
  // brakes a faster start, a jump's push is straight up); with room for rounding. A missile farther off
  // than that at a step cannot touch him then, whatever the plan.
  const RigidBody2D* rb = h.MHRB.get();
  const float speed = std::max(std::abs(rb ? rb->velocity().x : 0.0f), runOf(h).top) * 1.01f;
  const float x0 = gameObject().position().x, half = halfWidthOf(gameObject());
  f.steps = 0;
  f.lastNear = -1;
  for (float t = kFlightStep; t <= kHorizon && f.steps < Flights::kSteps; t += kFlightStep, ++f.steps) {
    const float tau = reaction + t;
    const float reach = half + speed * (t + kFlightStep) + 0.01f;
    for (int i = 0; i < v.missileCount; ++i) {
      const SeenMissile& m = v.missiles[static_cast<size_t>(i)];
      Flights::At& a = f.at[static_cast<size_t>(f.steps)][static_cast<size_t>(i)];
      a.flying = flown(m, tau, v.groundY, a.p);
      a.dropping = a.flying && comingDown(m, tau);
      if (a.flying && !(std::abs(a.p.x - x0) > reach + m.radius)) f.lastNear = f.steps;
    }
  }
}

float HeroBot::hitIn(const HeroControllerBase& h, const Plan& plan, const Flights* flights, bool* fromFront,
                     bool* falling) const {
  const FightView& v = view_;
  if (fromFront) *fromFront = false;
  if (falling) *falling = false;
  if (v.missileCount == 0 && v.windUpCount == 0) return kHorizon + 1;
  const BoxCollider2D* hull = bodyBox(gameObject());
  const float half = hull ? hull->size.x * 0.5f : 0.6f;
  const float bottom = hull ? hull->offset.y - hull->size.y * 0.5f : 0.0f;
  const float top = hull ? hull->offset.y + hull->size.y * 0.5f : 3.0f;
  const RigidBody2D* rb = h.MHRB.get();
  const auto [drag, runTop] = runOf(h);
  const float fall = rb ? -scene().physics().gravity().y * rb->gravityScale : 59.0f;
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
  for (int i = 0; i < v.windUpCount; ++i) {
    const Threat& w = v.windUps[static_cast<size_t>(i)];
    const float speed = w.vel.length();
    // A lob's landing is drawn as it leaves: it is answered once seen in flight.
    if (speed < 1e-3f || w.vel.y > 0.5f * speed) continue;
    shots[static_cast<size_t>(shotCount++)] = {SeenMissile{w.pos, w.vel, w.radius, w.gravity, w.rolls},
                                               w.from - reaction, w.aimed};
  }

  // The hero moves as the physics moves him, one 0.02 s step at a time: gravity, then the body's drag,
  // then the step; a held jump resets his velocity before every step, from the step after the press.
  constexpr float kStep = kFlightStep;
  const float damp = 1.0f / (1.0f + kStep * drag);
  const float pressDelay = 1.0f / 64;
  int step = 0;
  for (float t = kStep; t <= kHorizon; t += kStep, ++step) {
    // Past the last step a missile could touch him at, only a shot can.
    if (flights && shotCount == 0 && step < flights->steps && step > flights->lastNear) break;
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
    // The missiles, where they have got to since they were seen.
    if (flights && step < flights->steps) {
      const auto& now = flights->at[static_cast<size_t>(step)];
      for (int i = 0; i < v.missileCount; ++i) {
        const Flights::At& a = now[static_cast<size_t>(i)];
        if (a.flying && touches(a.p, v.missiles[static_cast<size_t>(i)].radius, a.dropping)) return t;
      }
    } else {
      const float tau = reaction + t;
      for (int i = 0; i < v.missileCount; ++i) {
        const SeenMissile& m = v.missiles[static_cast<size_t>(i)];
        Vec2 p;
        if (flown(m, tau, v.groundY, p) && touches(p, m.radius, comingDown(m, tau))) return t;
      }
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
      if (!flown(s.m, t - s.at, v.groundY, p)) continue;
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
  Flights& flights = flights_;
  flights.steps = 0;
  if (view_.missileCount > 0) followFlights(h, flights);
  e.hitIn = hitIn(h, stay, &flights, &e.fromFront, &falling);
  const float awayHit = hitIn(h, away, &flights, nullptr, &awayFalling),
              towardHit = hitIn(h, toward, &flights, nullptr, &towardFalling);
  // Never walk in under something coming down; shots are jumped wherever the hero is.
  e.awaySafe = !(awayFalling && awayHit < std::min(e.hitIn, kHorizon));
  e.towardSafe = !(towardFalling && towardHit < std::min(e.hitIn, kHorizon));
  if (e.hitIn > kHorizon) return e;
  auto clears = [&](float at, float hold) { return hitIn(h, Plan{at, hold, 0}, &flights, nullptr, nullptr) > kHorizon; };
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
      const float hit = hitIn(h, Plan{0, hold, 0}, &flights, nullptr, nullptr);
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

}  // namespace tt
