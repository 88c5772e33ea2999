#pragma once
#include <cstdint>
#include <memory>
#include <new>

namespace tt {

class GameObject;
class Scene;
class Engine;
class Collider2D;
struct TypeInfo;

// Base of every behaviour. The frame loop calls the hooks only while the component is enabled and its
// object is active in the hierarchy. Hooks may change anything in the scene; object creation and
// destruction made inside them take effect at the next phase boundary.
class Component {
 public:
  virtual ~Component() = default;

  // Once per component, when the scene that holds it finishes loading (or right after it is added to or
  // copied into a running scene), whether or not its object is active. Nothing else has started yet.
  virtual void awake() {}
  // Once, before the first update or physics step, the first time the object is active in the
  // hierarchy with the component enabled. Runs after the code that activated or created it returns.
  virtual void start() {}
  // Every rendered frame; the frame time is engine().time().deltaTime().
  virtual void update() {}
  // Every fixed physics step, before the physics world advances.
  virtual void fixedUpdate() {}
  // When the component becomes (or stops being) enabled on an object active in the hierarchy.
  virtual void onEnable() {}
  virtual void onDisable() {}
  // Contacts, after the physics step that found them. `other` is the collider on the other object.
  virtual void onCollisionEnter(Collider2D& /*other*/) {}
  virtual void onCollisionStay(Collider2D& /*other*/) {}
  virtual void onCollisionExit(Collider2D& /*other*/) {}
  virtual void onTriggerEnter(Collider2D& /*other*/) {}
  virtual void onTriggerStay(Collider2D& /*other*/) {}
  virtual void onTriggerExit(Collider2D& /*other*/) {}

  virtual const TypeInfo& type() const = 0;
  // type() without the virtual call once the component is on an object.
  const TypeInfo& typeInfo() const { return info_ ? *info_ : type(); }
  virtual std::unique_ptr<Component> cloneComponent() const = 0;
  // Builds a copy of this component in `storage`: memory that held a component of exactly this type
  // (a destroyed template copy the scene reuses).
  virtual Component* cloneInto(void* storage) const = 0;

  GameObject& gameObject() const { return *go_; }
  Scene& scene() const;
  Engine& engine() const;

  bool enabled() const { return enabled_; }
  void setEnabled(bool on);
  bool isActiveAndEnabled() const;
  bool started() const { return started_; }

 protected:
  Component() = default;
  // Copies keep the configuration but not the identity or the lifecycle.
  Component(const Component& o) : enabled_(o.enabled_) {}
  Component& operator=(const Component&) = delete;

 private:
  friend class GameObject;
  friend class Scene;
  GameObject* go_ = nullptr;
  const TypeInfo* info_ = nullptr;  // type(), kept once attached
  std::uint64_t order_ = 0;          // place in the frame loop: object creation, then place on the object
  bool enabled_ = true;
  bool started_ = false;
  bool startQueued_ = false;
  bool awoken_ = false;
  bool live_ = false;  // onEnable delivered and not yet onDisable
};

const TypeInfo& typeInfoFor(const void* tag);

// CRTP base that supplies the reflection record and copying for a concrete component type D.
template <class D, class Base = Component>
class ComponentOf : public Base {
 public:
  using Base::Base;
  const TypeInfo& type() const override;
  std::unique_ptr<Component> cloneComponent() const override {
    return std::make_unique<D>(static_cast<const D&>(*this));
  }
  Component* cloneInto(void* storage) const override { return ::new (storage) D(static_cast<const D&>(*this)); }
};

}  // namespace tt

#include "platform/core/reflection.hpp"

namespace tt {
template <class D, class Base>
const TypeInfo& ComponentOf<D, Base>::type() const {
  return typeOf<D>();
}
}  // namespace tt

// Template definitions that references need live with GameObject.
#include "platform/core/game_object.hpp"
