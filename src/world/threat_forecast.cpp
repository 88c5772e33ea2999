#include "world/threat_forecast.hpp"

#include <algorithm>

#include "platform/core/reflection.hpp"
#include "platform/core/scene.hpp"

namespace tt {

namespace {

bool blowCovers(const Threat& t, float lo, float hi) { return t.x1 > t.x0 && hi > t.x0 && lo < t.x1; }

// A wave reaches only what lies ahead of where it sets off (or where it stands then).
bool waveReaches(const Threat& t, float lo, float hi) { return t.sweep > 0 ? hi > t.x0 : lo < t.x1; }

enum class Side { Any, Vertical, Front };

// When blow t first lands on lo..hi (kNever when it does not). A wave reaches it as it runs along, and one
// that is over before it gets there never does.
float landsOn(const Threat& t, float lo, float hi) {
  if (t.kind != Threat::Kind::Blow || !t.placed()) return Threat::kNever;
  if (t.sweep == 0) return blowCovers(t, lo, hi) ? t.from : Threat::kNever;
  if (!waveReaches(t, lo, hi)) return Threat::kNever;
  const float at = t.from + (t.sweep > 0 ? std::max(0.0f, lo - t.x1) / t.sweep : std::max(0.0f, t.x0 - hi) / -t.sweep);
  return at <= t.until ? at : Threat::kNever;
}

// Whether blow t reaches lo..hi at all, whenever it comes (one not yet planned included).
bool reaches(const Threat& t, float lo, float hi) {
  if (t.kind != Threat::Kind::Blow || !t.placed()) return false;
  if (t.sweep == 0) return blowCovers(t, lo, hi);
  if (t.from >= Threat::kNever || t.until >= Threat::kNever) return waveReaches(t, lo, hi);
  return landsOn(t, lo, hi) < Threat::kNever;
}

float firstOn(const Forecast& f, float lo, float hi, Side side) {
  float first = Threat::kNever;
  for (const Threat& t : f) {
    if ((side == Side::Vertical && !t.vertical) || (side == Side::Front && t.vertical)) continue;
    first = std::min(first, landsOn(t, lo, hi));
  }
  return first;
}

}  // namespace

float firstBlowOn(const Forecast& f, float lo, float hi) { return firstOn(f, lo, hi, Side::Any); }
float firstVerticalBlowOn(const Forecast& f, float lo, float hi) { return firstOn(f, lo, hi, Side::Vertical); }
float firstFrontBlowOn(const Forecast& f, float lo, float hi) { return firstOn(f, lo, hi, Side::Front); }

int movesOn(const Forecast& f, float lo, float hi) {
  unsigned moves = 0;
  for (const Threat& t : f)
    if (reaches(t, lo, hi)) moves |= 1u << (static_cast<unsigned>(t.move) & 31u);
  int n = 0;
  for (; moves; moves &= moves - 1) ++n;
  return n;
}

bool tellsBlows(const Forecast& f) {
  for (const Threat& t : f)
    if (t.kind == Threat::Kind::Blow && t.placed()) return true;
  return false;
}

void ThreatSource::onEnable() {
  if (LiveThreats* list = LiveThreats::of(scene())) list->add(*this);
}

void ThreatSource::onDisable() {
  if (LiveThreats* list = LiveThreats::find(scene())) list->remove(*this);
}

void LiveThreats::reflect(TypeBuilder<LiveThreats>&) {}
TT_REGISTER(LiveThreats)

LiveThreats* LiveThreats::of(Scene& scene) {
  GameObject* hub = scene.mainCamera();
  if (!hub) return nullptr;
  if (auto* list = hub->getComponent<LiveThreats>()) return list;
  auto& list = hub->addComponent<LiveThreats>();
  list.sources_.reserve(64);
  return &list;
}

LiveThreats* LiveThreats::find(const Scene& scene) {
  GameObject* hub = scene.mainCamera();
  return hub ? hub->getComponent<LiveThreats>() : nullptr;
}

void LiveThreats::add(ThreatSource& s) {
  for (const Ref<ThreatSource>& r : sources_)
    if (r.get() == &s) return;
  // A source whose object is gone leaves an empty place: the first one is taken again.
  for (Ref<ThreatSource>& r : sources_)
    if (!r) {
      r = &s;
      return;
    }
  sources_.emplace_back(&s);
}

void LiveThreats::remove(ThreatSource& s) {
  auto it = std::find_if(sources_.begin(), sources_.end(),
                         [&](const Ref<ThreatSource>& r) { return r.get() == &s; });
  if (it == sources_.end()) return;
  *it = sources_.back();
  sources_.pop_back();
}

}  // namespace tt
