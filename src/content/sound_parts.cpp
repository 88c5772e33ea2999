#include "content/sound_parts.hpp"

#include <algorithm>
#include <vector>

namespace tt::sound {

using namespace synth;

// Every effect ends here: no rumble below hearing, no offset, -3 dBFS peak, silent first and last sample.
Buffer finish(Buffer b, float fadeIn, float fadeOut) {
  highPass(b, 25.0f);
  removeDc(b);
  normalise(b);
  fadeEdges(b, fadeIn, fadeOut);
  return b;
}

void add(Buffer& dst, const Buffer& src, float gain, float at) { mixInto(dst, src, at, gain); }

// Band-passed noise whose centre and loudness rise to a peak and fall away: the sound of something swung.
Buffer whoosh(float len, float fromHz, float peakHz, float toHz, float q, float peakAt, std::uint32_t seed,
              bool pink) {
  Buffer n = pink ? pinkNoise(len, seed) : whiteNoise(len, seed);
  bandPass(n, curve(len, {{0.0f, fromHz}, {peakAt, peakHz}, {len, toHz}}, true), q);
  Buffer env = curve(len, {{0.0f, 0.0f}, {peakAt, 1.0f}, {len, 0.0f}});
  for (float& e : env) e = e * e * (3.0f - 2.0f * e);  // smoothstep: no corners in the swell
  multiply(n, env);
  return n;
}

// A falling sine with a short noise burst: footsteps, impacts, drums of the world.
Buffer thump(float len, float fromHz, float toHz, float tau, float noiseHz, float noiseGain,
             std::uint32_t seed) {
  Buffer body = oscillator(Wave::Sine, curve(len, {{0.0f, fromHz}, {std::min(0.08f, len), toHz}}, true));
  applyDecay(body, 0.001f, tau);
  Buffer dirt = whiteNoise(len, seed);
  lowPass(dirt, noiseHz);
  lowPass(dirt, noiseHz);
  applyDecay(dirt, 0.0008f, tau * 0.4f);
  add(body, dirt, noiseGain * 2.0f);
  return body;
}

// Sparse clicks rung through two resonances: gravel, sparks, sizzle.
Buffer debris(float len, std::initializer_list<Point> density, float lowHz, float highHz,
              std::uint32_t seed) {
  Buffer clicks = crackle(curve(len, density), seed);
  lowPass(clicks, highHz * 1.5f);  // rounder grains: a bare one-sample click would set the peak alone
  Buffer a = clicks, b = clicks;
  bandPass(a, lowHz, 2.5f);
  bandPass(b, highHz, 4.0f);
  add(a, b, 0.6f);
  return a;
}

// Metal: inharmonic partials with their own decays, plus a bright strike.
Buffer clang(float len, float baseHz, std::span<const float> ratios, float decay, std::uint32_t seed) {
  std::vector<Partial> partials;
  for (std::size_t i = 0; i < ratios.size(); ++i) {
    float k = static_cast<float>(i);
    partials.push_back({baseHz * ratios[i], 1.0f / (1.0f + 0.35f * k), decay / (1.0f + 0.3f * k)});
  }
  Buffer b = modal(len, partials);
  normalise(b, 1.0f);
  Buffer strike = whiteNoise(0.03f, seed);
  bandPass(strike, baseHz * 4.0f, 0.8f);
  applyDecay(strike, 0.0003f, 0.006f);
  add(b, strike, 1.2f);
  return b;
}

// A voiced cry: a pulse-rich source through two vowel formants, pitch falling.
Buffer grunt(float len, float fromHz, float toHz, float f1, float f2, std::uint32_t seed) {
  Buffer hz = curve(len, {{0.0f, fromHz * 0.92f}, {0.04f, fromHz}, {len, toHz}}, true);
  vibrato(hz, 8.0f, 35.0f);
  Buffer src = oscillator(Wave::Saw, hz);
  add(src, whiteNoise(len, seed), 0.12f);
  Buffer a = src, b = src;
  bandPass(a, f1, 5.0f);
  bandPass(b, f2, 7.0f);
  add(a, b, 0.55f);
  lowPass(src, 500.0f);
  add(a, src, 0.25f);
  multiply(a, curve(len, {{0.0f, 0.0f}, {0.025f, 1.0f}, {0.12f, 0.75f}, {len, 0.0f}}));
  return a;
}

Buffer chime(float hz, float len, float tau) {
  Buffer b = tone(Wave::Sine, len, hz);
  add(b, tone(Wave::Triangle, len, hz * 2.0f), 0.18f);
  applyDecay(b, 0.003f, tau);
  return b;
}

// A tone gliding from one pitch to another as it dies away: pops, twangs, ricochets.
Buffer glide(Wave wave, float len, float fromHz, float toHz, float attack, float tau) {
  Buffer b = oscillator(wave, curve(len, {{0.0f, fromHz}, {len, toHz}}, true));
  applyDecay(b, attack, tau);
  return b;
}

// A hollow, breathy voice: noise through two drifting vowel formants, with a faint whistle on top.
Buffer wail(float len, float fromHz, float toHz, float formant, std::uint32_t seed) {
  Buffer hz = curve(len, {{0.0f, fromHz}, {len * 0.3f, fromHz * 1.06f}, {len, toHz}}, true);
  vibrato(hz, 5.5f, 60.0f);
  Buffer whistle = oscillator(Wave::Sine, hz);
  Buffer breath = pinkNoise(len, seed);
  Buffer a = breath, b = breath;
  bandPass(a, curve(len, {{0.0f, formant}, {len, formant * 0.7f}}, true), 6.0f);
  bandPass(b, curve(len, {{0.0f, formant * 2.4f}, {len, formant * 1.6f}}, true), 8.0f);
  add(a, b, 0.6f);
  add(a, whistle, 0.25f);
  return a;
}

music::Style tuneStyle(int root, std::array<int, 7> mode, float bpm, int beatsPerBar, std::vector<int> chords,
                       Instrument lead, music::Harmony harmony, Instrument harmonyVoice, music::BassLine bass,
                       music::Groove groove, float density, float drive, std::uint32_t seed) {
  music::Style s;
  s.root = root, s.mode = mode, s.bpm = bpm, s.beatsPerBar = beatsPerBar, s.chords = std::move(chords);
  s.lead = lead, s.harmony = harmony, s.harmonyInstrument = harmonyVoice, s.bass = bass, s.groove = groove;
  s.density = density, s.drive = drive, s.seed = seed;
  return s;
}

}  // namespace tt::sound
