#pragma once
#include "content/bosses/boss_catalog.hpp"
#include "platform/core/game_object.hpp"

namespace tt {

class EnemyStats;
class GhostController;

// The level-2 boss as every scene builds it, with the numbers of data/bosses.cfg:
//   Ghost (tag "Enemy"; kinematic RigidBody2D, solid body BoxCollider2D, Animator, EnemyStats,
//          GhostController, ObjectOff)
//     GhostAttack (trigger; GhostAttack, off until a dash), SpellSpawn, DamageTextSpawn, DamageText (Text
//     template, off), ghostSpell (the spell template of data/missiles.cfg, off)
//   under the options' `arena` (usually the level's scenery): GhostPlace, leftPoint, RightPoint (arena ends, -x and +x,
//     at the hover height), LeftWall and RightWall (solid, tagged so), LeftWallZone and RightWallZone
//     (triggers; WallTrigger) reaching from just inside the walls to past the side points
// The ghost hovers at its own fixed height over the arena's ground line (`arenaCentre.y`, which the level
// puts at ghostArena.groundY). It moves by its position, so its body is kinematic: heroes bump into it,
// walls never stop it (it floats into them), the zones end its dashes. The ghost and its area are on the
// boss layer, which boss missiles pass through. Its art faces -x at 0 degrees: its speeds are negative.
struct GhostRig {
  GameObject* ghost = nullptr;
  GhostController* controller = nullptr;
  EnemyStats* stats = nullptr;
  GameObject* attackArea = nullptr;
  GameObject* spellTemplate = nullptr;
  GameObject* place = nullptr;
  GameObject* leftPoint = nullptr;
  GameObject* rightPoint = nullptr;
  GameObject* leftWall = nullptr;
  GameObject* rightWall = nullptr;
  GameObject* leftZone = nullptr;
  GameObject* rightZone = nullptr;
};

GhostRig buildGhost(Scene& scene, const BossRigOptions& options);

// The ground line of the ghost's level (ghostArena.groundY), which its fixed hover height needs.
float ghostGroundLine(const ContentTables& data);

}  // namespace tt
