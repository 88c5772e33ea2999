#pragma once
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/audio/audio_device.hpp"

// A small synthesis toolkit: every sound of the game is built from these pieces at start-up.
// Buffers are mono float samples at ClipData::kSampleRate, nominally within [-1, 1].
namespace tt::synth {

constexpr int kRate = ClipData::kSampleRate;
constexpr float kPeakMinus3dB = 0.70795f;
using Buffer = std::vector<float>;

std::size_t sampleCount(float seconds);
Buffer silence(float seconds);

// Our own generator: the standard distributions differ between libraries, and clips must be the same
// everywhere.
class Rng {
 public:
  explicit Rng(std::uint32_t seed) : state_(seed * 0x9E3779B97F4A7C15ull + 0x632BE59BD9B4E019ull) {}
  std::uint32_t next();
  float uniform();  // [0, 1)
  float bipolar() { return uniform() * 2.0f - 1.0f; }
  float range(float lo, float hi) { return lo + (hi - lo) * uniform(); }
  int below(int n);  // [0, n)

 private:
  std::uint64_t state_;
};

// ---- Curves: a value per sample, for frequencies, cut-offs and amplitudes.

struct Point {
  float t;  // seconds
  float v;
};
// Piecewise curve through the points (held flat before the first and after the last). Exponential segments
// suit frequencies; they need positive values.
Buffer curve(float seconds, std::initializer_list<Point> points, bool exponential = false);
Buffer curve(float seconds, std::span<const Point> points, bool exponential = false);
Buffer constant(float seconds, float value);
// A glide from one value to another over the whole length.
Buffer sweep(float seconds, float from, float to, bool exponential = true);
// Multiplies a frequency curve by a sine vibrato of the given depth in cents, faded in over `delay` seconds.
void vibrato(Buffer& hz, float rateHz, float cents, float delay = 0.0f);

// ---- Sources.

enum class Wave { Sine, Square, Saw, Triangle };
// Band-limited (PolyBLEP) where it matters; every wave starts at phase zero and has no DC offset.
Buffer oscillator(Wave wave, const Buffer& hz, float duty = 0.5f);
Buffer tone(Wave wave, float seconds, float hz, float duty = 0.5f);
// Two-operator FM: a sine carrier at hz, modulated at hz * ratio with the given index curve (radians).
Buffer fm(const Buffer& hz, float ratio, const Buffer& index);

struct Partial {
  float hz;
  float amp;
  float decay;  // seconds to fall by 1/e
};
// Sum of decaying sines: bells, clangs, bars (modal synthesis).
Buffer modal(float seconds, std::span<const Partial> partials);
// Plucked string (Karplus-Strong): warm, cheap, naturally decaying.
Buffer pluck(float seconds, float hz, float brightness, std::uint32_t seed);

Buffer whiteNoise(float seconds, std::uint32_t seed);
Buffer pinkNoise(float seconds, std::uint32_t seed);
Buffer brownNoise(float seconds, std::uint32_t seed);
// Sparse random clicks of random sign and size: sizzle, crackle, debris. `perSecond` may follow a curve.
Buffer crackle(const Buffer& perSecond, std::uint32_t seed);

// ---- Envelopes (applied in place).

struct Adsr {
  float attack = 0.005f;
  float decay = 0.1f;
  float sustain = 0.7f;
  float release = 0.1f;
};
// Holds for the buffer length minus the release, then releases to exactly zero at the end.
void applyAdsr(Buffer& b, const Adsr& env);
// Linear attack, then exponential decay with time constant tau.
void applyDecay(Buffer& b, float attack, float tau);
// Raised-cosine fade at both ends so the sound starts and stops at zero.
void fadeEdges(Buffer& b, float inSeconds, float outSeconds);
void multiply(Buffer& b, const Buffer& by);

// ---- Filters.

// One-pole low- and high-pass: gentle 6 dB/octave slopes.
class OnePole {
 public:
  void setLowPass(float hz);
  float lowPass(float x) {
    z_ += a_ * (x - z_);
    return z_;
  }
  float highPass(float x) { return x - lowPass(x); }

 private:
  float a_ = 1.0f;
  float z_ = 0.0f;
};

// State-variable filter (trapezoidal): stable under fast cut-off changes, resonance through q.
class Svf {
 public:
  void set(float hz, float q);
  struct Out {
    float low, band, high;
  };
  Out process(float x);

 private:
  float g_ = 0.0f, k_ = 1.0f, a1_ = 0.0f, a2_ = 0.0f, a3_ = 0.0f;
  float ic1_ = 0.0f, ic2_ = 0.0f;
};

void lowPass(Buffer& b, float hz);
void highPass(Buffer& b, float hz);
void lowPass(Buffer& b, const Buffer& hz);  // one-pole, cut-off per sample
// Resonant two-pole filters; the cut-off curve may be shorter than the buffer (its last value holds).
void bandPass(Buffer& b, float hz, float q);
void bandPass(Buffer& b, const Buffer& hz, float q);
void resonantLowPass(Buffer& b, const Buffer& hz, float q);

// ---- Mixing and levels.

// Adds src into dst starting at `at` seconds, growing dst as needed.
void mixInto(Buffer& dst, const Buffer& src, float at, float gain = 1.0f);
// Adds src at a sample offset; with wrap, whatever passes the end of dst continues at its start (for loops).
void mixAt(Buffer& dst, const Buffer& src, std::size_t offset, float gain, bool wrap);
void scale(Buffer& b, float gain);
float peak(const Buffer& b);
float rms(const Buffer& b);
void normalise(Buffer& b, float targetPeak = kPeakMinus3dB);
// tanh saturation, scaled so a full-scale input stays full scale.
void softClip(Buffer& b, float drive);
void removeDc(Buffer& b);  // subtracts the mean (keeps a loop seamless)

// Clamps and rounds to 16 bits.
AudioClip toClip(std::string name, const Buffer& b);
std::vector<std::int16_t> toSamples(const Buffer& b);  // the 16-bit samples toClip stores

// ---- Notes and tunes.

float midiToHz(float midi);
// "C4" = 60, "A4" = 69, "F#3", "Bb2", "c-1"; nullopt for anything else.
std::optional<int> noteNumber(std::string_view name);

struct Note {
  float beat;   // start, in beats from the start of the tune
  float beats;  // held length
  float midi;   // pitch; of the drums only the tom is tuned
  float velocity = 1.0f;
};
// Space-separated tokens, each a note name, a MIDI number or "r" (rest), optionally ":beats"
// ("C4 E4:0.5 r:2 67"). Notes follow one another from startBeat. Throws std::invalid_argument on a bad token.
std::vector<Note> parsePattern(std::string_view text, float defaultBeats = 1.0f, float startBeat = 0.0f);

enum class Instrument {
  Lead,
  SoftLead,
  Brass,
  Pluck,
  Bell,
  Bass,
  Pad,
  Choir,
  Kick,
  Snare,
  HiHat,
  Tom,
  Shaker
};
// One note, held for `seconds`, plus the instrument's own release tail; always starts and ends at zero.
Buffer renderNote(Instrument instrument, float midi, float seconds);
// How long a note goes on sounding after its held part (for drums: their whole length). At most this long.
float tailSeconds(Instrument instrument);

struct Part {
  Instrument instrument;
  float gain;
  std::vector<Note> notes;
};
// Renders all parts into `beats` beats at `bpm`. With loop, tails that pass the end continue at the start, so
// the tune repeats without a seam. Identical notes are rendered once.
Buffer renderTune(float bpm, float beats, std::span<const Part> parts, bool loop);

}  // namespace tt::synth
