#pragma once
#include "content/rigs/gear_rig.hpp"
#include "content/rigs/skill_templates.hpp"
#include "platform/core/game_object.hpp"

namespace tt {

class Scene;
class SoundBank;
struct ContentTables;

// The warrior as every scene builds him, with the numbers of data/heroes.cfg:
//   Warrior (tag "Warrior"; PosRot, RigidBody2D, body BoxCollider2D, Animator, WarriorStats, WarriorController)
//     ShieldDestroyed (off), what he can wear (gear_rig.hpp: Sword_1..15 with their triggers and SwordDamage,
//     Shield_1..15 tagged "WarriorShield" with WarriorShieldStats, the other slots' look objects; sword 1 and
//     shield 1 on), Foot (trigger; Steps, StrideFoot), CameraFollow,
//     DamageTextSpawn, DamageText and DamageShieldText (Text templates, off), SkillSpawn,
//     DaggerInHand and FlaskInHand (off)
//   WarriorSides (a root that follows the warrior's position but never turns): leftPoint, RightPoint
//   and his skills' templates and axe sets (skill_templates.hpp)
// The side points stay out of the warrior's tree so that turning him never swaps them. The warrior's origin
// is at his feet, like every character's: put on a ground line, he stands on it. Every part of him is on
// the hero layer, which hero projectiles pass through.
struct WarriorRig {
  GameObject* warrior = nullptr;
  GameObject* sides = nullptr;
  GameObject* shield = nullptr;  // the starter shield and sword, worn
  GameObject* sword = nullptr;
  HeroGear gear;
  GameObject* foot = nullptr;
  WarriorSkillParts skills;
};

// The tables default to the data folder's.
WarriorRig buildWarrior(Scene& scene, const ObjRef& cam, Vec3 position = {}, const SoundBank* sounds = nullptr,
                        GameObject* parent = nullptr, const ContentTables* data = nullptr);

}  // namespace tt
