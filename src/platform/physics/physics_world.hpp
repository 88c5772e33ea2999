#pragma once
#include <memory>

#include "platform/core/math.hpp"

namespace tt {

class Scene;

// The scene's 2D physics world (Box2D underneath). The frame loop calls step() once per fixed step,
// after every component's fixedUpdate(); step() moves bodies, finds contacts and delivers the
// enter / stay / exit callbacks before it returns.
class PhysicsWorld {
 public:
  explicit PhysicsWorld(Scene& scene);
  ~PhysicsWorld();
  void step(float dt);
  Vec2 gravity() const;
  void setGravity(Vec2 g);
  struct Impl;
  Impl& impl() { return *impl_; }

 private:
  std::unique_ptr<Impl> impl_;
};

}  // namespace tt
