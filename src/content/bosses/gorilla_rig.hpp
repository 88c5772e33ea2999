#pragma once
#include "content/bosses/boss_catalog.hpp"
#include "platform/core/game_object.hpp"

namespace tt {

class EnemyStats;
class GorillaController;
class Scene;

// The level-6 boss as every scene builds it, with the numbers of data/bosses.cfg and data/missiles.cfg:
//   Gorilla (tag "Enemy"; RigidBody2D, body BoxCollider2D, Animator, EnemyStats, GorillaController, ObjectOff)
//     Foot (trigger; GorillaSteps, StrideFoot), EchoSpawn (where its fists hit the ground), DamageTextSpawn,
//     DamageText (Text template, off), gorrilaEarthStomp (the wave template of data/missiles.cfg: a
//     StoneDestroyed run along its own right axis, off) and EchoEffect (the burst of earth, off)
//   under `arena` (usually the level's scenery): Place, leftPoint and RightPoint (arena ends, -x and +x),
//     LeftWall and RightWall (solid, tagged so)
// Its art faces +x at 0 degrees: near leftPoint it pushes toward +x, near RightPoint it turns and charges
// toward -x. The gorilla and its foot are on the boss layer, which its wave passes through. It starts
// inactive, as every boss does until its level is entered. The difficulty presets' gorrilaEarthStomp is
// `waveTemplate`.
struct GorillaRig {
  GameObject* gorilla = nullptr;
  GorillaController* controller = nullptr;
  EnemyStats* stats = nullptr;
  GameObject* foot = nullptr;
  GameObject* echoSpawn = nullptr;
  GameObject* waveTemplate = nullptr;
  GameObject* burstTemplate = nullptr;
  GameObject* place = nullptr;
  GameObject* leftPoint = nullptr;
  GameObject* rightPoint = nullptr;
  GameObject* leftWall = nullptr;
  GameObject* rightWall = nullptr;
};

GorillaRig buildGorilla(Scene& scene, const BossRigOptions& options);

}  // namespace tt
