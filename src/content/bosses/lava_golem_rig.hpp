#pragma once
#include "content/bosses/boss_catalog.hpp"
#include "platform/core/game_object.hpp"

namespace tt {

class EnemyStats;
class LavaGolemController;
class Scene;

// The level-7 boss as every scene builds it, with the numbers of data/bosses.cfg and data/missiles.cfg:
//   LavaGolem (tag "Enemy"; kinematic RigidBody2D, body BoxCollider2D, Animator, EnemyStats,
//   LavaGolemController, LavaGolemSubmerge, ObjectOff)
//     Fist (trigger, LavaGolemFist: the swing's blow), DamageTextSpawn, DamageText (Text template, off), and
//     the templates lavaGolemStone and lavaGolemLavaBubble with their break effects and LavaSplash (all off)
//   under `arena` (usually the level's scenery): Place (-x) and RightPlace (+x) in their lava pools
//     (tag "Lava"), each pool's rim on the arena's side (a wall only the heroes meet, tagged "LeftWall" and
//     "RightWall": the pools are out of their reach), leftPoint and RightPoint on the rims, the outer
//     LeftWall and RightWall behind the pools, the Vent (LavaGolemAim: lavaBubbleSpawn and LavaSplashSpawn,
//     on the floor under the hero) and StoneSpawn (LavaGolemAim, high over the hero, with the stone's shadow)
// The golem and its parts are on the boss layer, which boss missiles pass through. It starts inactive, as
// every boss does until its level is entered. The difficulty presets' lavaGolemStone and lavaGolemLavaBubble
// are `stoneTemplate` and `bubbleTemplate`.
struct LavaGolemRig {
  GameObject* golem = nullptr;
  LavaGolemController* controller = nullptr;
  EnemyStats* stats = nullptr;
  GameObject* fist = nullptr;
  GameObject* place = nullptr;
  GameObject* rightPlace = nullptr;
  GameObject* leftPoint = nullptr;
  GameObject* rightPoint = nullptr;
  GameObject* vent = nullptr;
  GameObject* stoneSpawn = nullptr;
  GameObject* stoneTemplate = nullptr;
  GameObject* bubbleTemplate = nullptr;
  GameObject* splashTemplate = nullptr;
  GameObject* pools[2] = {};
  GameObject* rims[2] = {};
  GameObject* leftWall = nullptr;
  GameObject* rightWall = nullptr;
  Vec3 heroStart;
};

LavaGolemRig buildLavaGolem(Scene& scene, const BossRigOptions& options);

}  // namespace tt
