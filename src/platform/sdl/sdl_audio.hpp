#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/audio/audio_device.hpp"

struct Mix_Chunk;

namespace tt::sdl {

// Sound through SDL_mixer. A game channel owns any number of mixer channels: its one-shots, each on a free
// mixer channel (more are allocated when all are busy), and at most one reserved mixer channel for its loop.
// One-shot clips are converted once and cached; a loop is converted when it starts and freed when replaced.
// One device at a time: SDL_mixer's state is global.
class SdlAudioDevice final : public AudioDevice {
 public:
  // The real device, or a NullAudioDevice with a one-line message saying why the game runs silent.
  static std::unique_ptr<AudioDevice> open(std::string& message);
  ~SdlAudioDevice() override;
  SdlAudioDevice(const SdlAudioDevice&) = delete;
  SdlAudioDevice& operator=(const SdlAudioDevice&) = delete;

  int createChannel() override;
  void destroyChannel(int channel) override;
  void setVolume(int channel, float volume) override;
  void playOneShot(int channel, const AudioClip& clip, float scale) override;
  void playLoop(int channel, const AudioClip& clip) override;
  void stopLoop(int channel) override;
  void setSuspended(bool on) override;
  bool isReal() const override { return true; }
  bool suspended() const { return suspended_; }

  // For tests and diagnostics: the mixer volumes (0..1) of the sounds a game channel is playing right now,
  // read back from the mixer, one-shots first and its loop last.
  std::vector<float> playingVolumes(int channel) const;
  bool loopPlaying(int channel) const;
  int mixerChannels() const { return static_cast<int>(mixers_.size()); }

 private:
  struct Converted;
  struct GameChannel {
    bool alive = false;
    float volume = 1.0f;
    int loopMixer = -1;               // reserved mixer channel, -1 until the first loop
    std::unique_ptr<Converted> loop;  // owned here, not cached: music is large and plays one at a time
  };
  struct MixerChannel {
    int owner = -1;  // game channel that last played here
    float scale = 1.0f;
    bool reserved = false;
  };

  SdlAudioDevice(int frequency, std::uint16_t format, int outChannels);
  bool validChannel(int channel) const;
  std::unique_ptr<Converted> convert(const AudioClip& clip) const;
  Mix_Chunk* chunkFor(const AudioClip& clip);
  void pruneCache();
  int freeMixer();
  void applyVolume(int mixer);

  int frequency_;
  std::uint16_t format_;
  int outChannels_;
  std::vector<GameChannel> channels_;
  std::vector<MixerChannel> mixers_;
  std::map<const ClipData*, std::unique_ptr<Converted>> cache_;
  bool suspended_ = false;
};

}  // namespace tt::sdl
