#pragma once
#include "content/bosses/boss_catalog.hpp"
#include "platform/core/game_object.hpp"

namespace tt {

class EnemyStats;
class ScorpionController;
class Scene;

// The level-8 boss as every scene builds it, with the numbers of data/bosses.cfg ([scorpion],
// [scorpionThorns], [scorpionArena]) and data/missiles.cfg:
//   Scorpion (tag "Enemy"; a dynamic RigidBody2D with its hull BoxCollider2D, Animator, EnemyStats,
//   ScorpionController, ObjectOff), facing +x at rotation 0
//     ThornSpawn and ThornDamageSpawn (in front along its own +x, where the chain's first thorn rises),
//     TailFireSpawn (the stinger in the stream's pose, turned down along the stream), DamageTextSpawn,
//     DamageText (off), and the templates (off): the thorn chain's two thorns, scorpionThorn (what hurts
//     where each thorn rises), scorpionTailSpell (one fire shot), the claws' look and scorpionClaws (what
//     hurts as they fall)
//   under `arena`: Place and LeftPlace, RightPoint at the LEFT end and leftPoint at the right one (near
//   RightPoint it faces 0 degrees and charges toward +x, away from that end), LeftWall and RightWall
// It starts inactive, as every boss does until its level is entered.
struct ScorpionRig {
  GameObject* scorpion = nullptr;
  ScorpionController* controller = nullptr;
  EnemyStats* stats = nullptr;
  GameObject* place = nullptr;
  GameObject* leftPoint = nullptr;
  GameObject* rightPoint = nullptr;
  GameObject* leftWall = nullptr;
  GameObject* rightWall = nullptr;
  GameObject* thornTemplate = nullptr;
  GameObject* thornHurt = nullptr;     // scorpionThorn
  GameObject* fireTemplate = nullptr;  // scorpionTailSpell
  GameObject* clawsLook = nullptr;
  GameObject* clawsHurt = nullptr;     // scorpionClaws
};

ScorpionRig buildScorpion(Scene& scene, const BossRigOptions& options);

}  // namespace tt
