// Sounds made off the critical path: the same samples as made at once, level tunes given back and made
// again, loops that wait for their samples without holding a frame, and nothing made for a silent device.
#include <gtest/gtest.h>

#include <string>

#include "content/sound_bank.hpp"
#include "platform/audio/audio_source.hpp"
#include "platform/audio/clip_making.hpp"
#include "platform/sdl/sdl_audio.hpp"
#include "shared_sounds.hpp"
#include "test_support.hpp"

namespace tt {
namespace {

using testing::TestEngine;

TEST(SoundMaking, ClipsMadeLaterAreTheClipsMadeAtOnce) {
  SoundBank later(SoundBank::Making::Later);
  // Starts the workers on the bank's clips but leaves the level tunes out, so level_3_music is
  // made in the loop below when it is awaited.
  later.makeInBackground();
  EXPECT_FALSE(later.get("level_3_music")->ready()) << "level tunes wait until a source plays one";
  const SoundBank& now = *testing::sharedSounds();
  for (const char* name : {"click", "golem_dead", "victory", "menu_music", "level_3_music"}) {
    AudioClip clip = later.get(name);
    awaitSamples(clip);  // made by a worker, or here when no worker has begun
    ASSERT_TRUE(clip->ready()) << name;
    // Compared sample for sample, so making a clip has to give the same result on whichever thread
    // it runs.
    EXPECT_EQ(clip->samples, now.get(name)->samples) << name;
  }
}

TEST(SoundMaking, IdleLevelTunesAreGivenBackAndMadeAgainTheSame) {
  SoundBank bank(SoundBank::Making::Later);
  AudioClip playing = bank.get("level_1_music"), idle = bank.get("level_2_music"), menu = bank.get("menu_music");
  // All three are made first, so that being made is not what sets them apart when the idle ones
  // are released.
  for (const AudioClip& c : {playing, idle, menu}) awaitSamples(c);
  // A copy, because the release empties the clip's own samples.
  const std::vector<std::int16_t> before = idle->samples;
  TestEngine f([&](Scene& s) { s.create("Music").addComponent<AudioSource>().clip = playing; });
  // The source starts its tune during this frame. Before it, level_1_music would count as idle
  // too.
  f.frames(1);
  EXPECT_EQ(bank.releaseIdleTunes(), before.size() * sizeof(std::int16_t)) << "only the made, idle level tune";
  EXPECT_TRUE(playing->ready()) << "a tune being played stays";
  EXPECT_TRUE(menu->ready()) << "the menu's tune is not a level tune";
  EXPECT_FALSE(idle->ready());
  EXPECT_TRUE(idle->samples.empty());
  awaitSamples(idle);
  EXPECT_EQ(idle->samples, before);
  f.scene().find("Music")->getComponent<AudioSource>()->stop();
  bank.releaseIdleTunes();
  EXPECT_FALSE(playing->ready()) << "stopped, it is idle too";
}

TEST(SoundMaking, NothingIsMadeForASilentDevice) {
  SoundBank bank(SoundBank::Making::Later);
  TestEngine f([&](Scene& s) {
    auto& src = s.create("Music").addComponent<AudioSource>();
    src.clip = bank.get("menu_music");
  });
  // Several frames, so that a loop waiting for its samples has every chance to ask for them.
  f.frames(3);
  auto* src = f.scene().find("Music")->getComponent<AudioSource>();
  src->playOneShot(bank.get("click"));
  EXPECT_TRUE(src->isPlaying());
  EXPECT_EQ(f.audio.looping(), "menu_music") << "the silent device still hears what is asked";
  EXPECT_FALSE(bank.get("menu_music")->ready());
  EXPECT_FALSE(bank.get("click")->ready());
}

TEST(SoundMaking, OnARealDeviceALoopStartsOnceMadeAndAOneShotIsMadeOnTheSpot) {
  std::string message;
  auto device = sdl::SdlAudioDevice::open(message);  // the test environment's dummy driver
  // open() hands back a device even when there is no real one. This check must come before the
  // cast below, which is valid only for the SDL device.
  if (!device->isReal()) GTEST_SKIP() << message;
  auto& sdlDevice = static_cast<sdl::SdlAudioDevice&>(*device);
  SoundBank bank(SoundBank::Making::Later);
  AudioClip tune = bank.get("level_4_music");
  // Lends its store, ads and app to the second engine, whose sound goes to the SDL device.
  testing::TestEngine services;
  Engine engine(services.store, *device, services.ads, services.app);
  engine.registerScene(0, [&](Scene& s) { s.create("Music").addComponent<AudioSource>().clip = tune; });
  engine.loadScene(0);
  auto* src = engine.scene().find("Music")->getComponent<AudioSource>();
  engine.frame(1.0f / 64);
  EXPECT_TRUE(src->isPlaying());
  // A worker may already have finished the tune, in which case the loop may rightly be playing.
  if (!tune->ready()) {
    EXPECT_FALSE(sdlDevice.loopPlaying(0)) << "no frame waits for a tune";
  }
  awaitSamples(tune);  // here the test waits for the worker; the game never does
  // The loop is started by a frame that finds the samples ready, so one more has to run after the
  // wait.
  engine.frame(1.0f / 64);
  EXPECT_TRUE(sdlDevice.loopPlaying(0));

  AudioClip click = bank.get("click");
  ASSERT_FALSE(click->ready());
  src->playOneShot(click);
  // playOneShot() returns with the samples made, unlike the loop, which is left for a later frame.
  EXPECT_TRUE(click->ready());
  EXPECT_EQ(sdlDevice.playingVolumes(0).size(), 2u) << "the click and the loop";
}

}  // namespace
}  // namespace tt
