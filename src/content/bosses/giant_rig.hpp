#pragma once
#include "content/bosses/boss_catalog.hpp"
#include "platform/core/game_object.hpp"

namespace tt {

class EnemyStats;
class GiantController;
class Scene;

// The level-9 boss as every scene builds it, with the numbers of data/bosses.cfg ([giant], [giantArena])
// and data/missiles.cfg:
//   Giant (tag "Enemy"; a kinematic RigidBody2D with its body BoxCollider2D behind its front foot, Animator,
//   EnemyStats, GiantController, ObjectOff), facing -x for good: its origin is its front foot
//     StompArea, WeightArea (its blows' GiantDamageArea triggers, off), DamageTextSpawn, DamageText (off),
//     giantStones (the stone template, off)
//   under `arena`: Place, leftPoint and RightPoint (arena ends), LeftWall and RightWall, StonesSpawn over
//   the arena's middle with its drops (the places the stones fall from, in turn)
// The giant stands at the right end with its back to the wall. It starts inactive, as every boss does
// until its level is entered.
struct GiantRig {
  GameObject* giant = nullptr;
  GiantController* controller = nullptr;
  EnemyStats* stats = nullptr;
  GameObject* place = nullptr;
  GameObject* stompArea = nullptr;
  GameObject* weightArea = nullptr;
  GameObject* stonesSpawn = nullptr;
  GameObject* stoneTemplate = nullptr;
  GameObject* leftPoint = nullptr;
  GameObject* rightPoint = nullptr;
  GameObject* leftWall = nullptr;
  GameObject* rightWall = nullptr;
  Vec3 heroStart;  // where the hero enters the arena
};

GiantRig buildGiant(Scene& scene, const BossRigOptions& options);

}  // namespace tt
