// The sound of a whole fight, mixed the way the mixer sums its channels: loud moments must stay below
// full scale, or the speaker hears the tops of the waves cut off.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "content/autoplay.hpp"
#include "content/game_content.hpp"
#include "platform/console/console.hpp"
#include "platform/core/engine.hpp"
#include "progress/save_keys.hpp"
#include "shared_sounds.hpp"
#include "test_support.hpp"

namespace tt {
namespace {

// Remembers every sound the game asks for, with the moment it asked and the volume it would play at.
class RecordingAudio final : public AudioDevice {
 public:
  enum class Kind { Shot, Loop, StopLoop, Volume };
  struct Event {
    Kind kind;
    double at = 0;  // seconds of real time since the scene started
    int channel = 0;
    AudioClip clip;
    float value = 0;  // a shot's scale, or the channel's new volume
  };
  const Time* clock = nullptr;
  std::vector<Event> events;

  int createChannel() override { return channels_++; }
  void destroyChannel(int) override {}
  void setVolume(int channel, float v) override { events.push_back({Kind::Volume, now(), channel, nullptr, v}); }
  void playOneShot(int channel, const AudioClip& clip, float scale) override {
    if (clip) events.push_back({Kind::Shot, now(), channel, clip, scale});
  }
  void playLoop(int channel, const AudioClip& clip) override {
    if (clip) events.push_back({Kind::Loop, now(), channel, clip, 1});
  }
  void stopLoop(int channel) override { events.push_back({Kind::StopLoop, now(), channel, nullptr, 0}); }
  void setSuspended(bool) override {}  // a fight in the foreground from start to end
  bool isReal() const override { return false; }

 private:
  double now() const { return clock ? clock->realTime() : 0; }
  int channels_ = 0;
};

// The mix as the mixer makes it: each sound at its channel's live volume times its own scale, in the
// mixer's 1/128 steps, all of them summed. Returns the sum before it is cut to the 16-bit range
// (1.0 = full scale).
std::vector<float> mix(const std::vector<RecordingAudio::Event>& events, double seconds) {
  using Kind = RecordingAudio::Kind;
  const int rate = ClipData::kSampleRate;
  auto sampleAt = [rate](double t) { return static_cast<std::size_t>(t * rate); };
  std::vector<float> out(sampleAt(seconds) + 1, 0.0f);
  // Each channel's volume from sample to sample (channels start at full volume).
  int channels = 0;
  for (const auto& e : events) channels = std::max(channels, e.channel + 1);
  std::vector<std::vector<std::pair<std::size_t, float>>> volume(static_cast<std::size_t>(channels), {{0, 1.0f}});
  for (const auto& e : events)
    if (e.kind == Kind::Volume) volume[static_cast<std::size_t>(e.channel)].push_back({sampleAt(e.at), e.value});
  auto volumeAt = [&](int channel, std::size_t i) {
    const auto& steps = volume[static_cast<std::size_t>(channel)];
    auto it = std::upper_bound(steps.begin(), steps.end(), i, [](std::size_t x, const auto& s) { return x < s.first; });
    return std::prev(it)->second;
  };
  auto mixerVolume = [](float v) { return static_cast<float>(std::lround(std::clamp(v, 0.0f, 1.0f) * 128)) / 128.0f; };
  for (std::size_t n = 0; n < events.size(); ++n) {
    const auto& e = events[n];
    if (e.kind != Kind::Shot && e.kind != Kind::Loop) continue;
    std::size_t until = out.size();
    if (e.kind == Kind::Loop)  // until the channel's loop is replaced or stopped
      for (std::size_t later = n + 1; later < events.size(); ++later)
        if (events[later].channel == e.channel && (events[later].kind == Kind::Loop || events[later].kind == Kind::StopLoop)) {
          until = sampleAt(events[later].at);
          break;
        }
    const auto& samples = e.clip->samples;
    for (std::size_t i = sampleAt(e.at), k = 0; i < until && !samples.empty(); ++i, ++k) {
      if (k == samples.size()) {
        if (e.kind == Kind::Shot) break;
        k = 0;
      }
      out[i] += static_cast<float>(samples[k]) / 32768.0f * mixerVolume(volumeAt(e.channel, i) * e.value);
    }
  }
  return out;
}

struct FightSound {
  std::string result;
  std::vector<RecordingAudio::Event> events;
  double seconds = 0;
};

// A level-1 fight the bot plays from the start screen, with both volume sliders saved at their loudest.
FightSound recordFight(const std::string& difficulty, unsigned seed) {
  MemoryPrefs store;
  store.setFloat(keys::kMusicVolume, 1.0f);
  store.setFloat(keys::kEffectsVolume, 1.0f);
  store.commit();
  RecordingAudio audio;
  testing::FakeAds ads;
  testing::FakeApp app;
  Engine engine(store, audio, ads, app, seed);
  app.engine = &engine;
  audio.clock = &engine.time();
  GameContent content(testing::sharedSounds());
  content.registerScenes(engine);
  engine.loadScene(0);
  Console console(engine, 1.0f / 64, {});
  content.attachConsole(engine, console);
  FightSound f;
  f.result = runAutoplayFight(engine, console, "warrior", 1, 1, difficulty);
  f.events = audio.events;
  f.seconds = engine.time().realTime();
  return f;
}

TEST(FightMix, ABusyFightWithItsMusicStaysBelowFullScaleWithBothVolumesUp) {
  FightSound f = recordFight("normal", 1);
  ASSERT_FALSE(f.result.starts_with("error")) << f.result;
  int shots = static_cast<int>(std::count_if(f.events.begin(), f.events.end(),
                                             [](auto& e) { return e.kind == RecordingAudio::Kind::Shot; }));
  EXPECT_GT(shots, 50) << "a busy fight: blows, cries, steps, stones";
  float peak = 0;
  for (float v : mix(f.events, f.seconds)) peak = std::max(peak, std::fabs(v));
  EXPECT_GT(peak, 0.3f) << "and it is heard";
  EXPECT_LT(peak, 0.89f) << "at least 1 dB of headroom; the peak is " << 20 * std::log10(peak) << " dBFS";
}

}  // namespace
}  // namespace tt
