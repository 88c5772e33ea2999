/*
 * Owns the current scene and drives it frame by frame: fixed physics steps, interface input,
 * updates, then any scene change asked for meanwhile. Drawing is a separate call, which also
 * records the canvas size that the next frame uses to place pointer events. While an advert is
 * showing, the scene is still drawn but does not advance.
 */
#include "platform/core/engine.hpp"

#include <algorithm>
#include <cstdio>

#include "platform/physics/physics_world.hpp"
#include "platform/render/drawable.hpp"
#include "platform/ui/ui_system.hpp"

namespace tt {

Engine::Engine(PrefsStore& store, AudioDevice& audio, AdService& ads, AppServices& app, std::uint64_t seed)
    : store_(&store), audio_(audio), ads_(ads), app_(app), random_(seed) {}

// Members die in reverse order of declaration, so messages_ would go before scene_. Dropping the
// scene first keeps the engine whole while components are destroyed.
Engine::~Engine() { scene_.reset(); }

void Engine::registerScene(int number, SceneBuilder build) { builders_[number] = std::move(build); }

std::vector<int> Engine::sceneNumbers() const {
  std::vector<int> out;
  for (auto& entry : builders_) out.push_back(entry.first);
  return out;
}

void Engine::loadScene(int number) {
  if (!scene_)
    performLoad(number);
  else
    pendingLoad_ = number;
}

void Engine::performLoad(int number) {
  auto it = builders_.find(number);
  if (it == builders_.end()) {
    message("There is no scene number " + std::to_string(number) + ".");
    return;
  }
  scene_.reset();
  accumulator_ = 0;
  time_.resetSceneClock();
  // A new scene starts with time running: a pause belongs to the scene that was paused, and a scene
  // whose start-up pass counts game time would otherwise stay under its loading cover for good.
  time_.setTimeScale(1);
  // scene_ is set before the builder runs, so code there can reach engine().scene(), and a
  // loadScene made there waits as pending.
  scene_ = std::make_unique<Scene>(*this, number);
  it->second(*scene_);
  scene_->begin();
}

void Engine::frame(float realDt) {
  steps_ = 0;
  if (ads_.isShowing()) {
    // A full-screen advert covers the game, as on a phone: the game does not run underneath.
    ads_.handlePointers(input_.pointerEvents(), screenW_, screenH_);
    time_.beginFrame(0);
    ads_.tick(realDt);
    return;
  }
  time_.beginFrame(realDt);
  if (!scene_) return;
  Scene& s = *scene_;
  accumulator_ += time_.deltaTime();
  // A tiny tolerance so that frames of 1/50 s give exactly one step each despite rounding.
  while (accumulator_ + 1e-7 >= Time::kFixedStep) {
    if (steps_ == Time::kMaxStepsPerFrame) {
      accumulator_ = 0;  // drop the backlog rather than spiral
      break;
    }
    s.flushStarts();
    time_.setInFixed(true);
    s.fixedUpdateAll();
    s.physics().step(Time::kFixedStep);
    time_.setInFixed(false);
    // The part of a step left over is carried on: with a 1/50 s step, 0.03 s makes one step and
    // leaves 0.01 s.
    accumulator_ -= Time::kFixedStep;
    ++steps_;
  }
  s.flushStarts();
  s.ui().handlePointers(input_.pointerEvents(), screenW_, screenH_);
  s.ui().handleKeys(input_);
  // Interface handlers may have activated objects, whose start must run before their first update.
  s.flushStarts();
  s.updateAll();
  ads_.tick(time_.unscaledDeltaTime());
  s.finishFrame();
  if (pendingLoad_ >= 0) {
    int n = pendingLoad_;
    // Cleared before loading, so a request made while the new scene builds survives until the next
    // frame. Loading waits until here because it destroys `s`.
    pendingLoad_ = -1;
    performLoad(n);
  }
}

void Engine::render(Canvas& canvas) {
  screenW_ = canvas.width();
  screenH_ = canvas.height();
  if (!scene_) {
    canvas.clear({0, 0, 0, 255});
    return;
  }
  Scene& s = *scene_;
  GameObject* camObj = s.mainCamera();
  Camera* cam = camObj ? camObj->getComponent<Camera>() : nullptr;
  canvas.clear(cam ? cam->background : Color{0, 0, 0, 255});
  if (cam && camObj->activeInHierarchy()) {
    const Vec2 cp = cam->viewCentre();
    const float aspect = static_cast<float>(screenW_) / static_cast<float>(std::max(1, screenH_));
    // Pixels per world unit: a half-height of 5 on 720 rows gives 72. The view negates y because
    // world y points up and pixel rows count down.
    float scale = static_cast<float>(screenH_) / (2.0f * std::max(0.01f, cam->halfExtents(aspect).y));
    Affine2 view{scale, 0, 0, -scale, screenW_ * 0.5f - cp.x * scale, screenH_ * 0.5f + cp.y * scale};
    std::vector<std::pair<Drawable*, GameObject*>> list;
    for (auto& o : s.objects())
      if (!o->destroyed() && o->activeInHierarchy())
        for (auto& c : o->components())
          if (isKind<Drawable>(*c) && c->enabled()) list.emplace_back(static_cast<Drawable*>(c.get()), o.get());
    // A stable sort keeps drawables of equal order in scene order, so overlaps do not flicker.
    std::stable_sort(list.begin(), list.end(), [](auto& a, auto& b) { return a.first->order < b.first->order; });
    Painter p(canvas, view);
    for (auto& [d, o] : list) {
      Vec3 pos = o->position();
      Vec3 r = o->right(), u = o->up();
      Vec3 sc = o->localScale();
      // Scales multiply up the parent chain: 2 under a parent of 3 draws at 6.
      for (GameObject* a = o->parent(); a; a = a->parent())
        sc = {sc.x * a->localScale().x, sc.y * a->localScale().y, sc.z * a->localScale().z};
      p.push();
      Affine2 m{r.x * sc.x, u.x * sc.y, r.y * sc.x, u.y * sc.y, pos.x, pos.y};
      p.concat(m);
      d->draw(p);
      p.pop();
    }
  }
  s.ui().draw(canvas);
  ads_.drawOverlay(canvas);
}

void Engine::message(const std::string& text) {
  messages_.push_back(text);
  if (onMessage)
    onMessage(text);
  else
    std::fprintf(stderr, "%s\n", text.c_str());
}

}  // namespace tt
