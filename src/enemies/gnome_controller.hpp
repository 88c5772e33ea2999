#pragma once
#include "enemies/boss_fight.hpp"

namespace tt {

// The level-5 boss: a gnome in a war machine that never moves and never turns. After its start delay it
// runs three weapons at once, each on its own reload timer: a gun that keeps aiming at the hero, a mortar
// that lobs bombs forward (toward +x, whatever its rotation) and a launcher that sends cogwheels rolling.
// Stuns do nothing to it. Its animation is switched off while it fights and back on when it dies.
class GnomeController : public ComponentOf<GnomeController, BossFight> {
  TT_COMPONENT(GnomeController)
  static constexpr float kStartDelay = 1.0f;
  static constexpr int kFirstBulletMin = 1, kFirstBulletMax = 4;  // a whole 1, 2 or 3 s
  static constexpr float kBulletReloadMin = 2.5f, kBulletReloadMax = 4.1f;
  static constexpr float kFirstBomb = 3.0f;
  static constexpr float kBombReloadMin = 2.3f, kBombReloadMax = 3.4f;
  static constexpr int kBombSpeedMin = 5, kBombSpeedMax = 30;  // a whole 5..29 toward +x
  static constexpr float kBombRise = 20.0f;
  static constexpr float kFirstCog = 4.0f;
  static constexpr int kCogReloadMin = 5, kCogReloadMax = 6;  // always 5
  static constexpr Vec2 kCogLaunch{25, -40};

  // Idle: held still (idle flag); Intro: the start delay; Firing: the three weapons on their timers.
  enum class Move { None, Held, Intro, Firing };
  enum class Weapon { Gun = 0, Mortar = 1, Launcher = 2 };

  Ref<Animator> Anim;
  AudioClip Fire;
  AudioClip BombFire;
  AudioClip CogsSpawning;
  ObjRef Gun_1;
  bool idle = false;
  bool start = false;
  float startTimer = 0;
  ObjRef Gun;
  ObjRef Bullet;
  ObjRef BulletSpawn;
  bool Bullets = false;
  float BulletTimer = 0;
  ObjRef Bomb;
  ObjRef BombSpawn;
  bool Bombs = false;
  float BombTimer = 0;
  ObjRef Cog;
  ObjRef CogSpawn;
  bool Cogs = false;
  float CogTimer = 0;

  // How long before each weapon fires its look shows it coming (the gun's glow, the mortar's fuse, the
  // launcher's spin): content the rules never read, set by the rig.
  float gunWindUp = 0.6f;
  float bombWindUp = 0.7f;
  float cogWindUp = 0.9f;

  void WizardStartFight();
  void Wizard_Dead();
  void update() override;

  int bossLevel() const override { return 5; }
  bool& idleFlag() override { return idle; }
  bool& startFlag() override { return start; }
  float& startClock() override { return startTimer; }
  void startFight() override { WizardStartFight(); }
  BossMove move() const override;
  BossMove shownMove() const override;
  // What it shows a player: each weapon wound up, as the shot will fly when it leaves.
  void forecast(Forecast& out) const override;
  bool lookState(AnimState& shown) const override;

  Move gnomeMove() const;
  // Enters a move: its flags set, the others cleared, and what the move starts with.
  void enter(Move m);
  // The idle pose: "Dead" off, "Idle" on, every weapon and the start delay stopped (the animation stays
  // as it is).
  void idlePose();
  // Seconds until a weapon fires while it is firing and its wind-up shows; < 0 otherwise.
  float windUpLeft(Weapon w) const;

 protected:
  void deathMethod() override { Wizard_Dead(); }

 private:
  void aimGun();
  void fireBullet();
  void throwBomb();
  void launchCog();
  // A switched-on copy of a template at a marker (the boss itself without one), carrying the hub.
  GameObject* launch(const ObjRef& tmpl, const ObjRef& at, Vec3 euler);
  double shotAt_[3] = {-1e9, -1e9, -1e9};  // game time of each weapon's last shot, for the look
};

}  // namespace tt
