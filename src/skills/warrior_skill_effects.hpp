#pragma once
#include <vector>

#include "platform/audio/audio_device.hpp"
#include "platform/core/game_object.hpp"

namespace tt {

class Animator;
class Image;

// The warrior's thrown dagger (skill 2): whirs while it flies, hurts the boss once and ends there, on the
// ground or a wall, or shoots an enemy missile down with it; it flies through water and lava.
class Skill_2_Destroyed : public ComponentOf<Skill_2_Destroyed> {
  TT_COMPONENT(Skill_2_Destroyed)
  static constexpr float kWhirEvery = 0.075f;
  ObjRef cam;
  ObjRef Skill_2_Destroy;  // burst template
  AudioClip Propeller;
  AudioClip destroy;

  void update() override;
  void onTriggerEnter(Collider2D& other) override;

 private:
  float Propeller_Timer = 0;
};

// The warrior's thrown flask (skill 3): burns the boss it hits, or breaks on the ground into a ground
// fire; it leaves nothing on walls, water or lava, and shoots an enemy missile down.
class Skill_3_Destroyed : public ComponentOf<Skill_3_Destroyed> {
  TT_COMPONENT(Skill_3_Destroyed)
  ObjRef cam;
  ObjRef Skill_3_Destroy;  // burst template
  ObjRef Skill_3_Fire;     // the ground fire template
  AudioClip destroy;

  void onTriggerEnter(Collider2D& other) override;
};

// The ground fire the flask leaves: strikes the boss the first time it walks in, then dies down and is
// removed by its ObjectDestroyed timer; it goes at once when the fight is over.
class WarriorSkill_3_Fire : public ComponentOf<WarriorSkill_3_Fire> {
  TT_COMPONENT(WarriorSkill_3_Fire)
  ObjRef cam;
  AudioClip destroy;
  Ref<Animator> anim;

  void update() override;
  void onTriggerEnter(Collider2D& other) override;
  bool struck() const { return damage; }

 private:
  bool damage = false;
};

// One set of the warrior's axes (skill 4), one set per skill level: switched on by the skill, it whirs
// while any of its level_axes + 1 axes still flies; when the last has struck it starts the skill's
// countdown, switches itself off and makes its axes ready again.
class Skill_4_AxesActive : public ComponentOf<Skill_4_AxesActive> {
  TT_COMPONENT(Skill_4_AxesActive)
  static constexpr float kWhirEvery = 0.1f;
  ObjRef cam;
  AudioClip propeller;
  std::vector<ObjRef> axes_level_1;
  int level_axes = 1;
  Ref<Image> Skill_4;  // the skill-4 button

  void update() override;
  // Ready again: every axe on, the set off, no countdown started.
  void activeFalse();

 private:
  float PropellerTimer = 0;
  // The axes in use (0 to level_axes), those the list has.
  int axeCount() const;
};

// One axe: strikes the boss (and gives twice the will of other strikes), or shoots an enemy missile
// down; either way it is spent and switches itself off.
class Skill_4_Destroyed : public ComponentOf<Skill_4_Destroyed> {
  TT_COMPONENT(Skill_4_Destroyed)
  ObjRef cam;
  ObjRef Skill_4_Destroy;  // burst template
  AudioClip destroy;

  void onTriggerEnter(Collider2D& other) override;
};

// How an axe flies once its set is switched on: it spins out into a ring round `centre` (the warrior),
// then, one after another, each axe leaves the ring for the current boss and homes in on it, so a set
// always reaches the boss it was sent at. With no boss the axes keep circling.
class AxeFlight : public ComponentOf<AxeFlight> {
  TT_COMPONENT(AxeFlight)
  ObjRef cam;
  ObjRef centre;
  int index = 0;             // this axe's place in its set
  int count = 1;             // axes in the set
  float ringRadius = 1.8f;   // world units round the centre
  float ringTime = 0.35f;    // seconds spinning out before the first axe leaves
  float stagger = 0.09f;     // seconds between two axes leaving
  float turnRate = 540;      // degrees per second round the ring
  float speed = 20;          // units per second towards the boss
  float spinRate = 900;      // the axe's own spin, degrees per second (for the look)

  void onEnable() override;
  void update() override;
  bool homing() const { return homing_; }

 private:
  float t_ = 0;
  float angle_ = 0;
  bool homing_ = false;
};

}  // namespace tt
