#pragma once
#include "content/bosses/boss_catalog.hpp"
#include "platform/core/game_object.hpp"

namespace tt {

class EnemyStats;
class Scene;
class WaterDragonController;

// The level-3 boss as every scene builds it, with the numbers of data/bosses.cfg and data/missiles.cfg:
//   WaterDragon (tag "Enemy"; kinematic RigidBody2D, body BoxCollider2D, Animator, EnemyStats,
//   WaterDragonController, ObjectOff)
//     Head (solid, tag "Enemy"; WaterDragonHead: it lunges with the bite), RayDamage (trigger, off;
//     RayWaterDragon), SpellSpawn, DamageTextSpawn, DamageText (Text template, off), and the templates
//     waterDragonBubble, waterDragonDive (StoneDestroyed + DiveDamageMove) and WaterSplash, with their
//     break effects (all off)
//   under `arena` (usually the level's scenery): the six dive points WaterSplashDive_1 (right end) to _6
//     (left end), DragonPlace at point 1, leftPoint and RightPoint (-x and +x ends), the Pool (tag
//     "Water", the floor the heroes wade on), LeftWall and RightWall (solid, tagged so)
// The dragon and its parts are on the boss layer, which boss missiles pass through. It starts inactive, as
// every boss does until its level is entered. The difficulty presets' waterDragonBubble, waterDragonDive
// and waterDragonRay are `bubbleTemplate`, `waveTemplate` and `ray`.
struct WaterDragonRig {
  GameObject* dragon = nullptr;
  WaterDragonController* controller = nullptr;
  EnemyStats* stats = nullptr;
  GameObject* head = nullptr;
  GameObject* ray = nullptr;
  GameObject* spellSpawn = nullptr;
  GameObject* bubbleTemplate = nullptr;
  GameObject* waveTemplate = nullptr;
  GameObject* splashTemplate = nullptr;
  GameObject* points[6] = {};
  GameObject* leftPoint = nullptr;
  GameObject* rightPoint = nullptr;
  GameObject* pool = nullptr;
  GameObject* leftWall = nullptr;
  GameObject* rightWall = nullptr;
};

WaterDragonRig buildWaterDragon(Scene& scene, const BossRigOptions& options);

}  // namespace tt
