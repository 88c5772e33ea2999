/*
 * Synthesises sound as float buffers with one value per sample: sources and curves create them,
 * envelopes and filters change them in place, and mixing adds them together. parsePattern() turns
 * text into notes, renderTune() renders each distinct note once through renderNote() and its
 * instrument's voice, and toClip() rounds a finished buffer to 16-bit samples. Noise comes from a
 * seeded Rng, so the same arguments give the same samples. Oscillator phases are counted in turns
 * from 0 to 1, not in radians.
 */
#include "platform/audio/synth.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <map>
#include <numbers>
#include <stdexcept>
#include <tuple>

namespace tt::synth {

namespace {

constexpr float kTwoPi = 2.0f * std::numbers::pi_v<float>;
// Kept under half the sample rate, where tones fold back to lower pitches and the tan() in
// Svf::set() grows without bound.
constexpr float kNyquistGuard = 0.45f * kRate;

float clampHz(float hz) { return std::clamp(hz, 1.0f, kNyquistGuard); }

// Residual that turns a naive step into a band-limited one.
float polyBlep(float t, float dt) {
  // In the sample after the step the residual climbs from -1 to 0; in the sample before it,
  // handled below, from 0 to 1. Elsewhere it is 0, so only the samples next to an edge are
  // altered.
  if (t < dt) {
    t /= dt;
    return t + t - t * t - 1.0f;
  }
  if (t > 1.0f - dt) {
    t = (t - 1.0f) / dt;
    return t * t + t + t + 1.0f;
  }
  return 0.0f;
}

// 1200 cents are an octave, so 6 cents give a ratio of about 1.0035.
float centsToRatio(float cents) { return std::exp2(cents / 1200.0f); }

// sin(2 pi phase) for phase in [0, 1): folded to [-pi/2, pi/2], then a Taylor polynomial; error below 4e-6.
inline float sinTurns(float phase) {
  // The fold uses the symmetry of the sine: a phase of 0.6 becomes -0.1, which has the same sine
  // and lies where the polynomial is accurate.
  float x = phase < 0.25f ? phase : phase < 0.75f ? 0.5f - phase : phase - 1.0f;
  x *= kTwoPi;
  float x2 = x * x;
  return x * (1.0f +
              x2 * (-1.0f / 6.0f + x2 * (1.0f / 120.0f + x2 * (-1.0f / 5040.0f + x2 * (1.0f / 362880.0f)))));
}

Buffer scaled(const Buffer& hz, float factor) {
  Buffer out(hz);
  for (float& v : out) v *= factor;
  return out;
}

// Starts at the first sample and lengthens dst when src is longer, as mixAt() does without wrap.
void addScaled(Buffer& dst, const Buffer& src, float gain) { mixAt(dst, src, 0, gain, false); }

}  // namespace

std::size_t sampleCount(float seconds) {
  // Rounds to the nearest sample. Zero and negative lengths give an empty buffer instead of a huge
  // unsigned count.
  return seconds <= 0.0f ? 0 : static_cast<std::size_t>(std::lround(seconds * kRate));
}

Buffer silence(float seconds) { return Buffer(sampleCount(seconds), 0.0f); }

// ---- Rng (PCG-style output on a 64-bit LCG).

std::uint32_t Rng::next() {
  state_ = state_ * 6364136223846793005ull + 1442695040888963407ull;
  auto x = static_cast<std::uint32_t>(((state_ >> 18u) ^ state_) >> 27u);
  auto rot = static_cast<std::uint32_t>(state_ >> 59u);
  // Rotates x right by rot. The mask keeps the left shift in range when rot is 0, since shifting
  // 32 bits by 32 is undefined.
  return (x >> rot) | (x << ((32u - rot) & 31u));
}

// The top 24 bits fit a float exactly, so the largest result is just under 1 and 1 itself is not
// reached.
float Rng::uniform() { return static_cast<float>(next() >> 8) * (1.0f / 16777216.0f); }

// With n of 0 or less nothing is drawn, so the sequence does not advance.
int Rng::below(int n) { return n <= 0 ? 0 : static_cast<int>(next() % static_cast<std::uint32_t>(n)); }

// ---- Curves.

Buffer curve(float seconds, std::span<const Point> points, bool exponential) {
  Buffer out(sampleCount(seconds), 0.0f);
  if (points.empty()) return out;
  std::size_t n = out.size();
  // The first sample at or after time t, limited to the buffer, so points beyond the end are cut
  // off.
  auto index = [&](float t) {
    return std::min(n, static_cast<std::size_t>(std::max(0.0f, std::ceil(t * kRate))));
  };
  std::size_t i = 0;
  // Before the first point its value is held, as the last point's value is after the last.
  for (std::size_t end = index(points.front().t); i < end; ++i) out[i] = points.front().v;
  for (std::size_t seg = 0; seg + 1 < points.size(); ++seg) {
    const Point& a = points[seg];
    const Point& b = points[seg + 1];
    std::size_t end = index(b.t);
    // Two points at the same time leave no samples between them, so the segment is skipped and the
    // next one starts from the second value: that is how a curve jumps.
    if (end <= i) continue;
    double span = std::max(static_cast<double>(b.t) - a.t, 1e-9);
    // u0 is how far into the segment sample i already lies, because a point's time seldom falls
    // exactly on a sample. du is the part of the segment one sample covers.
    double u0 = (static_cast<double>(i) / kRate - a.t) / span, du = 1.0 / (span * kRate);
    // A ratio needs both ends above zero; otherwise the segment is drawn straight. Half-way from
    // 100 to 400 the exponential form gives 200, the straight one 250.
    if (exponential && a.v > 0.0f && b.v > 0.0f) {
      // A constant ratio a sample instead of a pow() a sample.
      double ratio = static_cast<double>(b.v) / a.v;
      double v = a.v * std::pow(ratio, u0), step = std::pow(ratio, du);
      for (; i < end; ++i, v *= step) out[i] = static_cast<float>(v);
    } else {
      double v = a.v + (static_cast<double>(b.v) - a.v) * u0, step = (static_cast<double>(b.v) - a.v) * du;
      for (; i < end; ++i, v += step) out[i] = static_cast<float>(v);
    }
  }
  for (; i < n; ++i) out[i] = points.back().v;
  return out;
}

Buffer curve(float seconds, std::initializer_list<Point> points, bool exponential) {
  return curve(seconds, std::span<const Point>(points.begin(), points.size()), exponential);
}

Buffer constant(float seconds, float value) { return Buffer(sampleCount(seconds), value); }

Buffer sweep(float seconds, float from, float to, bool exponential) {
  return curve(seconds, {{0.0f, from}, {seconds, to}}, exponential);
}

void vibrato(Buffer& hz, float rateHz, float cents, float delay) {
  // The depth grows evenly from the first sample over the delay: with 0.2 s, half of it is reached
  // at 0.1 s. At least one sample, so a delay of 0 does not divide by zero.
  std::size_t ramp = std::max<std::size_t>(sampleCount(delay), 1);
  // exp2(c / 1200) is 1 + c ln2 / 1200 to within 0.03 % for the few tens of cents a vibrato uses.
  float k = cents * std::numbers::ln2_v<float> / 1200.0f;
  float phase = 0.0f, step = rateHz / kRate;
  for (std::size_t i = 0; i < hz.size(); ++i) {
    float depth = i < ramp ? k * static_cast<float>(i) / static_cast<float>(ramp) : k;
    hz[i] *= 1.0f + depth * sinTurns(phase);
    phase += step;
    if (phase >= 1.0f) phase -= 1.0f;
  }
}

// ---- Sources.

namespace {
// Hz is a callable giving the frequency of sample i, so a constant tone needs no frequency buffer.
template <Wave W, typename Hz>
void runOscillator(Buffer& out, Hz hz, float duty) {
  // Saw and triangle start half-way and a quarter of the way so that they begin at zero.
  float phase = W == Wave::Saw ? 0.5f : W == Wave::Triangle ? 0.25f : 0.0f;
  // The mean of a pulse that is 1 for the duty and -1 for the rest. A duty of 0.25 gives -0.5, so
  // the wave runs between 1.5 and -0.5 and averages zero.
  float dc = 2.0f * duty - 1.0f;
  for (std::size_t i = 0; i < out.size(); ++i) {
    float dt = std::clamp(hz(i), 1.0f, kNyquistGuard) * (1.0f / kRate);
    float v;
    if constexpr (W == Wave::Sine) {
      v = sinTurns(phase);
    } else if constexpr (W == Wave::Saw) {
      // The saw falls at the wrap, so the residual is subtracted; the square below rises there and
      // adds it.
      v = 2.0f * phase - 1.0f - polyBlep(phase, dt);
    } else if constexpr (W == Wave::Square) {
      // The phase counted from the falling edge: t2 is 0 where phase equals duty, so the same
      // residual smooths that edge with the opposite sign.
      float t2 = phase + 1.0f - duty;
      if (t2 >= 1.0f) t2 -= 1.0f;
      v = (phase < duty ? 1.0f : -1.0f) + polyBlep(phase, dt) - polyBlep(t2, dt) - dc;
    } else {
      // Runs from -1 at phase 0 to 1 at phase 0.5. It has corners but no steps, so it needs no
      // residual.
      v = 1.0f - 4.0f * std::abs(phase - 0.5f);
    }
    out[i] = v;
    phase += dt;
    if (phase >= 1.0f) phase -= 1.0f;
  }
}

template <typename Hz>
Buffer runWave(Wave wave, std::size_t n, Hz hz, float duty) {
  Buffer out(n);
  // A duty of 0 or 1 would leave a square wave silent once its mean is taken off.
  duty = std::clamp(duty, 0.05f, 0.95f);
  switch (wave) {
    case Wave::Sine:
      runOscillator<Wave::Sine>(out, hz, duty);
      break;
    case Wave::Square:
      runOscillator<Wave::Square>(out, hz, duty);
      break;
    case Wave::Saw:
      runOscillator<Wave::Saw>(out, hz, duty);
      break;
    case Wave::Triangle:
      runOscillator<Wave::Triangle>(out, hz, duty);
      break;
  }
  return out;
}
}  // namespace

Buffer oscillator(Wave wave, const Buffer& hz, float duty) {
  return runWave(
      wave, hz.size(), [&hz](std::size_t i) { return hz[i]; }, duty);
}

Buffer tone(Wave wave, float seconds, float hz, float duty) {
  return runWave(
      wave, sampleCount(seconds), [hz](std::size_t) { return hz; }, duty);
}

Buffer fm(const Buffer& hz, float ratio, const Buffer& index) {
  Buffer out(hz.size());
  float pc = 0.0f, pm = 0.0f;
  for (std::size_t i = 0; i < hz.size(); ++i) {
    float f = clampHz(hz[i]);
    // An index buffer shorter than hz holds its last value; an empty one gives a plain sine.
    float idx = i < index.size() ? index[i] : index.empty() ? 0.0f : index.back();
    // The index is in radians and is divided by two pi to shift the carrier's phase in turns.
    float p = pc + idx * (1.0f / kTwoPi) * sinTurns(pm);
    // Adding 64 makes the value positive, so truncation works as a floor for p above -64: -0.3
    // becomes 63.7, then 63, then -1, and p ends at 0.7.
    p -= static_cast<float>(static_cast<int>(p + 64.0f) - 64);  // wrap to [0, 1) without a libm call
    out[i] = sinTurns(p);
    pc += f / kRate;
    // A large ratio can carry the modulator over more than one turn in a sample, hence a loop for
    // pm where a single test does for pc.
    pm += f * ratio / kRate;
    if (pc >= 1.0f) pc -= 1.0f;
    while (pm >= 1.0f) pm -= 1.0f;
  }
  return out;
}

Buffer modal(float seconds, std::span<const Partial> partials) {
  Buffer out(sampleCount(seconds), 0.0f);
  for (const Partial& p : partials) {
    // Partials too high to represent are left out; clamping them, as the oscillators do, would
    // sound a wrong pitch.
    if (p.hz >= kNyquistGuard || p.amp == 0.0f) continue;
    // A rotating, shrinking phasor: one complex multiply a sample instead of a sine and an exponential.
    double w = 2.0 * std::numbers::pi * p.hz / kRate;
    // decay is the time in seconds in which a partial falls to 1/e, about 37 %. The floor keeps a
    // decay of 0 from dividing by zero.
    double r = std::exp(-1.0 / (std::max(p.decay, 1e-4f) * kRate));
    double cr = r * std::cos(w), ci = r * std::sin(w);
    double zr = 1.0, zi = 0.0;
    for (float& v : out) {
      // The imaginary part is the sine and starts at 0, so each partial enters without a step.
      v += static_cast<float>(zi) * p.amp;
      double nr = zr * cr - zi * ci;
      zi = zr * ci + zi * cr;
      zr = nr;
    }
  }
  return out;
}

Buffer pluck(float seconds, float hz, float brightness, std::uint32_t seed) {
  Buffer out(sampleCount(seconds), 0.0f);
  // The two-tap average delays by half a sample, hence the -0.5.
  auto period = static_cast<std::size_t>(std::max(2.0f, std::round(kRate / clampHz(hz) - 0.5f)));
  // One period of noise goes round this line and is averaged with its neighbour on each trip,
  // which turns it into a string-like tone. The length is a whole number of samples: with kRate at
  // 44100, 440 Hz gives 100.23 - 0.5, rounded to 100.
  Buffer line(period);
  Rng rng(seed);
  OnePole soften;
  soften.setLowPass(200.0f + 12000.0f * std::clamp(brightness, 0.0f, 1.0f));
  float mean = 0.0f;
  for (float& v : line) {
    v = soften.lowPass(rng.bipolar());
    mean += v;
  }
  mean /= static_cast<float>(period);
  // The average in the loop passes a constant offset unchanged, so any offset would die away only
  // through loss and linger under the note.
  for (float& v : line) v -= mean;
  float loss = 0.996f + 0.003f * std::clamp(brightness, 0.0f, 1.0f);
  std::size_t pos = 0;
  for (float& v : out) {
    std::size_t nextPos = pos + 1 == period ? 0 : pos + 1;
    v = line[pos];
    // Averaging wears down high partials faster than low ones. loss runs from 0.996 to 0.999 a
    // trip, so a brighter string also rings longer.
    line[pos] = loss * 0.5f * (line[pos] + line[nextPos]);
    pos = nextPos;
  }
  return out;
}

Buffer whiteNoise(float seconds, std::uint32_t seed) {
  Buffer out(sampleCount(seconds));
  Rng rng(seed);
  for (float& v : out) v = rng.bipolar();
  return out;
}

Buffer pinkNoise(float seconds, std::uint32_t seed) {
  Buffer out(sampleCount(seconds));
  Rng rng(seed);
  float b0 = 0.0f, b1 = 0.0f, b2 = 0.0f;
  for (float& v : out) {
    float w = rng.bipolar();
    // Three leaky sums, from slow to fast, add up to a spectrum falling by roughly 3 dB an octave.
    // Their state starts at zero, so the lowest part takes a while to build up.
    b0 = 0.99765f * b0 + w * 0.0990460f;
    b1 = 0.96300f * b1 + w * 0.2965164f;
    b2 = 0.57000f * b2 + w * 1.0526913f;
    v = (b0 + b1 + b2 + w * 0.1848f) * 0.25f;
  }
  return out;
}

Buffer brownNoise(float seconds, std::uint32_t seed) {
  Buffer out(sampleCount(seconds));
  Rng rng(seed);
  float b = 0.0f;
  for (float& v : out) {
    // Dividing by 1.02 leaks the sum back towards zero. For noise within -1 to 1 it stays in that
    // range too, as (1 + 0.02) / 1.02 is 1.
    b = (b + 0.02f * rng.bipolar()) / 1.02f;
    v = b * 3.5f;
  }
  return out;
}

Buffer crackle(const Buffer& perSecond, std::uint32_t seed) {
  Buffer out(perSecond.size(), 0.0f);
  Rng rng(seed);
  for (std::size_t i = 0; i < out.size(); ++i) {
    // The chance for one sample is the wanted rate divided by the sample rate, so 20 a second
    // gives about 20 clicks a second at random moments. Each click is one sample of random size
    // and sign.
    if (rng.uniform() < perSecond[i] / kRate) {
      float size = rng.range(0.3f, 1.0f);
      out[i] = rng.uniform() < 0.5f ? -size : size;
    }
  }
  return out;
}

// ---- Envelopes.

void applyAdsr(Buffer& b, const Adsr& env) {
  std::size_t n = b.size();
  std::size_t rel = std::min(sampleCount(env.release), n);
  // The release is taken from the end of the buffer, not added to it, so callers make the buffer
  // as long as note plus release. One no longer than its release comes out silent, because level
  // is still 0.
  std::size_t hold = n - rel;
  std::size_t na = std::max<std::size_t>(sampleCount(env.attack), 1);
  std::size_t nd = std::max<std::size_t>(sampleCount(env.decay), 1);
  float level = 0.0f;
  std::size_t i = 0;
  // level remembers the last gain used, so a note let go early fades from where it had got to.
  // With an attack of 100 samples and a hold of 40, the release starts from 0.39.
  for (; i < hold && i < na; ++i) b[i] *= level = static_cast<float>(i) / static_cast<float>(na);
  for (std::size_t k = 0; i < hold && k < nd; ++i, ++k)
    b[i] *= level = 1.0f + (env.sustain - 1.0f) * static_cast<float>(k) / static_cast<float>(nd);
  if (i < hold) level = env.sustain;
  for (; i < hold; ++i) b[i] *= level;
  for (; i < n; ++i) {
    // Squared ramp: a natural-sounding tail that still reaches exactly zero on the last sample.
    float u = rel <= 1 ? 0.0f : static_cast<float>(n - 1 - i) / static_cast<float>(rel - 1);
    b[i] *= level * u * u;
  }
}

void applyDecay(Buffer& b, float attack, float tau) {
  std::size_t na = sampleCount(attack);
  float k = std::exp(-1.0f / (std::max(tau, 1e-4f) * kRate));
  float g = 1.0f;
  for (std::size_t i = 0; i < b.size(); ++i) {
    // The decay starts only after the attack. An attack of 0 skips this branch, so it never
    // divides by zero.
    if (i < na) {
      b[i] *= static_cast<float>(i) / static_cast<float>(na);
    } else {
      b[i] *= g;
      g *= k;
    }
  }
}

void fadeEdges(Buffer& b, float inSeconds, float outSeconds) {
  std::size_t n = b.size();
  if (n == 0) return;
  // At least one sample, so both ends reach exact zero even when the times are 0. At most n, so in
  // a short buffer the two fades overlap instead of running past its ends.
  std::size_t ni = std::min(std::max<std::size_t>(sampleCount(inSeconds), 1), n);
  std::size_t no = std::min(std::max<std::size_t>(sampleCount(outSeconds), 1), n);
  for (std::size_t i = 0; i < ni; ++i)
    b[i] *=
        0.5f - 0.5f * std::cos(std::numbers::pi_v<float> * static_cast<float>(i) / static_cast<float>(ni));
  for (std::size_t j = 0; j < no; ++j) {
    float u = no <= 1 ? 0.0f : static_cast<float>(j) / static_cast<float>(no - 1);  // 0 on the last sample
    b[n - 1 - j] *= 0.5f - 0.5f * std::cos(std::numbers::pi_v<float> * u);
  }
}

void multiply(Buffer& b, const Buffer& by) {
  std::size_t n = std::min(b.size(), by.size());
  for (std::size_t i = 0; i < n; ++i) b[i] *= by[i];
  // Beyond the end of a shorter curve the gain counts as 0, so the rest is silenced and b keeps
  // its length.
  for (std::size_t i = n; i < b.size(); ++i) b[i] = 0.0f;
}

// ---- Filters.

void OnePole::setLowPass(float hz) { a_ = 1.0f - std::exp(-kTwoPi * clampHz(hz) / kRate); }

// g_ is the cutoff bent by tan() so that the digital filter is centred on hz, and k_ is the
// damping, smaller for a higher q. a1_ to a3_ solve the feedback in advance, so process() needs no
// iteration. The running state is left alone, which lets svfRun() move the cutoff in the middle of
// a sound.
void Svf::set(float hz, float q) {
  g_ = std::tan(std::numbers::pi_v<float> * clampHz(hz) / kRate);
  k_ = 1.0f / std::max(q, 0.05f);
  a1_ = 1.0f / (1.0f + g_ * (g_ + k_));
  a2_ = g_ * a1_;
  a3_ = g_ * a2_;
}

Svf::Out Svf::process(float x) {
  float v3 = x - ic2_;
  float v1 = a1_ * ic1_ + a2_ * v3;
  float v2 = ic2_ + a2_ * ic1_ + a3_ * v3;
  // The two integrators carry over to the next sample, so one Svf must see the samples of one
  // sound in order.
  ic1_ = 2.0f * v1 - ic1_;
  ic2_ = 2.0f * v2 - ic2_;
  // Band output scaled to unity gain at the centre, whatever the q.
  return {v2, k_ * v1, x - k_ * v1 - v2};
}

void lowPass(Buffer& b, float hz) {
  OnePole f;
  f.setLowPass(hz);
  for (float& v : b) v = f.lowPass(v);
}

void highPass(Buffer& b, float hz) {
  OnePole f;
  f.setLowPass(hz);
  for (float& v : b) v = f.highPass(v);
}

void lowPass(Buffer& b, const Buffer& hz) {
  OnePole f;
  for (std::size_t i = 0; i < b.size(); ++i) {
    // Refreshed every 8 samples to save an exp() each time. A cutoff buffer shorter than b holds
    // its last value.
    if (i % 8 == 0 && !hz.empty()) f.setLowPass(hz[std::min(i, hz.size() - 1)]);
    b[i] = f.lowPass(b[i]);
  }
}

namespace {
template <typename Pick>
void svfRun(Buffer& b, const Buffer& hz, float q, Pick pick) {
  Svf f;
  if (hz.empty()) return;
  f.set(hz[0], q);
  for (std::size_t i = 0; i < b.size(); ++i) {
    // Coefficients every 16 samples: a tan() per sample would cost more than the rest of the filter.
    if (i % 16 == 0 && i < hz.size()) f.set(hz[i], q);
    b[i] = pick(f.process(b[i]));
  }
}
}  // namespace

// A buffer of one value gives a fixed filter: svfRun() finds hz[i] only at sample 0 and keeps
// those coefficients to the end.
void bandPass(Buffer& b, float hz, float q) { bandPass(b, Buffer{hz}, q); }

void bandPass(Buffer& b, const Buffer& hz, float q) {
  svfRun(b, hz, q, [](Svf::Out o) { return o.band; });
}

void resonantLowPass(Buffer& b, const Buffer& hz, float q) {
  svfRun(b, hz, q, [](Svf::Out o) { return o.low; });
}

// ---- Mixing and levels.

void mixInto(Buffer& dst, const Buffer& src, float at, float gain) {
  mixAt(dst, src, sampleCount(at), gain, false);
}

void mixAt(Buffer& dst, const Buffer& src, std::size_t offset, float gain, bool wrap) {
  if (src.empty()) return;
  if (!wrap) {
    // Without wrap the destination grows to hold the whole source, so tails are not cut off.
    if (dst.size() < offset + src.size()) dst.resize(offset + src.size(), 0.0f);
    for (std::size_t i = 0; i < src.size(); ++i) dst[offset + i] += src[i] * gain;
    return;
  }
  if (dst.empty()) return;
  // With wrap the length stays and the source goes round as often as needed: 5 samples at offset 8
  // in a buffer of 10 fill places 8 and 9, then 0 to 2.
  std::size_t n = dst.size(), pos = offset % n, done = 0;
  while (done < src.size()) {
    std::size_t run = std::min(src.size() - done, n - pos);
    for (std::size_t i = 0; i < run; ++i) dst[pos + i] += src[done + i] * gain;
    done += run;
    pos = 0;
  }
}

void scale(Buffer& b, float gain) {
  for (float& v : b) v *= gain;
}

float peak(const Buffer& b) {
  float p = 0.0f;
  for (float v : b) p = std::max(p, std::abs(v));
  return p;
}

float rms(const Buffer& b) {
  if (b.empty()) return 0.0f;
  // Summed in double, since a float total would lose small samples in a long buffer.
  double s = 0.0;
  for (float v : b) s += static_cast<double>(v) * v;
  return static_cast<float>(std::sqrt(s / static_cast<double>(b.size())));
}

void normalise(Buffer& b, float targetPeak) {
  float p = peak(b);
  // Near-silence is left as it is: there is no level to raise, and the gain would be enormous or
  // infinite.
  if (p > 1e-9f) scale(b, targetPeak / p);
}

namespace {
// Pade approximant of tanh, exact enough for saturation and far cheaper; flat beyond |x| = 3.
float fastTanh(float x) {
  // At 3 the fraction is 3 * 36 / 108, exactly 1, so the curve meets its flat part without a step.
  x = std::clamp(x, -3.0f, 3.0f);
  float x2 = x * x;
  return x * (27.0f + x2) / (27.0f + 9.0f * x2);
}
}  // namespace

void softClip(Buffer& b, float drive) {
  if (drive <= 0.0f) return;
  // Makes an input of 1 come out as 1, so more drive raises the quiet parts while the peaks of a
  // normalised buffer stay put.
  float norm = 1.0f / fastTanh(drive);
  for (float& v : b) v = fastTanh(v * drive) * norm;
}

void removeDc(Buffer& b) {
  if (b.empty()) return;
  double s = 0.0;
  for (float v : b) s += v;
  auto mean = static_cast<float>(s / static_cast<double>(b.size()));
  for (float& v : b) v -= mean;
}

std::vector<std::int16_t> toSamples(const Buffer& b) {
  std::vector<std::int16_t> out(b.size());
  for (std::size_t i = 0; i < b.size(); ++i) {
    // Shifted positive so truncation rounds to nearest: branch-free, and the loop vectorises.
    float v = std::clamp(b[i], -1.0f, 1.0f) * 32767.0f + 32768.5f;
    // 1 becomes 65535.5, is cut to 65535 and gives 32767; -1 becomes 1.5, then 1, and gives
    // -32767. Both ends are symmetric and fit 16 bits.
    out[i] = static_cast<std::int16_t>(static_cast<int>(v) - 32768);
  }
  return out;
}

AudioClip toClip(std::string name, const Buffer& b) {
  // making stays null, so the clip counts as ready() at once.
  auto clip = std::make_shared<ClipData>();
  clip->name = std::move(name);
  clip->samples = toSamples(b);
  return clip;
}

// ---- Notes.

float midiToHz(float midi) { return 440.0f * std::exp2((midi - 69.0f) / 12.0f); }

std::optional<int> noteNumber(std::string_view name) {
  if (name.empty()) return std::nullopt;
  // Semitones above C, because octave numbers change at C although the letters start at A.
  static constexpr int kLetter[7] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
  char c = name[0];
  if (c >= 'a' && c <= 'g') c = static_cast<char>(c - 'a' + 'A');
  if (c < 'A' || c > 'G') return std::nullopt;
  int semis = kLetter[c - 'A'];
  std::size_t i = 1;
  // A 'b' in second place is a flat, in first place the note B: "bb3" is B flat, 4 * 12 + 11 - 1 =
  // 58.
  if (i < name.size() && (name[i] == '#' || name[i] == 'b')) {
    semis += name[i] == '#' ? 1 : -1;
    ++i;
  }
  int octave = 0;
  auto rest = name.substr(i);
  if (rest.empty()) return std::nullopt;
  auto [end, ec] = std::from_chars(rest.data(), rest.data() + rest.size(), octave);
  // The octave must use up the rest of the name, so "C4x" is refused while "C-1" is read as 0.
  if (ec != std::errc() || end != rest.data() + rest.size()) return std::nullopt;
  // A4 gives 5 * 12 + 9 = 69, the number midiToHz() turns into 440 Hz.
  int midi = (octave + 1) * 12 + semis;
  if (midi < 0 || midi > 127) return std::nullopt;
  return midi;
}

// Reads tokens separated by blanks, each a note name, a MIDI number or a rest, with an optional
// length in beats after a colon. With a default of 1 and a start of 0, "C4 r:0.5 60:2" gives note
// 60 at beat 0 for 1 beat and again at beat 1.5 for 2. A malformed token throws
// std::invalid_argument.
std::vector<Note> parsePattern(std::string_view text, float defaultBeats, float startBeat) {
  std::vector<Note> notes;
  float beat = startBeat;
  std::size_t i = 0;
  while (i < text.size()) {
    if (text[i] == ' ' || text[i] == '\t' || text[i] == '\n') {
      ++i;
      continue;
    }
    std::size_t j = text.find_first_of(" \t\n", i);
    if (j == std::string_view::npos) j = text.size();
    std::string_view token = text.substr(i, j - i);
    i = j;
    float beats = defaultBeats;
    std::string_view pitch = token;
    if (auto colon = token.find(':'); colon != std::string_view::npos) {
      pitch = token.substr(0, colon);
      auto len = token.substr(colon + 1);
      auto [end, ec] = std::from_chars(len.data(), len.data() + len.size(), beats);
      // Written as a negation so that a length read as NaN is refused too.
      if (ec != std::errc() || end != len.data() + len.size() || !(beats > 0.0f))
        throw std::invalid_argument("bad note length in '" + std::string(token) + "'");
    }
    if (pitch == "r" || pitch == "-") {
      beat += beats;
      continue;
    }
    int midi = -1;
    // Note names begin with a letter, so a leading digit can only mean a MIDI number.
    if (!pitch.empty() && pitch[0] >= '0' && pitch[0] <= '9') {
      auto [end, ec] = std::from_chars(pitch.data(), pitch.data() + pitch.size(), midi);
      if (ec != std::errc() || end != pitch.data() + pitch.size() || midi > 127) midi = -1;
    } else if (auto n = noteNumber(pitch)) {
      midi = *n;
    }
    if (midi < 0) throw std::invalid_argument("bad note '" + std::string(token) + "'");
    notes.push_back({beat, beats, static_cast<float>(midi), 1.0f});
    beat += beats;
  }
  return notes;
}

// ---- Instruments.

namespace {

// Depends only on instrument and pitch, so a repeated note has the same noise and may share one
// rendering in renderTune().
std::uint32_t noteSeed(Instrument instrument, float midi) {
  return static_cast<std::uint32_t>(instrument) * 7919u +
         static_cast<std::uint32_t>(std::lround(midi * 16.0f));
}

// A drum's whole length is its tail; an instrument's release is its tail: both are set in tailSeconds().
Buffer drum(Instrument instrument, float midi) {
  // Only Tom takes its pitch from midi; for the other drums it just varies the noise. The length
  // asked of voice() plays no part.
  std::uint32_t seed = noteSeed(instrument, midi);
  const float len = tailSeconds(instrument);
  switch (instrument) {
    case Instrument::Kick: {
      // The fast drop from 150 Hz towards 44 Hz makes the thud, and the few milliseconds of
      // filtered noise below add the tap at its start.
      Buffer body = oscillator(
          Wave::Sine, curve(len, {{0.0f, 150.0f}, {0.03f, 88.0f}, {0.15f, 50.0f}, {len, 44.0f}}, true));
      applyDecay(body, 0.001f, 0.13f);
      Buffer click = whiteNoise(0.012f, seed);
      lowPass(click, 2500.0f);
      applyDecay(click, 0.0005f, 0.003f);
      addScaled(body, click, 0.35f);
      return body;
    }
    case Instrument::Snare: {
      Buffer noise = whiteNoise(len, seed);
      bandPass(noise, 1900.0f, 0.7f);
      applyDecay(noise, 0.001f, 0.065f);
      Buffer body = oscillator(Wave::Sine, sweep(len, 230.0f, 175.0f));
      applyDecay(body, 0.001f, 0.04f);
      addScaled(noise, body, 0.6f);
      return noise;
    }
    case Instrument::HiHat: {
      Buffer noise = whiteNoise(len, seed);
      // One pass is a gentle slope, so a second one thins out the low noise further.
      highPass(noise, 6500.0f);
      highPass(noise, 6500.0f);
      applyDecay(noise, 0.0005f, 0.018f);
      scale(noise, 1.6f);
      return noise;
    }
    case Instrument::Shaker: {
      Buffer noise = whiteNoise(len, seed);
      bandPass(noise, 6000.0f, 1.2f);
      // Swells for 25 ms before dying away, where the other drums start at nearly full level.
      multiply(noise, curve(len, {{0.0f, 0.0f}, {0.025f, 1.0f}, {len, 0.0f}}));
      return noise;
    }
    case Instrument::Tom: {
      float f = midiToHz(midi);
      // Starts at 1.6 times the note and lands on it after 0.08 s; curve() then holds that pitch.
      Buffer body = oscillator(Wave::Sine, curve(len, {{0.0f, f * 1.6f}, {0.08f, f}}, true));
      applyDecay(body, 0.002f, 0.17f);
      Buffer thump = whiteNoise(0.05f, seed);
      lowPass(thump, 900.0f);
      applyDecay(thump, 0.001f, 0.015f);
      addScaled(body, thump, 0.5f);
      return body;
    }
    default:
      return {};
  }
}

// seconds is how long the key is held. Sustained instruments make a buffer of that length plus
// their tail and give applyAdsr() the same tail as release, so the fade begins just as the key is
// let go.
Buffer voice(Instrument instrument, float midi, float seconds) {
  float f = midiToHz(midi);
  const float tail = tailSeconds(instrument);
  switch (instrument) {
    case Instrument::Lead: {
      Adsr env{0.008f, 0.15f, 0.65f, tail};
      Buffer hz = constant(seconds + env.release, f);
      vibrato(hz, 5.5f, 10.0f, 0.2f);
      Buffer b = oscillator(Wave::Square, hz, 0.5f);
      scale(b, 0.55f);
      addScaled(b, oscillator(Wave::Saw, hz), 0.45f);
      // The cutoff follows the pitch, so low and high notes keep a similar colour; from 1250 Hz up
      // the cap of 5000 takes over.
      lowPass(b, std::min(f * 4.0f, 5000.0f));
      applyAdsr(b, env);
      return b;
    }
    case Instrument::SoftLead: {
      Adsr env{0.04f, 0.1f, 0.85f, tail};
      Buffer hz = constant(seconds + env.release, f);
      vibrato(hz, 5.0f, 14.0f, 0.25f);
      Buffer b = oscillator(Wave::Sine, hz);
      // The overtones are scaled from the curve that already has the vibrato, so they swing
      // together with the fundamental.
      addScaled(b, oscillator(Wave::Sine, scaled(hz, 2.0f)), 0.22f);
      addScaled(b, oscillator(Wave::Triangle, scaled(hz, 3.0f)), 0.06f);
      Buffer breath = whiteNoise(seconds + env.release, noteSeed(instrument, midi));
      bandPass(breath, f * 2.0f, 3.0f);
      addScaled(b, breath, 0.06f);
      applyAdsr(b, env);
      return b;
    }
    case Instrument::Brass: {
      Adsr env{0.03f, 0.2f, 0.75f, tail};
      float len = seconds + env.release;
      Buffer hz = constant(len, f);
      vibrato(hz, 5.0f, 8.0f, 0.3f);
      Buffer b = oscillator(Wave::Saw, hz);
      // Six cents above 440 Hz is about 441.5 Hz, so the two saws beat some 1.5 times a second,
      // which thickens the tone.
      addScaled(b, oscillator(Wave::Saw, scaled(hz, centsToRatio(6.0f))), 0.7f);
      // The filter opens within 60 ms and settles back by 0.3 s, giving the blown attack. The cap
      // is applied afterwards, so high notes stay at 7000 Hz for longer.
      Buffer cut = curve(len, {{0.0f, f * 1.5f}, {0.06f, f * 7.0f}, {0.3f, f * 4.0f}}, true);
      for (float& c : cut) c = std::min(c, 7000.0f);
      lowPass(b, cut);
      lowPass(b, cut);
      applyAdsr(b, env);
      return b;
    }
    case Instrument::Pluck: {
      float len = seconds + tail;
      Buffer b = pluck(len, f, 0.55f, noteSeed(instrument, midi));
      // Sustain is 1 because the string dies away by itself; the envelope only softens the start
      // and damps the end.
      applyAdsr(b, {0.002f, 0.01f, 1.0f, tail});
      return b;
    }
    case Instrument::Bell: {
      // A bell is struck, not held: holding it longer than 0.5 s adds nothing, and it decays from
      // the start whenever the key is let go.
      float len = std::min(seconds, 0.5f) + tail;
      // A ratio that is not whole gives overtones outside the harmonic series, and the falling
      // index lets them fade before the fundamental does.
      Buffer b = fm(constant(len, f), 3.5f, curve(len, {{0.0f, 2.2f}, {len, 0.15f}}, true));
      addScaled(b, tone(Wave::Sine, len, f), 0.6f);
      applyDecay(b, 0.002f, 0.45f);
      return b;
    }
    case Instrument::Bass: {
      Adsr env{0.005f, 0.2f, 0.75f, tail};
      Buffer hz = constant(seconds + env.release, f);
      Buffer b = oscillator(Wave::Saw, hz);
      scale(b, 0.5f);
      addScaled(b, oscillator(Wave::Sine, hz), 0.8f);
      lowPass(b, std::min(f * 3.0f, 700.0f));
      applyAdsr(b, env);
      return b;
    }
    case Instrument::Pad: {
      // The commonest and longest notes of all, so two detuned saws and their filter run in one pass.
      Adsr env{0.35f, 0.4f, 0.8f, tail};
      Buffer b(sampleCount(seconds + env.release));
      float dt1 = clampHz(f * centsToRatio(-8.0f)) / kRate, dt2 = clampHz(f * centsToRatio(8.0f)) / kRate;
      // Both saws start half-way, where their value is 0, so the pad begins without a step.
      float p1 = 0.5f, p2 = 0.5f;
      OnePole lp;
      lp.setLowPass(1000.0f);
      for (float& v : b) {
        v = lp.lowPass(2.0f * (p1 + p2) - 2.0f - polyBlep(p1, dt1) - polyBlep(p2, dt2));
        p1 += dt1;
        p2 += dt2;
        if (p1 >= 1.0f) p1 -= 1.0f;
        if (p2 >= 1.0f) p2 -= 1.0f;
      }
      applyAdsr(b, env);
      return b;
    }
    case Instrument::Choir: {
      Adsr env{0.4f, 0.3f, 0.85f, tail};
      Buffer hz = constant(seconds + env.release, f);
      vibrato(hz, 4.5f, 12.0f, 0.3f);
      Buffer a = oscillator(Wave::Saw, hz);
      // Two vowel formants of an open "ah", in one pass.
      Svf f1, f2;
      f1.set(750.0f, 4.0f);
      f2.set(1180.0f, 5.0f);
      // Both filters get the same input side by side; one after the other they would leave little
      // but the overlap of the two bands.
      for (float& v : a) v = f1.process(v).band + 0.6f * f2.process(v).band;
      applyAdsr(a, env);
      return a;
    }
    default:
      return drum(instrument, midi);
  }
}

}  // namespace

Buffer renderNote(Instrument instrument, float midi, float seconds) {
  // The minimum of 10 ms leaves room for the envelope to rise even when a note has no length.
  Buffer b = voice(instrument, midi, std::max(seconds, 0.01f));
  fadeEdges(b, 0.001f, 0.003f);
  return b;
}

// voice() and drum() take their lengths from here, so a larger value makes the instrument's notes
// longer and spreads them further over what follows in a tune.
float tailSeconds(Instrument instrument) {
  switch (instrument) {
    case Instrument::Lead:
      return 0.12f;
    case Instrument::SoftLead:
      return 0.15f;
    case Instrument::Brass:
      return 0.1f;
    case Instrument::Pluck:
      return 0.25f;
    case Instrument::Bell:
      return 1.0f;
    case Instrument::Bass:
      return 0.06f;
    case Instrument::Pad:
      return 0.5f;
    case Instrument::Choir:
      return 0.5f;
    case Instrument::Kick:
      return 0.4f;
    case Instrument::Snare:
      return 0.25f;
    case Instrument::HiHat:
      return 0.08f;
    case Instrument::Tom:
      return 0.5f;
    case Instrument::Shaker:
      return 0.12f;
  }
  return 1.0f;
}

Buffer renderTune(float bpm, float beats, std::span<const Part> parts, bool loop) {
  float secondsPerBeat = 60.0f / bpm;
  float samplesPerBeat = secondsPerBeat * kRate;
  // bpm must be above zero. At 120 a beat lasts 0.5 s, so 16 beats make 8 s. Without loop, mixAt()
  // may lengthen this for the last tails; with loop the length is fixed and tails ring on over the
  // beginning, so the seam is not heard as a cut.
  Buffer out(sampleCount(beats * secondsPerBeat), 0.0f);
  // A note played again is rendered once; it is let go after its last use, which keeps the memory a
  // tune needs to about one part's notes rather than every note of the tune.
  using Key = std::tuple<int, long, std::size_t>;
  auto keyOf = [&](const Part& part, const Note& note) {
    // Pitch in hundredths of a semitone and length in samples: notes that agree in both share one
    // rendering. Volume is not part of the key, as it is applied when mixing.
    return Key(static_cast<int>(part.instrument), std::lround(note.midi * 100.0f),
               sampleCount(note.beats * secondsPerBeat));
  };
  std::map<Key, int> usesLeft;
  for (const Part& part : parts)
    for (const Note& note : part.notes) ++usesLeft[keyOf(part, note)];
  std::map<Key, Buffer> cache;
  for (const Part& part : parts) {
    for (const Note& note : part.notes) {
      Key key = keyOf(part, note);
      std::size_t gate = std::get<2>(key);
      auto it = cache.find(key);
      // Rendered from the length in the key, not from the beats, so the result does not depend on
      // which of the matching notes comes first.
      if (it == cache.end())
        it = cache.emplace(key, renderNote(part.instrument, note.midi, static_cast<float>(gate) / kRate))
                 .first;
      // Rounded from the beat itself rather than added up note by note, so errors do not build up.
      // Negative beats start at 0.
      auto offset = static_cast<std::size_t>(std::lround(std::max(note.beat, 0.0f) * samplesPerBeat));
      mixAt(out, it->second, offset, part.gain * note.velocity, loop);
      // The iterator is no longer valid after this, so the mixing has to come first.
      if (--usesLeft[key] == 0) cache.erase(it);
    }
  }
  return out;
}

}  // namespace tt::synth
