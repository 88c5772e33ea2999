/*
 * Runs the warrior's fight: the attack and guard buttons only raise flags, and update() carries
 * them out frame by frame. Swing, guard and skills share one number, shieldFloat: above 0 it is a
 * swing or throw in progress, below 0 the guard is going up, and at -1 or less the guard is fully
 * up. The steps of update() are ordered so that later ones win: stagger, death and stun come after
 * the attacks and cancel them. fixedUpdate() then pushes the body with the velocity the frame
 * chose, and boss contact reads shieldFloat to decide whether body or shield is hit.
 */
#include "heroes/warrior_controller.hpp"

#include "heroes/hero_hit.hpp"
#include "heroes/sword_damage.hpp"
#include "heroes/warrior_skill_hook.hpp"
#include "heroes/warrior_stats.hpp"
#include "platform/anim/animator.hpp"
#include "platform/core/engine.hpp"
#include "platform/physics/collider_2d.hpp"
#include "platform/physics/rigid_body_2d.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/text.hpp"
#include "progress/fight_boss.hpp"
#include "progress/to_level_1.hpp"
#include "shell/sound_play.hpp"
#include "platform/physics/box_collider_2d.hpp"
#include "platform/physics/circle_collider_2d.hpp"
#include "progress/choesn_hero.hpp"

namespace tt {

void WarriorController::reflect(TypeBuilder<WarriorController>& b) {
  using W = WarriorController;
  reflectMotion(b);
  b.field("GroundCheck", &W::GroundCheck);
  reflectCombatPhase(b);
  reflectTarget(b);
  b.field("Shield", &W::Shield).field("Sword", &W::Sword);
  baseField(b, "DamageTaken", &W::DamageTaken);
  b.field("DamageTakenShield", &W::DamageTakenShield);
  reflectHitState(b);
  b.field("canv", &W::canv);
  reflectDamageLabels(b);
  b.field("swordSwipe", &W::swordSwipe).field("swordSlice", &W::swordSlice);
  baseField(b, "pain", &W::pain);
  reflectLandingClips(b);
  b.field("Skill_1", &W::Skill_1)
      .field<bool>("Skill_1_Use", &W::Skill_1_Use)
      .field("Skill_1_For", &W::Skill_1_For)
      .field("Skill_2", &W::Skill_2)
      .field("Skill_2_InHand", &W::Skill_2_InHand)
      .field<bool>("Skill_2_Use", &W::Skill_2_Use)
      .field("Skill_2_For", &W::Skill_2_For)
      .field("Skill_2_Dagger", &W::Skill_2_Dagger)
      .field("Skill_2_Spawn", &W::Skill_2_Spawn)
      .privateField("Skill_2_IsSpawn", &W::Skill_2_IsSpawn)
      .field("Skill_3", &W::Skill_3)
      .field("Skill_3_InHand", &W::Skill_3_InHand)
      .field<bool>("Skill_3_Use", &W::Skill_3_Use)
      .field("Skill_3_For", &W::Skill_3_For)
      .field("Skill_3_Flask", &W::Skill_3_Flask)
      .field("Skill_4", &W::Skill_4)
      .field<bool>("Skill_4_Use", &W::Skill_4_Use)
      .field("Skill_5", &W::Skill_5)
      .field<bool>("Skill_5_Use", &W::Skill_5_Use)
      .field("Skill_5_For", &W::Skill_5_For)
      .field("Skill_6", &W::Skill_6)
      .field<bool>("Skill_6_Use", &W::Skill_6_Use)
      .field("Skill_6_For", &W::Skill_6_For);
  reflectMoves(b);
  b.op("SwordSlice", &W::SwordSlice);
}
TT_REGISTER(WarriorController)

WarriorStats* WarriorController::stats() const { return gameObject().getComponent<WarriorStats>(); }

WarriorShieldStats* WarriorController::shieldStats() const {
  return Shield ? Shield->getComponent<WarriorShieldStats>() : nullptr;
}

// Finds the skill's hook by its base class, so an icon may carry any class derived from it. Null
// when the icon is unset or has no hook.
WarriorSkillHook* WarriorController::skillHook(const Ref<Image>& icon) {
  if (!icon) return nullptr;
  for (auto& c : icon.object()->components())
    if (auto* h = dynamic_cast<WarriorSkillHook*>(c.get())) return h;
  return nullptr;
}

// ---- buttons ----

void WarriorController::attacking() {
  if (DamageTaken || DamageTakenShield || Dead || Skill_1_Use || Skill_2_Use || Skill_3_Use || Skill_4_Use ||
      Disabled)
    return;
  attack = true;
}

// Needs a shield object that is switched on. The guard does not protect yet at this point:
// update() still has to bring shieldFloat down to -1.
void WarriorController::shield() {
  if (!Shield || !Shield->activeSelf() || Dead || Skill_1_Use || Skill_2_Use || Skill_3_Use || Skill_4_Use ||
      Disabled)
    return;
  shielding = true;
}

void WarriorController::SwordSwipe() { playSound(Cam, swordSwipe); }
void WarriorController::SwordSlice() { playSound(Cam, swordSlice); }

// ---- shared steps ----

void WarriorController::stopSwing() {
  attack = false;
  if (Sword)
    if (auto* s = Sword->getComponent<SwordDamage>()) s->dmg = false;
}

// Puts each skill back to rest, which means Use false and For true. For marks the rising half: if
// it stayed false with shieldFloat at 0, the next use would enter neither half and would never
// end.
void WarriorController::cancelSkills() {
  Skill_1_Use = Skill_2_Use = Skill_3_Use = Skill_4_Use = Skill_5_Use = Skill_6_Use = false;
  attackFor = Skill_1_For = Skill_2_For = Skill_3_For = Skill_5_For = Skill_6_For = true;
  Skill_2_IsSpawn = false;
  putSwordAway(false);
  if (Skill_3_InHand) Skill_3_InHand->setActive(false);
}

namespace {
// Switches only the hit component and the colliders, so the sword object itself stays active.
// Components already in the wanted state are skipped, which lets the throws call this every frame.
void enableBlade(GameObject* sword, bool on) {
  if (!sword) return;
  for (auto& c : sword->components())
    if (c->enabled() != on && (dynamic_cast<SwordDamage*>(c.get()) || dynamic_cast<Collider2D*>(c.get())))
      c->setEnabled(on);
}
}  // namespace

// The state is remembered as well as applied, so that a sword taken up in the middle of a throw
// starts with its blade off too.
void WarriorController::putSwordAway(bool away) {
  swordAway_ = away;
  enableBlade(Sword.get(), !away);
}

void WarriorController::wieldSword(GameObject* sword) {
  // The sword being let go gets its blade back, otherwise one swapped out during a throw would
  // stay disabled.
  if (Sword && Sword.get() != sword) enableBlade(Sword.get(), true);
  Sword = sword;
  enableBlade(sword, !swordAway_);
}

// Starts the cooldown and takes the skill's Will together. The stats named by the hook pay, or the
// warrior's own if it names none; without a hook nothing is started or charged.
void WarriorController::startCooldown(const Ref<Image>& icon) {
  WarriorSkillHook* hook = skillHook(icon);
  if (!hook) return;
  hook->startSkillCooldown();
  WarriorStats* payer = hook->payingStats();
  if (!payer) payer = stats();
  if (payer) payer->Will -= hook->needWill();
}

namespace {

// Thrown objects get the hub reference on whichever of their components has a "cam" field.
void giveCam(GameObject& copy, const ObjRef& cam) {
  ValueContext ctx;
  // Whatever name is looked up, the answer is the hub object, so the text passed to set() below
  // serves only as a token.
  ctx.findObject = [&cam](std::string_view) { return cam.get(); };
  for (auto& c : copy.components())
    if (const FieldInfo* f = c->type().field("cam"); f && f->kind == FieldKind::Object && f->set && cam)
      f->set(*c, "cam", ctx);
}

void setCopyVelocity(GameObject& copy, Vec2 v) {
  if (auto* rb = copy.getComponent<RigidBody2D>()) rb->setVelocity(v);
}

}  // namespace

// One swing for skills 1, 5 and 6, working on the flags passed in by reference. It rises to the
// peak, where the sound plays and the cooldown starts, then falls to 0 and resets its flags. The
// peak frame also takes the first step down: with dt * rate at 0.1 it adds 0.1 and takes 0.1 off
// again. A swing cut off before the peak has paid nothing.
void WarriorController::sideSkill(bool& use, bool& rising, const Ref<Image>& icon, float dt, float rate) {
  if (rising && shieldFloat <= kSwingPeak) {
    shieldFloat += dt * rate;
    animFloat("AttackType", -3);
    if (shieldFloat >= kSwingPeak) {
      rising = false;
      animFloat("AttackType", 3);
      SwordSwipe();
      startCooldown(icon);
    }
  }
  if (shieldFloat > 0 && !rising) {
    shieldFloat -= dt * rate;
    if (shieldFloat <= 0) {
      animFloat("AttackType", 0);
      attack = false;
      use = false;
      rising = true;
    }
  }
}

// Touching the boss hurts only while the flow's Will object is active and the boss has more than 1
// health. A guard still on its way up does not count: at -0.6 the body is hit, at -1 the shield. A
// stagger already running on the struck side blocks a second hit there.
void WarriorController::bossContact() {
  ToLevel_1* flow = hubGet<ToLevel_1>(Cam);
  if (!flow || !flow->Will || !flow->Will->activeSelf()) return;
  auto* boss = enemy ? enemy->getComponent<BossTarget>() : nullptr;
  if (!boss || boss->health() <= 1) return;
  const float D = boss->contactDamage();
  if (!DamageTaken && shieldFloat > -1) {
    if (WarriorStats* st = stats()) hitWarriorBody(Cam, *this, *st, D, DamageKind::Physical, false);
  }
  if (!DamageTakenShield && shieldFloat <= -1) {
    if (WarriorShieldStats* sh = shieldStats()) {
      DamageTakenShield = true;
      hitWarriorShield(Cam, *sh, this, stats(), D, DamageKind::Physical, false);
    }
  }
}

// ---- frame ----

void WarriorController::update() {
  const float dt = engine().time().deltaTime();
  const bool timeRuns = engine().time().timeScale() != 0;
  WarriorStats* st = stats();
  // Change of shieldFloat per second. At an AttackSpeed of 3 a plain swing reaches its peak of 1.5
  // in half a second; with no stats the rate is 0 and swings stand still.
  const float rate = st ? st->AttackSpeed : 0.0f;

  // Clears a stagger before the steps below can read it, since without a boss there is no side to
  // be knocked away from.
  if (!enemy) {
    DamageTaken = false;
    DamageTakenShield = false;
    animBool("DamageTaken", false);
    animBool("Disabled", false);
  }
  if (RightWall) runForward = false;
  if (LeftWall) runBack = false;
  // Shows the value the last frame ended with, because the steps that change shieldFloat come
  // later.
  animFloat("AttackShield", shieldFloat);
  faceEnemy();

  // Taken once, before the stagger clocks further down, so a stagger that ends in this frame frees
  // the run and guard only in the next.
  const bool staggered = DamageTaken || DamageTakenShield;
  runFrame(!sneak && !Disabled && !staggered && timeRuns);

  if (attack && timeRuns) attackPhase(dt, rate, false, [] {});

  if (shielding && !attack && timeRuns && !staggered && !Disabled) {
    if (sneak) {
      animBool("Jump", false);
      animBool("Sneak", true);
    }
    if (OnGround) animBool("Jump", false);
    if (!Shield || !Shield->activeSelf()) shielding = false;
    // The last step may pass -1: with steps of 0.1, -0.95 becomes -1.05 and stays there. Readers
    // therefore test for -1 or less, not for equality.
    if (shieldFloat >= -1) shieldFloat -= kShieldDown * dt;
  }
  // Uses the same limit as bossContact(), so the shield's collider is on only while the guard is
  // fully up.
  if (WarriorShieldStats* sh = shieldStats())
    if (sh->col) sh->col->setEnabled(shieldFloat <= -1);
  if (!shielding && !attack && timeRuns && shieldFloat < 0) {
    shieldFloat += kShieldBack * dt;
    // Stopping at exactly 0 matters: a positive remainder would look like a swing, and with no
    // attack or skill running nothing would bring it down.
    if (shieldFloat > 0) shieldFloat = 0;
  }

  if (Skill_1_Use && timeRuns) sideSkill(Skill_1_Use, Skill_1_For, Skill_1, dt, rate);
  if (Skill_5_Use && timeRuns) sideSkill(Skill_5_Use, Skill_5_For, Skill_5, dt, rate);
  if (Skill_6_Use && timeRuns) sideSkill(Skill_6_Use, Skill_6_For, Skill_6, dt, rate);

  // Dagger: thrown on the way up once the swing passes 1.
  if (Skill_2_Use && timeRuns) {
    // The throw drives shieldFloat above 1 just as a sword swing does, so the blade is off
    // throughout to keep the sword from hitting as well.
    putSwordAway(true);
    if (Skill_2_InHand) Skill_2_InHand->setActive(true);
    if (Skill_2_For && shieldFloat <= kSwingPeak) {
      shieldFloat += dt * rate;
      animFloat("AttackType", 0);
      // Skill_2_IsSpawn allows one dagger per throw, as shieldFloat can stay above 1 for several
      // frames. The cooldown starts here and not at the peak, so a throw interrupted earlier costs
      // no Will.
      if (shieldFloat >= 1 && !Skill_2_IsSpawn) {
        if (Skill_2_Dagger && Skill_2_Spawn) {
          GameObject& dagger =
              scene().instantiate(*Skill_2_Dagger, Skill_2_Spawn->position(), gameObject().eulerAngles());
          giveCam(dagger, Cam);
          dagger.setActive(true);
          // The longer distance points to the boss's side: with 6 from the left point and 4 from
          // the right one he stands nearer the right, and the dagger flies right. Equal distances
          // set no velocity.
          if (distanceToLeft > distanceToRight) setCopyVelocity(dagger, {50, 0});
          if (distanceToLeft < distanceToRight) setCopyVelocity(dagger, {-50, 0});
        }
        Skill_2_IsSpawn = true;
        startCooldown(Skill_2);
      }
      if (shieldFloat >= kSwingPeak) {
        Skill_2_For = false;
        animFloat("AttackType", 3);
        SwordSwipe();
      }
    }
    if (shieldFloat > 0 && !Skill_2_For) {
      shieldFloat -= dt * rate;
      if (shieldFloat <= 0) {
        animFloat("AttackType", 0);
        putSwordAway(false);
        attack = false;
        if (Skill_2_InHand) Skill_2_InHand->setActive(false);
        Skill_2_Use = false;
        Skill_2_For = true;
        Skill_2_IsSpawn = false;
      }
    }
  }

  // Flask: thrown at the peak; the hand stays empty on the way down.
  if (Skill_3_Use && timeRuns) {
    putSwordAway(true);
    if (Skill_3_InHand) Skill_3_InHand->setActive(Skill_3_For);
    if (Skill_3_For && shieldFloat <= kSwingPeak) {
      shieldFloat += dt * rate;
      animFloat("AttackType", 0);
      if (shieldFloat >= kSwingPeak) {
        // The flask leaves from the dagger's spawn point. If either object is unset nothing is
        // thrown, yet the skill still finishes and its cooldown starts.
        if (Skill_3_Flask && Skill_2_Spawn) {
          GameObject& flask = scene().instantiate(*Skill_3_Flask, Skill_2_Spawn->position(), Vec3{});
          giveCam(flask, Cam);
          flask.setActive(true);
          if (distanceToLeft > distanceToRight) setCopyVelocity(flask, {10, -20});
          if (distanceToLeft < distanceToRight) setCopyVelocity(flask, {-10, -20});
        }
        if (Skill_3_InHand) Skill_3_InHand->setActive(false);
        Skill_3_For = false;
        animFloat("AttackType", 3);
        SwordSwipe();
        startCooldown(Skill_3);
      }
    }
    if (shieldFloat > 0 && !Skill_3_For) {
      shieldFloat -= dt * rate;
      if (shieldFloat <= 0) {
        animFloat("AttackType", 0);
        putSwordAway(false);
        Skill_3_Use = false;
        Skill_3_For = true;
        attack = false;
      }
    }
  }

  // Skill 4 has no falling half, so shieldFloat is set straight to 0 at the peak. Left above 0, it
  // would have nothing to lower it.
  if (Skill_4_Use && timeRuns && shieldFloat <= kSwingPeak) {
    shieldFloat += dt * rate;
    animFloat("AttackType", 15);
    if (shieldFloat >= kSwingPeak) {
      Skill_4_Use = false;
      animFloat("AttackType", 0);
      shieldFloat = 0;
      SwordSwipe();
    }
  }

  if (sneak && !DamageTaken && !DamageTakenShield && !Disabled && OnGround) movePose("Sneak");

  // Repeats in every frame of the stagger, so an attack or skill begun meanwhile is cancelled
  // again. It also ends a stun, which makes the stagger win over it.
  if (DamageTaken && timeRuns) {
    shieldFloat = 0;
    stopSwing();
    cancelSkills();
    Disabled = false;
    DisabledDuration = 0;
    animFloat("AttackType", 0);
    staggerPose(true);
    setKnockBack(kKnockBack);
    staggerClock(dt);
  }
  if (DamageTakenShield && timeRuns) {
    // Holding -1 keeps the guard fully up through the stagger, so the shield's collider stays on.
    shieldFloat = -1;
    stopSwing();
    cancelSkills();
    Disabled = false;
    DisabledDuration = 0;
    animBool("Disabled", false);
    setKnockBack(kKnockBack);
    DamageTakenTime += dt;
    // Adds whole frames until the limit is reached: at 0.1 s a frame the stagger ends in the
    // fourth, at 0.4 s.
    if (DamageTakenTime >= kStaggerTime) {
      DamageTakenTime = 0;
      DamageTakenShield = false;
    }
  }

  cameraFollow();

  if (!OnGround && !sneak && !DamageTaken && !DamageTakenShield) movePose("Jump");

  // Tested in every frame and after the poses above, so a dead hero's swing and skills stay
  // cancelled and the death pose replaces theirs.
  if (st && st->Health <= 0) {
    stopSwing();
    cancelSkills();
    deathPose();
  }

  if (Disabled) {
    if (DisabledDuration > 0) {
      DisabledDuration -= dt;
      shieldFloat = 0;
      stopSwing();
      cancelSkills();
      animFloat("AttackType", 0);
      stunPose();
    }
    // Not an else: the frame that uses up the last of the duration also ends the stun, and a stun
    // set with no duration ends at once.
    if (DisabledDuration <= 0) {
      stunEndPose();
      Disabled = false;
    }
  }

  jumpHold(dt);
  // Read last, so a key pressed now acts on the attack and guard steps of the next frame.
  readKeyboard();
}

void WarriorController::fixedUpdate() {
  const float dt = engine().time().fixedDeltaTime();
  const bool staggered = DamageTaken || DamageTakenShield;
  runPush(dt, !sneak && !Disabled && !staggered);
  const bool timeRuns = engine().time().timeScale() != 0;
  // The knock-back uses the velocity that update() set. It is skipped when both distances are
  // equal, since the boss is then on neither side.
  if (DamageTaken || (DamageTakenShield && timeRuns && !Disabled)) {
    if (camFollow && distanceToLeft != distanceToRight) pushBody(dt);
  }
}

// ---- contacts ----

void WarriorController::onCollisionEnter(Collider2D& other) {
  // True means the collider was ground, water or a wall and is dealt with, so the boss and lava
  // tests are skipped.
  if (terrainEnter(other)) return;
  const std::string& tag = other.gameObject().tag;
  if (tag == "Enemy") bossContact();
  lavaEnter(other);
}

void WarriorController::onCollisionStay(Collider2D& other) { terrainStay(other); }

void WarriorController::onCollisionExit(Collider2D& other) { terrainExit(other); }

}  // namespace tt

namespace tt {

// Retry and menu reset the same things, so the argument is ignored. The blade is switched back on
// because a reset can fall in the middle of a throw.
void WarriorController::resetOwnParts(bool) {
  if (WarriorShieldStats* sh = shieldStats()) sh->repair();
  putSwordAway(false);
  // The skills' cooldown fills emptied, skill 4's axes put away.
  for (const Ref<Image>* icon : {&Skill_1, &Skill_2, &Skill_3, &Skill_4, &Skill_5, &Skill_6})
    if (WarriorSkillHook* hook = skillHook(*icon)) hook->resetForFlow();
}

}  // namespace tt
