#include "enemies/ghost_controller.hpp"

#include "enemies/enemy_stats.hpp"
#include "platform/anim/animator.hpp"
#include "platform/core/engine.hpp"
#include "platform/physics/collider_2d.hpp"
#include "platform/physics/rigid_body_2d.hpp"
#include "progress/fight_hero.hpp"
#include "shell/sound_play.hpp"
#include "world/enemy_attack.hpp"
#include "world/stone_destroyed.hpp"

namespace tt {

using G = GhostController;

void GhostController::reflect(TypeBuilder<GhostController>& b) {
  b.field("GhostAnim", &G::GhostAnim).field("GhostPlace", &G::GhostPlace);
  reflectResultFields(b, false);
  frameField(b, "speed", &BossFight::speed);
  frameField(b, "deadPlay", &BossFight::deadPlay, true);
  frameField(b, "Dead", &BossFight::Dead);
  b.field("Punch", &G::Punch).field("SpellSound", &G::SpellSound).field("Swipe", &G::Swipe).field("Run", &G::Run);
  frameField(b, "leftPoint", &BossFight::leftPoint);
  frameField(b, "distanceToLeft", &BossFight::distanceToLeft);
  frameField(b, "RightPoint", &BossFight::RightPoint);
  frameField(b, "distanceToRight", &BossFight::distanceToRight);
  b.field("IdleGhost", &G::IdleGhost)
      .field("StartGhost", &G::StartGhost)
      .field("StartGhostTimer", &G::StartGhostTimer)
      .field("GhostAttack", &G::GhostAttack)
      .field("RunGhost", &G::RunGhost)
      .privateField("RunGhostSoundTimer", &G::RunGhostSoundTimer)
      .field("UseSpellGhost", &G::UseSpellGhost)
      .privateField("UseSpellTimer", &G::UseSpellTimer)
      .field("Spell", &G::Spell)
      .field("SpellSpawn", &G::SpellSpawn)
      .field("DontSpell", &G::DontSpell)
      .field("Teleport", &G::Teleport)
      .privateField("Hidden", &G::Hidden)
      .privateField("HiddenTimer", &G::HiddenTimer)
      .field("Teleportaion", &G::Teleportaion)
      .field("Cooldown", &G::Cooldown)
      .privateField("CooldownTimer", &G::CooldownTimer);
  b.op("GhostStartFight", &G::GhostStartFight).op("ChoseMode", &G::ChoseMode).op("Ghost_Dead", &G::Ghost_Dead);
}
TT_REGISTER(GhostController)

void GhostController::flags(std::initializer_list<const char*> off, std::initializer_list<const char*> on) {
  for (const char* n : off) animBool(GhostAnim, n, false);
  for (const char* n : on) animBool(GhostAnim, n, true);
}

void GhostController::areaOut(bool out) {
  if (GhostAttack && GhostAttack->activeSelf() != out) GhostAttack->setActive(out);
}

void GhostController::idlePose() {
  flags({"Run", "Attack", "UseSpell", "Dead", "Disabled"}, {"Idle"});
  areaOut(false);
  deadPlay = StartGhost = RunGhost = UseSpellGhost = Teleportaion = Cooldown = Hidden = false;
  HiddenTimer = CooldownTimer = StartGhostTimer = 0;
  // A teleport or a spell interrupted here must not carry on in the hold or in the next fight.
  Teleport = false;
  UseSpellTimer = 0;
}

void GhostController::resetPose() { flags({"Run", "Attack", "UseSpell", "Disabled", "Dead"}, {"Idle"}); }

GhostController::Move GhostController::ghostMove() const {
  if (StartGhost) return Move::Intro;
  if (Teleport) return Move::Teleport;
  if (UseSpellGhost) return Move::Spell;
  if (RunGhost) return Move::Dash;
  if (Cooldown) return Move::Pause;
  return Move::None;
}

void GhostController::enter(Move m) {
  switch (m) {
    case Move::Intro: StartGhost = true; break;
    case Move::Teleport: Teleport = true; break;
    case Move::Spell: UseSpellGhost = true; break;
    case Move::Dash: RunGhost = true; break;
    case Move::Pause: Cooldown = true; break;
    case Move::None: break;
  }
}

void GhostController::endDash() {
  RunGhost = false;
  enter(Move::Pause);
}

void GhostController::drawNextMove() {
  EnemyStats* s = stats();
  const int draw = engine().random().range(1, 4);
  if ((draw == 2 || draw == 3) && s) {
    if (s->Mana >= kMoveCost && !DontSpell) {
      enter(draw == 3 ? Move::Spell : Move::Teleport);
      s->Mana -= kMoveCost;
    }
    // Read again after paying: with too little left, or in a wall zone, a dash starts as well.
    if (s->Mana < kMoveCost || DontSpell) {
      enter(Move::Dash);
      playSound(cam, Run);
    }
    return;
  }
  enter(Move::Dash);
  playSound(cam, Run);
}

BossMove GhostController::move() const {
  const BossMove frame = BossFight::move();
  if (frame == BossMove::Down || frame == BossMove::Stunned) return frame;
  switch (ghostMove()) {
    case Move::Intro: return BossMove::Intro;
    case Move::Teleport: return Hidden ? BossMove::Dash : BossMove::Vanish;
    case Move::Spell: return BossMove::Cast;
    case Move::Dash: return BossMove::Dash;
    case Move::Pause: return BossMove::Pause;
    case Move::None: break;
  }
  return frame;
}

BossMove GhostController::shownMove() const {
  const BossMove m = move();
  if (!GhostAnim || m == BossMove::Down) return m;
  const Animator& a = *GhostAnim;
  if (a.getBool("Disabled")) return BossMove::Stunned;
  if (a.getBool("Dead")) return BossMove::Vanish;  // alive: the teleport's fading
  if (a.getBool("UseSpell")) return BossMove::Cast;
  if (a.getBool("Run")) return BossMove::Dash;
  return m == BossMove::Intro || m == BossMove::Pause || m == BossMove::Held ? m : BossMove::Idle;
}

void GhostController::GhostStartFight() {
  flags({"Run", "Attack", "UseSpell", "Dead", "Disabled"}, {"Idle"});
  frameStart(true, true);
}

void GhostController::Ghost_Dead() {
  frameDeath();
  flags({"Run", "Attack", "UseSpell", "Disabled", "Idle"}, {"Dead"});
  StartGhost = RunGhost = UseSpellGhost = Teleportaion = Cooldown = Hidden = false;
  CooldownTimer = HiddenTimer = 0;
  // Every move ends with the ghost: no teleport left to finish in the next fight, no area left out.
  Teleport = false;
  UseSpellTimer = 0;
  areaOut(false);
}

void GhostController::forecast(Forecast& out) const {
  BossFight::forecast(out);
  if (GhostAttack) meleeForecast(out, GhostAttack.get());
  const EnemyStats* s = stats();
  if (!s || s->Health <= 0 || deadPlay || dead) return;
  const bool mana = s->Mana >= kMoveCost && !DontSpell;
  float release = Threat::kNever;
  if (s->disabled) release = mana ? std::max(0.0f, s->disabledDuration) + kPause + kRelease : Threat::kNever;
  else if (UseSpellGhost) release = std::max(0.0f, kRelease - UseSpellTimer);
  else if (Cooldown && mana) release = std::max(0.0f, kPause - CooldownTimer) + kRelease;
  else if (StartGhost && mana) release = std::max(0.0f, kStartDelay - StartGhostTimer) + kRelease;
  if (release >= Threat::kNever) return;
  Threat t;
  const Missile* bolt = Spell ? Spell->getComponent<Missile>() : nullptr;
  if (!bolt || !bolt->forecast(t)) t = Threat{};
  t.kind = Threat::Kind::Flight;
  t.from = release;
  t.age = 0;
  t.pos = (SpellSpawn ? SpellSpawn->position() : gameObject().position()).xy();
  const float side = distanceToLeft > distanceToRight ? -1.0f : distanceToLeft < distanceToRight ? 1.0f : 0.0f;
  t.vel = {side * kSpellSpeed, 0};
  t.source = Spell.get();
  out.add(t);
}

void GhostController::throwSpell() {
  if (!Spell) return;
  float vx = 0;
  if (distanceToLeft > distanceToRight) vx = -kSpellSpeed;
  else if (distanceToLeft < distanceToRight) vx = kSpellSpeed;
  const Vec3 at = SpellSpawn ? SpellSpawn->position() : gameObject().position();
  GameObject& spell = scene().instantiate(*Spell, at, gameObject().eulerAngles());
  if (auto* missile = spell.getComponent<StoneDestroyed>()) missile->cam = cam;
  if (vx != 0)
    if (auto* rb = spell.getComponent<RigidBody2D>()) rb->setVelocity({vx, 0});
  // Templates are kept switched off so that they never run; the thrown copy must.
  spell.setActive(true);
}

void GhostController::teleportStep(float dt) {
  Teleportaion = true;
  if (!Hidden) flags({"Idle", "Attack", "UseSpell", "Run"}, {"Dead"});
  HiddenTimer += dt;
  if (HiddenTimer >= kJumpAt && !Hidden) {
    Hidden = true;
    flags({"Idle", "Attack", "UseSpell", "Dead"}, {"Run"});
    playSound(cam, Dead);
    // To the far end, facing back across the arena (the next frame restores the hover height).
    const Vec3 e = gameObject().eulerAngles();
    if (distanceToLeft > distanceToRight && leftPoint) {
      gameObject().setPosition(leftPoint->position());
      gameObject().setEulerAngles({e.x, 180, e.z});
    } else if (distanceToLeft < distanceToRight && RightPoint) {
      gameObject().setPosition(RightPoint->position());
      gameObject().setEulerAngles({e.x, 0, e.z});
    }
  }
  if (HiddenTimer >= kTeleportEnd) {
    Teleportaion = Teleport = Hidden = false;
    HiddenTimer = 0;
    enter(Move::Dash);  // from the far end, without the dash's cry
    flags({"Idle", "Attack", "UseSpell", "Dead"}, {"Run"});
  }
}

void GhostController::update() {
  const float dt = engine().time().deltaTime();
  EnemyStats* s = stats();

  // Pace.
  pace();

  // Height.
  const Vec3 at = gameObject().position();
  if (at.y != kHoverY || at.z != 0) gameObject().setPosition({at.x, kHoverY, 0});

  // No fight: no hero, or a hero without a target.
  if (!heroChosen()) {
    IdleGhost = true;
    idlePose();
  }
  if (heroTargetMissing()) idlePose();

  // Side and hold, never while dashing.
  if (!RunGhost && heroChosen() && s && s->Health > 1) {
    const int side = sideTest();
    const Vec3 e = gameObject().eulerAngles();
    if (side > 0) gameObject().setEulerAngles({e.x, 0, e.z});
    else if (side < 0) gameObject().setEulerAngles({e.x, 180, e.z});
    if (IdleGhost) idlePose();
  }

  // Stun.
  if (s && s->disabled) {
    flags({"Run", "Attack", "UseSpell", "Idle", "Dead"}, {"Disabled"});
    areaOut(false);
    StartGhost = RunGhost = UseSpellGhost = Teleportaion = Cooldown = Hidden = false;
    HiddenTimer = CooldownTimer = 0;
    Teleport = false;  // a stunned ghost finishes no teleport, and shows no vanish
    UseSpellTimer = 0;
    if (stunCountdown(dt)) {
      enter(Move::Pause);
      animBool(GhostAnim, "Disabled", false);
    }
  }

  // Opening pause.
  if (StartGhost && !deadPlay && startDelay(dt, kStartDelay)) {
    RunGhostSoundTimer = kRunSoundStart;
    drawNextMove();
  }

  // Dash along its own axis.
  if (RunGhost && !deadPlay) {
    flags({"Idle", "Attack", "UseSpell"}, {"Run"});
    const Vec3 r = gameObject().right();
    const Vec3 p = gameObject().position();
    gameObject().setPosition({p.x + r.x * speed * dt, p.y + r.y * speed * dt, p.z});
    areaOut(true);
    RunGhostSoundTimer += dt;
  }

  // Teleport.
  if (Teleport && !deadPlay) teleportStep(dt);

  // Spell.
  if (UseSpellGhost && !deadPlay) {
    flags({"Idle", "Attack", "Run", "Dead"}, {"UseSpell"});
    UseSpellTimer += dt;
    if (UseSpellTimer >= kRelease) {
      throwSpell();
      playSound(cam, Swipe);
      playSound(cam, SpellSound);
      UseSpellTimer = 0;
      UseSpellGhost = false;
      enter(Move::Pause);
    }
  }

  // Pause between moves.
  if (Cooldown && !deadPlay) {
    // The vanish look too: a teleport cut short by its dash's end leaves it up.
    flags({"Run", "Attack", "UseSpell", "Dead"}, {"Idle"});
    areaOut(false);
    StartGhost = RunGhost = UseSpellGhost = Teleport = Teleportaion = Hidden = false;
    UseSpellTimer = HiddenTimer = 0;
    CooldownTimer += dt;
    if (CooldownTimer >= kPause) {
      Cooldown = false;
      CooldownTimer = 0;
      drawNextMove();
    }
  }

  // The frame: death by mode, victory, defeat.
  frameTail(dt);
}

void GhostController::onCollisionEnter(Collider2D& other) {
  const std::string& tag = other.gameObject().tag;
  if (RunGhost && (tag == "Warrior" || tag == "Wizard")) endDash();
}

// ---------------------------------------------------------------------------------------------------------

void GhostAttack::reflect(TypeBuilder<GhostAttack>& b) { b.field("Ghost", &GhostAttack::Ghost); }
TT_REGISTER(GhostAttack)

void GhostAttack::onTriggerStay(Collider2D& other) {
  auto* ghost = Ghost ? Ghost->getComponent<GhostController>() : nullptr;
  EnemyStats* s = ghost ? ghost->stats() : nullptr;
  if (!s) return;
  const HeroHitResult r = heroHit(ghost->cam, other, s->Damage, DamageKind::Physical);
  // A body behind its raised guard, or still reeling from a hit, is no case: the dash goes on.
  if (!r.applied) return;
  if (r.hitCase != HeroHitCase::WarriorShield) playSound(ghost->cam, ghost->Punch);
  ghost->endDash();
  gameObject().setActive(false);
}

// ---------------------------------------------------------------------------------------------------------

void WallTrigger::reflect(TypeBuilder<WallTrigger>& b) { b.field("Ghost", &WallTrigger::Ghost); }
TT_REGISTER(WallTrigger)

GhostController* WallTrigger::ghost(Collider2D& other) const {
  if (other.gameObject().tag != "Enemy" || !Ghost) return nullptr;
  return Ghost->getComponent<GhostController>();
}

void WallTrigger::onTriggerEnter(Collider2D& other) {
  GhostController* g = ghost(other);
  if (!g) return;
  if (!g->Teleportaion) {
    // A dash reached the wall.
    g->endDash();
    g->DontSpell = false;
  } else {
    // Jumped in by a teleport: dash back out, and no spell or teleport before leaving.
    g->enter(GhostController::Move::Dash);
    g->DontSpell = true;
  }
}

void WallTrigger::onTriggerExit(Collider2D& other) {
  GhostController* g = ghost(other);
  if (!g) return;
  g->DontSpell = false;
  // The teleport's own jump out of this zone is told in the same step as its arrival in the other, and
  // first: it must leave the arrival to be read as a teleport's.
  if (!(g->Teleport && g->Hidden)) g->Teleportaion = false;
}

}  // namespace tt
