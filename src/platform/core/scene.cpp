/*
 * Runs objects and components from creation to reuse of their memory. New and copied objects enter
 * objects_ through link; activity changes meet in onComponentStateChanged, which puts a component
 * on its phase lists and queues its start. flushStarts then runs the queued starts, and the phase
 * walks call just the components that are both live and started. Destruction takes two steps:
 * destroy marks and disables a subtree at once, while finishFrame later removes it and hands each
 * object to retire, which holds, frees or pools it for copyObject to build in again.
 */
#include "platform/core/scene.hpp"

#include <algorithm>
#include <random>

#include "platform/core/engine.hpp"
#include "platform/physics/physics_world.hpp"
#include "platform/ui/ui_system.hpp"

namespace tt {

// go_ is followed unchecked here, so both accessors need a component that already belongs to an
// object; setEnabled and isActiveAndEnabled also work before that.
Scene& Component::scene() const { return go_->scene(); }
Engine& Component::engine() const { return go_->scene().engine(); }

void Component::setEnabled(bool on) {
  if (enabled_ == on) return;
  enabled_ = on;
  if (go_) go_->scene().onComponentStateChanged(*this);
}

bool Component::isActiveAndEnabled() const { return enabled_ && go_ && go_->activeInHierarchy(); }

// ---- phase lists

void Scene::PhaseList::add(Component* c) {
  // items stays sorted by order_, so the calling order does not depend on when a component was
  // switched on. order_ must not change while the component is listed, or remove would search in
  // the wrong place.
  auto it = std::lower_bound(items.begin(), items.end(), c->order_,
                             [](const Component* a, std::uint64_t order) { return a->order_ < order; });
  std::size_t at = static_cast<std::size_t>(it - items.begin());
  // With the cursor at 2, an insert at 2 or lower pushes the running component to 3; unless the
  // cursor follows, the walk would run it a second time. An insert at 3 or higher is still reached
  // in this walk.
  items.insert(it, c);
  // Ahead of the walk: its turn has passed this time round.
  if (walking && at <= cursor) ++cursor;
}

void Scene::PhaseList::remove(Component* c) {
  auto it = std::lower_bound(items.begin(), items.end(), c->order_,
                             [](const Component* a, std::uint64_t order) { return a->order_ < order; });
  // The search yields the first entry whose order_ is not smaller, which may be another component,
  // so removing one that is not listed does nothing.
  if (it == items.end() || *it != c) return;
  std::size_t at = static_cast<std::size_t>(it - items.begin());
  // If item 0 removes itself while running, the next one slides into slot 0; the cursor wraps to
  // the largest size_t and the loop's ++ makes it 0 again, so nothing is skipped.
  items.erase(it);
  if (walking && at <= cursor) --cursor;  // wraps below zero; the walk's ++ brings it back
}

template <class F>
void Scene::PhaseList::walk(F&& f) {
  // cursor and walking belong to the list, not to the call, so a list can't be walked from inside
  // its own walk. The size is read again each round because callbacks may add or remove entries.
  walking = true;
  for (cursor = 0; cursor < items.size(); ++cursor) {
    Component* c = items[cursor];
    // A component joins the list when it is enabled, which comes before its start; until
    // flushStarts has run it, it is passed over.
    if (c->live_ && c->started_) f(*c);
  }
  walking = false;
}

void Scene::setLive(Component& c, bool on) {
  // The flag and the lists change together. Call this on a real change only: add does not look for
  // duplicates.
  c.live_ = on;
  unsigned hooks = c.typeInfo().hooks;
  if (hooks & kUpdateHook) on ? updaters_.add(&c) : updaters_.remove(&c);
  if (hooks & kFixedUpdateHook) on ? fixedUpdaters_.add(&c) : fixedUpdaters_.remove(&c);
}

// ---- objects

Scene::Scene(Engine& engine, int number)
    : engine_(engine), number_(number), physics_(std::make_unique<PhysicsWorld>(*this)),
      ui_(std::make_unique<UiSystem>(*this)) {
  // Room for a frame's worth of objects going at once (a volley breaking up), so that the first such frame
  // in a fight does not grow the list.
  pendingDestroy_.reserve(64);
}

Scene::~Scene() {
  // Components may reach the physics world or the audio device while they go; keep both alive until then.
  live_ = false;
  // All objects are marked before the first onDisable runs, so no callback sees a part of the
  // scene that still looks active.
  for (auto& o : objects_) {
    o->destroyed_ = true;
    o->activeInHierarchy_ = false;
    o->anchor_->live = nullptr;
  }
  for (auto& o : objects_)
    for (auto& c : o->components_)
      if (c->live_) {
        c->live_ = false;
        c->onDisable();
      }
  objects_.clear();
  held_.clear();
  pool_.clear();
}

void Scene::link(std::unique_ptr<GameObject> o, GameObject* parent) {
  GameObject* raw = o.get();
  raw->seq_ = nextSeq_++;
  if (parent) {
    raw->parent_ = parent;
    parent->children_.push_back(raw);
  }
  // Built from the parent's cached value, so a parent has to be linked before its children;
  // cloneTree copies in that order.
  raw->activeInHierarchy_ = raw->active_ && (!parent || parent->activeInHierarchy_);
  objects_.push_back(std::move(o));
}

GameObject& Scene::create(std::string name, GameObject* parent) {
  auto o = std::make_unique<GameObject>(*this, std::move(name));
  GameObject& ref = *o;
  link(std::move(o), parent);
  return ref;
}

// A destroyed copy of `src` whose components have exactly src's types, or null. A kept copy that no longer
// matches (the template changed since) is freed.
std::unique_ptr<GameObject> Scene::takeSpare(const GameObject& src) {
  for (auto& bucket : pool_) {
    if (bucket.origin.get() != &src) continue;
    while (!bucket.spare.empty()) {
      std::unique_ptr<GameObject> o = std::move(bucket.spare.back());
      bucket.spare.pop_back();
      bool same = o->husks_.size() == src.components_.size();
      // Types are compared slot by slot because copyObject builds component i in the memory of
      // husk i. A spare with the same types in another order is freed too.
      for (std::size_t i = 0; same && i < src.components_.size(); ++i)
        same = o->husks_[i].type == &src.components_[i]->typeInfo();
      if (same) return o;
    }
    return nullptr;
  }
  return nullptr;
}

GameObject& Scene::copyObject(const GameObject& src, GameObject* parent) {
  std::unique_ptr<GameObject> o = takeSpare(src);
  if (o) {
    // A new copy in old memory: everything as constructed, and references to the old copy stay empty.
    o->name = src.name;
    o->destroyed_ = false;
    o->holds_ = 0;
    o->parent_ = nullptr;
    o->children_.clear();
    o->found_ = {};
    // The anchor points at a live object again, so the raised generation is what tells the old
    // copy from the new one.
    o->anchor_->live = o.get();
    ++o->anchor_->generation;
  } else {
    o = std::make_unique<GameObject>(*this, src.name);
    o->husks_.reserve(src.components_.size());  // made with the copy, not at its first retirement
  }
  GameObject& copy = *o;
  copy.tag = src.tag;
  copy.layer = src.layer;
  copy.active_ = src.active_;
  copy.localPos_ = src.localPos_;
  copy.localEuler_ = src.localEuler_;
  copy.rotationStale_ = true;
  copy.localScale_ = src.localScale_;
  copy.origin_ = const_cast<GameObject*>(&src);
  link(std::move(o), parent);
  ++copy.ownMoves_;
  copy.stampTransform(true);
  for (std::size_t i = 0; i < src.components_.size(); ++i) {
    const Component& from = *src.components_[i];
    Component* c = nullptr;
    // A freshly made object has no husks and takes the other branch for all its components.
    if (i < copy.husks_.size()) {
      c = from.cloneInto(copy.husks_[i].storage);
      copy.components_.emplace_back(c);
    } else {
      copy.components_.push_back(from.cloneComponent());
      c = copy.components_.back().get();
    }
    copy.adopt(*c, i);
  }
  // The components own this memory now; a husk left here would describe storage that is in use.
  copy.husks_.clear();
  return copy;
}

GameObject& Scene::cloneTree(const GameObject& src, GameObject* parent, CopyPairs& map) {
  GameObject& o = copyObject(src, parent);
  map.emplace_back(&src, &o);
  const std::size_t n = src.children_.size();
  for (std::size_t i = 0; i < n && i < src.children_.size(); ++i)
    if (!src.children_[i]->destroyed_) cloneTree(*src.children_[i], &o, map);
  return o;
}

GameObject& Scene::instantiate(const GameObject& tmpl, GameObject* parent) {
  return instantiate(tmpl, tmpl.position(), tmpl.eulerAngles(), parent);
}

GameObject& Scene::instantiate(const GameObject& tmpl, Vec3 position, Vec3 euler, GameObject* parent) {
  auto pairs = pairScratch_.borrow();
  GameObject& root = cloneTree(tmpl, parent, *pairs);
  auto byTemplate = pairScratch_.borrow();
  // Two lists for two needs: pairs keeps parents ahead of children for the awake calls, and this
  // one is sorted by template address for the binary search.
  byTemplate->assign(pairs->begin(), pairs->end());
  std::sort(byTemplate->begin(), byTemplate->end());
  auto& lookup = *byTemplate;
  const std::function<GameObject*(GameObject*)> remap = [&lookup](GameObject* from) -> GameObject* {
    auto it = std::lower_bound(lookup.begin(), lookup.end(), from,
                               [](const auto& p, const GameObject* o) { return p.first < o; });
    // A field that pointed at a child of the template now points at that child's copy; null and
    // objects outside the tree come back unchanged.
    return it != lookup.end() && it->first == from ? it->second : from;
  };
  for (auto& [src, copy] : *pairs)
    for (auto& c : copy->components_)
      for (auto& f : c->typeInfo().fields)
        if (f.remap) f.remap(*c, remap);
  root.setPosition(position);
  root.setEulerAngles(euler);
  // Before begin() the copies are left asleep, and begin() wakes them with the rest.
  if (live_) {
    for (auto& [src, copy] : *pairs)
      for (size_t i = 0; i < copy->components_.size(); ++i) {
        Component* c = copy->components_[i].get();
        // Set ahead of the call. A copy made by an awake() during begin() is also reached by
        // begin()'s own loop, and this flag keeps it from waking twice.
        c->awoken_ = true;
        c->awake();
      }
    // Enabling waits until the whole copied tree has awoken, so onEnable can rely on its siblings
    // and children.
    for (auto& [src, copy] : *pairs) noteObjectActivity(*copy);
  }
  return root;
}

void Scene::destroy(GameObject* o) {
  if (!o || o->destroyed_) return;
  auto stack = objectScratch_.borrow();
  auto all = objectScratch_.borrow();
  stack->push_back(o);
  while (!stack->empty()) {
    GameObject* g = stack->back();
    stack->pop_back();
    all->push_back(g);
    for (auto* c : g->children_) stack->push_back(c);
  }
  // The whole subtree reads inactive at once, as when the flag was found by walking up the parents.
  for (auto* g : *all) g->activeInHierarchy_ = false;
  for (auto* g : *all) {
    g->destroyed_ = true;
    g->activeInHierarchy_ = false;
    g->anchor_->live = nullptr;
    for (auto& c : g->components_)
      if (c->live_) {
        // Off the lists first, so that onDisable already finds the component not live.
        setLive(*c, false);
        c->onDisable();
      }
  }
  // The root alone is queued: finishFrame unlinks it from its parent and finds the rest by
  // destroyed_. Memory stays valid until then.
  pendingDestroy_.push_back(o);
}

GameObject* Scene::find(std::string_view path) const {
  auto slash = path.find('/');
  std::string_view head = path.substr(0, slash);
  // For "a/b/c" the root named "a" is looked up here and "b/c" goes to findChild. Among roots of
  // equal name the earliest created wins.
  for (auto& o : objects_)
    if (!o->parent_ && !o->destroyed_ && o->name == head)
      return slash == std::string_view::npos ? o.get() : o->findChild(path.substr(slash + 1));
  return nullptr;
}

std::vector<GameObject*> Scene::roots() const {
  std::vector<GameObject*> r;
  for (auto& o : objects_)
    if (!o->parent_ && !o->destroyed_) r.push_back(o.get());
  return r;
}

int Scene::pooledCopies() const {
  int n = 0;
  for (auto& b : pool_) n += static_cast<int>(b.spare.size());
  return n;
}

void Scene::begin() {
  // Set before the first awake, so that objects instantiated from one are woken at once. The loops
  // use indices because such calls can grow the vectors.
  live_ = true;
  for (size_t i = 0; i < objects_.size(); ++i) {
    GameObject* o = objects_[i].get();
    for (size_t k = 0; k < o->components_.size(); ++k) {
      Component* c = o->components_[k].get();
      if (!c->awoken_) {
        c->awoken_ = true;
        c->awake();
      }
    }
  }
  for (size_t i = 0; i < objects_.size(); ++i) noteObjectActivity(*objects_[i]);
}

void Scene::noteObjectActivity(GameObject& o) {
  for (size_t k = 0; k < o.components_.size(); ++k) onComponentStateChanged(*o.components_[k]);
}

void Scene::onComponentStateChanged(Component& c) {
  if (!live_) return;
  // Compared with live_ below, so repeated calls without a change do nothing.
  bool should = c.enabled_ && !c.go_->destroyed_ && c.go_->activeInHierarchy_;
  if (should && !c.live_) {
    setLive(c, true);
    // startQueued_ stops a component that is switched off and on again before the flush from being
    // queued twice.
    if (!c.started_ && !c.startQueued_) {
      c.startQueued_ = true;
      pendingStarts_.push_back(&c);
    }
    c.onEnable();
  } else if (!should && c.live_) {
    setLive(c, false);
    c.onDisable();
  }
}

void Scene::flushStarts() {
  while (!pendingStarts_.empty()) {
    auto batch = componentScratch_.borrow();
    // Starts queued by a start() land in the emptied list and form the next batch; the outer loop
    // goes on until none are left.
    batch->swap(pendingStarts_);
    if (shuffleSeed_) {
      // Each batch takes the next seed, so a run can be repeated: from 7, the first batch uses 7
      // and the second 8. Zero keeps the queue order.
      std::mt19937_64 g(shuffleSeed_++);
      std::shuffle(batch->begin(), batch->end(), g);
    }
    for (Component* c : *batch) {
      c->startQueued_ = false;
      // A component switched off again before its start waits for its next activation.
      if (!c->live_ || c->started_) continue;
      c->started_ = true;
      --c->go_->unstarted_;
      c->start();
    }
  }
}

void Scene::fixedUpdateAll() {
  fixedUpdaters_.walk([](Component& c) { c.fixedUpdate(); });
}

void Scene::updateAll() {
  updaters_.walk([](Component& c) { c.update(); });
}

// A freed object's memory: kept for the next copy of its template when it is one, else given back.
void Scene::retire(std::unique_ptr<GameObject> o) {
  // finishFrame passes the object here again once holds_ has dropped to 0.
  if (o->holds_ > 0) {
    held_.push_back(std::move(o));
    return;
  }
  GameObject* origin = o->origin_.get();
  if (!origin) return;  // frees it
  for (auto& c : o->components_) {
    // The cast gives the start of the complete object, which may differ from the address of its
    // Component base. It has to be taken while the component is still alive.
    GameObject::Husk h{&c->typeInfo(), dynamic_cast<void*>(c.get())};
    // Ends the component but keeps its memory; the release after it stops the unique_ptr from
    // deleting it.
    c->~Component();
    (void)c.release();
    o->husks_.push_back(h);
  }
  o->components_.clear();
  o->found_ = {};
  o->hooks_ = 0;
  o->unstarted_ = 0;
  o->origin_.reset();
  for (auto& b : pool_)
    if (b.origin.get() == origin) {
      b.spare.push_back(std::move(o));
      return;
    }
  pool_.push_back({origin, {}});
  pool_.back().spare.push_back(std::move(o));
}

template <class Leaving>
void Scene::retireFrom(std::vector<std::unique_ptr<GameObject>>& list, Leaving leaving) {
  std::size_t keep = 0;  // the others keep their order
  for (std::size_t i = 0; i < list.size(); ++i) {
    if (leaving(*list[i])) continue;
    // From [x, A, y, B] with x and y leaving, the swaps give [A, B, y, x]: those that stay keep
    // their order, those that leave may not.
    if (keep != i) std::swap(list[keep], list[i]);
    ++keep;
  }
  auto gone = objectScratch_.borrow();
  // Taken out and the list shortened before any retire, since component destructors run there and
  // must find the list whole.
  for (std::size_t i = keep; i < list.size(); ++i) gone->push_back(list[i].release());
  list.resize(keep);
  for (GameObject* o : *gone) retire(std::unique_ptr<GameObject>(o));
}

void Scene::finishFrame() {
  if (pendingDestroy_.empty() && held_.empty()) return;
  for (GameObject* o : pendingDestroy_)
    if (o->parent_ && !o->parent_->destroyed_) {
      auto& sib = o->parent_->children_;
      sib.erase(std::remove(sib.begin(), sib.end(), o), sib.end());
      o->parent_ = nullptr;
    }
  bool destroyed = !pendingDestroy_.empty();
  pendingDestroy_.clear();
  // The whole marked subtree goes together; held objects go once the physics world lets go of them.
  if (destroyed) retireFrom(objects_, [](const GameObject& o) { return o.destroyed_; });
  if (!held_.empty()) retireFrom(held_, [](const GameObject& o) { return o.holds_ == 0; });
  // Templates that are gone take their kept copies with them.
  for (std::size_t i = 0; i < pool_.size();) {
    if (pool_[i].origin) {
      ++i;
      continue;
    }
    // The next bucket moves into slot i, so i stays put.
    pool_.erase(pool_.begin() + static_cast<std::ptrdiff_t>(i));
  }
}

}  // namespace tt
