#include "world/threat_forecast.hpp"

#include <algorithm>
#include <bit>

#include "platform/core/reflection.hpp"
#include "platform/core/scene.hpp"

namespace tt {

namespace {

bool blowCovers(const Threat& t, float lo, float hi) { return t.x1 > t.x0 && hi > t.x0 && lo < t.x1; }

}  // namespace

float firstBlowOn(const Forecast& f, float lo, float hi) {
  float first = Threat::kNever;
  for (const Threat& t : f) {
    if (t.kind != Threat::Kind::Blow || !t.placed()) continue;
    if (t.sweep > 0)
      first = std::min(first, t.from + std::max(0.0f, lo - t.x1) / t.sweep);
    else if (t.sweep < 0)
      first = std::min(first, t.from + std::max(0.0f, t.x0 - hi) / -t.sweep);
    else if (blowCovers(t, lo, hi))
      first = std::min(first, t.from);
  }
  return first;
}

int movesOn(const Forecast& f, float lo, float hi) {
  unsigned moves = 0;
  for (const Threat& t : f)
    if (t.kind == Threat::Kind::Blow && t.placed() && (t.sweep != 0 || blowCovers(t, lo, hi)))
      moves |= 1u << (static_cast<unsigned>(t.move) & 31u);
  int n = 0;
  for (; moves; moves &= moves - 1) ++n;
  return n;
}

void readBlowsAlong(const Forecast& f, float x0, float step, float half, float margin, std::span<float> first,
                    std::span<int> moves) {
  constexpr std::size_t kMax = 256;
  const std::size_t n = std::min({first.size(), moves.size(), kMax});
  std::array<float, kMax> lo, hi, wideLo, wideHi;
  std::array<unsigned, kMax> masks{};
  for (std::size_t i = 0; i < n; ++i) {
    const float x = x0 - step * static_cast<float>(i);
    lo[i] = x - half;
    hi[i] = x + half;
    wideLo[i] = lo[i] - margin;
    wideHi[i] = hi[i] + margin;
    first[i] = Threat::kNever;
  }
  // The places run one way along x, so those a still blow covers lie together: their two ends are found
  // by halving, with the same comparisons blowCovers makes. Along falling x, h > a holds on a prefix of
  // the places and l < b on a suffix; along rising x the other way round.
  const bool falling = step > 0;
  auto partition = [&](auto holds, bool onPrefix) {  // where the prefix ends, or the suffix begins
    std::size_t left = 0, right = n;
    while (left < right) {
      const std::size_t mid = (left + right) / 2;
      if (holds(mid) == onPrefix) left = mid + 1;
      else right = mid;
    }
    return left;
  };
  auto covered = [&](const std::array<float, kMax>& l, const std::array<float, kMax>& h, float a, float b) {
    if (!(b > a)) return std::pair<std::size_t, std::size_t>{0, 0};
    const std::size_t above = partition([&](std::size_t i) { return h[i] > a; }, falling);
    const std::size_t below = partition([&](std::size_t i) { return l[i] < b; }, !falling);
    return falling ? std::pair{below, above} : std::pair{above, below};
  };
  for (const Threat& t : f) {
    if (t.kind != Threat::Kind::Blow || !t.placed()) continue;
    const unsigned bit = 1u << (static_cast<unsigned>(t.move) & 31u);
    if (t.sweep != 0) {
      for (std::size_t i = 0; i < n; ++i) masks[i] |= bit;
      if (t.sweep > 0)
        for (std::size_t i = 0; i < n; ++i) first[i] = std::min(first[i], t.from + std::max(0.0f, lo[i] - t.x1) / t.sweep);
      else
        for (std::size_t i = 0; i < n; ++i) first[i] = std::min(first[i], t.from + std::max(0.0f, t.x0 - hi[i]) / -t.sweep);
      continue;
    }
    const auto [begin, end] = covered(lo, hi, t.x0, t.x1);
    for (std::size_t i = begin; i < end; ++i) first[i] = std::min(first[i], t.from);
    const auto [wideBegin, wideEnd] = covered(wideLo, wideHi, t.x0, t.x1);
    for (std::size_t i = wideBegin; i < wideEnd; ++i) masks[i] |= bit;
  }
  for (std::size_t i = 0; i < n; ++i) moves[i] = std::popcount(masks[i]);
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
