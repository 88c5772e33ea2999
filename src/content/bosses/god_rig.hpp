#pragma once
#include "content/bosses/boss_catalog.hpp"
#include "platform/core/game_object.hpp"

namespace tt {

class EnemyStats;
class GodController;
class Scene;

// The level-10 boss as every scene builds it, with the numbers of data/bosses.cfg ([god], [godArena]) and
// data/missiles.cfg:
//   God (tag "Enemy"; dynamic RigidBody2D and its hull BoxCollider2D, lowered while it slides, Animator,
//   EnemyStats, GodController, GodSlideHull, ObjectOff), facing +x at 0 degrees
//     StrikeArea (the staff's blow in front, GodStrikeArea), Foot (GodSteps), Spell_1_Spawn (the palm),
//     Spell_2_Spawn (over the staff), DamageTextSpawn, DamageText (off),
//     GodSpell_1 (the fan's bolt, flown along its own axis), GodSpell_2 (the star, with Spell_2_Spawning
//     and its Spawn under it) and GodSpell_2Spark (the star's spark, falling), with their break effects: the
//     templates, off
//   under `arena`: Place (left of the centre), LeftPlace, RightPoint at the LEFT end and leftPoint at the
//     right end (nearer RightPoint it faces +x), LeftWall and RightWall, the hero's start on the right, and
//     Spell_3 (the pillar of its third spell: a column trigger switched on only while it comes down)
// It starts inactive, as every boss does until its level is entered.
struct GodRig {
  GameObject* god = nullptr;
  GodController* controller = nullptr;
  EnemyStats* stats = nullptr;
  GameObject* strikeArea = nullptr;
  GameObject* bolt = nullptr;   // the templates, by their difficulty rows
  GameObject* star = nullptr;
  GameObject* spark = nullptr;  // the star's effect (its damage is the star's)
  GameObject* pillar = nullptr;
  GameObject* place = nullptr;
  GameObject* leftPoint = nullptr;
  GameObject* rightPoint = nullptr;
  GameObject* leftWall = nullptr;
  GameObject* rightWall = nullptr;
  Vec3 heroStart;
};

GodRig buildGod(Scene& scene, const BossRigOptions& options);

// The closing titles over every screen, switched off until the god's victory rolls them (GodController's
// Titles): a panel that takes every touch, and an Animator with "go".
GameObject& buildGodTitles(Scene& scene, GameObject& canvas, GodController& god);

}  // namespace tt
