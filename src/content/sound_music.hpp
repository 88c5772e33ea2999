#pragma once
#include <array>
#include <cstdint>
#include <vector>

#include "platform/audio/synth.hpp"

// The one tune engine behind every music loop: a style picks key, tempo, chords, instruments and groove,
// and a seeded composer writes melody, harmony, bass and drums from it.
namespace tt::music {

enum class Groove { Calm, Rock, Tribal, Waltz, Driving, Halftime, March, Desert, Flow };
enum class Harmony { Pad, Arpeggio, PadAndArpeggio, Stabs };
enum class BassLine { Roots, Pulse, Octaves, Walking };

struct Mode {
  static constexpr std::array<int, 7> kMajor{0, 2, 4, 5, 7, 9, 11};
  static constexpr std::array<int, 7> kMinor{0, 2, 3, 5, 7, 8, 10};
  static constexpr std::array<int, 7> kDorian{0, 2, 3, 5, 7, 9, 10};
  static constexpr std::array<int, 7> kPhrygian{0, 1, 3, 5, 7, 8, 10};
  static constexpr std::array<int, 7> kLydian{0, 2, 4, 6, 7, 9, 11};
  static constexpr std::array<int, 7> kMixolydian{0, 2, 4, 5, 7, 9, 10};
  static constexpr std::array<int, 7> kHarmonicMinor{0, 2, 3, 5, 7, 8, 11};
  static constexpr std::array<int, 7> kPhrygianDominant{0, 1, 4, 5, 7, 8, 10};
};

struct Style {
  int root = 45;  // tonic in the bass register (MIDI)
  std::array<int, 7> mode = Mode::kMinor;
  float bpm = 100.0f;
  int beatsPerBar = 4;                  // 3 or 4
  std::vector<int> chords{0, 5, 3, 4};  // scale degrees (0 = tonic), one a bar, repeated
  synth::Instrument lead = synth::Instrument::Lead;
  int leadOctave = 2;  // octaves above the root
  Harmony harmony = Harmony::Pad;
  synth::Instrument harmonyInstrument = synth::Instrument::Pad;
  BassLine bass = BassLine::Roots;
  Groove groove = Groove::Rock;
  float density = 0.5f;  // 0 calm .. 1 busy melody
  float leadGain = 0.30f, harmonyGain = 0.12f, bassGain = 0.34f, drumGain = 1.0f;
  float drive = 1.2f;  // saturation of the final mix
  std::uint32_t seed = 1;
};

// Whole bars of 4, as few as give at least 16 s; a seamless loop that starts and ends in silence.
synth::Buffer compose(const Style& style);

}  // namespace tt::music
