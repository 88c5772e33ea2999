/*
 * Turns input flags into the wizard's poses, casts and mana shield by moving one shared number,
 * shieldFloat: up to kAttackPeak for a cast, below zero for the shield. The button handlers only
 * raise flags; update() then runs the fireball, the skill steps, the shield, the stagger and the
 * stun in a fixed order, and reads the keyboard last. Since the actions share that number, the
 * handlers refuse to start over certain running ones, and cancel() returns everything to rest when
 * a hit or stun breaks in. Mana for a spell is taken when its projectile is created, not at the
 * press.
 */
#include "heroes/wizard_controller.hpp"

#include "heroes/hero_hit.hpp"
#include "heroes/rod_skills_position.hpp"
#include "heroes/wizard_fire_ball.hpp"
#include "heroes/wizard_skill_hook.hpp"
#include "heroes/wizard_stats.hpp"
#include "platform/anim/animator.hpp"
#include "platform/core/engine.hpp"
#include "platform/physics/collider_2d.hpp"
#include "platform/physics/rigid_body_2d.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/text.hpp"
#include "progress/choesn_hero.hpp"
#include "progress/fight_boss.hpp"
#include "progress/to_level_1.hpp"
#include "shell/sound_play.hpp"
#include "world/snowstorm_enter.hpp"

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
  baseField(b, "Skill_1_Use", &W::Skill_1_Use);
  b.field("Skill_1", &W::Skill_1).field("Snowstorm", &W::Snowstorm);
  baseField(b, "Skill_2_Use", &W::Skill_2_Use);
  b.field("Skill_2", &W::Skill_2)
      .field("Skill_2_Missle", &W::Skill_2_Missle)
      .field("Skill_2_Cast", &W::Skill_2_Cast)
      .field("Skill_2_Casting", &W::Skill_2_Casting)
      .field("AccumulationPureEnergy", &W::AccumulationPureEnergy)
      .privateField("Accumulation", &W::Accumulation)
      .field("Skill_2_Forward", &W::Skill_2_Forward)
      .privateField("Skill_2_Inst", &W::Skill_2_Inst)
      .privateField("Skiil_2_Sound_Timer", &W::Skiil_2_Sound_Timer)
      .privateField("Skill_2_Sound_Timer_Pereodic", &W::Skill_2_Sound_Timer_Pereodic);
  baseField(b, "Skill_3_Use", &W::Skill_3_Use);
  b.field("Skill_3", &W::Skill_3)
      .privateField("Skill_3_For", &W::Skill_3_For)
      .field("Lava_Missle", &W::Lava_Missle)
      .field("Lava", &W::Lava);
  baseField(b, "Skill_4_Use", &W::Skill_4_Use);
  b.field("Skill_4_For", &W::Skill_4_For)
      .field("Skill_4_Cast", &W::Skill_4_Cast)
      .field("StunningBlast", &W::StunningBlast)
      .field("Skill_4", &W::Skill_4);
  baseField(b, "Skill_5_Use", &W::Skill_5_Use);
  b.field("Skill_5_For", &W::Skill_5_For).field("ManaBurnMissle", &W::ManaBurnMissle).field("Skill_5", &W::Skill_5);
  baseField(b, "Skill_6_Use", &W::Skill_6_Use);
  b.field("Skill_6_For", &W::Skill_6_For)
      .field("MagicResistMissle", &W::MagicResistMissle)
      .field("Skill_6", &W::Skill_6);
  reflectMoves(b);
}
TT_REGISTER(WizardController)

WizardStats* WizardController::stats() const { return gameObject().getComponent<WizardStats>(); }

// ---- buttons ----

void WizardController::attacking() {
  // Mana is only tested here and is taken by castFireBall() at the peak, so a cast broken off on
  // the way up costs nothing.
  if (DamageTaken || Dead) return;
  const WizardStats* st = stats();
  const bool skillRunning = Skill_2_Use || Skill_3_Use || Skill_4_Use || Skill_5_Use || Skill_6_Use;
  if (st && st->Mana >= st->NeedManaForAttack && Rod && !skillRunning && !Disabled) attack = true;
}

void WizardController::shield() {
  if (!Staff || !Staff->activeSelf() || DamageTaken || Dead || Skill_1_Use || Skill_2_Use || Skill_3_Use ||
      Skill_4_Use)
    return;
  // This is only a request: update() lowers shieldFloat over the next frames and shows ManaShield
  // once it is at -1 or below.
  if (!Skill_5_Use && !Skill_6_Use && !Disabled) shielding = true;
}

void WizardController::SwordSwipe() { playSound(Cam, RodSwipe); }

// ---- shared steps ----

WizardSkillHook* WizardController::skillHook(const Ref<Button>& button) {
  if (!button) return nullptr;
  // The hook is an interface that some component of the button's object also implements, so each
  // one is tried with dynamic_cast and the first match answers.
  for (auto& c : button.object()->components())
    if (auto* h = dynamic_cast<WizardSkillHook*>(c.get())) return h;
  return nullptr;
}

void WizardController::startCooldown(const Ref<Button>& button) {
  WizardSkillHook* hook = skillHook(button);
  // Without a hook there is neither a cooldown nor a price, and the cast that called this still
  // stands.
  if (!hook) return;
  hook->startSkillCooldown();
  if (WizardStats* st = stats()) st->Mana -= hook->needMana();
}

// Runs on every frame of a stagger or a stun, not just the first, so whatever is added here must
// bear repeating. Zeroing shieldFloat also takes down a raised mana shield, because update() shows
// it by that number alone.
void WizardController::cancel() {
  shieldFloat = 0;
  attack = false;
  attackFor = true;
  // The held snowstorm ends through its button, which starts its countdown.
  if (WizardSkillHook* storm = skillHook(Skill_1)) storm->endHold();
  Skill_1_Use = false;
  Skill_2_Use = Skill_2_Forward = false;
  // A missile released before the hit must not keep the next charge from releasing its own.
  Skill_2_Inst = false;
  Accumulation = 0;
  if (AccumulationPureEnergy) AccumulationPureEnergy->setActive(false);
  Skill_3_Use = Skill_4_Use = Skill_5_Use = Skill_6_Use = false;
  Skiil_2_Sound_Timer = Skill_2_Sound_Timer_Pereodic = kChargeSoundStart;
  // The rise flags must go back together with shieldFloat. With a flag left false and shieldFloat
  // at 0, neither half of the cast would run, since the rise needs the flag and the fall needs a
  // value above 0, and the skill would stay in use.
  Skill_3_For = Skill_4_For = Skill_5_For = Skill_6_For = true;
  animFloat("AttackType", 0);
}

GameObject* WizardController::spellPoint() const {
  auto* spot = Rod ? Rod->getComponent<RodSkillsPosition>() : nullptr;
  return spot ? spot->SkillsPosition.get() : nullptr;
}

namespace {
// Copies get the hub reference on whichever of their components has a "cam" field.
void giveCam(GameObject& copy, const ObjRef& cam) {
  if (!cam) return;
  // The field is found by its reflected name and kind, so a missile's component receives the hub
  // just by reflecting an object field called "cam". Renaming that field cuts the link without a
  // compile error.
  for (auto& c : copy.components())
    if (const FieldInfo* f = c->type().field("cam"); f && f->kind == FieldKind::Object && f->setObject)
      f->setObject(*c, cam.get());
}
}  // namespace

GameObject* WizardController::castCopy(const ObjRef& tmpl, GameObject* at, Vec3 euler) {
  if (!tmpl || !at) return nullptr;
  GameObject& copy = scene().instantiate(*tmpl, at->position(), euler);
  // The hub goes in before the copy is switched on, so it is already there when the copy starts to
  // run.
  giveCam(copy, Cam);
  // Templates are kept switched off so that they never run; the cast copy must.
  copy.setActive(true);
  return &copy;
}

bool WizardController::castFireBall() {
  auto* spot = Rod ? Rod->getComponent<RodSkillsPosition>() : nullptr;
  WizardStats* st = stats();
  // Everything the shot needs is checked before the mana is touched.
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
  // Contact hurts only while the flow's Mana object is switched on.
  if (!flow || !flow->Mana || !flow->Mana->activeSelf()) return;
  auto* boss = enemy ? enemy->getComponent<BossTarget>() : nullptr;
  // A boss at 1 health or less does no contact damage. With the mana shield up, the touch is left
  // to manaShieldContact(), so one contact is not charged to both health and mana.
  if (!boss || boss->health() <= 1 || DamageTaken || manaShieldActive()) return;
  if (WizardStats* st = stats()) hitWizardBody(Cam, *this, *st, boss->contactDamage(), DamageKind::Physical);
}

void WizardController::manaShieldContact() {
  auto* boss = enemy ? enemy->getComponent<BossTarget>() : nullptr;
  WizardStats* st = stats();
  // ManaShieldDamageTaken is the guard: after a fully paid hit, further contacts are ignored until
  // update() has counted kManaShieldGuard, 0.35 s. A hit that mana could not cover sets no guard,
  // so the next contact counts at once.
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

  // With no enemy set, a stagger ends at once instead of running out its clock.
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

  snowstormStep(dt);

  // Back to rest after a cast that ended some other way (the held snowstorm let go).
  if (!Skill_1_Use && !attack && timeRuns) {
    if (Snowstorm) Snowstorm->setActive(false);
    // Running skills are left out because their own steps move shieldFloat. A charged missile has
    // already dropped Skill_2_Use on its way down, so there this and chargedMissileRecovery() both
    // subtract, 10 per second together.
    if (shieldFloat > 0 && !skillCasting) {
      shieldFloat -= kCastRate * dt;
      if (shieldFloat <= 0) animFloat("AttackType", 0);
    }
  }

  chargedMissileStep(dt);
  chargedMissileRecovery(dt);
  lavaFlaskStep(dt);
  // The three rod casts share one step and differ in missile, clip and button. Each passes its own
  // pair of flags by reference, and the step writes them back.
  rodCastStep(Skill_4_Use, Skill_4_For, StunningBlast, Skill_4_Cast, Skill_4, dt);
  rodCastStep(Skill_5_Use, Skill_5_For, ManaBurnMissle, AudioClip{}, Skill_5, dt);
  rodCastStep(Skill_6_Use, Skill_6_For, MagicResistMissle, Skill_2_Cast, Skill_6, dt);

  if (shielding && !attack && timeRuns && !DamageTaken && !Disabled) {
    runForward = runBack = false;
    if (sneak) {
      animBool("Jump", false);
      animBool("Sneak", true);
    }
    if (OnGround) animBool("Jump", false);
    if (!Staff || !Staff->activeSelf()) shielding = false;
    // Lowering stops with the first value below -1. With 0.03 s frames it goes -0.3, -0.6, -0.9,
    // -1.2, and the fourth frame is the one that shows the shield.
    if (shieldFloat >= -1) shieldFloat -= kShieldDown * dt;
  }
  // Follows shieldFloat and not the shielding flag, so the shield appears only when fully raised
  // and goes as soon as the number climbs back above -1.
  if (Staff && ManaShield) ManaShield->setActive(shieldFloat <= -1);
  // Also tidies up after casts, whose falling halves stop at or just below 0 without clamping:
  // -0.03 plus 7 * 0.02 s would be 0.11 and is cut to 0. A charging missile is excluded because it
  // brings shieldFloat up itself.
  if (!shielding && !attack && timeRuns && !Skill_2_Use && shieldFloat < 0) {
    shieldFloat += kShieldBack * dt;
    if (shieldFloat > 0) shieldFloat = 0;
  }

  if (sneak && !DamageTaken && !Disabled) {
    if (OnGround) movePose("Sneak");
    // Charging is done standing, so it ends the sneak.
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
    // On the last frame stunEndPose() follows this call, so the end pose has the final word.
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

  // Comes last, so an attack or shield started by a key is first acted on in the next frame.
  readKeyboard();
}

void WizardController::fixedUpdate() {
  const float dt = engine().time().fixedDeltaTime();
  // A stagger does not stop the run's push.
  runPush(dt, !sneak && !Skill_1_Use && !Skill_2_Use && !Disabled);
  const bool timeRuns = engine().time().timeScale() != 0;
  // Uses the knock-back that update() set for this stagger. A stunned wizard is not pushed, nor
  // one with equal distances to both sides, which give no direction.
  if (DamageTaken && timeRuns && !Disabled && camFollow && distanceToLeft != distanceToRight) pushBody(dt);
}

// ---- skills ----

void WizardController::snowstormStep(float dt) {
  // Has only a rising half. At the peak the storm is switched on and shieldFloat stays there while
  // the skill is held; once Skill_1_Use goes false, the rest branch in update() switches the storm
  // off and lowers the number.
  if (!Skill_1_Use || engine().time().timeScale() == 0) return;
  animFloat("AttackType", -3);
  runForward = runBack = false;
  if (sneak) {
    animBool("Jump", false);
    animBool("Sneak", true);
  }
  if (OnGround) animBool("Jump", false);
  if (shieldFloat <= kAttackPeak) {
    shieldFloat += kCastRate * dt;
    if (shieldFloat >= kAttackPeak && Snowstorm) {
      Snowstorm->setActive(true);
      if (auto* storm = Snowstorm->getComponent<SnowstormEnter>()) storm->castSoundTimer = SnowstormEnter::kSoundEvery;
    }
  }
}

void WizardController::chargedMissileStep(float dt) {
  if (!Skill_2_Use || engine().time().timeScale() == 0) return;
  animFloat("AttackType", -6);
  runForward = runBack = false;
  Accumulation += dt;
  movePose("Idle");
  // The charging sound speeds up from every 0.5 s to every 0.1 s.
  if (Accumulation < kChargeTime) {
    // The timer starts equal to the period, so the first sound plays on the first frame. The
    // period shrinks before each wait, giving gaps of 0.425, 0.35, 0.275, 0.2 and 0.125 s; the
    // next step would give 0.05 and is held at 0.1.
    Skiil_2_Sound_Timer += dt;
    if (Skiil_2_Sound_Timer >= Skill_2_Sound_Timer_Pereodic) {
      if (Skill_2_Sound_Timer_Pereodic >= kChargeSoundFloor) Skill_2_Sound_Timer_Pereodic -= kChargeSoundShrink;
      if (Skill_2_Sound_Timer_Pereodic < kChargeSoundFloor) Skill_2_Sound_Timer_Pereodic = kChargeSoundFloor;
      Skiil_2_Sound_Timer = 0;
      playSound(Cam, Skill_2_Casting);
    }
  }
  // After 3 s of charge, Skill_2_Forward opens the release. It outlives Skill_2_Use, and that
  // difference is how the recovery knows there is a swing to bring down.
  if (Accumulation >= kChargeTime && !Skill_2_Forward) {
    Skill_2_Forward = true;
    if (AccumulationPureEnergy) AccumulationPureEnergy->setActive(false);
  }
  // A charge begun with the shield still partly raised first brings shieldFloat to 0, so the
  // release starts from rest.
  if (!Skill_2_Forward && shieldFloat < 0) {
    shieldFloat += kCastRate * dt;
    if (shieldFloat > 0) shieldFloat = 0;
  }
  if (Skill_2_Forward && shieldFloat <= kAttackPeak) {
    shieldFloat += kReleaseRate * dt;
    // The missile leaves at 1, about 0.125 s into a release from 0 at 8 per second, while the
    // swing carries on to kAttackPeak.
    if (shieldFloat >= 1 && !Skill_2_Inst) {
      SwordSwipe();
      // Without a rod there is no missile, and nothing is paid.
      if (castCopy(Skill_2_Missle, spellPoint(), gameObject().eulerAngles())) {
        playSound(Cam, Skill_2_Cast);
        startCooldown(Skill_2);
      }
      // Set even when no missile could be made; otherwise the remaining frames up to the peak
      // would each try again.
      Skill_2_Inst = true;
    }
    if (shieldFloat >= kAttackPeak) {
      Skill_2_Use = false;
      Accumulation = 0;
    }
  }
}

void WizardController::chargedMissileRecovery(float dt) {
  // The falling half of the charged missile: the charge is over but Skill_2_Forward is still set.
  // A fireball cast started meanwhile has shieldFloat to itself, and the recovery waits for it to
  // finish.
  if (Skill_2_Use || !Skill_2_Forward || attack || engine().time().timeScale() == 0) return;
  animFloat("AttackType", 3);
  shieldFloat -= kCastRate * dt;
  if (shieldFloat <= 0) {
    // The sound timings go back as well, so the next charge begins slowly again.
    Skiil_2_Sound_Timer = Skill_2_Sound_Timer_Pereodic = kChargeSoundStart;
    Skill_2_Forward = false;
    animFloat("AttackType", 0);
    Skill_2_Inst = false;
  }
}

void WizardController::lavaFlaskStep(float dt) {
  if (!Skill_3_Use || engine().time().timeScale() == 0) return;
  // Skill_3_For true means rising, false means falling. Both halves sit in one call, so the fall
  // begins in the same frame that reaches the peak.
  if (Skill_3_For && shieldFloat <= kAttackPeak) {
    animFloat("AttackType", 0);
    shieldFloat += kCastRate * dt;
    if (shieldFloat >= kAttackPeak) {
      SwordSwipe();
      // Thrown down and towards the boss.
      const bool right = distanceToLeft > distanceToRight, left = distanceToLeft < distanceToRight;
      Vec3 euler{0, 0, right ? -45.0f : left ? -135.0f : 0.0f};
      if (GameObject* flask = castCopy(Lava_Missle, spellPoint(), Vec3{})) {
        // With equal distances there is no side to throw to: the flask keeps its zero rotation and
        // gets no velocity here, but the skill is still paid for.
        if (right || left) {
          flask->setEulerAngles(euler);
          if (auto* rb = flask->getComponent<RigidBody2D>()) rb->setVelocity({right ? 10.0f : -10.0f, -20});
        }
        startCooldown(Skill_3);
      }
      // Turned even when no flask was made, so the arm still comes down and the skill ends.
      Skill_3_For = false;
    }
  }
  if (shieldFloat > 0 && !Skill_3_For) {
    animFloat("AttackType", 3);
    shieldFloat -= kCastRate * dt;
    if (shieldFloat <= 0) {
      animFloat("AttackType", 0);
      Skill_3_Use = false;
      Skill_3_For = true;
    }
  }
}

// Plays one rod skill through the caller's two flags: use keeps it running, rising tells the way
// up from the way down. It expects rising to be true at the start and restores it at the end for
// the next cast.
void WizardController::rodCastStep(bool& use, bool& rising, const ObjRef& missile, const AudioClip& castClip,
                                   const Ref<Button>& button, float dt) {
  if (!use || engine().time().timeScale() == 0) return;
  if (rising && shieldFloat <= kAttackPeak) {
    animFloat("AttackType", 0);
    shieldFloat += kCastRate * dt;
    if (shieldFloat >= kAttackPeak) {
      rising = false;
      // These leave from the rod itself.
      const bool cast = castCopy(missile, Rod.get(), gameObject().eulerAngles()) != nullptr;
      animFloat("AttackType", 3);
      SwordSwipe();
      // A missing template or rod still plays the swing, but starts no cooldown and takes no mana.
      if (cast) {
        playSound(Cam, castClip);
        startCooldown(button);
      }
    }
  }
  if (shieldFloat > 0 && !rising) {
    shieldFloat -= kCastRate * dt;
    if (shieldFloat <= 0) {
      animFloat("AttackType", 0);
      use = false;
      rising = true;
    }
  }
}

void WizardController::resetOwnParts(bool toMenu) {
  // Buttons without a hook are skipped. The held snowstorm is dropped here only on the way to the
  // menu, whereas Lava is destroyed in either case.
  for (const Ref<Button>* b : {&Skill_1, &Skill_2, &Skill_3, &Skill_4, &Skill_5, &Skill_6})
    if (WizardSkillHook* hook = skillHook(*b)) hook->resetForFlow();
  if (Lava) scene().destroy(Lava.get());
  if (toMenu) {
    Skill_1_Use = false;
    if (Snowstorm) Snowstorm->setActive(false);
  }
}

// ---- contacts ----

void WizardController::onCollisionEnter(Collider2D& other) {
  // Terrain is asked first and ends the matter if it claims the contact. What is neither terrain
  // nor an enemy is offered to lavaEnter().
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
  // The collider only has to carry the Enemy tag; the damage is read from the controller's own
  // enemy, not from the object that entered.
  if (other.gameObject().tag != "Enemy") return;
  if (auto* w = wizard ? wizard->getComponent<WizardController>() : nullptr) w->manaShieldContact();
}

}  // namespace tt
