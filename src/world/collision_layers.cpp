#include "world/collision_layers.hpp"

#include "platform/core/scene.hpp"
#include "platform/physics/physics_world.hpp"

namespace tt::layers {

void useGameLayers(Scene& scene) {
  PhysicsWorld& w = scene.physics();
  w.setLayerCollision(kBossMissile, kBoss, false);
  w.setLayerCollision(kHeroProjectile, kHero, false);
  // The two heroes never fight side by side; at scene load both are briefly awake at the menu place.
  w.setLayerCollision(kHero, kHero, false);
  for (int other : {kDefault, kHeroProjectile, kBoss, kBossMissile, kHeroBarrier})
    w.setLayerCollision(kHeroBarrier, other, false);
}

void setLayer(GameObject& root, int layer) {
  root.layer = layer;
  for (GameObject* c : root.children()) setLayer(*c, layer);
}

}  // namespace tt::layers
