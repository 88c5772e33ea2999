#pragma once
#include <initializer_list>

#include "enemies/boss_fight.hpp"

namespace tt {

// The level-2 boss: hovers at a fixed height and, after each pause, dashes across the arena, vanishes to
// its far end and dashes back, or throws a spell along the ground; the teleport and the spell cost it
// mana. Its touch-damage area (GhostAttack) is out only while it dashes; the two wall zones (WallTrigger)
// end a dash, and tell a teleport's arrival from a dash's end. Runs the shared fight frame around it.
// Its moves are entered in one place (enter); the rules let a dash run alongside a paid spell or teleport.
class GhostController : public ComponentOf<GhostController, BossFight> {
  TT_COMPONENT(GhostController)
  static constexpr float kHoverY = -79.0f;  // the height it always hovers at, whatever moves it
  static constexpr float kStartDelay = 2.0f;
  static constexpr float kMoveCost = 10.0f;  // mana of a teleport or a spell
  static constexpr float kJumpAt = 0.25f;    // the vanish ends: the ghost is at the far end
  static constexpr float kTeleportEnd = 0.4f;
  static constexpr float kRelease = 0.1f;    // the spell leaves its hand
  static constexpr float kSpellSpeed = 50.0f;
  static constexpr float kPause = 1.6f;
  static constexpr float kRunSoundStart = 1.8f;

  // The ghost's moves, each with its flag: Intro StartGhost, Teleport Teleport, Spell UseSpellGhost, Dash
  // RunGhost, Pause Cooldown. A dash can run under a teleport or a spell: those lead.
  enum class Move { None, Intro, Teleport, Spell, Dash, Pause };

  Ref<Animator> GhostAnim;
  ObjRef GhostPlace;
  AudioClip Punch;
  AudioClip SpellSound;
  AudioClip Swipe;
  AudioClip Run;
  bool IdleGhost = false;
  bool StartGhost = false;
  float StartGhostTimer = 0;
  ObjRef GhostAttack;
  bool RunGhost = false;
  bool UseSpellGhost = false;
  ObjRef Spell;
  ObjRef SpellSpawn;
  bool DontSpell = false;
  bool Teleport = false;
  bool Teleportaion = false;
  bool Cooldown = false;
  // Private to the ghost's own rules (reflected as such); open here for the tests.
  float RunGhostSoundTimer = 0;
  float UseSpellTimer = 0;
  bool Hidden = false;
  float HiddenTimer = 0;
  float CooldownTimer = 0;

  void GhostStartFight();
  void Ghost_Dead();

  void update() override;
  void onCollisionEnter(Collider2D& other) override;

  int bossLevel() const override { return 2; }
  bool& idleFlag() override { return IdleGhost; }
  bool& startFlag() override { return StartGhost; }
  float& startClock() override { return StartGhostTimer; }
  void startFight() override { GhostStartFight(); }
  BossMove move() const override;
  BossMove shownMove() const override;
  AudioClip meleeLandClip() const override { return Punch; }
  // Its touch reaches as far as its attack trigger; its bolt leaves kRelease into a spell, and a spell
  // can follow any pause it has the mana for.
  void forecast(Forecast& out) const override;

  // The move whose flag is set (the first of them in the order above), None when no flag is.
  Move ghostMove() const;
  // Enters a move: its flag set, and what it starts with. Entering sets no other move's flag and clears
  // none: the steps that run each frame clear what their move ends.
  void enter(Move m);
  // A dash ends (it touched the hero, a shield or a wall zone): the pause follows.
  void endDash();
  // Draws the next move after the opening pause and after each pause: 1 dash, 2 teleport, 3 spell; a
  // teleport or a spell needs 10 mana and no wall zone forbidding it, and with little mana left a dash
  // starts with it.
  void drawNextMove();

 protected:
  void deathMethod() override { Ghost_Dead(); }
  GameObject* startPlace() const override { return GhostPlace.get(); }
  void resetPose() override;

 private:
  // Animation flags: those in `off` lowered, then those in `on` raised; the rest untouched.
  void flags(std::initializer_list<const char*> off, std::initializer_list<const char*> on);
  // The idle hold: idle flags, the area in, every move and its clock cleared.
  void idlePose();
  void areaOut(bool out);
  void throwSpell();
  void teleportStep(float dt);
};

// The touch-damage area the ghost carries while it dashes: the first hero part it meets takes the ghost's
// Damage as a physical hit, and the dash ends there, so each dash hurts at most once.
class GhostAttack : public ComponentOf<GhostAttack> {
  TT_COMPONENT(GhostAttack)
  ObjRef Ghost;

  void onTriggerStay(Collider2D& other) override;
};

// A zone at each end of the arena. The ghost's body entering it ends a dash there, unless the ghost has
// just jumped in by a teleport, which then dashes back out; the zone forbids spells and teleports until
// the ghost has left it.
class WallTrigger : public ComponentOf<WallTrigger> {
  TT_COMPONENT(WallTrigger)
  ObjRef Ghost;

  void onTriggerEnter(Collider2D& other) override;
  void onTriggerExit(Collider2D& other) override;

 private:
  GhostController* ghost(Collider2D& other) const;
};

}  // namespace tt
