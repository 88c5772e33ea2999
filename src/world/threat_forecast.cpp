#include "world/threat_forecast.hpp"

#include <algorithm>
#include <cmath>

#include "platform/core/reflection.hpp"
#include "platform/core/scene.hpp"

namespace tt {

namespace {

bool blowCovers(const Threat& t, float lo, float hi) { return t.x1 > t.x0 && hi > t.x0 && lo < t.x1; }

// Seconds a wave takes to run `distance` at `speed`, or gathering pace at `gathers` from `pace` up to it.
float runFor(float distance, float speed, float gathers, float pace) {
  if (gathers <= 0 || pace >= speed) return distance / speed;
  pace = std::max(0.0f, pace);
  const float speedUp = (speed - pace) / gathers, speedUpRun = 0.5f * (pace + speed) * speedUp;
  if (distance <= speedUpRun) return (std::sqrt(pace * pace + 2 * gathers * distance) - pace) / gathers;
  return speedUp + (distance - speedUpRun) / speed;
}

// A wave reaches only what lies ahead of where it sets off (or where it stands then).
bool waveReaches(const Threat& t, float lo, float hi) { return t.sweep > 0 ? hi > t.x0 : lo < t.x1; }

enum class Side { Any, Vertical, Front };

float firstOn(const Forecast& f, float lo, float hi, Side side) {
  float first = Threat::kNever;
  for (const Threat& t : f) {
    if (t.kind != Threat::Kind::Blow || !t.placed()) continue;
    if ((side == Side::Vertical && !t.vertical) || (side == Side::Front && t.vertical)) continue;
    if (t.sweep != 0) {
      if (!waveReaches(t, lo, hi)) continue;
      const float ahead = t.sweep > 0 ? std::max(0.0f, lo - t.x1) : std::max(0.0f, t.x0 - hi);
      const float at = t.from + runFor(ahead, std::abs(t.sweep), t.gathers, t.pace);
      // One that is over before it gets there never does.
      if (at <= t.until) first = std::min(first, at);
    } else if (blowCovers(t, lo, hi))
      first = std::min(first, t.from);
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
    if (t.kind == Threat::Kind::Blow && t.placed() && (t.sweep != 0 ? waveReaches(t, lo, hi) : blowCovers(t, lo, hi)))
      moves |= 1u << (static_cast<unsigned>(t.move) & 31u);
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
