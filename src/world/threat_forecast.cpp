#include "world/threat_forecast.hpp"

#include <algorithm>
#include <bit>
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

// When a wave that reaches lo..hi gets there.
float waveArrives(const Threat& t, float lo, float hi) {
  const float ahead = t.sweep > 0 ? std::max(0.0f, lo - t.x1) : std::max(0.0f, t.x0 - hi);
  return t.from + runFor(ahead, std::abs(t.sweep), t.gathers, t.pace);
}

enum class Side { Any, Vertical, Front };

float firstOn(const Forecast& f, float lo, float hi, Side side) {
  float first = Threat::kNever;
  for (const Threat& t : f) {
    if (t.kind != Threat::Kind::Blow || !t.placed()) continue;
    if ((side == Side::Vertical && !t.vertical) || (side == Side::Front && t.vertical)) continue;
    if (t.sweep != 0) {
      if (!waveReaches(t, lo, hi)) continue;
      const float at = waveArrives(t, lo, hi);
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

void readBlowsAlong(const Forecast& f, float x0, float step, float half, float margin, const BlowsAlong& out) {
  constexpr std::size_t kMax = 256;
  const std::size_t n =
      std::min({out.first.size(), out.front.size(), out.vertical.size(), out.moves.size(), kMax});
  std::array<float, kMax> lo, hi, wideLo, wideHi;
  std::array<unsigned, kMax> masks{};
  for (std::size_t i = 0; i < n; ++i) {
    const float x = x0 - step * static_cast<float>(i);
    lo[i] = x - half;
    hi[i] = x + half;
    wideLo[i] = lo[i] - margin;
    wideHi[i] = hi[i] + margin;
    out.first[i] = out.front[i] = out.vertical[i] = Threat::kNever;
  }
  // The places run one way along x, so those a still blow covers lie together: their two ends are found
  // by halving, with the same comparisons blowCovers makes. Along falling x, h > a holds on a prefix of
  // the places and l < b on a suffix; along rising x the other way round.
  const bool falling = step > 0;
  auto partition = [&](auto holds, bool onPrefix) {  // where the prefix ends, or the suffix begins
    std::size_t left = 0, right = n;
    while (left < right) {
      const std::size_t mid = (left + right) / 2;
      if (holds(mid) == onPrefix)
        left = mid + 1;
      else
        right = mid;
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
      // Few waves at once: each place is read as firstOn reads it.
      for (std::size_t i = 0; i < n; ++i) {
        if (waveReaches(t, lo[i], hi[i])) {
          const float at = waveArrives(t, lo[i], hi[i]);
          if (at <= t.until) {
            out.first[i] = std::min(out.first[i], at);
            if (!t.vertical) out.front[i] = std::min(out.front[i], at);
          }
        }
        if (waveReaches(t, wideLo[i], wideHi[i])) {
          masks[i] |= bit;
          if (t.vertical) {
            const float at = waveArrives(t, wideLo[i], wideHi[i]);
            if (at <= t.until) out.vertical[i] = std::min(out.vertical[i], at);
          }
        }
      }
      continue;
    }
    const auto [begin, end] = covered(lo, hi, t.x0, t.x1);
    for (std::size_t i = begin; i < end; ++i) {
      out.first[i] = std::min(out.first[i], t.from);
      if (!t.vertical) out.front[i] = std::min(out.front[i], t.from);
    }
    const auto [wideBegin, wideEnd] = covered(wideLo, wideHi, t.x0, t.x1);
    for (std::size_t i = wideBegin; i < wideEnd; ++i) {
      masks[i] |= bit;
      if (t.vertical) out.vertical[i] = std::min(out.vertical[i], t.from);
    }
  }
  for (std::size_t i = 0; i < n; ++i) out.moves[i] = std::popcount(masks[i]);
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
