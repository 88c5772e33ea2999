/*
 * Implements the scene object's tree, activity flags and transform. Only local position, Euler
 * angles and scale are stored; world values are worked out by walking the parent chain when asked.
 * A transform write stamps just the written object from a scene-wide counter, and the version
 * queries take the largest stamp up the chain. Activity changes run in two passes, first the
 * cached flags of the subtree, then the notices to the scene. References reach an object through
 * its anchor, which may outlive it.
 */
#include "platform/core/game_object.hpp"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <new>

#include "platform/core/engine.hpp"
#include "platform/core/scene.hpp"

namespace tt {

ObjRef::ObjRef(GameObject* o) {
  if (!o) return;
  a_ = o->anchor_;
  // Ties the reference to the object's present life: get() reads as null once the anchor's
  // generation has moved on.
  gen_ = a_->generation;
  ++a_->refs;
}

namespace detail {
int nextKindSlot() {
  static std::atomic<int> next{0};
  return next++;
}
bool learnKind(const TypeInfo& t, int slot, bool is) {
  // New entries are 0, meaning not asked yet. Slot 5 on an empty table makes six entries, of which
  // only the last gets an answer here.
  if (t.kinds.size() <= static_cast<std::size_t>(slot)) t.kinds.resize(static_cast<std::size_t>(slot) + 1, 0);
  t.kinds[static_cast<std::size_t>(slot)] = is ? 1 : -1;
  return is;
}
}  // namespace detail

GameObject::GameObject(Scene& scene, std::string n)
    : name(std::move(n)), scene_(&scene), anchor_(new detail::Anchor) {
  anchor_->live = anchor_->owner = this;
}

GameObject::~GameObject() {
  // The components in these blocks are already destructed, so only raw memory is released, through
  // the operator delete form that matches the type's alignment.
  for (const Husk& h : husks_) {
    if (h.type->align > __STDCPP_DEFAULT_NEW_ALIGNMENT__)
      ::operator delete(h.storage, std::align_val_t(h.type->align));
    else
      ::operator delete(h.storage);
  }
  // With no references left nobody else would free the anchor. Otherwise clearing owner hands that
  // duty to the last ObjRef, whose release() deletes an ownerless anchor.
  if (anchor_->refs == 0) {
    delete anchor_;
  } else {
    anchor_->live = nullptr;
    anchor_->owner = nullptr;
  }
}

void GameObject::setActive(bool on) {
  if (active_ == on || destroyed_) return;
  // Must be read before the refresh overwrites it. Under an inactive parent it is false before and
  // after, so propagateActive sends nothing.
  bool was = activeInHierarchy_;
  active_ = on;
  refreshActiveBelow();
  propagateActive(was);
}

void GameObject::refreshActiveBelow() {
  bool now = active_ && !destroyed_ && (!parent_ || parent_->activeInHierarchy_);
  if (now == activeInHierarchy_) return;  // nothing below changes either
  activeInHierarchy_ = now;
  for (auto* c : children_) c->refreshActiveBelow();
}

// Delivers enable/disable to this subtree after its hierarchy activity may have changed. The cached flags
// of the whole subtree are already right, so callbacks along the way read the new state everywhere.
void GameObject::propagateActive(bool wasActive) {
  if (activeInHierarchy_ == wasActive) return;
  auto stack = scene_->objectScratch_.borrow();
  stack->push_back(this);
  while (!stack->empty()) {
    GameObject* o = stack->back();
    stack->pop_back();
    scene_->noteObjectActivity(*o);
    // A child whose own flag is off was inactive before and still is, so its whole subtree is
    // passed over.
    for (auto* c : o->children_)
      if (c->active_) stack->push_back(c);
  }
}

void GameObject::setParent(GameObject* p, bool keepWorld) {
  if (p == parent_ || p == this) return;
  for (GameObject* a = p; a; a = a->parent_)
    if (a == this) return;  // would make a cycle
  // The world pose has to be read while the old parent is still linked. World scale is not kept,
  // even with keepWorld.
  Vec3 wp = position();
  Vec3 we = eulerAngles();
  bool was = activeInHierarchy_;
  if (parent_) {
    auto& sib = parent_->children_;
    sib.erase(std::remove(sib.begin(), sib.end(), this), sib.end());
  }
  parent_ = p;
  if (p) p->children_.push_back(this);
  ++scene_->hierarchyVersion_;
  refreshActiveBelow();
  if (keepWorld) {
    setPosition(wp);
    setEulerAngles(we);
  }
  // Needed even when no local value changed, since the world pose now depends on other ancestors.
  // The fresh stamp also keeps the versions rising when the new chain's stamps are older than the
  // old one's.
  stampTransform(true);
  propagateActive(was);
}

// Follows one name per level, so "a/b" looks for "a" and then "b" below it. The first living match
// is final: a second child named "a" is not tried if the first has no "b". An empty path gives
// this object.
GameObject* GameObject::findChild(std::string_view path) const {
  const GameObject* cur = this;
  while (!path.empty() && cur) {
    auto slash = path.find('/');
    std::string_view part = path.substr(0, slash);
    const GameObject* next = nullptr;
    for (auto* c : cur->children_)
      if (!c->destroyed_ && c->name == part) {
        next = c;
        break;
      }
    cur = next;
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
  }
  return const_cast<GameObject*>(cur);
}

std::string GameObject::path() const {
  std::string p = name;
  for (const GameObject* o = parent_; o; o = o->parent_) p = o->name + "/" + p;
  return p;
}

// Runs on every transform write, physics write-backs included: one stamp, whatever hangs below.
void GameObject::stampTransform(bool shape) {
  written_ = ++scene_->transformStamp_;
  if (shape) reshaped_ = written_;
}

std::uint64_t GameObject::transformVersion() const {
  std::uint64_t v = 0;
  for (const GameObject* o = this; o; o = o->parent_) v = std::max(v, o->written_);
  return v;
}

std::uint64_t GameObject::shapeVersion() const {
  std::uint64_t v = 0;
  for (const GameObject* o = this; o; o = o->parent_) v = std::max(v, o->reshaped_);
  return v;
}

// Game code writes the same place and facing again every frame: a write that changes nothing is no move.
void GameObject::setLocalPosition(Vec3 p) {
  if (p == localPos_) return;
  localPos_ = p;
  ++ownMoves_;
  stampTransform(false);
}
void GameObject::setLocalEulerAngles(Vec3 e) {
  if (e == localEuler_) return;
  localEuler_ = e;
  // The matrix is rebuilt by the next localRotation() call, so several writes in a row cost one
  // rebuild.
  rotationStale_ = true;
  stampTransform(true);
}
void GameObject::setLocalScale(Vec3 s) {
  if (s == localScale_) return;
  localScale_ = s;
  stampTransform(true);
}

Mat3 GameObject::worldRotation() const {
  Mat3 r = localRotation();
  for (const GameObject* o = parent_; o; o = o->parent_) r = o->localRotation() * r;
  return r;
}

Vec3 GameObject::transformPoint(Vec3 local) const {
  Vec3 p = local;
  for (const GameObject* o = this; o; o = o->parent_) {
    Vec3 s = o->localScale_;
    // Scale comes first, then rotation, then offset. With scale 2, no rotation and position x 5,
    // local x 1 becomes 7.
    p = o->localRotation() * Vec3{p.x * s.x, p.y * s.y, p.z * s.z} + o->localPos_;
  }
  return p;
}

Vec3 GameObject::position() const { return parent_ ? parent_->transformPoint(localPos_) : localPos_; }

void GameObject::setPosition(Vec3 p) {
  if (!parent_) {
    setLocalPosition(p);
    return;
  }
  // Invert the parent's transform: undo its position, rotation (transpose) and scale.
  Vec3 d = p - parent_->position();
  Mat3 r = parent_->worldRotation();
  Vec3 l{r.m[0][0] * d.x + r.m[1][0] * d.y + r.m[2][0] * d.z, r.m[0][1] * d.x + r.m[1][1] * d.y + r.m[2][1] * d.z,
         r.m[0][2] * d.x + r.m[1][2] * d.y + r.m[2][2] * d.z};
  Vec3 s{1, 1, 1};
  for (const GameObject* o = parent_; o; o = o->parent_) s = {s.x * o->localScale_.x, s.y * o->localScale_.y, s.z * o->localScale_.z};
  // A scale component near zero is replaced by 1 so that the division cannot give infinity.
  auto safe = [](float v) { return std::fabs(v) < 1e-12f ? 1.0f : v; };
  // For an unrotated root parent at x 10 with scale 2, world x 16 leaves 6 after the subtraction
  // and 3 as the local x.
  setLocalPosition({l.x / safe(s.x), l.y / safe(s.y), l.z / safe(s.z)});
}

namespace {
// Euler degrees (z, then x, then y) from a rotation matrix.
Vec3 toEuler(const Mat3& r) {
  float sx = -r.m[1][2];
  // Rounding can push the sine slightly past 1, where the arc sine would be NaN.
  sx = std::fmax(-1.0f, std::fmin(1.0f, sx));
  float x = asinSame(sx);
  float y, z;
  if (std::fabs(sx) < 0.99999f) {
    y = atan2Same(r.m[0][2], r.m[2][2]);
    z = atan2Same(r.m[1][0], r.m[1][1]);
  } else {
    // With x at 90 degrees up or down, y and z turn about the same axis and only their combination
    // can be recovered. It all goes to y: (90, 30, 10) comes back as (90, 20, 0).
    y = atan2Same(-r.m[2][0], r.m[0][0]);
    z = 0;
  }
  auto deg = [](float a) {
    float d = a / kDegToRad;
    if (std::fabs(d) < 1e-4f) d = 0;
    if (d < 0) d += 360.0f;
    // Catches tiny negative angles that the wrap above turned into almost a full turn: -0.0005
    // becomes 359.9995 and then 0.
    if (std::fabs(d - 360.0f) < 1e-3f) d = 0;
    return std::round(d * 1000.0f) / 1000.0f;
  };
  return {deg(x), deg(y), deg(z)};
}
// Compares stored angles with exact zero, so a parent at 360 degrees counts as rotated. A null
// start, as for a root object, counts as identity.
bool isIdentityRotation(const GameObject* o) {
  for (; o; o = o->parent())
    if (!(o->localEulerAngles() == Vec3{})) return false;
  return true;
}
}  // namespace

Vec3 GameObject::eulerAngles() const {
  // Returns the angles as written: -90 reads back as -90 here, but as 270 through the matrix.
  if (isIdentityRotation(parent_)) return localEuler_;
  return toEuler(worldRotation());
}

void GameObject::setEulerAngles(Vec3 e) {
  if (isIdentityRotation(parent_)) {
    setLocalEulerAngles(e);
    return;
  }
  Mat3 pr = parent_->worldRotation();
  Mat3 prT;
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) prT.m[i][j] = pr.m[j][i];
  // The transpose of a rotation is its inverse, so this removes the parents' rotation from the
  // wanted world rotation.
  setLocalEulerAngles(toEuler(prT * Mat3::euler(e)));
}

void GameObject::lookAt(Vec3 target) {
  Vec3 d = target - position();
  float len = std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
  // A target at the object's own position gives no direction, so the facing stays as it is.
  if (len < 1e-6f) return;
  d = d * (1.0f / len);
  // forward = R * (0,0,1) = (cos x sin y, -sin x, cos x cos y)
  float x = asinSame(std::fmax(-1.0f, std::fmin(1.0f, -d.y)));
  // A target straight along +x gives atan2(1, 0), a y angle of 90 degrees.
  float y = atan2Same(d.x, d.z);
  setEulerAngles({x / kDegToRad, y / kDegToRad, 0});
}

void GameObject::adopt(Component& c, std::size_t index) {
  c.go_ = this;
  c.info_ = &c.type();
  // Sorts by object creation first and by place in the object second: seq_ 3 and index 2 give
  // 196610. This holds while the index stays below 65536.
  c.order_ = (seq_ << 16) | static_cast<std::uint64_t>(index);
  hooks_ |= c.info_->hooks;
  if (!c.started_) ++unstarted_;
}

void GameObject::attach(std::unique_ptr<Component> c) {
  adopt(*c, components_.size());
  Component* raw = c.get();
  components_.push_back(std::move(c));
  if (scene_->isLive()) {
    // The component is already in the list, so its awake() can find it with getComponent, and
    // whatever awake() adds lands behind it.
    raw->awoken_ = true;
    raw->awake();
    scene_->onComponentStateChanged(*raw);
  }
}

Component* GameObject::getComponentByName(std::string_view typeName) const {
  for (auto& c : components_)
    if (c->typeInfo().name == typeName) return c.get();
  return nullptr;
}

}  // namespace tt
