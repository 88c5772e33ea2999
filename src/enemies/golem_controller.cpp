#include "enemies/golem_controller.hpp"

#include "enemies/enemy_stats.hpp"
#include "heroes/hero_controller_base.hpp"
#include "heroes/hero_hit.hpp"
#include "platform/anim/animator.hpp"
#include "platform/core/engine.hpp"
#include "platform/physics/collider_2d.hpp"
#include "platform/physics/rigid_body_2d.hpp"
#include "platform/ui/text.hpp"
#include "platform/ui/ui_fields.hpp"
#include "progress/choesn_hero.hpp"
#include "shell/sound_play.hpp"
#include "world/stone_destroyed.hpp"

namespace tt {

using G = GolemController;

void GolemController::reflect(TypeBuilder<GolemController>& b) {
  b.field("Golem_Anim", &G::Golem_Anim).field("GolemPlace", &G::GolemPlace);
  reflectResultFields(b, true);
  b.field("level_1", &G::level_1);
  frameField(b, "leftPoint", &BossFight::leftPoint);
  frameField(b, "distanceToLeft", &BossFight::distanceToLeft);
  frameField(b, "RightPoint", &BossFight::RightPoint);
  frameField(b, "distanceToRight", &BossFight::distanceToRight);
  b.field("distanceWithHeroAndEnemy", &G::distanceWithHeroAndEnemy)
      .field("golemRigidBody", &G::golemRigidBody)
      .field("velocity", &G::velocity);
  frameField(b, "speed", &BossFight::speed);
  b.field("StartGolem", &G::StartGolem)
      .field("startTimer", &G::startTimer)
      .field("attackingGolem", &G::attackingGolem)
      .field("attackGolem", &G::attackGolem)
      .field("hitPlay", &G::hitPlay)
      .field("Xmetr", &G::Xmetr)
      .field("idleGolem", &G::idleGolem)
      .field("DamageArea", &G::DamageArea)
      .field("DamageAreaTimer", &G::DamageAreaTimer)
      .field("contrAttack", &G::contrAttack)
      .field("contrAttackTime", &G::contrAttackTime)
      .field("contrAttackTimeRandom", &G::contrAttackTimeRandom)
      .field("ContrSpell", &G::ContrSpell)
      .field("ContrSpellTime", &G::ContrSpellTime)
      .field("UseSpell", &G::UseSpell)
      .field("UseSpellTimer", &G::UseSpellTimer)
      .field("SpellStone", &G::SpellStone)
      .field("spellInst", &G::spellInst)
      .field("spellCooldown", &G::spellCooldown)
      .field("cooldown", &G::cooldown)
      .field("StoneSpawn", &G::StoneSpawn)
      .field("Hit", &G::Hit)
      .field("Punch", &G::Punch);
  frameField(b, "Dead", &BossFight::Dead);
  frameField(b, "deadPlay", &BossFight::deadPlay);
  b.field("isshow", &G::isshow);
  b.op("startGolemFight", &G::startGolemFight).op("ChoseMode", &G::ChoseMode).op("Golem_Dead", &G::Golem_Dead);
}
TT_REGISTER(GolemController)

void GolemController::pose(const char* on, bool touchDead) {
  for (const char* n : {"Idle", "Run", "Attack", "Spell", "Disabled"})
    animBool(Golem_Anim, n, std::string_view(n) == on);
  if (touchDead) animBool(Golem_Anim, "Dead", std::string_view(on) == "Dead");
}

void GolemController::runPose(float runType) {
  pose("Run");
  animFloat(Golem_Anim, "RunType", runType);
}

void GolemController::clearFightStates() {
  StartGolem = false;
  attackingGolem = false;
  attackGolem = false;
  contrAttack = false;
  ContrSpell = false;
  UseSpell = false;
  startTimer = 0;
  DamageAreaTimer = 0;
  contrAttackTime = 0;
  ContrSpellTime = 0;
  UseSpellTimer = 0;
  spellCooldown = 0;
}

void GolemController::chooseNextAction() {
  if (engine().random().range(1, 3) == 2) {
    ContrSpell = true;
    spellInst = true;
  } else {
    contrAttack = true;
    contrAttackTimeRandom = engine().random().range(kBackOffMin, kBackOffMax);
  }
}

void GolemController::startGolemFight() {
  frameStart(true, false);
  idleGolem = false;
  attackingGolem = false;
  attackGolem = false;
  contrAttack = false;
  ContrSpell = false;
  UseSpell = false;
  StartGolem = true;
  isshow = false;
  if (GolemPlace) gameObject().setPosition(GolemPlace->position());
}

void GolemController::Golem_Dead() {
  frameDeath();
  pose("Dead", true);
  clearFightStates();
  cooldown = false;
  idleGolem = false;
  hitPlay = false;
  spellInst = false;
}

void GolemController::onHeroDeathFrame() {
  attackingGolem = false;
  attackGolem = false;
  contrAttack = false;
  ContrSpell = false;
  UseSpell = false;
  cooldown = true;
  spellCooldown = 0;
}

void GolemController::onDefeatShown() {
  if (EnemyStats* s = stats()) s->Health = s->MaxHealth;
}

void GolemController::backOffVelocity() {
  if (engine().time().timeScale() == 0) return;
  if (distanceToLeft > distanceToRight) velocity.x = speed;
  else if (distanceToLeft < distanceToRight) velocity.x = -speed;
}

void GolemController::throwStone() {
  float vx = 0;
  if (distanceToLeft > distanceToRight) vx = -kStoneSpeed;
  else if (distanceToLeft < distanceToRight) vx = kStoneSpeed;
  if (vx == 0 || !SpellStone) return;
  Vec3 at = StoneSpawn ? StoneSpawn->position() : gameObject().position();
  GameObject& stone = scene().instantiate(*SpellStone, at, gameObject().eulerAngles());
  if (auto* missile = stone.getComponent<StoneDestroyed>()) missile->cam = cam;
  if (auto* rb = stone.getComponent<RigidBody2D>()) rb->setVelocity({vx, 0});
  // Templates are kept switched off so that they never run; the thrown copy must.
  stone.setActive(true);
}

void GolemController::update() {
  float dt = engine().time().deltaTime();
  bool timeRuns = engine().time().timeScale() != 0;
  EnemyStats* s = stats();
  float health = s ? s->Health : 0;

  // 1. Pace.
  pace();

  // 2. No fight: no hero, or a hero without a target.
  if (!heroChosen()) {
    idleGolem = true;
    pose("Idle", true);
    deadPlay = false;
    clearFightStates();
  }
  if (heroTargetMissing()) {
    pose("Idle", true);
    deadPlay = false;
    clearFightStates();
  }

  // 3. Side and hold.
  int side = sideTest();
  if (heroChosen() && health > 1) {
    if (side > 0) gameObject().setEulerAngles({0, 180, 0});
    else if (side < 0) gameObject().setEulerAngles({0, 0, 0});
    if (idleGolem) {
      pose("Idle", true);
      clearFightStates();
      deadPlay = false;
    }
  }

  // 4. Stun.
  if (s && s->disabled) {
    pose("Disabled");
    clearFightStates();
    cooldown = false;
    idleGolem = false;
    if (stunCountdown(dt)) {
      animBool(Golem_Anim, "Disabled", false);
      chooseNextAction();
    }
  }

  // 5. Intro.
  if (StartGolem && health > 0) {
    cooldown = false;
    spellCooldown = 0;
    if (startDelay(dt, kStartDelay)) attackingGolem = true;
  }

  bool acting = health > 0 && !deadPlay;

  // 6. Chase.
  if (attackingGolem && acting) {
    runPose(0);
    if (timeRuns) {
      if (distanceToLeft > distanceToRight) velocity.x = -speed;
      else if (distanceToLeft < distanceToRight) velocity.x = speed;
    }
    HeroControllerBase* hero = heroController();
    if (hero) {
      Vec3 heroPos = hero->gameObject().position();
      distanceWithHeroAndEnemy = distance2D(gameObject().position(), heroPos);
      if (distanceWithHeroAndEnemy <= kSwingReach) {
        attackingGolem = false;
        attackGolem = true;
      }
      Xmetr = gameObject().position().x - heroPos.x;
      if (Xmetr >= -kSwingXReach && Xmetr <= kSwingXReach) {
        attackingGolem = false;
        attackGolem = true;
      }
    }
  }

  // 7. Swing.
  if (attackGolem && acting) {
    pose("Attack");
    DamageAreaTimer += dt;
    if (DamageAreaTimer >= kSwingSound && !hitPlay) {
      playSound(cam, Hit);
      hitPlay = true;
    }
    if (DamageAreaTimer >= kSwingEnd) {
      attackGolem = false;
      hitPlay = false;
      pose("Idle");
      DamageAreaTimer = 0;
      if (auto* area = DamageArea ? DamageArea->getComponent<GolemDamageArea>() : nullptr) {
        area->damage = false;
        area->damageDeal = false;
      }
      chooseNextAction();
    }
  }

  // 8. Back off, then chase again.
  if (contrAttack && acting) {
    contrAttackTime += dt;
    if (contrAttackTime >= kBackOffRun) {
      runPose(1);
      backOffVelocity();
    }
    if (contrAttackTime >= contrAttackTimeRandom) {
      contrAttack = false;
      attackingGolem = true;
      contrAttackTime = 0;
    }
  }

  // 9. Back off, then throw.
  if (ContrSpell && acting) {
    pose("Idle");
    spellInst = false;
    ContrSpellTime += dt;
    if (ContrSpellTime >= kBackOffRun) {
      runPose(1);
      backOffVelocity();
      if (ContrSpellTime >= kThrowAfter) {
        ContrSpell = false;
        UseSpell = true;
        spellInst = true;
        ContrSpellTime = 0;
      }
    }
  }

  // 10. Throw.
  if (UseSpell && acting) {
    pose("Spell");
    UseSpellTimer += dt;
    if (UseSpellTimer >= kRelease && spellInst) {
      playSound(cam, Hit);
      throwStone();
      UseSpellTimer = 0;
      if (engine().random().range(1, 3) == 2) {
        cooldown = true;
        spellCooldown = 0;
      } else {
        attackingGolem = true;
      }
      UseSpell = false;
      spellInst = false;
    }
  }

  // 11. Pause between throws.
  if (cooldown && acting) {
    pose("Idle");
    spellCooldown += dt;
    if (spellCooldown >= kThrowPause) {
      UseSpell = true;
      spellInst = true;
      spellCooldown = 0;
      cooldown = false;
    }
  }

  // 12. The frame: death by mode, victory, defeat.
  frameTail(dt);
}

void GolemController::fixedUpdate() {
  if (distanceToLeft == distanceToRight || engine().time().timeScale() == 0 || !golemRigidBody) return;
  EnemyStats* s = stats();
  bool alive = s && s->Health > 0;
  if (!alive) return;
  float dt = engine().time().deltaTime();
  Vec2 push = velocity * dt;
  if (attackingGolem) golemRigidBody->addRelativeForce(push);
  if (contrAttack && contrAttackTime >= kBackOffRun) golemRigidBody->addRelativeForce(push);
  if (ContrSpell && ContrSpellTime >= kBackOffRun) golemRigidBody->addRelativeForce(push);
}

void GolemController::wallContact(Collider2D& other) {
  const std::string& tag = other.gameObject().tag;
  if (tag != "RightWall" && tag != "LeftWall") return;
  if (contrAttack) contrAttackTime = contrAttackTimeRandom;
  if (ContrSpell) ContrSpellTime = kThrowAfterWall;
}

void GolemController::onCollisionEnter(Collider2D& other) { wallContact(other); }
void GolemController::onTriggerEnter(Collider2D& other) { wallContact(other); }

// ---------------------------------------------------------------------------------------------------------

void GolemDamageArea::reflect(TypeBuilder<GolemDamageArea>& b) {
  b.field("Golem", &GolemDamageArea::Golem)
      .field("damageDeal", &GolemDamageArea::damageDeal)
      .field("damage", &GolemDamageArea::damage);
}
TT_REGISTER(GolemDamageArea)

void GolemDamageArea::update() {
  auto* g = Golem ? Golem->getComponent<GolemController>() : nullptr;
  if (!g) return;
  bool a = g->attackGolem, u = g->UseSpell;
  if (a && !damage && !u) damageDeal = true;
  if (!a && damageDeal && !u) damageDeal = false;
  if (!a && damage && !u) damage = false;
  if (!a && u && !damage) damageDeal = false;
  if (!a && !u && (damage || damageDeal)) damageDeal = false;
}

void GolemDamageArea::onTriggerStay(Collider2D& other) {
  if (!damageDeal) return;
  auto* g = Golem ? Golem->getComponent<GolemController>() : nullptr;
  EnemyStats* s = g ? g->stats() : nullptr;
  if (!s) return;
  HeroHitResult r = heroHit(g->cam, other, s->Damage, DamageKind::Physical);
  if (!r.applied) return;
  if (r.hitCase != HeroHitCase::WarriorShield) playSound(g->cam, g->Punch);
  damageDeal = false;
  damage = true;
}

// ---------------------------------------------------------------------------------------------------------

void GolemSteps::reflect(TypeBuilder<GolemSteps>& b) {
  b.field("cam", &GolemSteps::cam).field("Golem", &GolemSteps::Golem).field("step", &GolemSteps::step);
}
TT_REGISTER(GolemSteps)

void GolemSteps::onTriggerEnter(Collider2D& other) {
  if (other.gameObject().tag != "Ground") return;
  auto* g = Golem ? Golem->getComponent<GolemController>() : nullptr;
  if (g && (g->attackingGolem || g->contrAttack || g->ContrSpell)) playSound(cam, step);
}

}  // namespace tt
