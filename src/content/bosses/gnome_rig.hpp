#pragma once
#include "content/bosses/boss_catalog.hpp"
#include "platform/core/game_object.hpp"

namespace tt {

class EnemyStats;
class GnomeController;
class Scene;

// The level-5 boss as every scene builds it, with the numbers of data/bosses.cfg ([gnome], [gnomeArena])
// and data/missiles.cfg:
//   Gnome (tag "Enemy"; a static RigidBody2D with its hull BoxCollider2D, Animator, EnemyStats,
//   GnomeController, ObjectOff), facing +x
//     Gun_1 (the swivel the controller turns to look at the hero)
//       Gun (the muzzle, along Gun_1's forward axis), BulletSpawn
//     BombSpawn (the mortar's mouth), CogSpawn (the launcher's drum), DamageTextSpawn, DamageText (off),
//     gnomeBullet, gnomeBomb, gnomeWheel (the missile templates, off)
//   under `arena`: leftPoint and RightPoint (arena ends), LeftWall and RightWall, the hero's start
// The gnome stands with its back to the left wall: its bombs and cogwheels fly toward +x, across the arena.
// It starts inactive, as every boss does until its level is entered.
struct GnomeRig {
  GameObject* gnome = nullptr;
  GnomeController* controller = nullptr;
  EnemyStats* stats = nullptr;
  GameObject* gun = nullptr;  // Gun_1
  GameObject* bulletTemplate = nullptr;
  GameObject* bombTemplate = nullptr;
  GameObject* cogTemplate = nullptr;
  GameObject* leftPoint = nullptr;
  GameObject* rightPoint = nullptr;
  GameObject* leftWall = nullptr;
  GameObject* rightWall = nullptr;
  Vec3 heroStart;  // where the hero enters the arena
};

GnomeRig buildGnome(Scene& scene, const BossRigOptions& options);

}  // namespace tt
