#pragma once
#include <array>

#include "platform/audio/audio_device.hpp"
#include "platform/core/game_object.hpp"

namespace tt {

class Config;
class Scene;
class SoundBank;
class WarriorController;
class WizardController;

// What the warrior's skills put in the arena, with the numbers of data/skills.cfg. Templates are switched
// off (they never run; their copies are switched on) and sit on the hero projectile layer, so nothing of
// his own stops them:
//   under the warrior: Skill_2_Dagger (dagger, with its burst), Skill_3_Flask (flask, with its burst and
//   the ground fire it leaves), AxeCentre (the point the axes circle)
//   WarriorAxes (a root): AxeSet_1 .. AxeSet_9 (off), set N holding N + 1 axes
struct WarriorSkillParts {
  GameObject* dagger = nullptr;
  GameObject* flask = nullptr;
  GameObject* fire = nullptr;
  std::array<GameObject*, 9> axeSets{};
};
WarriorSkillParts buildWarriorSkillParts(Scene& s, WarriorController& ctrl, const ObjRef& cam, const Config& skills,
                                         const SoundBank* sounds);

// What the wizard's skills put in the arena:
//   under the wizard: Snowstorm (off: the held area), and the templates of the energy missile, the lava
//   flask with its pool, the stunning blast, the mana-burn and the magic-resistance missiles
//   under the rod's spell point: AccumulationPureEnergy (off: the charge gathering)
struct WizardSkillParts {
  GameObject* snowstorm = nullptr;
  GameObject* glow = nullptr;
  GameObject* energyMissile = nullptr;
  GameObject* lavaFlask = nullptr;
  GameObject* lavaPool = nullptr;
  GameObject* blast = nullptr;
  GameObject* manaMissile = nullptr;
  GameObject* resistMissile = nullptr;
};
WizardSkillParts buildWizardSkillParts(Scene& s, WizardController& ctrl, const ObjRef& cam, const Config& skills,
                                       const SoundBank* sounds);

}  // namespace tt
