#include "heroes/wizard_controller.hpp"

#include "heroes/hero_hit.hpp"
#include "heroes/rod_skills_position.hpp"
#include "heroes/wizard_fire_ball.hpp"
#include "heroes/wizard_stats.hpp"
#include "platform/anim/animator.hpp"
#include "platform/core/engine.hpp"
#include "platform/physics/collider_2d.hpp"
#include "platform/physics/rigid_body_2d.hpp"
#include "platform/ui/text.hpp"
#include "progress/choesn_hero.hpp"
#include "progress/fight_boss.hpp"
#include "progress/to_level_1.hpp"
#include "shell/sound_play.hpp"

namespace tt {

void WizardController::reflect(TypeBuilder<WizardController>& b) {
  using W = WizardController;
  reflectMotion(b);
  reflectCombatPhase(b);
  reflectTarget(b);
  b.field("Staff", &W::Staff)
      .field("Rod", &W::Rod)
      .field("ManaShield", &W::ManaShield)
      .privateField("ManaShieldDamageTaken", &W::ManaShieldDamageTaken)
      .privateField("ManaShieldDamageTakenTime", &W::ManaShieldDamageTakenTime)
      .field("FireBall", &W::FireBall);
  baseField(b, "DamageTaken", &W::DamageTaken);
  reflectHitState(b);
  b.field("canv", &W::canv);
  reflectDamageLabels(b);
  b.field("RodSwipe", &W::RodSwipe);
  baseField(b, "pain", &W::pain);
  b.field("FireBall_Cast", &W::FireBall_Cast).field("ManaShieldBlock", &W::ManaShieldBlock);
  reflectLandingClips(b);
  for (auto [name, use] : {std::pair{"Skill_1_Use", &W::Skill_1_Use}, {"Skill_2_Use", &W::Skill_2_Use},
                           {"Skill_3_Use", &W::Skill_3_Use}, {"Skill_4_Use", &W::Skill_4_Use},
                           {"Skill_5_Use", &W::Skill_5_Use}, {"Skill_6_Use", &W::Skill_6_Use}})
    baseField(b, name, use);
  reflectMoves(b);
}
TT_REGISTER(WizardController)

WizardStats* WizardController::stats() const { return gameObject().getComponent<WizardStats>(); }

// ---- buttons ----

void WizardController::attacking() {
  if (DamageTaken || Dead) return;
  const WizardStats* st = stats();
  const bool skillRunning = Skill_2_Use || Skill_3_Use || Skill_4_Use || Skill_5_Use || Skill_6_Use;
  if (st && st->Mana >= st->NeedManaForAttack && Rod && !skillRunning && !Disabled) attack = true;
}

void WizardController::shield() {
  if (!Staff || !Staff->activeSelf() || DamageTaken || Dead || Skill_1_Use || Skill_2_Use || Skill_3_Use ||
      Skill_4_Use)
    return;
  if (!Skill_5_Use && !Skill_6_Use && !Disabled) shielding = true;
}

void WizardController::SwordSwipe() { playSound(Cam, RodSwipe); }

// ---- shared steps ----

void WizardController::cancel() {
  shieldFloat = 0;
  attack = false;
  attackFor = true;
  // Skill 1 ends through its own button (its cooldown starts there); the charged missile's own state comes
  // with the skills.
  Skill_2_Use = Skill_3_Use = Skill_4_Use = Skill_5_Use = Skill_6_Use = false;
  animFloat("AttackType", 0);
}

bool WizardController::castFireBall() {
  auto* spot = Rod ? Rod->getComponent<RodSkillsPosition>() : nullptr;
  WizardStats* st = stats();
  if (!spot || !spot->SkillsPosition || !FireBall || !st) return false;
  st->Mana -= st->NeedManaForAttack;
  GameObject& ball =
      scene().instantiate(*FireBall, spot->SkillsPosition->position(), gameObject().eulerAngles());
  if (auto* f = ball.getComponent<WizardFireBall>()) f->cam = Cam;
  // Templates are kept switched off so that they never run; the cast copy must.
  ball.setActive(true);
  return true;
}

void WizardController::bodyContact() {
  ToLevel_1* flow = hubGet<ToLevel_1>(Cam);
  if (!flow || !flow->Mana || !flow->Mana->activeSelf()) return;
  auto* boss = enemy ? enemy->getComponent<BossTarget>() : nullptr;
  if (!boss || boss->health() <= 1 || DamageTaken || manaShieldActive()) return;
  if (WizardStats* st = stats()) hitWizardBody(Cam, *this, *st, boss->contactDamage(), DamageKind::Physical);
}

void WizardController::manaShieldContact() {
  auto* boss = enemy ? enemy->getComponent<BossTarget>() : nullptr;
  WizardStats* st = stats();
  if (!boss || !st || !manaShieldActive() || ManaShieldDamageTaken) return;
  // Only a hit mana pays in full is heard on the shield and starts its guard.
  if (manaShieldHit(Cam, *this, *st, boss->contactDamage()).paidInFull) {
    playSound(Cam, ManaShieldBlock);
    ManaShieldDamageTaken = true;
  }
}

// ---- frame ----

void WizardController::update() {
  const float dt = engine().time().deltaTime();
  const bool timeRuns = engine().time().timeScale() != 0;
  WizardStats* st = stats();
  const bool skillCasting = Skill_2_Use || Skill_3_Use || Skill_4_Use || Skill_5_Use || Skill_6_Use;

  if (!enemy) {
    DamageTaken = false;
    animBool("DamageTaken", false);
  }
  if (RightWall) runForward = false;
  if (LeftWall) runBack = false;
  animFloat("AttackShield", shieldFloat);
  if (camFollow) faceEnemy();

  runFrame(!sneak && !Disabled && !DamageTaken && !shielding && !Skill_1_Use && timeRuns);

  // The cast, at its fixed rate: the fireball leaves at the peak and its mana is paid there.
  if (attack && timeRuns) attackPhase(dt, kCastRate, true, [this] {
    castFireBall();
    playSound(Cam, FireBall_Cast);
  });

  // Back to rest after a cast that ended some other way (the held snowstorm let go).
  if (!Skill_1_Use && !attack && timeRuns && shieldFloat > 0 && !skillCasting) {
    shieldFloat -= kCastRate * dt;
    if (shieldFloat <= 0) animFloat("AttackType", 0);
  }

  // The skills' phases (the snowstorm, the charged missile and its recovery, the lava missile and the rod
  // casts) run here, between the rest after casting and the shield, once the skills exist.

  if (shielding && !attack && timeRuns && !DamageTaken && !Disabled) {
    runForward = runBack = false;
    if (sneak) {
      animBool("Jump", false);
      animBool("Sneak", true);
    }
    if (OnGround) animBool("Jump", false);
    if (!Staff || !Staff->activeSelf()) shielding = false;
    if (shieldFloat >= -1) shieldFloat -= kShieldDown * dt;
  }
  if (Staff && ManaShield) ManaShield->setActive(shieldFloat <= -1);
  if (!shielding && !attack && timeRuns && !Skill_2_Use && shieldFloat < 0) {
    shieldFloat += kShieldBack * dt;
    if (shieldFloat > 0) shieldFloat = 0;
  }

  if (sneak && !DamageTaken && !Disabled) {
    if (OnGround) movePose("Sneak");
    if (Skill_2_Use) {
      movePose("Idle");
      sneak = false;
    }
  }

  // A stagger breaks off the cast but, unlike the warrior's, leaves a stun running.
  if (DamageTaken && timeRuns) {
    cancel();
    staggerPose(false);
    setKnockBack(Speed * kKnockBackShare);
    staggerClock(dt);
  }

  if (ManaShieldDamageTaken && timeRuns) {
    ManaShieldDamageTakenTime += dt;
    if (ManaShieldDamageTakenTime >= kManaShieldGuard) {
      ManaShieldDamageTakenTime = 0;
      ManaShieldDamageTaken = false;
    }
  }

  if (Disabled && DisabledDuration > 0) {
    cancel();
    stunPose();
    DisabledDuration -= dt;
    if (DisabledDuration <= 0) {
      stunEndPose();
      DisabledDuration = 0;
      Disabled = false;
    }
  }

  jumpHold(dt);
  cameraFollow();

  if (!OnGround && !sneak && !DamageTaken) movePose("Jump");

  // Death breaks off the cast but no skill. The cast's rise flag goes back too: left lowered after a
  // death mid-fall, the next fight's first cast would never start.
  if (st && st->Health <= 0) {
    deathPose();
    attackFor = true;
  }

  readKeyboard();
}

void WizardController::fixedUpdate() {
  const float dt = engine().time().fixedDeltaTime();
  // A stagger does not stop the run's push.
  runPush(dt, !sneak && !Skill_1_Use && !Skill_2_Use && !Disabled);
  const bool timeRuns = engine().time().timeScale() != 0;
  if (DamageTaken && timeRuns && !Disabled && camFollow && distanceToLeft != distanceToRight) pushBody(dt);
}

// ---- contacts ----

void WizardController::onCollisionEnter(Collider2D& other) {
  if (terrainEnter(other)) return;
  if (other.gameObject().tag == "Enemy") {
    bodyContact();
    return;
  }
  lavaEnter(other);
}

void WizardController::onCollisionStay(Collider2D& other) { terrainStay(other); }

void WizardController::onCollisionExit(Collider2D& other) { terrainExit(other); }

// ---------------------------------------------------------------------------------------------------------

void ManaShieldContact::reflect(TypeBuilder<ManaShieldContact>& b) { b.field("wizard", &ManaShieldContact::wizard); }
TT_REGISTER(ManaShieldContact)

void ManaShieldContact::onTriggerEnter(Collider2D& other) {
  if (other.gameObject().tag != "Enemy") return;
  if (auto* w = wizard ? wizard->getComponent<WizardController>() : nullptr) w->manaShieldContact();
}

}  // namespace tt
