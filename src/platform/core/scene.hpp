#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/core/game_object.hpp"

namespace tt {

class Engine;
class PhysicsWorld;
class UiSystem;

// Vectors lent for the length of one call and given back with their capacity, so that bookkeeping which
// may nest (a callback inside a callback) allocates nothing once warmed up.
template <class T>
class Scratch {
 public:
  class Lease {
   public:
    explicit Lease(Scratch& s) : s_(s) {
      if (!s_.free_.empty()) {
        v_ = std::move(s_.free_.back());
        s_.free_.pop_back();
      }
    }
    ~Lease() {
      v_.clear();
      s_.free_.push_back(std::move(v_));
    }
    Lease(const Lease&) = delete;
    Lease& operator=(const Lease&) = delete;
    std::vector<T>& operator*() { return v_; }
    std::vector<T>* operator->() { return &v_; }

   private:
    Scratch& s_;
    std::vector<T> v_;
  };
  Lease borrow() { return Lease(*this); }

 private:
  std::vector<std::vector<T>> free_;
};

// Owns every object of one loaded scene and runs their hooks in the frame loop's phases.
class Scene {
 public:
  Scene(Engine& engine, int number);
  ~Scene();
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;

  Engine& engine() const { return engine_; }
  int number() const { return number_; }
  PhysicsWorld& physics() { return *physics_; }
  UiSystem& ui() { return *ui_; }

  GameObject& create(std::string name, GameObject* parent = nullptr);
  // Copies a template's whole tree at a world position and rotation, optionally under a parent.
  // References inside the copied tree point into the copy; references outside stay. The memory of a
  // destroyed copy of the same template is reused: the copy is built from the template exactly as a new
  // one would be (fields, awake, start, references) and counts as the newest object.
  GameObject& instantiate(const GameObject& tmpl, Vec3 position, Vec3 euler, GameObject* parent = nullptr);
  GameObject& instantiate(const GameObject& tmpl, GameObject* parent = nullptr);  // keeps the template's place
  // Takes effect at once for callbacks and references; memory is freed (or kept for the next copy of the
  // same template) at the end of the frame.
  void destroy(GameObject* o);

  GameObject* find(std::string_view path) const;  // "root/child/grandchild"
  std::vector<GameObject*> roots() const;
  // Every object not yet freed, in creation order (destroyed ones until the end of the frame).
  const std::vector<std::unique_ptr<GameObject>>& objects() const { return objects_; }
  GameObject* mainCamera() const { return camera_.get(); }
  void setMainCamera(GameObject* o) { camera_ = o; }

  // Start-up order among pending start-ups is creation order unless shuffled (tests use this to show
  // that results do not depend on it).
  void shuffleStartOrder(std::uint64_t seed) { shuffleSeed_ = seed; }

  // Frame-loop phases.
  void begin();  // after building: awake everything, queue start-ups of active objects
  bool isLive() const { return live_; }
  void flushStarts();
  void fixedUpdateAll();
  void updateAll();
  void finishFrame();  // frees destroyed objects

  // Bookkeeping called by objects and components.
  void onComponentStateChanged(Component& c);
  void noteObjectActivity(GameObject& o);
  // Bumped whenever an object changes parent (the physics world then finds the colliders' bodies again).
  std::uint64_t hierarchyVersion() const { return hierarchyVersion_; }
  // A destroyed object stays in memory while held (the physics world still reports contacts of it).
  void hold(GameObject& o) { ++o.holds_; }
  void release(GameObject& o) { --o.holds_; }
  // Destroyed template copies waiting for reuse (diagnostics and tests).
  int pooledCopies() const;

 private:
  friend class GameObject;
  using CopyPairs = std::vector<std::pair<const GameObject*, GameObject*>>;

  // The live components of one phase that override its hook, in frame-loop order (Component::order_).
  // A walk in progress is kept in step with additions and removals, so each component runs once if it is
  // live at its turn, as when the loop walked every object.
  struct PhaseList {
    std::vector<Component*> items;
    std::size_t cursor = 0;
    bool walking = false;
    void add(Component* c);
    void remove(Component* c);
    template <class F>
    void walk(F&& f);
  };
  struct PoolBucket {
    ObjRef origin;  // the template object
    std::vector<std::unique_ptr<GameObject>> spare;
  };

  GameObject& cloneTree(const GameObject& src, GameObject* parent, CopyPairs& map);
  GameObject& copyObject(const GameObject& src, GameObject* parent);
  std::unique_ptr<GameObject> takeSpare(const GameObject& src);
  void link(std::unique_ptr<GameObject> o, GameObject* parent);
  void retire(std::unique_ptr<GameObject> o);
  // Retires the objects of `list` that `leaving` picks.
  template <class Leaving>
  void retireFrom(std::vector<std::unique_ptr<GameObject>>& list, Leaving leaving);
  void setLive(Component& c, bool on);

  Engine& engine_;
  int number_;
  std::vector<std::unique_ptr<GameObject>> objects_;
  std::vector<Component*> pendingStarts_;
  std::vector<GameObject*> pendingDestroy_;
  std::vector<std::unique_ptr<GameObject>> held_;  // destroyed, freed once no longer held
  std::vector<PoolBucket> pool_;
  PhaseList updaters_, fixedUpdaters_;
  Scratch<GameObject*> objectScratch_;
  Scratch<Component*> componentScratch_;
  Scratch<std::pair<const GameObject*, GameObject*>> pairScratch_;
  std::unique_ptr<PhysicsWorld> physics_;
  std::unique_ptr<UiSystem> ui_;
  ObjRef camera_;
  bool live_ = false;
  std::uint64_t shuffleSeed_ = 0;
  std::uint64_t nextSeq_ = 1;
  std::uint64_t hierarchyVersion_ = 0;
  std::uint64_t transformStamp_ = 0;
};

}  // namespace tt
