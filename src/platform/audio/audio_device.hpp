#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace tt {

class ClipMaking;

// A synthesized sound: mono 16-bit samples at kSampleRate. A clip made off the critical path carries its
// making (audio/clip_making.hpp); its samples may be read only while ready().
struct ClipData {
  static constexpr int kSampleRate = 44100;
  std::string name;
  std::vector<std::int16_t> samples;
  std::shared_ptr<ClipMaking> making;
  float seconds() const { return static_cast<float>(samples.size()) / kSampleRate; }
  bool ready() const;
};
using AudioClip = std::shared_ptr<const ClipData>;

// The sound device behind audio sources. A channel is one audio source: its volume applies live to every
// sound it is playing. One-shots overlap freely; a channel has at most one looping clip (its music).
class AudioDevice {
 public:
  virtual ~AudioDevice() = default;
  virtual int createChannel() = 0;
  virtual void destroyChannel(int channel) = 0;
  virtual void setVolume(int channel, float volume) = 0;  // 0..1
  virtual void playOneShot(int channel, const AudioClip& clip, float scale) = 0;
  virtual void playLoop(int channel, const AudioClip& clip) = 0;  // replaces the channel's loop, from the start
  virtual void stopLoop(int channel) = 0;
  // The app went to the background: every one-shot stops and every loop pauses where it is, and nothing
  // new is heard until the app is back; then the loops go on (a loop started meanwhile starts then).
  virtual void setSuspended(bool on) = 0;
  virtual bool isReal() const = 0;  // false when sound is discarded (headless or no device)
};

// Discards sound. For tests it remembers what was asked, so they can check that a clip was played; a
// game that runs silent remembers nothing, or a long headless run would keep every sound it ever made.
class NullAudioDevice final : public AudioDevice {
 public:
  enum class Remember { Plays, Nothing };
  explicit NullAudioDevice(Remember r = Remember::Plays) : remember_(r == Remember::Plays) {}
  struct Played {
    int channel;
    std::string clip;
    float volume;  // channel volume x scale at the moment of playing
    bool loop;
  };
  int createChannel() override {
    volumes_.push_back(1.0f);
    return static_cast<int>(volumes_.size()) - 1;
  }
  void destroyChannel(int) override {}
  void setVolume(int channel, float v) override {
    if (channel >= 0 && channel < static_cast<int>(volumes_.size())) volumes_[channel] = v;
  }
  void playOneShot(int channel, const AudioClip& clip, float scale) override {
    if (clip && remember_) log_.push_back({channel, clip->name, volume(channel) * scale, false});
  }
  void playLoop(int channel, const AudioClip& clip) override {
    if (clip && remember_) log_.push_back({channel, clip->name, volume(channel), true});
    looping_ = clip ? clip->name : std::string();
  }
  void stopLoop(int) override { looping_.clear(); }
  void setSuspended(bool on) override { suspended_ = on; }
  bool isReal() const override { return false; }
  bool suspended() const { return suspended_; }

  float volume(int channel) const {
    return channel >= 0 && channel < static_cast<int>(volumes_.size()) ? volumes_[channel] : 0.0f;
  }
  const std::vector<Played>& log() const { return log_; }
  void clearLog() { log_.clear(); }
  const std::string& looping() const { return looping_; }

 private:
  std::vector<float> volumes_;
  bool remember_ = true;
  std::vector<Played> log_;
  std::string looping_;
  bool suspended_ = false;
};

}  // namespace tt
