#pragma once
#include "content/bosses/boss_catalog.hpp"
#include "platform/core/game_object.hpp"

namespace tt {

class EnemyStats;
class EnemyWizardController;
class Scene;

// The level-4 boss as every scene builds it, with the numbers of data/bosses.cfg and data/missiles.cfg:
//   EnemyWizard (tag "Enemy"; kinematic RigidBody2D, body BoxCollider2D, Animator, EnemyStats,
//       EnemyWizardController, ObjectOff)
//     FireBallSpawn, MeteoritSpawn_1..3, IceVolleySpawn (turned to aim the shards), DamageTextSpawn,
//     DamageText (Text template, off)
//     Shield (tag "Enemy"; trigger CircleCollider2D round the whole figure, off until the shield is up)
//     the templates, off: enemyWizardFireBall, enemyWizardMeteorit, enemyWizardIceVolley (moved along its own
//       axis), enemyWizardElectricBomb with its burst, and their break effects
//   under `arena`: WizardPlace, leftPoint, RightPoint (arena ends, -x and +x; he stands within reach of
//     RightPoint, so the sword's attacks raise his shield), LeftWall and RightWall (solid, tagged so; the
//     right one just behind his back, so nobody gets behind him)
// The figure and its shield are on the boss layer, which his missiles pass through. He starts inactive, as
// every boss does until its level is entered.
struct EnemyWizardRig {
  GameObject* wizard = nullptr;
  EnemyWizardController* controller = nullptr;
  EnemyStats* stats = nullptr;
  GameObject* shield = nullptr;
  GameObject* fireBall = nullptr;  // the templates, by their difficulty rows
  GameObject* meteorit = nullptr;
  GameObject* iceVolley = nullptr;
  GameObject* bomb = nullptr;
  GameObject* place = nullptr;
  GameObject* leftPoint = nullptr;
  GameObject* rightPoint = nullptr;
  GameObject* leftWall = nullptr;
  GameObject* rightWall = nullptr;
};

EnemyWizardRig buildEnemyWizard(Scene& scene, const BossRigOptions& options);

}  // namespace tt
