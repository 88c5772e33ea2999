/*
 * Checks the sound in three stages: the synthesis helpers, the finished clips of the game's bank,
 * and the SDL device that plays them. The first tests measure buffers by crossings, mean and peak,
 * so no reference recordings are needed. The bank tests share one bank and read its 16-bit
 * samples. The device tests choose an SDL driver through the environment before they open the
 * device, and the last of them reads the mixed output back from a file.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <thread>

#include "content/bosses/boss_catalog.hpp"
#include "content/sound_bank.hpp"
#include "platform/audio/synth.hpp"
#include "platform/sdl/sdl_audio.hpp"

namespace tt {
namespace {

using synth::Buffer;
using synth::Instrument;
using synth::Wave;

// Counts the steps from below zero to zero or above, one per cycle, so a one-second buffer gives
// its pitch in hertz. A tone that starts exactly at 0 has no such step for its first cycle, hence
// the tolerance where this is compared.
int upwardCrossings(const Buffer& b) {
  int n = 0;
  for (std::size_t i = 1; i < b.size(); ++i) n += b[i - 1] < 0.0f && b[i] >= 0.0f;
  return n;
}

double mean(const Buffer& b) {
  double s = 0.0;
  for (float v : b) s += v;
  return b.empty() ? 0.0 : s / static_cast<double>(b.size());
}

// ---- Synthesis toolkit.

TEST(Synth, NoteNamesMapToMidiNumbers) {
  // Octaves start at -1 and hold twelve notes: F#3 is (3 + 1) * 12 + 6 = 54. G9 is 127, the last
  // MIDI note, so G#9 would be 128 and has no number. A name without an octave, or with anything
  // left over, is refused.
  struct Case {
    const char* name;
    std::optional<int> midi;
  } cases[] = {{"C4", 60},
               {"A4", 69},
               {"F#3", 54},
               {"Bb2", 46},
               {"c-1", 0},
               {"G9", 127},
               {"H4", std::nullopt},
               {"C", std::nullopt},
               {"C#", std::nullopt},
               {"G#9", std::nullopt},
               {"A4x", std::nullopt},
               {"", std::nullopt}};
  for (const Case& c : cases) EXPECT_EQ(synth::noteNumber(c.name), c.midi) << c.name;
  EXPECT_NEAR(synth::midiToHz(69), 440.0f, 1e-3f);
  EXPECT_NEAR(synth::midiToHz(57), 220.0f, 1e-3f);
}

TEST(Synth, PatternsPlaceNotesOneAfterAnotherAndRejectBadTokens) {
  // The default length is 1 and the first note falls on beat 4. C4 fills 4 to 5 and E4 5 to 5.5;
  // the two-beat rest moves the plain number 67 to 7.5; the bare dash rests one default beat, from
  // 8.5 to 9.5, where G3 starts. Rests yield no note, hence four results.
  auto notes = synth::parsePattern("C4 E4:0.5 r:2 67 - G3:1.5", 1.0f, 4.0f);
  ASSERT_EQ(notes.size(), 4u);
  const float beat[] = {4.0f, 5.0f, 7.5f, 9.5f}, len[] = {1.0f, 0.5f, 1.0f, 1.5f}, midi[] = {60, 64, 67, 55};
  for (std::size_t i = 0; i < notes.size(); ++i) {
    EXPECT_FLOAT_EQ(notes[i].beat, beat[i]) << i;
    EXPECT_FLOAT_EQ(notes[i].beats, len[i]) << i;
    EXPECT_FLOAT_EQ(notes[i].midi, midi[i]) << i;
  }
  for (const char* bad : {"C4 X9", "C4:0", "C4:-1", "C4:abc", "200", "E4:"})
    EXPECT_THROW(synth::parsePattern(bad), std::invalid_argument) << bad;
}

TEST(Synth, OscillatorsHaveTheirPitchAndNoOffset) {
  for (Wave w : {Wave::Sine, Wave::Square, Wave::Saw, Wave::Triangle}) {
    for (float hz : {110.0f, 440.0f, 1000.0f}) {
      // One second long, so the crossing count is the pitch itself. The 0.3 is the square's pulse
      // width: high for 30 % of the cycle, its raw mean is 0.3 - 0.7 = -0.4, and taking that out
      // lifts its peak above 1.
      Buffer b = synth::tone(w, 1.0f, hz, 0.3f);
      EXPECT_NEAR(upwardCrossings(b), hz, 2.0f) << static_cast<int>(w) << " at " << hz;
      EXPECT_NEAR(mean(b), 0.0, 0.02) << static_cast<int>(w) << " at " << hz;
      EXPECT_LE(synth::peak(b), 1.45f);  // a 30 % square, centred, swings from -0.6 to 1.4
    }
  }
}

TEST(Synth, FiltersPassTheirBandAndCutTheRest) {
  // The sine going in has a peak of 1, so the peak left after the filter, which works on the
  // buffer in place, is directly the gain at that pitch.
  auto gain = [](float toneHz, auto filter) {
    Buffer b = synth::tone(Wave::Sine, 0.5f, toneHz);
    filter(b);
    Buffer tail(b.begin() + static_cast<std::ptrdiff_t>(b.size() / 2), b.end());  // past the settling
    return synth::peak(tail);
  };
  auto low = [](Buffer& b) { synth::lowPass(b, 500.0f); };
  auto high = [](Buffer& b) { synth::highPass(b, 2000.0f); };
  auto band = [](Buffer& b) { synth::bandPass(b, 1000.0f, 4.0f); };
  EXPECT_GT(gain(60.0f, low), 0.95f);
  EXPECT_LT(gain(8000.0f, low), 0.1f);
  EXPECT_GT(gain(12000.0f, high), 0.8f);  // one pole: gentle near the top
  EXPECT_LT(gain(100.0f, high), 0.1f);
  EXPECT_NEAR(gain(1000.0f, band), 1.0f, 0.05f);
  EXPECT_LT(gain(250.0f, band), 0.1f);
  EXPECT_LT(gain(4000.0f, band), 0.1f);
}

TEST(Synth, EveryInstrumentStartsAndEndsSilentWithinItsTail) {
  // Walks the enumerators by number up to Shaker, so an instrument numbered after it would not be
  // tested until this bound moves.
  for (int i = 0; i <= static_cast<int>(Instrument::Shaker); ++i) {
    auto instrument = static_cast<Instrument>(i);
    for (float held : {0.05f, 0.4f, 2.0f}) {
      Buffer b = synth::renderNote(instrument, 57.0f, held);
      ASSERT_FALSE(b.empty()) << i;
      EXPECT_EQ(b.front(), 0.0f) << i;
      EXPECT_EQ(b.back(), 0.0f) << i;
      EXPECT_GT(synth::peak(b), 0.05f) << i << " held " << held;
      EXPECT_LE(static_cast<float>(b.size()) / synth::kRate, held + synth::tailSeconds(instrument) + 0.001f)
          << i << " held " << held;
    }
  }
}

TEST(Synth, LoopedMixingCarriesTailsRoundToTheStart) {
  Buffer loop(10, 0.0f), line(10, 0.0f);
  Buffer src{1, 2, 3, 4};
  // Four samples placed at 8 in a buffer of ten: 1 and 2 land on 8 and 9, while 3 and 4 wrap to 0
  // and 1, doubled by the gain. Without looping the buffer grows instead, to 8 + 4 = 12.
  synth::mixAt(loop, src, 8, 2.0f, true);
  synth::mixAt(line, src, 8, 1.0f, false);
  EXPECT_EQ(loop, (Buffer{6, 8, 0, 0, 0, 0, 0, 0, 2, 4}));
  EXPECT_EQ(line.size(), 12u);
  EXPECT_EQ(line[11], 4.0f);

  // A looped tune keeps its length; the same tune unlooped grows by the last note's tail.
  std::vector<synth::Part> parts{{Instrument::Pad, 0.5f, synth::parsePattern("C3:4", 1.0f, 0.0f)}};
  // Four beats at 120 a minute last 2 s. The note is held for all four, so its tail lies past the
  // end and has to wrap in one buffer and lengthen the other.
  Buffer looped = synth::renderTune(120.0f, 4.0f, parts, true);
  Buffer open = synth::renderTune(120.0f, 4.0f, parts, false);
  EXPECT_EQ(looped.size(), synth::sampleCount(2.0f));
  EXPECT_GT(open.size(), looped.size());
  // Mean times length is the sum of the samples. Wrapping moves the tail without dropping any of
  // it, so both sums agree; a tail cut at the loop point would show here.
  EXPECT_NEAR(mean(looped) * static_cast<double>(looped.size()),
              mean(open) * static_cast<double>(open.size()), 1e-2);
}

TEST(Synth, ClipsRoundAndClampToSixteenBits) {
  // Full scale is 32767 both ways, so -2 and beyond never reach -32768. Exact halves round
  // upwards: 16383.5 becomes 16384, and -16383.5 becomes -16383.
  AudioClip clip = synth::toClip("x", Buffer{0.0f, 1.0f, -1.0f, 2.0f, -3.0f, 0.5f, -0.5f, 1e-6f});
  EXPECT_EQ(clip->name, "x");
  EXPECT_EQ(clip->samples, (std::vector<std::int16_t>{0, 32767, -32767, 32767, -32767, 16384, -16383, 0}));
}

// ---- The game's sound bank.

const std::vector<std::string>& expectedNames() {
  // Built once, on the first call. It is sorted and freed of duplicates because it is compared
  // whole with the bank's own names, so a new clip must be added here unless a boss's definition
  // registers it.
  static const std::vector<std::string> names = [] {
    std::vector<std::string> n{
        "click",        "confirm",        "deny",          "sword_swipe",       "sword_slice",
        "warrior_pain", "step",           "water_step",    "lava_landing",      "shield_block",
        "rod_swipe",    "fireball_cast",  "wizard_pain",   "mana_shield_block", "golem_swipe",
        "golem_hit",    "golem_step",     "golem_dead",    "stone_throw",       "stone_break",
        "bomb_explode", "electric_burst", "cogwheel_whir", "boss_swipe",        "boss_hit",
        "boss_dead",    "boss_step",      "spell_cast",    "victory",           "defeat",
        "fireball_fly", "fireball_burst", "menu_music",   "ghost_dash",        "ghost_hit",
        "ghost_swipe",  "ghost_spell",    "ghost_spell_break", "ghost_dead",
        "enemy_wizard_fire", "enemy_wizard_swipe", "enemy_wizard_dead", "enemy_wizard_shield", "ice_shatter",
        "meteor_impact"};
    for (const char* skill : {"dagger_whir", "dagger_break", "flask_break", "fire_burn", "axe_whir", "axe_hit",
                              "snowstorm", "charge", "energy_cast", "energy_burst", "lava_splash", "lava_burn",
                              "blast_cast", "blast_hit", "mana_hum", "mana_burst", "resist_burst", "thorn_rise"})
      n.push_back(skill);
    for (const char* gnome : {"gnome_gun", "gnome_mortar", "gnome_launcher", "gnome_dead", "bullet_hit", "cogwheel_break"})
      n.push_back(gnome);
    for (int i = 1; i <= 10; ++i) n.push_back("level_" + std::to_string(i) + "_music");
    for (const char* c : {"dragon_bite", "dragon_roar", "bubble_launch", "bubble_pop", "water_splash"}) n.push_back(c);
    // And whatever clips every boss registers with its own sounds.
    for (const BossDefinition* def : bossEntries())
      for (const sound::ClipRecipe& clip : def->sounds.clips) n.push_back(clip.name);
    std::sort(n.begin(), n.end());
    n.erase(std::unique(n.begin(), n.end()), n.end());
    return n;
  }();
  return names;
}

// One bank serves the whole suite, made before its first test and deleted after its last, so a
// test may read it but must not change it.
class Bank : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { bank_ = new SoundBank(); }
  static void TearDownTestSuite() {
    delete bank_;
    bank_ = nullptr;
  }
  static bool isMusic(const std::string& name) { return name.ends_with("_music"); }
  static SoundBank* bank_;
};
SoundBank* Bank::bank_ = nullptr;

TEST_F(Bank, HoldsExactlyTheNamedClips) {
  EXPECT_EQ(bank_->names(), expectedNames());
  for (const auto& name : expectedNames()) {
    AudioClip clip = bank_->get(name);
    ASSERT_TRUE(clip) << name;
    EXPECT_EQ(clip->name, name);
  }
  EXPECT_EQ(bank_->get("no_such_sound"), nullptr);
  EXPECT_EQ(bank_->get(""), nullptr);
}

TEST_F(Bank, EveryClipIsLoudEnoughUnclippedCenteredAndClickFree) {
  for (const auto& name : bank_->names()) {
    const auto& s = bank_->get(name)->samples;
    ASSERT_GT(s.size(), 1000u) << name;
    int peak = 0;
    double sum = 0.0;
    for (std::int16_t v : s) {
      peak = std::max(peak, std::abs(static_cast<int>(v)));
      sum += v;
    }
    double full = 32767.0;
    // As sample values: the peak must lie between about 6,553 and 32,439, the average within 164
    // of zero, and the first and last samples within 327 of it.
    EXPECT_GT(peak / full, 0.2) << name;
    EXPECT_LT(peak / full, 0.99) << name;  // headroom: nothing rides the rail
    EXPECT_LT(std::abs(sum / static_cast<double>(s.size())) / full, 0.005) << name << " DC offset";
    EXPECT_LT(std::abs(s.front()) / full, 0.01) << name << " starts with a click";
    EXPECT_LT(std::abs(s.back()) / full, 0.01) << name << " ends with a click";
  }
}

TEST_F(Bank, MusicLoopsSeamlesslyForSixteenToThirtySeconds) {
  int tunes = 0;
  for (const auto& name : bank_->names()) {
    if (!isMusic(name)) continue;
    ++tunes;
    AudioClip clip = bank_->get(name);
    EXPECT_GE(clip->seconds(), 16.0f) << name;
    EXPECT_LE(clip->seconds(), 30.0f) << name;
    const auto& s = clip->samples;
    // Going round the loop must be no bigger a step than the music takes anyway.
    int seam = std::abs(s.back() - s.front());
    EXPECT_LT(seam, 300) << name;
  }
  EXPECT_EQ(tunes, 11);
}

TEST_F(Bank, SwingsSoundBrightAndThumpsLow) {
  // Zero-crossing rate tracks brightness: noisy whooshes and metal cross often, thuds rarely.
  auto rate = [&](const char* name) {
    // Counts sign changes in both directions, two per cycle, so the result is halved: 880 changes
    // in one second read as 440 Hz. Zero counts as positive.
    const auto& s = bank_->get(name)->samples;
    int n = 0;
    for (std::size_t i = 1; i < s.size(); ++i) n += (s[i - 1] < 0) != (s[i] < 0);
    return static_cast<float>(n) / bank_->get(name)->seconds() / 2.0f;  // as a frequency
  };
  for (const char* bright : {"sword_swipe", "sword_slice", "shield_block", "electric_burst", "lava_landing"})
    EXPECT_GT(rate(bright), 800.0f) << bright;
  for (const char* low : {"golem_hit", "golem_step", "step", "boss_step"})
    EXPECT_LT(rate(low), 400.0f) << low;
  EXPECT_GT(rate("sword_swipe"), rate("rod_swipe"));
  EXPECT_GT(rate("rod_swipe"), rate("golem_swipe"));
}

TEST_F(Bank, IsTheSameEveryTime) {
  // A second bank must match sample for sample, so any noise in the synthesis has to repeat
  // exactly from one bank to the next.
  SoundBank again;
  for (const auto& name : bank_->names())
    EXPECT_EQ(again.get(name)->samples, bank_->get(name)->samples) << name;
}

// ---- The SDL sound device.

AudioClip testTone(float seconds, float hz) {
  Buffer b = synth::tone(Wave::Sine, seconds, hz);
  synth::scale(b, 0.5f);
  synth::fadeEdges(b, 0.005f, 0.005f);
  return synth::toClip("tone", b);
}

// Remembers the driver setting of the environment and restores it after the test. A variable that
// was not set is removed again rather than left behind as an empty text.
class SdlAudio : public ::testing::Test {
 protected:
  void SetUp() override {
    const char* old = std::getenv("SDL_AUDIODRIVER");
    saved_ = old ? std::optional<std::string>(old) : std::nullopt;
  }
  void TearDown() override {
    if (saved_) {
      setenv("SDL_AUDIODRIVER", saved_->c_str(), 1);
    } else {
      unsetenv("SDL_AUDIODRIVER");
    }
  }
  static std::unique_ptr<AudioDevice> openWith(const char* driver, std::string& message) {
    setenv("SDL_AUDIODRIVER", driver, 1);
    return sdl::SdlAudioDevice::open(message);
  }

 private:
  std::optional<std::string> saved_;
};

TEST_F(SdlAudio, PlaysOverlappingOneShotsAndALoopWithLiveVolume) {
  std::string message;
  auto device = openWith("dummy", message);
  ASSERT_TRUE(device->isReal()) << message;
  EXPECT_TRUE(message.empty());
  auto& sdlDevice = dynamic_cast<sdl::SdlAudioDevice&>(*device);

  // Five seconds is far longer than the steps below take, so no sound should end by itself while
  // the volumes are being counted.
  AudioClip clip = testTone(5.0f, 440.0f), music = testTone(5.0f, 220.0f);
  int effects = device->createChannel(), tune = device->createChannel();
  device->setVolume(effects, 0.5f);
  int shots = sdlDevice.mixerChannels() + 8;  // more than the first allocation: the mixer must grow
  // Odd shots play at 1 and even ones at 0.5, over a channel volume of 0.5, so the mixer should
  // report 0.5 and 0.25. The two groups are both shots / 2 in size when the count is even.
  for (int i = 0; i < shots; ++i) device->playOneShot(effects, clip, i % 2 ? 1.0f : 0.5f);
  device->playLoop(tune, music);
  EXPECT_GE(sdlDevice.mixerChannels(), shots + 1);

  auto volumes = sdlDevice.playingVolumes(effects);
  ASSERT_EQ(static_cast<int>(volumes.size()), shots);
  EXPECT_EQ(std::count(volumes.begin(), volumes.end(), 0.5f), shots / 2);
  EXPECT_EQ(std::count(volumes.begin(), volumes.end(), 0.25f), shots / 2);

  // The sounds already playing follow the channel's volume; the other channel's do not.
  device->setVolume(effects, 1.0f);
  volumes = sdlDevice.playingVolumes(effects);
  EXPECT_EQ(std::count(volumes.begin(), volumes.end(), 1.0f), shots / 2);
  EXPECT_EQ(std::count(volumes.begin(), volumes.end(), 0.5f), shots / 2);
  EXPECT_EQ(sdlDevice.playingVolumes(tune), std::vector<float>{1.0f});
  device->setVolume(tune, 0.25f);
  EXPECT_EQ(sdlDevice.playingVolumes(tune), std::vector<float>{0.25f});

  EXPECT_TRUE(sdlDevice.loopPlaying(tune));
  device->playLoop(tune, clip);  // replaces the loop on the same reserved mixer channel
  EXPECT_EQ(sdlDevice.playingVolumes(tune), std::vector<float>{0.25f});
  device->stopLoop(tune);
  EXPECT_FALSE(sdlDevice.loopPlaying(tune));
  EXPECT_EQ(static_cast<int>(sdlDevice.playingVolumes(effects).size()), shots);

  device->destroyChannel(effects);
  EXPECT_TRUE(sdlDevice.playingVolumes(effects).empty());
  // Nothing happens for empty clips or unknown channels.
  device->playOneShot(tune, nullptr, 1.0f);
  device->playOneShot(99, clip, 1.0f);
  device->playLoop(99, clip);
  device->setVolume(-1, 0.5f);
}

TEST_F(SdlAudio, WithoutAWorkingDriverTheGameRunsSilent) {
  std::string message;
  auto device = openWith("no_such_driver", message);
  // A failed open still returns a device that takes the same calls, and the reason comes back in
  // the message as a single line.
  ASSERT_TRUE(device);
  EXPECT_FALSE(device->isReal());
  EXPECT_TRUE(message.starts_with("No audio device (")) << message;
  EXPECT_TRUE(message.ends_with("); the game runs silent.")) << message;
  EXPECT_EQ(message.find('\n'), std::string::npos);
  int channel = device->createChannel();
  device->playOneShot(channel, testTone(0.1f, 440.0f), 1.0f);  // still accepted, silently

  // And a working driver opens again afterwards.
  auto real = openWith("dummy", message);
  EXPECT_TRUE(real->isReal()) << message;
}

TEST_F(SdlAudio, APlayedClipReachesTheOutput) {
  auto file = std::filesystem::temp_directory_path() / ("tt_audio_" + std::to_string(::getpid()) + ".raw");
  setenv("SDL_DISKAUDIOFILE", file.c_str(), 1);
  {
    std::string message;
    auto device = openWith("disk", message);
    ASSERT_TRUE(device->isReal()) << message;
    int channel = device->createChannel();
    device->playOneShot(channel, testTone(0.2f, 440.0f), 1.0f);
    // SDL writes the output on its own audio thread, so the test waits twice the tone's length.
    // The scope then ends and destroys the device, which must happen before the file is read.
    std::this_thread::sleep_for(std::chrono::milliseconds(400));
  }
  unsetenv("SDL_DISKAUDIOFILE");
  std::ifstream in(file, std::ios::binary);
  std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  in.close();
  std::filesystem::remove(file);
  ASSERT_GT(bytes.size(), 4000u);
  int loudest = 0;
  // Reads the file as 16-bit samples in the machine's byte order; testing i + 1 keeps a lone last
  // byte from being read as half a sample.
  for (std::size_t i = 0; i + 1 < bytes.size(); i += 2) {
    std::int16_t v;
    std::memcpy(&v, &bytes[i], 2);
    loudest = std::max(loudest, std::abs(static_cast<int>(v)));
  }
  EXPECT_GT(loudest, 8000);  // a half-scale tone, mixed at full volume
}

}  // namespace
}  // namespace tt
