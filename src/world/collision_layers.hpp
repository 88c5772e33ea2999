#pragma once
// Who may touch whom, by object layer: a boss's missiles pass through bosses (their thrower above all),
// hero projectiles pass through heroes, and the heroes pass through each other. Everything else, terrain included, stays on the default layer
// and touches everything.
namespace tt {

class GameObject;
class Scene;

namespace layers {
constexpr int kDefault = 0;
constexpr int kHero = 8;            // a hero and every part of him: body, shield, sword, feet
constexpr int kHeroProjectile = 9;  // what a hero throws or casts
constexpr int kBoss = 10;           // a boss and every part of it: body, melee areas, feet
constexpr int kBossMissile = 11;    // what a boss throws, its break-up and bursts
constexpr int kHeroBarrier = 12;    // a wall only the heroes meet (the rim of a pool they must keep out of),
                                    // over which everything they and the bosses throw flies on

// Sets the layer pairs above on the scene's physics world. Every builder of heroes, bosses and missiles
// calls it, so any scene holding them gets the rules; calling it again changes nothing.
void useGameLayers(Scene& scene);
// Puts an object and its whole subtree on a layer.
void setLayer(GameObject& root, int layer);
}  // namespace layers

}  // namespace tt
