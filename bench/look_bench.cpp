// What it costs to draw a hero: the starter look against every slot at tier 8 and at tier 15, through a
// swing so the weapon moves, at a fight's zoom. Counts the painter's triangles and heap allocations per
// drawing next to the time; and the shop's pictures, fifteen of a slot as one list shows them.
#include <benchmark/benchmark.h>

#include <cstdint>

#include "alloc_count.hpp"
#include "content/look/gear.hpp"
#include "content/look/look.hpp"
#include "platform/render/painter.hpp"

namespace tt {
namespace {

// Draws nothing; counts the triangles it is given.
class CountingCanvas final : public Canvas {
 public:
  int width() const override { return 1920; }
  int height() const override { return 1080; }
  void clear(Color) override {}
  void triangles(const Vec2*, const Color*, std::size_t n) override { tris += n / 3; }
  void text(std::string_view, Vec2, float, Color, TextAlign, bool) override {}
  Vec2 measureText(std::string_view, float px, bool) override { return {0, px}; }
  void clip(float, float, float, float) override {}
  std::uint64_t tris = 0;
};

look::WornGear gearAt(int tier) {
  if (tier == 0) return look::starterGear();
  look::WornGear g;
  g.tier.fill(static_cast<std::uint8_t>(tier));
  return g;
}

// Args: hero (0 warrior, 1 wizard), tier (0 the starter look).
void BM_HeroDraw(benchmark::State& state) {
  const bool wizard = state.range(0) == 1;
  CountingCanvas canvas;
  Painter p(canvas, Affine2{60, 0, 0, -60, 960, 800});
  AnimState a;
  a.setBool("Idle", true);
  look::PoseInput in;
  in.gear = gearAt(static_cast<int>(state.range(1)));
  auto draw = [&](int i) {
    in.time = static_cast<float>(i) / 64.0f;
    a.setFloat("AttackShield", static_cast<float>(i % 96) / 64.0f);  // a swing, over and over
    if (wizard) look::drawWizard(p, a, in);
    else look::drawWarrior(p, a, in);
  };
  for (int i = 0; i < 96; ++i) draw(i);  // the painter's scratch grows to its size once
  canvas.tris = 0;
  bench::AllocationCounter allocations;
  int i = 0;
  for (auto _ : state) draw(i++);
  state.counters["tris"] = static_cast<double>(canvas.tris) / static_cast<double>(state.iterations());
  state.counters["allocs"] = static_cast<double>(allocations.count()) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_HeroDraw)->ArgsProduct({{0, 1}, {0, 8, 15}})->ArgNames({"wizard", "tier"})->Unit(benchmark::kMicrosecond);

// Args: hero, slot: the fifteen pictures of one slot's list at 72 px.
void BM_GearIconList(benchmark::State& state) {
  const auto hero = state.range(0) == 1 ? look::GearHero::Wizard : look::GearHero::Warrior;
  const int slot = static_cast<int>(state.range(1));
  CountingCanvas canvas;
  Painter p(canvas);
  auto list = [&] {
    for (int tier = 1; tier <= look::kGearTiers; ++tier) {
      p.push();
      p.translate({100, 60.0f + 80.0f * static_cast<float>(tier)});
      p.scale({72, -72});
      look::drawGearIcon(p, hero, slot, tier);
      p.pop();
    }
  };
  list();
  canvas.tris = 0;
  bench::AllocationCounter allocations;
  for (auto _ : state) list();
  state.counters["tris"] = static_cast<double>(canvas.tris) / static_cast<double>(state.iterations());
  state.counters["allocs"] = static_cast<double>(allocations.count()) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_GearIconList)->ArgsProduct({{0, 1}, {0, 1, 2, 3, 4, 5, 6}})->ArgNames({"wizard", "slot"})->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace tt
