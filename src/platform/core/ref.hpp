#pragma once
#include <cstddef>
#include <cstdint>

namespace tt {

class GameObject;
class Component;

namespace detail {
// What references to one object point at. It outlives the object while references remain, reads as empty
// once the object is destroyed, and its generation moves on when the object's memory becomes a new copy
// of a template, so that references to the old copy stay empty. Counted without atomics: references
// live on the game thread only.
struct Anchor {
  GameObject* live = nullptr;   // null while the object is destroyed
  GameObject* owner = nullptr;  // null once the object is freed
  std::uint32_t generation = 0;
  std::uint32_t refs = 0;
};
}  // namespace detail

// A checked reference to a scene object: reads as empty once the object is destroyed.
class ObjRef {
 public:
  ObjRef() = default;
  ObjRef(std::nullptr_t) {}
  ObjRef(GameObject* o);  // NOLINT: references are assigned from objects all the time
  ObjRef(const ObjRef& o) : a_(o.a_), gen_(o.gen_) {
    if (a_) ++a_->refs;
  }
  ObjRef(ObjRef&& o) noexcept : a_(o.a_), gen_(o.gen_) { o.a_ = nullptr; }
  ObjRef& operator=(const ObjRef& o) {
    if (o.a_) ++o.a_->refs;
    release();
    a_ = o.a_;
    gen_ = o.gen_;
    return *this;
  }
  ObjRef& operator=(ObjRef&& o) noexcept {
    if (this != &o) {
      release();
      a_ = o.a_;
      gen_ = o.gen_;
      o.a_ = nullptr;
    }
    return *this;
  }
  ~ObjRef() { release(); }

  GameObject* get() const { return a_ && a_->generation == gen_ ? a_->live : nullptr; }
  GameObject* operator->() const { return get(); }
  GameObject& operator*() const { return *get(); }
  explicit operator bool() const { return get() != nullptr; }
  bool operator==(const ObjRef& o) const { return get() == o.get(); }
  bool operator==(const GameObject* o) const { return get() == o; }
  void reset() {
    release();
    a_ = nullptr;
  }

 private:
  void release() {
    if (a_ && --a_->refs == 0 && !a_->owner) delete a_;
  }
  detail::Anchor* a_ = nullptr;
  std::uint32_t gen_ = 0;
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
