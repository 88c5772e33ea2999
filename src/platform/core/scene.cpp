#include "platform/core/scene.hpp"

#include <algorithm>
#include <random>
#include <unordered_map>

#include "platform/core/engine.hpp"
#include "platform/physics/physics_world.hpp"
#include "platform/ui/ui_system.hpp"

namespace tt {

Scene& Component::scene() const { return go_->scene(); }
Engine& Component::engine() const { return go_->scene().engine(); }

void Component::setEnabled(bool on) {
  if (enabled_ == on) return;
  enabled_ = on;
  if (go_) go_->scene().onComponentStateChanged(*this);
}

bool Component::isActiveAndEnabled() const { return enabled_ && go_ && go_->activeInHierarchy(); }

Scene::Scene(Engine& engine, int number)
    : engine_(engine), number_(number), physics_(std::make_unique<PhysicsWorld>(*this)),
      ui_(std::make_unique<UiSystem>(*this)) {}

Scene::~Scene() {
  // Components may reach the physics world or the audio device while they go; keep both alive until then.
  live_ = false;
  for (auto& o : objects_) o->destroyed_ = true;
  for (auto& o : objects_)
    for (auto& c : o->components_)
      if (c->live_) {
        c->live_ = false;
        c->onDisable();
      }
  objects_.clear();
}

GameObject& Scene::create(std::string name, GameObject* parent) {
  auto o = std::make_shared<GameObject>(*this, std::move(name));
  GameObject* raw = o.get();
  objects_.push_back(std::move(o));
  if (parent) {
    raw->parent_ = parent;
    parent->children_.push_back(raw);
  }
  return *raw;
}

GameObject& Scene::cloneTree(const GameObject& src, GameObject* parent,
                             std::vector<std::pair<const GameObject*, GameObject*>>& map) {
  GameObject& o = create(src.name, parent);
  o.tag = src.tag;
  o.layer = src.layer;
  o.active_ = src.active_;
  o.localPos_ = src.localPos_;
  o.localEuler_ = src.localEuler_;
  o.localScale_ = src.localScale_;
  map.emplace_back(&src, &o);
  for (auto& c : src.components_) {
    auto copy = c->cloneComponent();
    copy->go_ = &o;
    o.components_.push_back(std::move(copy));
  }
  for (auto* ch : src.children_)
    if (!ch->destroyed_) cloneTree(*ch, &o, map);
  return o;
}

GameObject& Scene::instantiate(const GameObject& tmpl, GameObject* parent) {
  return instantiate(tmpl, tmpl.position(), tmpl.eulerAngles(), parent);
}

GameObject& Scene::instantiate(const GameObject& tmpl, Vec3 position, Vec3 euler, GameObject* parent) {
  std::vector<std::pair<const GameObject*, GameObject*>> pairs;
  GameObject& root = cloneTree(tmpl, parent, pairs);
  std::unordered_map<const GameObject*, GameObject*> map(pairs.begin(), pairs.end());
  auto remap = [&](GameObject* from) -> GameObject* {
    auto it = map.find(from);
    return it == map.end() ? from : it->second;
  };
  for (auto& [src, copy] : pairs)
    for (auto& c : copy->components_)
      for (auto& f : c->type().fields)
        if (f.remap) f.remap(*c, remap);
  root.setPosition(position);
  root.setEulerAngles(euler);
  if (live_) {
    for (auto& [src, copy] : pairs)
      for (size_t i = 0; i < copy->components_.size(); ++i) {
        Component* c = copy->components_[i].get();
        c->awoken_ = true;
        c->awake();
      }
    for (auto& [src, copy] : pairs) noteObjectActivity(*copy);
  }
  return root;
}

void Scene::destroy(GameObject* o) {
  if (!o || o->destroyed_) return;
  std::vector<GameObject*> stack{o};
  std::vector<GameObject*> all;
  while (!stack.empty()) {
    GameObject* g = stack.back();
    stack.pop_back();
    all.push_back(g);
    for (auto* c : g->children_) stack.push_back(c);
  }
  for (auto* g : all) {
    g->destroyed_ = true;
    for (auto& c : g->components_)
      if (c->live_) {
        c->live_ = false;
        c->onDisable();
      }
  }
  pendingDestroy_.push_back(o);
}

GameObject* Scene::find(std::string_view path) const {
  auto slash = path.find('/');
  std::string_view head = path.substr(0, slash);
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

void Scene::begin() {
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
  bool should = c.enabled_ && !c.go_->destroyed_ && c.go_->activeInHierarchy();
  if (should && !c.live_) {
    c.live_ = true;
    if (!c.started_ && !c.startQueued_) {
      c.startQueued_ = true;
      pendingStarts_.push_back(&c);
    }
    c.onEnable();
  } else if (!should && c.live_) {
    c.live_ = false;
    c.onDisable();
  }
}

void Scene::flushStarts() {
  while (!pendingStarts_.empty()) {
    std::vector<Component*> batch;
    batch.swap(pendingStarts_);
    if (shuffleSeed_) {
      std::mt19937_64 g(shuffleSeed_++);
      std::shuffle(batch.begin(), batch.end(), g);
    }
    for (Component* c : batch) {
      c->startQueued_ = false;
      // A component switched off again before its start waits for its next activation.
      if (!c->live_ || c->started_) continue;
      c->started_ = true;
      c->start();
    }
  }
}

template <class F>
void Scene::forEachLive(F&& f) {
  const size_t n = objects_.size();
  for (size_t i = 0; i < n; ++i) {
    GameObject* o = objects_[i].get();
    if (o->destroyed_ || !o->activeInHierarchy()) continue;
    for (size_t k = 0; k < o->components_.size(); ++k) {
      Component* c = o->components_[k].get();
      if (c->live_ && c->started_) f(*c);
      if (o->destroyed_ || !o->active_) break;
    }
  }
}

void Scene::fixedUpdateAll() {
  forEachLive([](Component& c) { c.fixedUpdate(); });
}

void Scene::updateAll() {
  forEachLive([](Component& c) { c.update(); });
}

void Scene::finishFrame() {
  if (pendingDestroy_.empty()) return;
  for (GameObject* o : pendingDestroy_)
    if (o->parent_ && !o->parent_->destroyed_) {
      auto& sib = o->parent_->children_;
      sib.erase(std::remove(sib.begin(), sib.end(), o), sib.end());
      o->parent_ = nullptr;
    }
  pendingDestroy_.clear();
  // Free children before parents is not needed: the whole subtree is marked and goes together.
  objects_.erase(std::remove_if(objects_.begin(), objects_.end(), [](auto& o) { return o->destroyed_; }),
                 objects_.end());
}

}  // namespace tt
