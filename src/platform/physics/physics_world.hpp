#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "platform/core/math.hpp"

namespace tt {

class Scene;
class Collider2D;
class RigidBody2D;

namespace detail {
struct BodyRec;
struct ColliderRec;

// A pointer to world-owned state that a component's copy must not share: copies start empty.
template <class T>
class PhysicsSlot {
 public:
  PhysicsSlot() = default;
  PhysicsSlot(const PhysicsSlot&) {}
  PhysicsSlot& operator=(const PhysicsSlot&) { return *this; }
  T* get() const { return p_; }
  void set(T* p) { p_ = p; }

 private:
  T* p_ = nullptr;
};

// Body access for RigidBody2D; defined with the world so that no Box2D type leaves it.
Vec2 bodyVelocity(BodyRec& b);
void setBodyVelocity(BodyRec& b, Vec2 v);
void pushBody(BodyRec& b, Vec2 v, bool relative, bool impulse);
Vec2 bodyPosition(BodyRec& b);
float bodyAngleDegrees(BodyRec& b);
}  // namespace detail

struct RaycastHit2D {
  Collider2D* collider = nullptr;
  Vec2 point;
  Vec2 normal;
  float distance = 0;
};

// The scene's 2D physics world (Box2D underneath). The frame loop calls step() once per fixed step,
// after every component's fixedUpdate(); step() first moves bodies whose objects were moved by game code,
// advances the world, writes positions back to the objects, finds the touching collider pairs and
// delivers the enter / stay / exit callbacks before it returns.
class PhysicsWorld {
 public:
  static constexpr int kLayerCount = 16;
  static constexpr std::uint32_t kAllLayers = 0xFFFFu;

  explicit PhysicsWorld(Scene& scene);
  ~PhysicsWorld();
  PhysicsWorld(const PhysicsWorld&) = delete;
  PhysicsWorld& operator=(const PhysicsWorld&) = delete;

  void step(float dt);
  Vec2 gravity() const;
  void setGravity(Vec2 g);

  // Which object layers touch each other (symmetric; everything touches by default). Applies to solid
  // contacts, trigger overlaps and the queries' results alike.
  void setLayerCollision(int a, int b, bool collide);
  bool layersCollide(int a, int b) const;

  // Colliders under a point, inside an axis-aligned box or a circle, on the layers of layerMask (bit n =
  // layer n), in a stable order. Objects moved since the last step are seen where they are now.
  std::vector<Collider2D*> overlapPoint(Vec2 p, std::uint32_t layerMask = kAllLayers,
                                        bool includeTriggers = true);
  std::vector<Collider2D*> overlapBox(Vec2 centre, Vec2 size, std::uint32_t layerMask = kAllLayers,
                                      bool includeTriggers = true);
  std::vector<Collider2D*> overlapCircle(Vec2 centre, float radius, std::uint32_t layerMask = kAllLayers,
                                         bool includeTriggers = true);
  // The nearest collider along a ray from origin (direction need not be unit length).
  std::optional<RaycastHit2D> raycast(Vec2 origin, Vec2 direction, float maxDistance,
                                      std::uint32_t layerMask = kAllLayers, bool includeTriggers = false);

  // Counts for tests and diagnostics: Box2D bodies (implicit static ones included) and fixtures.
  int bodyCount() const;
  int fixtureCount() const;
  // The b2World underneath, untyped so that no Box2D type leaves this layer. Only the benchmark that
  // compares our step with a bare Box2D step of the same bodies looks at it; game code never does.
  void* nativeWorld();

  struct Impl;
  Impl& impl() { return *impl_; }

 private:
  friend class RigidBody2D;
  friend class Collider2D;
  void addBody(RigidBody2D& rb);
  void removeBody(RigidBody2D& rb);
  void addCollider(Collider2D& c);
  void removeCollider(Collider2D& c);

  std::unique_ptr<Impl> impl_;
};

}  // namespace tt
