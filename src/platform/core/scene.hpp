#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/game_object.hpp"

namespace tt {

class Engine;
class PhysicsWorld;
class UiSystem;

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
  // References inside the copied tree point into the copy; references outside stay.
  GameObject& instantiate(const GameObject& tmpl, Vec3 position, Vec3 euler, GameObject* parent = nullptr);
  GameObject& instantiate(const GameObject& tmpl, GameObject* parent = nullptr);  // keeps the template's place
  // Takes effect at once for callbacks and references; memory is freed at the end of the frame.
  void destroy(GameObject* o);

  GameObject* find(std::string_view path) const;  // "root/child/grandchild"
  std::vector<GameObject*> roots() const;
  const std::vector<std::shared_ptr<GameObject>>& objects() const { return objects_; }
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

 private:
  friend class GameObject;
  GameObject& cloneTree(const GameObject& src, GameObject* parent, std::vector<std::pair<const GameObject*, GameObject*>>& map);
  template <class F>
  void forEachLive(F&& f);

  Engine& engine_;
  int number_;
  std::vector<std::shared_ptr<GameObject>> objects_;
  std::vector<Component*> pendingStarts_;
  std::vector<GameObject*> pendingDestroy_;
  std::unique_ptr<PhysicsWorld> physics_;
  std::unique_ptr<UiSystem> ui_;
  ObjRef camera_;
  bool live_ = false;
  std::uint64_t shuffleSeed_ = 0;
};

}  // namespace tt
