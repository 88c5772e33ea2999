#include "bots/wizard_bot.hpp"

#include <algorithm>
#include <cmath>

#include "bots/bot_parts.hpp"
#include "heroes/wizard_controller.hpp"
#include "heroes/wizard_stats.hpp"
#include "platform/core/engine.hpp"
#include "platform/physics/box_collider_2d.hpp"
#include "platform/physics/circle_collider_2d.hpp"
#include "platform/physics/rigid_body_2d.hpp"
#include "skills/skill_button.hpp"
#include "skills/wizard_skill_buttons.hpp"

namespace tt {

using namespace bots;

void WizardBot::reflect(TypeBuilder<WizardBot>& b) { b.field<float>("reaction", &WizardBot::reaction); }
TT_REGISTER(WizardBot)

float WizardBot::guardedHealth() const {
  auto* w = gameObject().getComponent<WizardController>();
  return w && w->stats() ? w->stats()->Health : 0;
}

void WizardBot::update() {
  playFrame<WizardController>([this](WizardController& w) { decide(w); });
}

float WizardBot::nextShotIn(float half) const {
  const FightView& v = view_;
  const float heroX = gameObject().position().x;
  float next = kNoThrow;
  for (int i = 0; i < v.windUpCount; ++i) {
    const Threat& w = v.windUps[static_cast<size_t>(i)];
    const float speed = std::abs(w.vel.x);
    if (speed < 1e-3f) continue;
    // Seen `reaction` ago: it leaves that much sooner, then crosses the gap from where it leaves.
    const float flight = std::max(0.0f, std::abs(heroX - w.pos.x) - w.radius - half) / speed;
    next = std::min(next, w.from - reaction + flight);
  }
  return next;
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
  float stance = safestGap(nearest, FightView::kBlowStep * FightView::kBlowSamples, stopGap, kCastTime + 1.5f);
  // What comes down on him or up under him is stepped out from under while there is time to (the shield
  // would root him and cost its mana); the shield takes it only when there is not.
  constexpr float kOutFromUnder = 1.0f;
  const float under = verticalNow(v.gap);
  // Out from under what is about to land where he stands by the shortest way (a spot nearer the stance
  // may lie the far side of it, or in the path of what it throws out); from under what threatens the
  // stance alone, to the nearest clear spot to it.
  if (under < kOutFromUnder) stance = outFromUnder(nearest, v.gap, kOutFromUnder, 0);
  else if (verticalNow(stance) < kOutFromUnder) stance = outFromUnder(nearest, stance, kOutFromUnder, 0);
  const bool stepsOut = under < kOutFromUnder && std::abs(stance - v.gap) / kRunSpeed + 0.05f < under &&
                        frontNow(v.gap) > kShieldRaise + 0.1f;

  Guard guard = guardByRhythm(v.gap, kShieldRaise, w.OnGround, canShield && !w.attack, true);
  if (stepsOut) guard.shield = false;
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
  if (under < kOutFromUnder) {
    // Out from under it: on until he is clear, not until he would coast there.
    away = v.gap < stance;
    toward = v.gap > stance;
  } else if (stopGap < stance - 0.3f) {
    away = true;
  } else if (stopGap > stance + 0.3f) {
    toward = true;
  }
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
    arrival = stoneSeen ? v.missileEta - reaction : nextShotIn(half);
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
  // The stun lands best as the boss sets off (a chase or a back-off ends in a swing or a throw) or winds
  // up a swing or a spell, which it breaks off: it buys seconds of casting with no shield to pay for. A
  // boss that never runs (the gnome, the dragon in its water) is stunned that way or not at all. The others spend what the fireballs run on, so they
  // are worth it only from mana that would otherwise fill up unused: the guard undone only from full
  // mana, so that the fireballs it helps can still be paid; the mana burn on a boss that has mana; the
  // pool, which lies in front of the wizard, for a boss close enough to step into it; the charge when its
  // missile outweighs the fireballs cast meanwhile.
  GameObject* pick = nullptr;
  const bool surplus = st->Mana >= st->MaxMana * 0.75f;
  if (!v.bossStunned && (v.bossChase || v.bossBackOff || v.bossStrike || v.bossCast) && affordable(w.Skill_4))
    pick = w.Skill_4.object();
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

}  // namespace tt
