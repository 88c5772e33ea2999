#include <benchmark/benchmark.h>

#include "content/sound_bank.hpp"
#include "platform/audio/synth.hpp"

namespace {

// The whole start-up cost of sound: every effect and all eleven tunes.
void BM_BuildSoundBank(benchmark::State& state) {
  for (auto _ : state) {
    tt::SoundBank bank;
    benchmark::DoNotOptimize(bank.get("menu_music"));
  }
}
BENCHMARK(BM_BuildSoundBank)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// One sustained chord note, the commonest work inside a tune.
void BM_RenderPadNote(benchmark::State& state) {
  for (auto _ : state)
    benchmark::DoNotOptimize(tt::synth::renderNote(tt::synth::Instrument::Pad, 48.0f, 2.5f));
}
BENCHMARK(BM_RenderPadNote)->Unit(benchmark::kMicrosecond);

}  // namespace
