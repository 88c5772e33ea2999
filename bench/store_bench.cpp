/*
 * Times the preference store on a save of 252 keys in a temporary folder: commits after some keys
 * change, commits with nothing pending, and opening it afresh. Each benchmark fills and commits
 * the save before its timed loop, so that cost stays out of the figures.
 */
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>

#include "../tests/store_temp_folder.hpp"
#include "platform/store/sqlite_prefs.hpp"

namespace {

using tt::testing::StoreTempFolder;

// About the size of a well-played save: levels, skills, equipment of both heroes.
void fillTypicalSave(tt::PrefsStore& store) {
  for (int n = 0; n < 250; ++n) store.setInt("Key_" + std::to_string(n), n);
  store.setFloat("MusicV", 0.8f);
  store.setFloat("GameV", 0.6f);
  store.commit();
}

void commitChangedKeys(benchmark::State& state) {
  StoreTempFolder folder;
  auto opened = tt::SqlitePrefs::open(folder.path());
  if (!opened.message.empty()) state.SkipWithError(opened.message.c_str());
  tt::PrefsStore& store = *opened.store;
  fillTypicalSave(store);
  const int changed = static_cast<int>(state.range(0));
  std::int32_t value = 0;
  for (auto _ : state) {
    // A new value each pass keeps the writes real changes: Key_0 goes 0, 1, 2. Without it, later
    // passes would store what is already there.
    ++value;
    for (int n = 0; n < changed; ++n) store.setInt("Key_" + std::to_string(n), value);
    store.commit();
  }
}
BENCHMARK(commitChangedKeys)->Arg(1)->Arg(20)->Unit(benchmark::kMicrosecond);

void commitWithNothingChanged(benchmark::State& state) {
  StoreTempFolder folder;
  auto opened = tt::SqlitePrefs::open(folder.path());
  if (!opened.message.empty()) state.SkipWithError(opened.message.c_str());
  fillTypicalSave(*opened.store);
  for (auto _ : state) opened.store->commit();
}
BENCHMARK(commitWithNothingChanged);

// Start-up: open the file, check it and read every key.
void openTypicalSave(benchmark::State& state) {
  StoreTempFolder folder;
  fillTypicalSave(*tt::SqlitePrefs::open(folder.path()).store);
  for (auto _ : state) {
    // Declared inside the loop, so destroying the result is timed along with the open.
    auto opened = tt::SqlitePrefs::open(folder.path());
    benchmark::DoNotOptimize(opened.store->getInt("Key_7"));
  }
}
BENCHMARK(openTypicalSave)->Unit(benchmark::kMicrosecond);

}  // namespace
