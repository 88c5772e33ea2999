#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/core/math.hpp"
#include "platform/core/ref.hpp"

namespace tt {

class Scene;
class Component;
struct TypeInfo;

// A scene object: name, tag, own active flag, parent/children and a transform (position, Euler rotation in
// degrees, scale). The scene owns it; everything else holds ObjRefs.
class GameObject {
 public:
  GameObject(Scene& scene, std::string name);
  ~GameObject();
  GameObject(const GameObject&) = delete;
  GameObject& operator=(const GameObject&) = delete;

  std::string name;
  std::string tag = "Untagged";
  int layer = 0;  // collision layer, 0..15

  Scene& scene() const { return *scene_; }
  bool destroyed() const { return destroyed_; }

  // Own flag versus the flag of the whole chain of parents.
  bool activeSelf() const { return active_; }
  // Kept up to date on every change of an own flag, a parent or destruction.
  bool activeInHierarchy() const { return activeInHierarchy_; }
  void setActive(bool on);

  GameObject* parent() const { return parent_; }
  // Whether `ancestor` is this object or one above it.
  bool isDescendantOf(const GameObject& ancestor) const {
    for (const GameObject* o = this; o; o = o->parent_)
      if (o == &ancestor) return true;
    return false;
  }
  const std::vector<GameObject*>& children() const { return children_; }
  // Keeps the local transform (the object moves with its new parent) unless keepWorld.
  void setParent(GameObject* p, bool keepWorld = false);
  GameObject* findChild(std::string_view path) const;  // "a/b/c"
  std::string path() const;                              // "root/a/b"

  // Transform.
  Vec3 localPosition() const { return localPos_; }
  Vec3 localEulerAngles() const { return localEuler_; }
  Vec3 localScale() const { return localScale_; }
  void setLocalPosition(Vec3 p);
  void setLocalEulerAngles(Vec3 e);
  void setLocalScale(Vec3 s);
  Vec3 position() const;
  void setPosition(Vec3 p);  // world
  Vec3 eulerAngles() const;  // world
  void setEulerAngles(Vec3 e);
  Mat3 worldRotation() const;
  // Mat3::euler(localEulerAngles()), kept until the angles change.
  const Mat3& localRotation() const {
    if (rotationStale_) {
      localRotation_ = Mat3::euler(localEuler_);
      rotationStale_ = false;
    }
    return localRotation_;
  }
  Vec3 right() const { return worldRotation() * Vec3{1, 0, 0}; }
  Vec3 up() const { return worldRotation() * Vec3{0, 1, 0}; }
  Vec3 forward() const { return worldRotation() * Vec3{0, 0, 1}; }
  Vec3 transformPoint(Vec3 local) const;  // local -> world, scale included
  // Turns the object's forward (+z) axis toward a point with world up y.
  void lookAt(Vec3 target);
  // Moves on whenever this object's or an ancestor's transform is written (physics uses it to teleport
  // bodies). A write stamps only the object written; the version is the latest stamp up the chain.
  std::uint64_t transformVersion() const;
  // Finer counts for body-space geometry: rotation, scale and parent changes of this object or an ancestor
  // (not moves), and real moves of this object itself (not of its ancestors).
  std::uint64_t shapeVersion() const;
  unsigned ownMoves() const { return ownMoves_; }

  // Components.
  template <class T, class... Args>
  T& addComponent(Args&&... args);
  template <class T>
  T* getComponent() const;
  template <class T>
  T* getComponentInChildren() const;  // this object first, then the subtree, active or not
  template <class T>
  T* getComponentInParent() const;    // this object first, then its ancestors
  Component* getComponentByName(std::string_view typeName) const;
  // The hooks any of its components override (TypeInfo::hooks), and whether one has yet to start: the
  // physics world passes an object by when no component of it would hear a contact.
  unsigned componentHooks() const { return hooks_; }
  bool allStarted() const { return unstarted_ == 0; }
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

 private:
  friend class Scene;
  friend class ObjRef;
  // The memory of a component whose destructor has run, kept while its destroyed copy waits for reuse.
  struct Husk {
    const TypeInfo* type = nullptr;
    void* storage = nullptr;
  };
  void attach(std::unique_ptr<Component> c);
  void adopt(Component& c, std::size_t index);
  void propagateActive(bool wasActive);
  void refreshActiveBelow();
  void stampTransform(bool shape);

  Scene* scene_;
  bool active_ = true;
  bool destroyed_ = false;
  bool activeInHierarchy_ = true;
  int holds_ = 0;           // the physics world still reports contacts of this destroyed object
  std::uint64_t seq_ = 0;   // creation order in the scene (a reused copy counts as new)
  GameObject* parent_ = nullptr;
  std::vector<GameObject*> children_;
  Vec3 localPos_, localEuler_, localScale_{1, 1, 1};
  std::uint64_t written_ = 0, reshaped_ = 0;  // stamps of the last writes to this object
  unsigned ownMoves_ = 0;
  unsigned hooks_ = 0;
  int unstarted_ = 0;
  mutable Mat3 localRotation_;
  mutable bool rotationStale_ = false;
  std::vector<std::unique_ptr<Component>> components_;
  detail::Anchor* anchor_;
  // What getComponent found last, by looked-up type. A first match never changes, since components are
  // only ever added to an object; a miss holds until the next component is added.
  struct Found {
    int slot = -1;
    std::size_t count = 0;  // components when it was found
    Component* c = nullptr;
  };
  mutable std::array<Found, 8> found_{};
  ObjRef origin_;              // the template object this one was copied from
  std::vector<Husk> husks_;    // while destroyed and kept for the next copy of the same template
};

}  // namespace tt

#include "platform/core/component.hpp"

namespace tt {

template <class T, class... Args>
T& GameObject::addComponent(Args&&... args) {
  static_assert(std::is_base_of_v<Component, T>);
  auto c = std::make_unique<T>(std::forward<Args>(args)...);
  T& ref = *c;
  attach(std::move(c));
  return ref;
}

namespace detail {
int nextKindSlot();
// One slot per type looked up, numbered on first use.
template <class T>
int kindSlot() {
  static const int slot = nextKindSlot();
  return slot;
}
bool learnKind(const TypeInfo& t, int slot, bool is);
template <class T>
bool castsTo(const Component* c) {
  return dynamic_cast<const T*>(c) != nullptr;
}
}  // namespace detail

// Whether a component is a T (its own type or one derived from it). Answered from its type's record: the
// language's cast runs once per pair of types, never in the frame loop.
namespace detail {
template <class T>
bool isKindIn(const Component& c, int slot) {
  const TypeInfo& t = c.typeInfo();
  if (static_cast<std::size_t>(slot) < t.kinds.size())
    if (signed char k = t.kinds[static_cast<std::size_t>(slot)]) return k > 0;
  return learnKind(t, slot, castsTo<T>(&c));
}
}  // namespace detail

template <class T>
bool isKind(const Component& c) {
  static_assert(std::is_base_of_v<Component, T>);
  return detail::isKindIn<T>(c, detail::kindSlot<T>());
}

template <class T>
T* GameObject::getComponent() const {
  static_assert(std::is_base_of_v<Component, T>);
  const int slot = detail::kindSlot<T>();
  Found& f = found_[static_cast<std::size_t>(slot) % found_.size()];
  if (f.slot == slot && (f.c || f.count == components_.size())) return static_cast<T*>(f.c);
  Component* hit = nullptr;
  for (auto& c : components_)
    if (detail::isKindIn<T>(*c, slot)) {
      hit = c.get();
      break;
    }
  f = {slot, components_.size(), hit};
  return static_cast<T*>(hit);
}

template <class T>
T* GameObject::getComponentInChildren() const {
  if (auto* t = getComponent<T>()) return t;
  for (auto* ch : children_)
    if (auto* t = ch->getComponentInChildren<T>()) return t;
  return nullptr;
}

template <class T>
T* GameObject::getComponentInParent() const {
  for (const GameObject* o = this; o; o = o->parent())
    if (auto* t = o->getComponent<T>()) return t;
  return nullptr;
}

template <class T>
T* detail::findComponentOn(GameObject* o) {
  return o ? o->getComponent<T>() : nullptr;
}

template <class T>
Ref<T>::Ref(T* c) : obj_(c ? &c->gameObject() : nullptr), c_(c) {}

}  // namespace tt
