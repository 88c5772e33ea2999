#include "bots/warrior_bot.hpp"

#include <algorithm>
#include <cmath>

#include "bots/bot_parts.hpp"
#include "heroes/warrior_controller.hpp"
#include "heroes/warrior_stats.hpp"
#include "platform/core/engine.hpp"
#include "platform/physics/box_collider_2d.hpp"
#include "platform/physics/rigid_body_2d.hpp"
#include "skills/skill_button.hpp"

namespace tt {

using namespace bots;

void WarriorBot::reflect(TypeBuilder<WarriorBot>& b) { b.field<float>("reaction", &WarriorBot::reaction); }
TT_REGISTER(WarriorBot)

float WarriorBot::guardedHealth() const {
  auto* w = gameObject().getComponent<WarriorController>();
  if (!w) return 0;
  return (w->stats() ? w->stats()->Health : 0) + (w->shieldStats() ? w->shieldStats()->Health : 0);
}

float WarriorBot::quietLeft(const WarriorController& w, float seenNext) {
  // A stagger keeps a blow's contact from counting twice: hits nearer than this are one blow.
  constexpr float kOneBlow = 0.4f;
  // What he sees is past the blow that landed once its next blow is this far off.
  constexpr float kPast = 0.05f;
  const double now = engine().time().time();
  if (quietOf_.get() != w.enemy.get()) {
    quietOf_ = ObjRef(w.enemy.get());
    quiet_ = -1;
    quietSeen_ = 0;
    lastHit_ = -1;
    lastOnShield_ = measuring_ = false;
    lastBody_ = lastShield_ = 0;
  }
  auto learn = [this](float q, bool told) {
    quiet_ = quiet_ < 0 ? q : std::min(quiet_, q);
    if (told) ++quietSeen_;
  };
  const float body = w.stats() ? w.stats()->Health : 0, shield = w.shieldStats() ? w.shieldStats()->Health : 0;
  const bool bodyHit = body < lastBody_, shieldHit = shield < lastShield_;
  lastBody_ = body;
  lastShield_ = shield;
  const float since = static_cast<float>(now - lastHit_);
  if ((bodyHit || shieldHit) && (lastHit_ < 0 || since > kOneBlow)) {
    // A blow came before the one he saw told: the quiet was shorter.
    if (lastOnShield_ && lastHit_ >= 0) learn(since, false);
    lastHit_ = now;
    lastOnShield_ = measuring_ = shieldHit && !bodyHit;
    return -1;
  }
  if (measuring_ && seenNext > kPast) {
    measuring_ = false;
    learn(since + seenNext, true);
  }
  if (!lastOnShield_ || quietSeen_ < 2) return -1;
  return quiet_ - since;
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
  float stance = safestGap(tooClose, deepest, std::clamp(stopGap, tooClose, deepest), swing + 1.0f);
  // The shield does not meet what comes down on him or up under him: he steps out from under it, to the
  // nearest spot it leaves alone, within the blade's reach or not, and comes back once it is over.
  constexpr float kOutFromUnder = 1.0f;
  const float under = verticalNow(v.gap);
  if (under < kOutFromUnder || verticalNow(stance) < kOutFromUnder)
    stance = outFromUnder(tooClose, stance, kOutFromUnder, 0);
  const float blow = blowNow(v.gap);
  const bool inReach = v.gap <= reach;

  // A swing (or a skill, which moves the arm as long) when the whole of it and the shield back up fit
  // before the next blow: in reach a skill strike when one is ready, from anywhere the axes.
  const bool skillRunning = w.Skill_1_Use || w.Skill_2_Use || w.Skill_3_Use || w.Skill_4_Use || w.Skill_5_Use ||
                            w.Skill_6_Use;
  bool fits = !swinging && !skillRunning && blow > swing + raise + 0.05f;
  // A blow just taken on the shield is seen over a reaction late, and the pause after it may be too short
  // for a whole swing by then; a player who has learned how long that pause lasts lowers the shield as the
  // blow lands. Only while what he sees is still that blow: once he sees past it, the forecast rules.
  const float quiet = quietLeft(w, blow);
  if (!fits && !swinging && !skillRunning && quiet >= 0 && blow < 0.05f && verticalNow(v.gap) > quiet) {
    const float lowering = std::max(0.0f, -w.shieldFloat) / WarriorController::kShieldBack;
    fits = quiet > lowering + swing + raise + 0.05f;
  }
  bool wantSwing = false, lowerShield = false;
  if (fits && inReach) {
    if (w.shieldFloat < 0) lowerShield = true;
    else wantSwing = true;
  }
  GameObject* skill = wantSwing ? openingSkill(w) : nullptr;
  if (!skill && fits && w.shieldFloat >= 0 && w.OnGround && skillReady(w.Skill_4.object())) skill = w.Skill_4.object();
  if (skill && tapSkill(skill)) wantSwing = false;
  Guard guard = guardByRhythm(v.gap, raise, w.OnGround, shieldUsable && !swinging, false);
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
  if (under < kOutFromUnder) {
    // Out from under it: on until he is clear, not until he would coast there.
    toward = v.gap > stance;
    away = v.gap < stance;
  } else if (stopGap > stance + kStanceSlack) {
    toward = true;
  } else if (stopGap < stance - kStanceSlack) {
    away = true;
  }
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

}  // namespace tt
