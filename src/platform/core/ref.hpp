#pragma once
#include <memory>

namespace tt {

class GameObject;
class Component;

// A checked reference to a scene object: reads as empty once the object is destroyed.
class ObjRef {
 public:
  ObjRef() = default;
  ObjRef(std::nullptr_t) {}
  ObjRef(GameObject* o);  // NOLINT: references are assigned from objects all the time
  GameObject* get() const;
  GameObject* operator->() const { return get(); }
  GameObject& operator*() const { return *get(); }
  explicit operator bool() const { return get() != nullptr; }
  bool operator==(const ObjRef& o) const { return get() == o.get(); }
  bool operator==(const GameObject* o) const { return get() == o; }
  void reset() { w_.reset(); }

 private:
  std::weak_ptr<GameObject> w_;
};

// A checked reference to a component of type T on some object.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* c);  // NOLINT
  T* get() const { return obj_ ? c_ : nullptr; }
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }
  explicit operator bool() const { return get() != nullptr; }
  bool operator==(const Ref& o) const { return get() == o.get(); }
  GameObject* object() const { return obj_.get(); }
  void reset() { obj_.reset(); c_ = nullptr; }
  // Used by template copies to point a reference at the copy's component.
  void rebind(GameObject* o, T* c) { obj_ = o; c_ = c; }

 private:
  ObjRef obj_;
  T* c_ = nullptr;
};

}  // namespace tt
