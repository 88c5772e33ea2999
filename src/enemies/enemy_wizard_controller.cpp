/*
 * Runs a boss that stands still and casts, as a set of flags with a timer each, stepped once per
 * frame by update. The opening delay ends in drawCast, which picks a cast and takes its mana; each
 * cast block poses him, releases its missiles and hands over to the pause, and the pause ends in
 * the next draw. A hero's attack during the pause can raise the shield, and a stun breaks
 * everything off and leads back to the pause. The order inside update matters: distances first,
 * then stun, casts, pause and the shared frameTail. move, shownMove and forecast only read this
 * state.
 */
#include "enemies/enemy_wizard_controller.hpp"

#include <algorithm>
#include <string_view>

#include "enemies/enemy_stats.hpp"
#include "platform/anim/animator.hpp"
#include "platform/core/engine.hpp"
#include "platform/physics/rigid_body_2d.hpp"
#include "platform/ui/labels.hpp"
#include "progress/choesn_hero.hpp"
#include "progress/fight_hero.hpp"
#include "shell/sound_play.hpp"
#include "world/enemy_attack.hpp"

namespace tt {

using W = EnemyWizardController;

void EnemyWizardController::reflect(TypeBuilder<EnemyWizardController>& b) {
  b.field("WizardAnim", &W::WizardAnim).field("WizardPlace", &W::WizardPlace);
  // The false puts reward_Rewards ahead of reward_Text, which is this boss's declared order.
  reflectResultFields(b, false);
  frameField(b, "speed", &BossFight::speed);
  frameField(b, "deadPlay", &BossFight::deadPlay, true);
  frameField(b, "Dead", &BossFight::Dead);
  b.field("FireBall", &W::FireBall).field("Swipe", &W::Swipe);
  frameField(b, "leftPoint", &BossFight::leftPoint);
  frameField(b, "distanceToLeft", &BossFight::distanceToLeft);
  frameField(b, "RightPoint", &BossFight::RightPoint);
  frameField(b, "distanceToRight", &BossFight::distanceToRight);
  b.field("IdleWizard", &W::IdleWizard)
      .field("StartWizard", &W::StartWizard)
      .field("StartWizardTimer", &W::StartWizardTimer)
      .field("WizardAttack", &W::WizardAttack)
      .field("WizardFireBall", &W::WizardFireBall)
      .field("WizardFireBallSpawn", &W::WizardFireBallSpawn)
      .privateField("FireBallTimer", &W::FireBallTimer)
      .field("WizardMeteorit", &W::WizardMeteorit)
      .field("Meteorit", &W::Meteorit)
      .privateField("MeteoritTimer", &W::MeteoritTimer)
      .privateField("MeteorInst", &W::MeteorInst)
      .field("MeteoritSpawn_1", &W::MeteoritSpawn_1)
      .field("MeteoritSpawn_2", &W::MeteoritSpawn_2)
      .field("MeteoritSpawn_3", &W::MeteoritSpawn_3)
      .field("WizardIceVolley", &W::WizardIceVolley)
      .field("IceVolley", &W::IceVolley)
      .field("IceVolleySpawn", &W::IceVolleySpawn)
      .privateField("IceVolleyTimer", &W::IceVolleyTimer)
      .privateField("IceVolleySpawnTimer", &W::IceVolleySpawnTimer)
      .privateField("IceVolleySpawnNumber", &W::IceVolleySpawnNumber)
      .field("Bomb", &W::Bomb)
      .field("BombObject", &W::BombObject)
      .privateField("BombTimer", &W::BombTimer)
      .field("WizardShield", &W::WizardShield)
      .field("Shield", &W::Shield)
      .privateField("ShieldTimer", &W::ShieldTimer)
      .privateField("CooldownShield", &W::CooldownShield)
      .privateField("CooldownShieldTimer", &W::CooldownShieldTimer)
      .field("Cooldown", &W::Cooldown)
      .privateField("CooldownTimer", &W::CooldownTimer);
  b.op("ChoseMode", &W::ChoseMode).op("WizardStartFight", &W::WizardStartFight).op("Wizard_Dead", &W::Wizard_Dead);
}
TT_REGISTER(EnemyWizardController)

void EnemyWizardController::pose(const char* on, bool touchStunAndDeath) {
  // A null name matches none of the flags and so clears them. The comparison is by text, and since
  // exactly the matching flag is set, one call both ends the old pose and starts the new one.
  const std::string_view want = on ? on : "";
  for (const char* n : {"Idle", "Attack", "Meteorit", "IceVolley", "Shield"}) animBool(WizardAnim, n, want == n);
  if (!touchStunAndDeath) return;
  animBool(WizardAnim, "Disabled", want == "Disabled");
  animBool(WizardAnim, "Dead", want == "Dead");
}

void EnemyWizardController::clearCasts() {
  // MeteorInst has to fall with its cast: left set, it would make the next meteorite cast drop
  // nothing. IdleWizard is not touched, so a hold outlasts this call.
  StartWizard = WizardAttack = MeteorInst = WizardMeteorit = WizardIceVolley = Bomb = WizardShield = Cooldown = false;
  FireBallTimer = MeteoritTimer = BombTimer = IceVolleyTimer = IceVolleySpawnTimer = 0;
  ShieldTimer = CooldownTimer = StartWizardTimer = 0;
  IceVolleySpawnNumber = 0;
  // A shield that is broken off never reaches the end of its own block, so its object is switched
  // off here.
  setObjectActive(Shield, false);
}

void EnemyWizardController::idlePose() {
  pose("Idle", true);
  deadPlay = false;
  clearCasts();
}

// Apart from the shield's case this only raises a flag. The timers start from zero because each
// block clears its own when it ends, and clearCasts does so when a cast is broken off.
void EnemyWizardController::begin(Move m) {
  switch (m) {
    case Move::Intro: StartWizard = true; break;
    case Move::FireBall: WizardAttack = true; break;
    case Move::Meteorites: WizardMeteorit = true; break;
    case Move::IceVolley: WizardIceVolley = true; break;
    case Move::Bomb: Bomb = true; break;
    case Move::Shield:
      // Raising the shield cancels the pause; a new one follows when it falls.
      CooldownTimer = 0;
      Cooldown = false;
      WizardShield = true;
      break;
    case Move::Pause: Cooldown = true; break;
  }
}

void EnemyWizardController::drawCast() {
  EnemyStats* s = stats();
  if (!s) return;
  // 1 asks for a fireball, 2 for the meteorites, 3 for the volley and anything higher for the
  // bomb. The mana is taken here and not at the release, so a cast broken off by a stun is not
  // refunded: with 100 mana and a draw of 3, 60 is left whatever becomes of the volley.
  const int draw = engine().random().range(1, 5);
  if (draw == 1 && s->Mana >= kFireBallCost) {
    begin(Move::FireBall);
    s->Mana -= kFireBallCost;
  }
  if (s->Mana >= kSpellCost && draw > 1) {
    begin(draw == 2 ? Move::Meteorites : draw == 3 ? Move::IceVolley : Move::Bomb);
    s->Mana -= kSpellCost;
  }
  if (s->Mana < kFireBallCost) begin(Move::Pause);
}

// Gives the direction away from the nearer marker, the opposite sign to sideTest. With 9 to
// leftPoint and 2 to RightPoint it is -1, so missiles fly toward negative x. At equal distances it
// is 0, and the callers launch nothing.
float EnemyWizardController::castSide() const {
  if (distanceToLeft > distanceToRight) return -1;
  if (distanceToLeft < distanceToRight) return 1;
  return 0;
}

GameObject* EnemyWizardController::cast(const ObjRef& what, const ObjRef& at, Vec3 euler, Vec2 velocity) {
  // Without the template or its marker only the copy is skipped; the cast runs its course.
  if (!what || !at) return nullptr;
  GameObject& copy = scene().instantiate(*what, at->position(), euler);
  // cam and the velocity are set before the copy is switched on, so that whatever runs on
  // activation finds them in place.
  if (auto* attack = copy.getComponent<EnemyAttack>()) attack->cam = cam;
  if (auto* rb = copy.getComponent<RigidBody2D>()) rb->setVelocity(velocity);
  // Templates are kept switched off so that they never run; the cast copy must.
  copy.setActive(true);
  return &copy;
}

bool EnemyWizardController::heroAttacks() const {
  auto* heroes = hubGet<ChoesnHero>(cam);
  FightHero* h = heroController();
  if (!heroes || !h) return false;
  if (heroes->isWizard() && (h->Skill_1_Use || h->Skill_4_Use || h->Skill_5_Use || h->Skill_6_Use || h->attack))
    return true;
  if (heroes->isWarrior()) {
    // Either distance will do, as last measured by sideTest. A warrior's close attacks count only
    // within this range, while the wizard's attacks above count at any distance.
    const bool nearMarker = distanceToLeft < kMeleeReaction || distanceToRight < kMeleeReaction;
    if (nearMarker && (h->Skill_1_Use || h->Skill_3_Use || h->Skill_4_Use || h->attack)) return true;
    // The thrown dagger counts from anywhere.
    if (h->Skill_2_Use) return true;
  }
  return false;
}

void EnemyWizardController::WizardStartFight() { frameStart(true, true); }

void EnemyWizardController::Wizard_Dead() {
  frameDeath();
  pose("Dead", true);
  // CooldownShield keeps counting: the shield's recovery runs on after death.
  clearCasts();
}

BossMove EnemyWizardController::move() const {
  EnemyStats* s = stats();
  if (dead || timerOn || deadPlay || (s && s->Health <= 0)) return BossMove::Down;
  if (s && s->disabled) return BossMove::Stunned;
  // The tests go by precedence, since more than one flag can be up: a raised shield reads as Guard
  // before any cast or pause is considered.
  if (WizardShield) return BossMove::Guard;
  if (WizardAttack || WizardMeteorit || WizardIceVolley || Bomb) return BossMove::Cast;
  if (StartWizard) return BossMove::Intro;
  if (Cooldown) return BossMove::Pause;
  return IdleWizard ? BossMove::Held : BossMove::Idle;
}

BossMove EnemyWizardController::shownMove() const {
  if (!WizardAnim) return move();
  const Animator& a = *WizardAnim;
  if (a.getBool("Dead")) return BossMove::Down;
  if (a.getBool("Disabled")) return BossMove::Stunned;
  if (a.getBool("Shield")) return BossMove::Guard;
  if (a.getBool("Attack") || a.getBool("Meteorit") || a.getBool("IceVolley")) return BossMove::Cast;
  // The opening delay and the pause look the same as idling, so the state tells them apart. A cast
  // drawn at the end of a pause has its flag up one frame before its pose, and for that frame it
  // is shown as Idle.
  const BossMove m = move();
  return m == BossMove::Intro || m == BossMove::Pause ? m : BossMove::Idle;
}

void EnemyWizardController::forecast(Forecast& out) const {
  // The shared part has to come first, because it clears out before adding the melee reach.
  BossFight::forecast(out);
  Threat t;
  t.kind = Threat::Kind::Attack;
  t.from = attackIn();
  out.add(t);
}

float EnemyWizardController::attackIn() const {
  constexpr float kNever = 1e9f;
  EnemyStats* s = stats();
  if (!s || move() == BossMove::Down || move() == BossMove::Held) return kNever;
  // How soon the next cast drawn can let something go: the meteorites fall from its first frame, a fireball
  // is all that 20 to 39 mana buys, and below that he only pauses.
  const float mana = s->Mana;
  // The cost of the present cast is already gone from mana, so this describes the next one: 50
  // left gives 0, 30 gives the fireball's release time and 10 gives never.
  const float soonest = mana >= kSpellCost ? 0 : mana >= kFireBallCost ? kFireBallRelease : kNever;
  const float afterPause = kPauseLength + soonest;
  // The end of a stun always leads into a full pause, so both the rest of the stun and that pause
  // lie ahead of the next draw.
  if (s->disabled) return std::max(0.0f, s->disabledDuration) + afterPause;
  // Flags can overlap, so the earliest release wins. With no flag up the answer stays at never.
  float in = kNever;
  if (StartWizard) in = std::min(in, std::max(0.0f, kStartDelay - StartWizardTimer) + soonest);
  if (WizardAttack) in = std::min(in, std::max(0.0f, kFireBallRelease - FireBallTimer));
  // Before the fall the threat is immediate. Once MeteorInst is set, this cast has nothing more to
  // drop, and the wait is its remainder, the pause and the next cast.
  if (WizardMeteorit) in = std::min(in, MeteorInst ? kMeteoritLength - MeteoritTimer + afterPause : 0.0f);
  if (WizardIceVolley)
    in = std::min(in, std::max(0.0f, kVolleyStart - IceVolleyTimer) + std::max(0.0f, kVolleyGap - IceVolleySpawnTimer));
  if (Bomb) in = std::min(in, std::max(0.0f, kBombRelease - BombTimer));
  if (WizardShield) in = std::min(in, std::max(0.0f, kShieldLength - ShieldTimer) + afterPause);
  if (Cooldown) in = std::min(in, std::max(0.0f, kPauseLength - CooldownTimer) + soonest);
  return in;
}

void EnemyWizardController::update() {
  const float dt = engine().time().deltaTime();
  EnemyStats* s = stats();

  // Pace (he never moves, but the frame keeps it).
  pace();

  // No fight: with no hero only held; with a hero that has no target, back to the idle pose.
  if (!heroChosen()) IdleWizard = true;
  if (heroTargetMissing()) idlePose();

  // Side and hold.
  const int side = sideTest();
  if (heroChosen() && s && s->Health > 1) {
    // Equal distances give 0 and leave him facing as he was.
    if (side > 0) gameObject().setEulerAngles({0, 180, 0});
    else if (side < 0) gameObject().setEulerAngles({0, 0, 0});
    // Repeated on each held frame, this also clears StartWizard, so the opening delay cannot run
    // out during a hold.
    if (IdleWizard) idlePose();
  }

  // Stun: every cast broken off; its end leads into the pause.
  if (s && s->disabled) {
    pose("Disabled", true);
    clearCasts();
    if (stunCountdown(dt)) {
      // Must follow clearCasts, which would wipe the Cooldown flag set here.
      begin(Move::Pause);
      // The pause poses him with the short form of pose, which leaves the stun flag alone, so it
      // has to be lowered here or he would go on looking stunned.
      animBool(WizardAnim, "Disabled", false);
    }
  }

  // Opening pause.
  if (startDelay(dt, kStartDelay)) drawCast();

  const bool live = !deadPlay;
  const Vec3 facing = gameObject().eulerAngles();

  // Fireball.
  if (WizardAttack && live) {
    pose("Attack");
    FireBallTimer += dt;
    if (FireBallTimer >= kFireBallRelease) {
      // Without a side no fireball leaves, yet the sounds, the reset and the pause follow as
      // usual.
      if (const float dir = castSide(); dir != 0)
        cast(WizardFireBall, WizardFireBallSpawn, facing, {dir * kFireBallSpeed, 0});
      playSound(cam, Swipe);
      playSound(cam, FireBall);
      FireBallTimer = 0;
      WizardAttack = false;
      // The pause block further down runs in this same frame, so the idle pose replaces the attack
      // at once and this frame's dt already counts toward the pause.
      begin(Move::Pause);
    }
  }

  // Meteorites: all three called down at the cast's first frame.
  if (WizardMeteorit && live) {
    pose("Meteorit");
    // The cast lasts many frames, and this flag keeps the later ones from calling down three more.
    if (!MeteorInst) {
      if (const float dir = castSide(); dir != 0) {
        const Vec2 v{dir * kMeteoritVelocity.x, kMeteoritVelocity.y};
        for (const ObjRef* at : {&MeteoritSpawn_1, &MeteoritSpawn_2, &MeteoritSpawn_3}) cast(Meteorit, *at, facing, v);
        MeteorInst = true;
      }
      playSound(cam, FireBall);
    }
    MeteoritTimer += dt;
    if (MeteoritTimer >= kMeteoritLength) {
      MeteorInst = false;
      MeteoritTimer = 0;
      WizardMeteorit = false;
      begin(Move::Pause);
    }
  }

  // Ice volley: seven shards a tenth of a second apart, flying as their template moves them.
  if (WizardIceVolley && live) {
    pose("IceVolley");
    IceVolleyTimer += dt;
    if (IceVolleyTimer >= kVolleyStart) {
      IceVolleySpawnTimer += dt;
      if (IceVolleySpawnTimer >= kVolleyGap) {
        // Each shard flies as its template moves it, along the marker's aim.
        if (IceVolleySpawn) cast(IceVolley, IceVolleySpawn, IceVolleySpawn->eulerAngles(), {});
        // Reset to zero instead of reduced by the gap, so at most one shard leaves per frame, and
        // frames longer than the gap stretch the volley.
        IceVolleySpawnTimer = 0;
        ++IceVolleySpawnNumber;
        playSound(cam, Swipe);
      }
      // The count starts at 0 and is raised after each shard, so the seventh makes it 7, above 6,
      // and the volley ends in that frame. A missing marker still raises the count, so the cast
      // cannot hang.
      if (IceVolleySpawnNumber > kVolleyShards - 1) {
        IceVolleyTimer = IceVolleySpawnTimer = 0;
        IceVolleySpawnNumber = 0;
        WizardIceVolley = false;
        begin(Move::Pause);
      }
    }
  }

  // Electric bomb, lobbed from the volley's marker in the meteorites' pose.
  if (Bomb && live) {
    pose("Meteorit");
    BombTimer += dt;
    if (BombTimer >= kBombRelease) {
      playSound(cam, Swipe);
      // The marker is tested here as well as in cast, because its angles are read before cast is
      // entered.
      if (const float dir = castSide(); dir != 0 && IceVolleySpawn)
        cast(BombObject, IceVolleySpawn, IceVolleySpawn->eulerAngles(), {dir * kBombVelocity.x, kBombVelocity.y});
      BombTimer = 0;
      Bomb = false;
      begin(Move::Pause);
    }
  }

  // Shield.
  if (WizardShield && live) {
    pose("Shield");
    ShieldTimer += dt;
    if (ShieldTimer >= kShieldShows) setObjectActive(Shield, true);
    if (ShieldTimer >= kShieldLength) {
      setObjectActive(Shield, false);
      ShieldTimer = 0;
      WizardShield = false;
      // Starts the recovery during which no new shield can be raised. A shield broken off by a
      // stun goes through clearCasts and starts none.
      CooldownShield = true;
      begin(Move::Pause);
    }
  }

  // The shield's recovery runs even after death.
  if (CooldownShield) {
    // Counted ahead of the pause block, so a recovery that ends in this frame already allows a
    // shield in it.
    CooldownShieldTimer += dt;
    if (CooldownShieldTimer >= kShieldRecovery) {
      CooldownShieldTimer = 0;
      CooldownShield = false;
    }
  }

  // Pause, then the next draw; an attack during it raises the shield, after that frame's draw.
  if (Cooldown && live) {
    pose("Idle");
    // The pause takes over from the opening delay; with the flag still up, startDelay would make a
    // draw of its own.
    StartWizard = false;
    CooldownTimer += dt;
    if (CooldownTimer >= kPauseLength) {
      Cooldown = false;
      CooldownTimer = 0;
      // The cast blocks have already been passed, so the drawn cast takes its first step on the
      // next frame.
      drawCast();
    }
    if (!CooldownShield && heroAttacks()) begin(Move::Shield);
  }

  // The frame: death by mode, victory, defeat.
  frameTail(dt);
}

// ---------------------------------------------------------------------------------------------------------

void EnemyWizardShieldSound::reflect(TypeBuilder<EnemyWizardShieldSound>& b) {
  // The component keeps no state: onEnable plays rise whenever it is switched on, so the sound
  // needs no call from the wizard's controller.
  b.field("cam", &EnemyWizardShieldSound::cam).field("rise", &EnemyWizardShieldSound::rise);
}
TT_REGISTER(EnemyWizardShieldSound)

void EnemyWizardShieldSound::onEnable() { playSound(cam, rise); }

}  // namespace tt
