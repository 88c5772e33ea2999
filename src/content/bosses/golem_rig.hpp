#pragma once
#include "content/bosses/boss_catalog.hpp"
#include "platform/core/game_object.hpp"

namespace tt {

class EnemyStats;
class GolemController;
class Scene;
class SoundBank;
struct ContentTables;

// The level-1 boss as every scene builds it, with the numbers of data/bosses.cfg:
//   Golem (tag "Enemy"; RigidBody2D, body BoxCollider2D, Animator, EnemyStats, GolemController, ObjectOff)
//     DamageArea (trigger; GolemDamageArea), Foot (trigger; GolemSteps, StrideFoot), StoneSpawn, DamageTextSpawn,
//     DamageText (Text template, off), golemStone (the stone template of data/missiles.cfg, off)
//   under `arena` (usually the level's scenery): GolemPlace, leftPoint, RightPoint (arena ends, -x and +x),
//     LeftWall and RightWall (solid, tagged so)
// The golem, its DamageArea and Foot are on the boss layer, which boss missiles pass through.
// The golem starts inactive, as every boss does until its level is entered. The difficulty presets'
// `golemStone` is `stoneTemplate`.
struct GolemRig {
  GameObject* golem = nullptr;
  GolemController* controller = nullptr;
  EnemyStats* stats = nullptr;
  GameObject* damageArea = nullptr;
  GameObject* foot = nullptr;
  GameObject* stoneTemplate = nullptr;
  GameObject* place = nullptr;
  GameObject* leftPoint = nullptr;
  GameObject* rightPoint = nullptr;
  GameObject* leftWall = nullptr;
  GameObject* rightWall = nullptr;
};

struct GolemRigOptions : BossRigOptions {
  bool walls = true;
};

GolemRig buildGolem(Scene& scene, const GolemRigOptions& options);

}  // namespace tt
