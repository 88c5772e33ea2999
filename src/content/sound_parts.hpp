#pragma once
// What the game's clips are made from: the shared synthesized shapes (swings, thumps, grit, metal, cries,
// glides, wails), the finish every effect ends with, and a tune's style written in one line. The sound
// bank and each boss's own sounds build on these.
#include <array>
#include <cstdint>
#include <initializer_list>
#include <numbers>
#include <span>
#include <vector>

#include "content/sound_music.hpp"
#include "platform/audio/synth.hpp"

namespace tt::sound {

using synth::Buffer;
using synth::Instrument;
using synth::Point;
using synth::Wave;

constexpr float kTwoPi = 2.0f * std::numbers::pi_v<float>;

// A clip made with the bank: its name, how it is made, and its level under the common peak (what repeats
// all fight long sits lower).
struct ClipRecipe {
  const char* name;
  Buffer (*make)();
  float level = 1.0f;
};

// Every effect ends here: no rumble below hearing, no offset, -3 dBFS peak, silent first and last sample.
Buffer finish(Buffer b, float fadeIn = 0.002f, float fadeOut = 0.02f);
void add(Buffer& dst, const Buffer& src, float gain = 1.0f, float at = 0.0f);
// Band-passed noise whose centre and loudness rise to a peak and fall away: the sound of something swung.
Buffer whoosh(float len, float fromHz, float peakHz, float toHz, float q, float peakAt, std::uint32_t seed,
              bool pink = false);
// A falling sine with a short noise burst: footsteps, impacts, drums of the world.
Buffer thump(float len, float fromHz, float toHz, float tau, float noiseHz, float noiseGain,
             std::uint32_t seed);
// Sparse clicks rung through two resonances: gravel, sparks, sizzle.
Buffer debris(float len, std::initializer_list<Point> density, float lowHz, float highHz, std::uint32_t seed);
// Metal: inharmonic partials with their own decays, plus a bright strike.
Buffer clang(float len, float baseHz, std::span<const float> ratios, float decay, std::uint32_t seed);
// A voiced cry: a pulse-rich source through two vowel formants, pitch falling.
Buffer grunt(float len, float fromHz, float toHz, float f1, float f2, std::uint32_t seed);
Buffer chime(float hz, float len, float tau);
// A tone gliding from one pitch to another as it dies away: pops, twangs, ricochets.
Buffer glide(Wave wave, float len, float fromHz, float toHz, float attack, float tau);
// A hollow, breathy voice: noise through two drifting vowel formants, with a faint whistle on top.
Buffer wail(float len, float fromHz, float toHz, float formant, std::uint32_t seed);

// A tune's style in one line.
music::Style tuneStyle(int root, std::array<int, 7> mode, float bpm, int beatsPerBar, std::vector<int> chords,
                       Instrument lead, music::Harmony harmony, Instrument harmonyVoice, music::BassLine bass,
                       music::Groove groove, float density, float drive, std::uint32_t seed);

}  // namespace tt::sound
