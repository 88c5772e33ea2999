/*
 * Turns a style and its seed into one finished loop. The lead, harmony, bass and drums are each
 * written as lists of notes timed in beats, and the pitched parts look up the same chord for a
 * given bar, which keeps them in agreement. Pitches begin as scale degrees, pass through the mode
 * to become semitones, and in the chords and bass are folded into a narrow register. Once all the
 * parts are collected, notes that would ring past the loop point are trimmed, then the whole is
 * rendered and levelled. Random draws occur in the melody alone.
 */
#include "content/sound_music.hpp"

#include <algorithm>
#include <cstdlib>
#include <string_view>

namespace tt::music {

namespace {

using synth::Instrument;
using synth::Note;
using synth::Part;
using synth::Rng;

constexpr int kStepsPerBeat = 4;

// Grows in fours because compose cuts the tune into four equal sections. At 100 bpm in 4/4, 4 bars
// last 9.6 s, which is too short, and 8 last 19.2 s, so 8 is returned.
int barsFor(const Style& s) {
  int bars = 4;
  while (static_cast<float>(bars * s.beatsPerBar) * 60.0f / s.bpm < 16.0f) bars += 4;
  return bars;
}

// Rounds down where plain division rounds towards zero: -1 over 7 gives -1, not 0. That keeps the
// index in semis within 0 to 6 for degrees below the tonic; b must be positive.
int floorDiv(int a, int b) { return a >= 0 ? a / b : -((-a + b - 1) / b); }

// Semitones above the tonic of a scale degree; degrees run on past the octave both ways.
int semis(const Style& s, int degree) {
  int octave = floorDiv(degree, 7);
  return s.mode[static_cast<std::size_t>(degree - octave * 7)] + 12 * octave;
}

// Folds a pitch class into a window starting `below` semitones under base: keeps chords and bass
// close-voiced.
int fold(int base, int semitones, int below) {
  // The double modulo brings negative semitones into 0 to 11 too. With below at 3, values of 9 to
  // 11 drop an octave, so 10 becomes -2, while 15 becomes 3.
  int rel = ((semitones % 12) + 12) % 12;
  if (rel >= 12 - below) rel -= 12;
  return base + rel;
}

using Rhythm = std::vector<float>;

// Each row adds up to one bar, 4 or 3 beats; a row that did not would overlap the next bar or
// leave a gap. Lengths are multiples of a quarter beat, which floats add exactly, and section
// relies on that when it compares positions with ==. tier must be 0 to 2.
const std::vector<Rhythm>& rhythms(int beatsPerBar, int tier) {
  static const std::vector<Rhythm> k4[3] = {{{4}, {2, 2}, {3, 1}, {2, 1, 1}, {1, 1, 2}, {1.5f, 0.5f, 2}},
                                            {{1, 1, 1, 1},
                                             {1.5f, 0.5f, 1, 1},
                                             {1, 1, 2},
                                             {0.5f, 0.5f, 1, 2},
                                             {1, 0.5f, 0.5f, 2},
                                             {2, 1, 1},
                                             {1.5f, 0.5f, 2}},
                                            {{0.5f, 0.5f, 0.5f, 0.5f, 1, 1},
                                             {1, 0.5f, 0.5f, 1, 1},
                                             {0.5f, 0.5f, 1, 0.5f, 0.5f, 1},
                                             {0.75f, 0.25f, 0.5f, 0.5f, 1, 1},
                                             {1, 1, 0.5f, 0.5f, 1},
                                             {0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 1}}};
  static const std::vector<Rhythm> k3[3] = {
      {{3}, {2, 1}, {1, 2}, {1.5f, 1.5f}},
      {{1, 1, 1}, {2, 1}, {1.5f, 0.5f, 1}, {1, 0.5f, 0.5f, 1}},
      {{0.5f, 0.5f, 1, 1}, {1, 0.5f, 0.5f, 0.5f, 0.5f}, {0.5f, 0.5f, 0.5f, 0.5f, 1}, {1, 1, 0.5f, 0.5f}}};
  return beatsPerBar == 3 ? k3[tier] : k4[tier];
}

// Wraps round the progression, so a bar past the tune's end is allowed. chords must not be empty,
// since its size is the divisor.
int chordAt(const Style& s, int bar) { return s.chords[static_cast<std::size_t>(bar) % s.chords.size()]; }

bool isChordTone(int degree, int chord) {
  int rel = ((degree - chord) % 7 + 7) % 7;
  return rel == 0 || rel == 2 || rel == 4;
}

class Melody {
 public:
  static constexpr int kLow = -3, kHigh = 9;
  Melody(const Style& s, std::vector<Note>& out) : s_(s), out_(out) {}

  // Writes `bars` bars from `firstBar`; the same seed and start give the same contour, fitted to the chords.
  int section(std::uint32_t seed, int firstBar, int bars, int start, bool cadence) {
    Rng rng(seed);
    int cur = start;
    int base = s_.root + 12 * s_.leadOctave;
    int tier = s_.density < 0.35f ? 0 : s_.density < 0.7f ? 1 : 2;
    for (int b = firstBar; b < firstBar + bars; ++b) {
      int chord = chordAt(s_, b);
      bool last = cadence && b == firstBar + bars - 1;
      const auto& table = rhythms(s_.beatsPerBar, tier > 0 && rng.uniform() < 0.25f ? tier - 1 : tier);
      Rhythm rhythm = last ? Rhythm{static_cast<float>(s_.beatsPerBar - 1)}
                           : table[static_cast<std::size_t>(rng.below(static_cast<int>(table.size())))];
      float pos = 0.0f;
      for (float dur : rhythm) {
        // Strong beats land on chord tones and the notes between them move by step. In {1.5, 0.5,
        // 2} the notes start at 0, 1.5 and 2, so just the middle one is free.
        bool strong = pos == 0.0f || (s_.beatsPerBar == 4 && pos == 2.0f);
        cur = strong || last ? nearestChordTone(rng, cur, chord) : step(rng, cur);
        float beat = static_cast<float>(b * s_.beatsPerBar) + pos;
        float gate = dur * (s_.lead == Instrument::Pluck || s_.lead == Instrument::Bell ? 0.8f : 0.92f);
        out_.push_back({beat, gate, static_cast<float>(base + semis(s_, cur)), rng.range(0.85f, 1.0f)});
        pos += dur;
      }
    }
    return cur;
  }

 private:
  // Distances are doubled before the random 0 or 1 is added, so chance settles ties but cannot
  // lift a farther tone over a nearer one: 1 away scores 2 or 3, 2 away scores 4 or 5. The
  // runner-up is taken in about 30% of calls; otherwise a tune already on a chord tone would stay
  // there.
  int nearestChordTone(Rng& rng, int cur, int chord) {
    int best = cur, second = cur, bestD = 99, secondD = 99;
    for (int d = kLow; d <= kHigh; ++d) {
      if (!isChordTone(d, chord)) continue;
      int dist = std::abs(d - cur) * 2 + (rng.uniform() < 0.5f ? 1 : 0);  // random tie-break
      if (dist < bestD) {
        second = best, secondD = bestD;
        best = d, bestD = dist;
      } else if (dist < secondD) {
        second = d, secondD = dist;
      }
    }
    return secondD < 99 && rng.uniform() < 0.3f ? second : best;
  }

  int step(Rng& rng, int cur) {
    float r = rng.uniform();
    int delta = r < 0.4f ? 1 : r < 0.8f ? -1 : r < 0.9f ? 2 : -2;
    if (cur >= kHigh - 1) delta = -std::abs(delta);
    if (cur <= kLow + 1) delta = std::abs(delta);
    return std::clamp(cur + delta, kLow, kHigh);
  }

  const Style& s_;
  std::vector<Note>& out_;
};

void addChords(const Style& s, int bars, std::vector<Note>& out, bool arpeggio) {
  int padBase = s.root + 12;
  for (int b = 0; b < bars; ++b) {
    int chord = chordAt(s, b);
    int tones[3] = {fold(padBase, semis(s, chord), 3), fold(padBase, semis(s, chord + 2), 3),
                    fold(padBase, semis(s, chord + 4), 3)};
    // Folding can leave the root above the other tones, and the arpeggio needs them rising. With
    // root 45 in minor, chord 5 folds to 65, 57, 60 and sorts to 57, 60, 65; the arpeggio then
    // climbs 69, 72, 77, 81.
    std::sort(std::begin(tones), std::end(tones));
    float bar = static_cast<float>(b * s.beatsPerBar);
    if (!arpeggio) {
      for (int t : tones)
        out.push_back({bar, static_cast<float>(s.beatsPerBar) - 0.05f, static_cast<float>(t), 1.0f});
      continue;
    }
    // Eighths, up and back: 1 3 5 8 5 3 ...
    const int order4[8] = {0, 1, 2, 3, 2, 1, 2, 1};
    const int order3[6] = {0, 1, 2, 3, 2, 1};
    // The orders above hold one entry per eighth, 8 or 6 a bar, so beatsPerBar must be 3 or 4.
    int steps = s.beatsPerBar * 2;
    for (int i = 0; i < steps; ++i) {
      int k = s.beatsPerBar == 3 ? order3[i] : order4[i];
      int midi = k == 3 ? tones[0] + 24 : tones[k] + 12;
      out.push_back(
          {bar + 0.5f * static_cast<float>(i), 0.45f, static_cast<float>(midi), i % 2 == 0 ? 1.0f : 0.75f});
    }
  }
}

void addStabs(const Style& s, int bars, std::vector<Note>& out) {
  int padBase = s.root + 12;
  const float at4[3] = {0.0f, 1.5f, 3.0f};
  const float at3[2] = {0.0f, 1.5f};
  for (int b = 0; b < bars; ++b) {
    int chord = chordAt(s, b);
    float bar = static_cast<float>(b * s.beatsPerBar);
    int n = s.beatsPerBar == 3 ? 2 : 3;
    for (int i = 0; i < n; ++i) {
      float at = s.beatsPerBar == 3 ? at3[i] : at4[i];
      for (int k = 0; k < 3; ++k)
        out.push_back({bar + at, 0.4f, static_cast<float>(fold(padBase, semis(s, chord + 2 * k), 3) + 12),
                       i == 0 ? 1.0f : 0.8f});
    }
  }
}

void addBass(const Style& s, int bars, std::vector<Note>& out) {
  // The window runs from 5 semitones below the tonic to 6 above, so the tonic chord's fifth, 7
  // semitones up, is played at -5.
  auto rootOf = [&](int bar) { return fold(s.root, semis(s, chordAt(s, bar)), 5); };
  for (int b = 0; b < bars; ++b) {
    int chord = chordAt(s, b);
    int root = rootOf(b);
    int fifth = fold(s.root, semis(s, chord + 4), 5);
    int third = fold(s.root, semis(s, chord + 2), 5);
    float bar = static_cast<float>(b * s.beatsPerBar);
    auto note = [&](float at, float len, int midi, float vel) {
      out.push_back({bar + at, len, static_cast<float>(midi), vel});
    };
    int bpb = s.beatsPerBar;
    switch (s.bass) {
      case BassLine::Roots:
        note(0.0f, 1.9f, root, 1.0f);
        note(2.0f, static_cast<float>(bpb - 2) - 0.1f, bpb == 3 ? fifth : root, 0.85f);
        break;
      case BassLine::Pulse:
        for (int i = 0; i < bpb * 2; ++i)
          note(0.5f * static_cast<float>(i), 0.42f, i == bpb * 2 - 1 ? fifth : root, i % 2 ? 0.7f : 1.0f);
        break;
      case BassLine::Octaves:
        for (int i = 0; i < bpb * 2; ++i)
          note(0.5f * static_cast<float>(i), 0.4f, i % 2 ? root + 12 : root, i % 2 ? 0.75f : 1.0f);
        break;
      case BassLine::Walking: {
        int next = rootOf(b + 1);
        // The last beat leads by a semitone into the next bar's root, from below if that root is
        // higher, otherwise from above. In minor with root 45, chord 0 followed by chord 5 has
        // roots 45 and 41, so the four beats are 45, 48, 40, 42.
        int approach = next + (next > root ? -1 : 1);
        int line4[4] = {root, third, fifth, approach};
        int line3[3] = {root, fifth, approach};
        for (int i = 0; i < bpb; ++i)
          note(static_cast<float>(i), 0.9f, bpb == 3 ? line3[i] : line4[i], i == 0 ? 1.0f : 0.8f);
        break;
      }
    }
  }
}

// An empty pattern means the voice is absent. kitFor fills these by position, so reordering them
// would swap the voices. The views point at string literals, which outlive any kit.
struct DrumKit {
  // One character a sixteenth: 'x' accent, 'o' soft, anything else a rest.
  std::string_view kick, snare, hat, tomLow, tomHigh, shaker;
};

DrumKit kitFor(Groove g) {
  switch (g) {
    case Groove::Calm:
      return {"x.......x.......", "", "", "", "", "..o...o...o...o."};
    case Groove::Rock:
      return {"x.....x.x.......", "....x.......x...", "x.o.x.o.x.o.x.o.", "", "", ""};
    case Groove::Tribal:
      return {"x.......x.......", "", "", "x..x..x...x.x...", "....o.....o...oo", "o.o.o.o.o.o.o.o."};
    case Groove::Waltz:
      return {"x...........", "....o...o...", "..o...o...o.", "", "", ""};
    case Groove::Driving:
      return {"x...x...x...x...", "....x.......x...", "o.x.o.x.o.x.o.x.", "", "", ""};
    case Groove::Halftime:
      return {"x.........x.....", "........x.......", "x...x...x...x...", "", "", "..o...o...o...o."};
    case Groove::March:
      return {"x.......x.......", "x..o..o.x.o.x.oo", "", "", "", ""};
    case Groove::Desert:
      return {"", "........x.......", "", "x..x..x.....x...", "..o..o....o...o.", "oooooooooooooooo"};
    case Groove::Flow:
      return {"x.....x.....", "", "", "", "", "o.oo.oo.oo.o"};
  }
  return {};
}

void addDrums(const Style& s, int bars, std::vector<Part>& parts) {
  DrumKit kit = kitFor(s.groove);
  int steps = s.beatsPerBar * kStepsPerBeat;
  struct Voice {
    std::string_view pattern;
    Instrument instrument;
    float midi, gain;
  } voices[] = {{kit.kick, Instrument::Kick, 36, 0.55f},   {kit.snare, Instrument::Snare, 38, 0.30f},
                {kit.hat, Instrument::HiHat, 42, 0.13f},   {kit.tomLow, Instrument::Tom, 43, 0.36f},
                {kit.tomHigh, Instrument::Tom, 50, 0.26f}, {kit.shaker, Instrument::Shaker, 70, 0.12f}};
  bool hasToms = !kit.tomLow.empty() || !kit.snare.empty();
  int fillBar = bars / 2 - 1;  // a small tom fill closes the first half
  for (const Voice& v : voices) {
    if (v.pattern.empty()) continue;
    Part part{v.instrument, v.gain * s.drumGain, {}};
    for (int b = 0; b < bars; ++b) {
      for (int i = 0; i < steps; ++i) {
        // The fill takes the last beat of its bar, and every voice but the kick gives way to it.
        // With 8 bars of 4 beats, fillBar is 3 and steps 12 to 15 begin at beat 15, the same beat
        // the fill below starts on.
        bool inFill = hasToms && b == fillBar && i >= steps - 4;
        if (inFill && v.instrument != Instrument::Kick) continue;
        // The pattern restarts with each bar. A 12-character one in a 16-step bar begins again at
        // step 12; a 16-character one in a 12-step bar is cut short.
        char c = v.pattern[static_cast<std::size_t>(i) % v.pattern.size()];
        if (c != 'x' && c != 'o') continue;
        part.notes.push_back({static_cast<float>(b * s.beatsPerBar) + static_cast<float>(i) / kStepsPerBeat,
                              0.25f, v.midi, c == 'x' ? 1.0f : 0.55f});
      }
    }
    parts.push_back(std::move(part));
  }
  if (hasToms) {
    Part fill{Instrument::Tom, 0.32f * s.drumGain, {}};
    float at = static_cast<float>((fillBar + 1) * s.beatsPerBar) - 1.0f;
    const float pitch[4] = {52, 50, 47, 43};
    for (int i = 0; i < 4; ++i)
      fill.notes.push_back({at + 0.25f * static_cast<float>(i), 0.25f, pitch[i], 0.9f});
    parts.push_back(std::move(fill));
  }
}

// Shortens or drops what would still sound at the loop point, so the loop starts and ends in silence.
void fitToLoop(std::vector<Part>& parts, float totalBeats, float secondsPerBeat) {
  constexpr float kMargin = 0.01f, kShortest = 0.06f;
  float end = totalBeats * secondsPerBeat - kMargin;
  for (Part& part : parts) {
    float tail = synth::tailSeconds(part.instrument);
    // Depends on the order of the enum: Kick and whatever follows it count as drums, whose written
    // length is ignored in favour of their tail.
    bool drum = part.instrument >= Instrument::Kick;
    std::erase_if(part.notes, [&](Note& n) {
      float start = n.beat * secondsPerBeat;
      float gate = drum ? 0.0f : n.beats * secondsPerBeat;
      if (start + gate + tail <= end) return false;
      // An overrunning drum is dropped, while a pitched note is cut to what fits. In a 19.2 s
      // tune, a note starting at 18.6 s with a tail of 0.3 s keeps 19.19 - 0.3 - 18.6 = 0.29 s.
      float fitted = end - tail - start;
      if (drum || fitted < kShortest) return true;
      n.beats = fitted / secondsPerBeat;
      return false;
    });
  }
}

}  // namespace

synth::Buffer compose(const Style& s) {
  int bars = barsFor(s);
  int section = bars / 4;
  std::vector<Part> parts;

  Part lead{s.lead, s.leadGain, {}};
  Melody melody(s, lead.notes);
  // A B A' C: the third section retells the first over its own chords, the last one comes home.
  int cur = melody.section(s.seed, 0, section, 0, false);
  cur = melody.section(s.seed + 1, section, section, cur, false);
  // Reuses the opening's seed and start. Its end degree is not kept, so the last section carries
  // on from where the second ended.
  melody.section(s.seed, 2 * section, section, 0, false);
  melody.section(s.seed + 2, 3 * section, section, cur, true);
  // Moved only after the last section, because melody writes into lead.notes through a reference.
  parts.push_back(std::move(lead));

  if (s.harmony == Harmony::Stabs) {
    Part stabs{s.harmonyInstrument, s.harmonyGain, {}};
    addStabs(s, bars, stabs.notes);
    parts.push_back(std::move(stabs));
  } else {
    bool pad = s.harmony != Harmony::Arpeggio;
    bool arp = s.harmony != Harmony::Pad;
    if (pad) {
      // When both layers play, the style's instrument goes to the arpeggio and the held chords use
      // the plain pad.
      Instrument padVoice = s.harmony == Harmony::Pad ? s.harmonyInstrument : Instrument::Pad;
      Part p{padVoice, s.harmonyGain, {}};
      addChords(s, bars, p.notes, false);
      parts.push_back(std::move(p));
    }
    if (arp) {
      Part a{s.harmonyInstrument, s.harmonyGain * 1.3f, {}};
      addChords(s, bars, a.notes, true);
      parts.push_back(std::move(a));
    }
  }

  Part bass{Instrument::Bass, s.bassGain, {}};
  addBass(s, bars, bass.notes);
  parts.push_back(std::move(bass));
  addDrums(s, bars, parts);

  float beats = static_cast<float>(bars * s.beatsPerBar);
  fitToLoop(parts, beats, 60.0f / s.bpm);
  synth::Buffer mix = synth::renderTune(s.bpm, beats, parts, true);
  // An offset would make the saturation lopsided, so it is removed first; saturation changes the
  // peak, so normalising comes last.
  synth::removeDc(mix);
  synth::softClip(mix, s.drive);
  synth::normalise(mix);
  return mix;
}

}  // namespace tt::music
