#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <cstdint>
#include <filesystem>
#include <stdexcept>
#include <string>

#include "platform/store/sqlite_prefs.hpp"

namespace {

// A fresh save folder under /tmp for one benchmark, removed afterwards.
class BenchFolder {
 public:
  BenchFolder() {
    char name[] = "/tmp/tt-store-bench-XXXXXX";
    if (!mkdtemp(name)) throw std::runtime_error("mkdtemp failed");
    path_ = name;
  }
  ~BenchFolder() {
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
  }
  const std::string& path() const { return path_; }

 private:
  std::string path_;
};

// About the size of a well-played save: levels, skills, equipment of both heroes.
void fillTypicalSave(tt::PrefsStore& store) {
  for (int n = 0; n < 250; ++n) store.setInt("Key_" + std::to_string(n), n);
  store.setFloat("MusicV", 0.8f);
  store.setFloat("GameV", 0.6f);
  store.commit();
}

void commitChangedKeys(benchmark::State& state) {
  BenchFolder folder;
  auto opened = tt::SqlitePrefs::open(folder.path());
  if (!opened.message.empty()) state.SkipWithError(opened.message.c_str());
  tt::PrefsStore& store = *opened.store;
  fillTypicalSave(store);
  const int changed = static_cast<int>(state.range(0));
  std::int32_t value = 0;
  for (auto _ : state) {
    ++value;
    for (int n = 0; n < changed; ++n) store.setInt("Key_" + std::to_string(n), value);
    store.commit();
  }
}
BENCHMARK(commitChangedKeys)->Arg(1)->Arg(20)->Unit(benchmark::kMicrosecond);

void commitWithNothingChanged(benchmark::State& state) {
  BenchFolder folder;
  auto opened = tt::SqlitePrefs::open(folder.path());
  if (!opened.message.empty()) state.SkipWithError(opened.message.c_str());
  fillTypicalSave(*opened.store);
  for (auto _ : state) opened.store->commit();
}
BENCHMARK(commitWithNothingChanged);

// Start-up: open the file, check it and read every key.
void openTypicalSave(benchmark::State& state) {
  BenchFolder folder;
  fillTypicalSave(*tt::SqlitePrefs::open(folder.path()).store);
  for (auto _ : state) {
    auto opened = tt::SqlitePrefs::open(folder.path());
    benchmark::DoNotOptimize(opened.store->getInt("Key_7"));
  }
}
BENCHMARK(openTypicalSave)->Unit(benchmark::kMicrosecond);

}  // namespace
