#include "platform/sdl/sdl_audio.hpp"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#if defined(__linux__) && !defined(__ANDROID__)
#include <dlfcn.h>
#endif

#include "platform/sdl/sdl_init.hpp"

namespace tt::sdl {

namespace {

constexpr int kFirstMixers = 32;
// Frames per mixing buffer: at 48000 Hz, 1024 frames last about 21 ms, which bounds how soon a new
// sound can be heard.
constexpr int kChunkFrames = 1024;
constexpr int kLoopFadeOutMs = 20;  // stopping music mid-wave would click

std::string oneLine(const char* text) {
  std::string s = text && *text ? text : "unknown error";
  std::replace(s.begin(), s.end(), '\n', ' ');
  return s;
}

#if defined(__linux__) && !defined(__ANDROID__)
void quietAlsaError(const char*, int, const char*, int, const char*, ...) {}
#endif

// ALSA prints its own lines to the terminal when it finds no sound card, before SDL reports the same
// failure in one line of ours. SDL loads the same library, so its handler stays quiet for SDL too; the
// library stays loaded for the rest of the run for that reason.
void quietAlsa() {
#if defined(__linux__) && !defined(__ANDROID__)
  static bool done = false;
  if (done) return;
  done = true;
  void* lib = dlopen("libasound.so.2", RTLD_NOW | RTLD_GLOBAL);
  if (!lib) return;
  using Handler = void (*)(const char*, int, const char*, int, const char*, ...);
  using SetHandler = int (*)(Handler);
  // Looked up at run time, so the program needs no link to ALSA and still starts where the library
  // is absent.
  if (auto set = reinterpret_cast<SetHandler>(dlsym(lib, "snd_lib_error_set_handler"))) set(&quietAlsaError);
#endif
}

std::unique_ptr<AudioDevice> silent(std::string& message, const std::string& why) {
  message = "No audio device (" + why + "); the game runs silent.";
  return std::make_unique<NullAudioDevice>(NullAudioDevice::Remember::Nothing);
}

}  // namespace

// A clip in the device's own format. Holds the clip so its address cannot be reused by another while cached.
struct SdlAudioDevice::Converted {
  AudioClip clip;
  // The chunk points into this buffer instead of copying it, so it must not be resized once the
  // chunk exists. The destructor body runs before the members go, so the chunk is freed first.
  std::vector<Uint8> bytes;
  Mix_Chunk* chunk = nullptr;
  ~Converted() {
    // Mix_FreeChunk halts every channel still playing it, so the bytes are unused once it returns.
    if (chunk) Mix_FreeChunk(chunk);
  }
};

std::unique_ptr<AudioDevice> SdlAudioDevice::open(std::string& message) {
  message.clear();
  quietAlsa();
  if (!sdlAcquire(SDL_INIT_AUDIO)) return silent(message, oneLine(SDL_GetError()));
  // The clips' own format, mono: SDL turns the mix into whatever the device takes, so that the clips play
  // from the bank's samples as they are instead of from a converted copy of each (the music alone would
  // take megabytes twice over).
  if (Mix_OpenAudioDevice(ClipData::kSampleRate, AUDIO_S16SYS, 1, kChunkFrames, nullptr, 0) != 0) {
    std::string why = oneLine(Mix_GetError());
    sdlRelease(SDL_INIT_AUDIO);
    return silent(message, why);
  }
  int frequency = 0, outChannels = 0;
  Uint16 format = 0;
  Mix_QuerySpec(&frequency, &format, &outChannels);
  return std::unique_ptr<AudioDevice>(new SdlAudioDevice(frequency, format, outChannels));
}

SdlAudioDevice::SdlAudioDevice(int frequency, std::uint16_t format, int outChannels)
    : frequency_(frequency), format_(format), outChannels_(outChannels) {
  // Sized by what SDL_mixer really allocated, which keeps the table and the mixer in step.
  mixers_.resize(static_cast<std::size_t>(Mix_AllocateChannels(kFirstMixers)));
}

SdlAudioDevice::~SdlAudioDevice() {
  // The order matters: silence the channels, free the chunks while the mixer is still open, then
  // close it and release SDL's audio.
  Mix_HaltChannel(-1);
  channels_.clear();
  cache_.clear();
  Mix_CloseAudio();
  sdlRelease(SDL_INIT_AUDIO);
}

bool SdlAudioDevice::validChannel(int channel) const {
  return channel >= 0 && channel < static_cast<int>(channels_.size()) && channels_[channel].alive;
}

// Reuses the first dead slot before growing the table. Slots are not removed while the device
// lives, so the index handed out stays valid as the channel's id.
int SdlAudioDevice::createChannel() {
  auto dead = std::find_if(channels_.begin(), channels_.end(), [](const GameChannel& c) { return !c.alive; });
  if (dead == channels_.end()) dead = channels_.insert(channels_.end(), GameChannel{});
  *dead = GameChannel{true, 1.0f, -1, nullptr};
  return static_cast<int>(dead - channels_.begin());
}

void SdlAudioDevice::destroyChannel(int channel) {
  if (!validChannel(channel)) return;
  for (std::size_t m = 0; m < mixers_.size(); ++m) {
    if (mixers_[m].owner != channel) continue;
    Mix_HaltChannel(static_cast<int>(m));
    mixers_[m] = MixerChannel{};
  }
  channels_[channel] = GameChannel{};  // after the halt, so the loop's bytes are no longer in use
}

void SdlAudioDevice::applyVolume(int mixer) {
  const MixerChannel& m = mixers_[mixer];
  float v = m.owner >= 0 ? channels_[m.owner].volume * m.scale : 0.0f;
  Mix_Volume(mixer, static_cast<int>(std::lround(std::clamp(v, 0.0f, 1.0f) * MIX_MAX_VOLUME)));
}

void SdlAudioDevice::setVolume(int channel, float volume) {
  if (!validChannel(channel)) return;
  volume = std::clamp(volume, 0.0f, 1.0f);
  if (volume == channels_[channel].volume) return;  // callers set it every frame
  channels_[channel].volume = volume;
  for (std::size_t m = 0; m < mixers_.size(); ++m)
    if (mixers_[m].owner == channel) applyVolume(static_cast<int>(m));
}

// Finds an idle mixer channel. Reserved ones are skipped even when quiet, because they belong to a
// game channel's loop. With 32 busy it asks for 64 and returns 32, the first new index; if no
// channel was added it returns -1.
int SdlAudioDevice::freeMixer() {
  for (std::size_t m = 0; m < mixers_.size(); ++m)
    if (!mixers_[m].reserved && !Mix_Playing(static_cast<int>(m))) return static_cast<int>(m);
  // All busy: grow, so one more sound never cuts another short.
  int before = static_cast<int>(mixers_.size());
  int now = Mix_AllocateChannels(before * 2);
  mixers_.resize(static_cast<std::size_t>(std::max(now, before)));
  return now > before ? before : -1;
}

void SdlAudioDevice::pruneCache() {
  for (auto it = cache_.begin(); it != cache_.end();) {
    // A count of 1 means the cache holds the last reference to the clip, so nobody else can ask
    // for it again.
    bool unused = it->second->clip.use_count() == 1;
    for (std::size_t m = 0; unused && m < mixers_.size(); ++m) {
      int ch = static_cast<int>(m);
      // A clip let go by the game may still be sounding, and freeing its chunk would cut it off.
      // Mix_GetChunk can name a finished sound, hence the Mix_Playing test.
      if (Mix_Playing(ch) && Mix_GetChunk(ch) == it->second->chunk) unused = false;
    }
    it = unused ? cache_.erase(it) : std::next(it);
  }
}

std::unique_ptr<SdlAudioDevice::Converted> SdlAudioDevice::convert(const AudioClip& clip) const {
  if (!clip || clip->samples.empty()) return nullptr;
  SDL_AudioCVT cvt;
  if (SDL_BuildAudioCVT(&cvt, AUDIO_S16SYS, 1, ClipData::kSampleRate, format_,
                        static_cast<Uint8>(outChannels_), frequency_) < 0)
    return nullptr;
  auto entry = std::make_unique<Converted>();
  entry->clip = clip;
  auto inBytes = static_cast<int>(clip->samples.size() * sizeof(std::int16_t));
  if (!cvt.needed) {
    // Played where it lies: the entry keeps the clip alive, and the mixer only reads it.
    auto* raw = reinterpret_cast<Uint8*>(const_cast<std::int16_t*>(clip->samples.data()));
    entry->chunk = Mix_QuickLoad_RAW(raw, static_cast<Uint32>(inBytes));
    if (!entry->chunk) return nullptr;
    return entry;
  }
  entry->bytes.resize(static_cast<std::size_t>(inBytes) *
                      static_cast<std::size_t>(std::max(cvt.len_mult, 1)));
  std::memcpy(entry->bytes.data(), clip->samples.data(), static_cast<std::size_t>(inBytes));
  int outBytes = inBytes;
  if (cvt.needed) {
    cvt.buf = entry->bytes.data();
    cvt.len = inBytes;
    if (SDL_ConvertAudio(&cvt) != 0) return nullptr;
    outBytes = cvt.len_cvt;
  }
  entry->bytes.resize(static_cast<std::size_t>(outBytes));
  entry->chunk = Mix_QuickLoad_RAW(entry->bytes.data(), static_cast<Uint32>(outBytes));
  if (!entry->chunk) return nullptr;
  return entry;
}

// Failed conversions are not cached, so the next play tries again. Pruning happens only on a miss,
// before the new entry goes in.
Mix_Chunk* SdlAudioDevice::chunkFor(const AudioClip& clip) {
  if (!clip) return nullptr;
  if (auto it = cache_.find(clip.get()); it != cache_.end()) return it->second->chunk;
  auto entry = convert(clip);
  if (!entry) return nullptr;
  pruneCache();
  Mix_Chunk* chunk = entry->chunk;
  cache_.emplace(clip.get(), std::move(entry));
  return chunk;
}

// One-shots asked for while suspended are dropped, not queued. The volume is set before playing so
// that the sound does not start at the level left by the channel's previous one.
void SdlAudioDevice::playOneShot(int channel, const AudioClip& clip, float scale) {
  if (!validChannel(channel) || suspended_) return;
  Mix_Chunk* chunk = chunkFor(clip);
  if (!chunk) return;
  int m = freeMixer();
  if (m < 0) return;
  mixers_[m] = MixerChannel{channel, std::max(scale, 0.0f), false};
  applyVolume(m);
  Mix_PlayChannel(m, chunk, 0);
}

// Starts the loop from its beginning, even if the same clip is already playing; that case reuses
// the conversion. A clip that cannot be converted, including null, stops the current loop.
void SdlAudioDevice::playLoop(int channel, const AudioClip& clip) {
  if (!validChannel(channel)) return;
  GameChannel& game = channels_[channel];
  std::unique_ptr<Converted> next;
  if (game.loop && game.loop->clip == clip) {
    next = std::move(game.loop);
  } else {
    next = convert(clip);
  }
  if (!next) {
    stopLoop(channel);
    return;
  }
  // A reference, so the channel reserved below is stored in the game channel and kept for later
  // loops.
  int& m = game.loopMixer;
  if (m < 0) {
    m = freeMixer();
    if (m < 0) return;
    mixers_[m] = MixerChannel{channel, 1.0f, true};
  }
  applyVolume(m);
  Mix_PlayChannel(m, next->chunk, -1);
  applyVolume(m);               // a fade-out in progress is cancelled by the new play
  if (suspended_) Mix_Pause(m);
  game.loop = std::move(next);  // frees the previous loop, which no channel plays any more
}

// Pauses loops so they continue where they were, but halts one-shots, which would be stale on
// return. A loop started meanwhile is paused by playLoop and resumes here too.
void SdlAudioDevice::setSuspended(bool on) {
  if (on == suspended_) return;
  suspended_ = on;
  for (std::size_t m = 0; m < mixers_.size(); ++m) {
    int ch = static_cast<int>(m);
    if (!on) Mix_Resume(ch);
    else if (mixers_[m].reserved) Mix_Pause(ch);
    else Mix_HaltChannel(ch);
  }
}

// The converted loop and its mixer channel are kept: the fade still reads the bytes, and playing
// the same clip again needs no conversion.
void SdlAudioDevice::stopLoop(int channel) {
  if (!validChannel(channel) || channels_[channel].loopMixer < 0) return;
  int m = channels_[channel].loopMixer;
  if (Mix_Playing(m)) Mix_FadeOutChannel(m, kLoopFadeOutMs);
}

std::vector<float> SdlAudioDevice::playingVolumes(int channel) const {
  std::vector<float> out;
  if (!validChannel(channel)) return out;
  for (std::size_t m = 0; m < mixers_.size(); ++m) {
    int ch = static_cast<int>(m);
    // An owner outlasts its sound, so Mix_Playing decides whether it still counts. A volume of -1
    // queries without changing: 64 of 128 reads as 0.5.
    if (mixers_[m].owner == channel && !mixers_[m].reserved && Mix_Playing(ch))
      out.push_back(static_cast<float>(Mix_Volume(ch, -1)) / MIX_MAX_VOLUME);
  }
  if (loopPlaying(channel))
    out.push_back(static_cast<float>(Mix_Volume(channels_[channel].loopMixer, -1)) / MIX_MAX_VOLUME);
  return out;
}

// A paused loop or one fading out counts as not playing, although its mixer channel is still
// active.
bool SdlAudioDevice::loopPlaying(int channel) const {
  if (!validChannel(channel) || channels_[channel].loopMixer < 0) return false;
  int m = channels_[channel].loopMixer;
  return Mix_Playing(m) && !Mix_Paused(m) && Mix_FadingChannel(m) != MIX_FADING_OUT;
}

}  // namespace tt::sdl
