/*
 * Synthesizes the game's sound effects from tones, noise and impacts, and keeps them with the menu
 * and boss tunes as named clips. Each recipe function here layers a few Buffers and ends in
 * finish, which evens out the peak; kEffects gives the recipe a name and, where needed, a lower
 * mix level. The SoundBank constructor gathers these effects, the bosses' own clips and the tunes
 * into clips_, and nothing is added to that map afterwards. A clip is either filled on the spot or
 * carries a ClipMaking that produces its samples through the shared workers_. For a bank made
 * Later, makeInBackground queues the menu clips ahead of the effects, awaitMenuClips makes sure
 * the first are there, and releaseIdleTunes hands level tunes back.
 */
#include "content/sound_bank.hpp"

#include <cmath>
#include <numbers>

#include "content/bosses/boss_catalog.hpp"
#include "content/sound_music.hpp"
#include "content/sound_parts.hpp"
#include "platform/audio/clip_making.hpp"
#include "platform/audio/synth.hpp"

namespace tt {

namespace {

using namespace synth;
using namespace sound;
using music::BassLine;
using music::Groove;
using music::Harmony;
using music::Mode;

// ---- Interface.

Buffer click() {
  // The 45 ms length is five times the main tone's 9 ms decay, so the tone has largely died away
  // before the closing fade.
  float len = 0.045f;
  Buffer b = tone(Wave::Sine, len, 1800.0f);
  add(b, tone(Wave::Sine, len, 3600.0f), 0.25f);
  applyDecay(b, 0.0015f, 0.009f);
  Buffer tick = whiteNoise(len, 1);
  highPass(tick, 3000.0f);
  applyDecay(tick, 0.0005f, 0.002f);
  add(b, tick, 0.3f);
  return finish(b, 0.001f, 0.006f);
}

// Three chimes: E5 (MIDI 76) alone, then 75 ms later B5 (83), a fifth higher, with a faint E6 (88)
// on top. The upward step is what makes it sound like a yes; deny steps down instead.
Buffer confirm() {
  Buffer b = chime(midiToHz(76), 0.2f, 0.06f);
  add(b, chime(midiToHz(83), 0.26f, 0.09f), 1.0f, 0.075f);
  add(b, chime(midiToHz(88), 0.2f, 0.05f), 0.25f, 0.075f);
  return finish(b, 0.002f, 0.03f);
}

Buffer deny() {
  // One buzzing note of the two that deny plays, so that pitch and length are all that differ
  // between them.
  auto buzz = [](float hz, float len) {
    Buffer n = tone(Wave::Square, len, hz, 0.35f);
    // The copy is 0.5% sharp, 221.1 Hz against 220 Hz, which thickens the tone without being heard
    // as a second note.
    add(n, tone(Wave::Square, len, hz * 1.005f, 0.35f), 0.7f);
    // Two low-passes in a row cut the square wave's upper harmonics more steeply than one would.
    lowPass(n, 1100.0f);
    lowPass(n, 1600.0f);
    applyAdsr(n, {0.006f, 0.05f, 0.7f, 0.05f});
    return n;
  };
  // The second note is lower, 174.6 Hz after 220 Hz, about a major third down, and it starts 10 ms
  // before the first ends so that no gap opens between them.
  Buffer b = buzz(220.0f, 0.12f);
  add(b, buzz(174.6f, 0.2f), 1.0f, 0.11f);
  return finish(b, 0.002f, 0.02f);
}

// ---- Heroes.

Buffer swordSwipe() {
  // Noise takes a fixed seed, so the clip comes out the same each time it is made; the two layers
  // use different seeds and noise colours so they don't merely double each other.
  Buffer b = whoosh(0.3f, 700.0f, 3800.0f, 1400.0f, 1.6f, 0.11f, 11);
  add(b, whoosh(0.3f, 400.0f, 1500.0f, 600.0f, 1.0f, 0.12f, 12, true), 0.5f);
  return finish(b);
}

Buffer swordSlice() {
  Buffer b = whoosh(0.22f, 900.0f, 4000.0f, 1800.0f, 1.6f, 0.07f, 21);
  // The swish and the blade are both brought to a peak of 1 before mixing, so the 0.6 below is a
  // true proportion between them, whatever level whoosh and clang gave.
  normalise(b, 1.0f);
  static constexpr float kBlade[] = {1.0f, 1.47f, 2.09f, 2.56f, 3.37f, 4.22f};
  Buffer hit = clang(0.38f, 1250.0f, kBlade, 0.2f, 22);
  normalise(hit, 1.0f);
  // The 0.07 s offset is the moment the swish peaks, so blade and flesh both land at its loudest
  // point. Move the peak and both offsets have to follow.
  add(b, hit, 0.6f, 0.07f);
  Buffer flesh = thump(0.12f, 180.0f, 90.0f, 0.03f, 900.0f, 0.4f, 23);
  add(b, flesh, 0.5f, 0.07f);
  return finish(b);
}

// The pitch starts at 92% of 170 Hz, about 156 Hz, reaches 170 Hz after 40 ms and then sinks to
// 112 Hz. The last two frequencies are the vowel formants.
Buffer warriorPain() { return finish(grunt(0.32f, 170.0f, 112.0f, 650.0f, 1080.0f, 31), 0.004f, 0.04f); }

// A higher voice than the warrior's, with its two formants much further apart (520 and 1800 Hz
// against 650 and 1080 Hz), so the two cries differ in vowel as well as pitch.
Buffer wizardPain() { return finish(grunt(0.3f, 245.0f, 178.0f, 520.0f, 1800.0f, 32), 0.004f, 0.04f); }

Buffer step() {
  Buffer b = thump(0.16f, 100.0f, 55.0f, 0.035f, 350.0f, 0.5f, 41);
  Buffer grit = whiteNoise(0.03f, 42);
  bandPass(grit, 2500.0f, 1.0f);
  applyDecay(grit, 0.0005f, 0.004f);
  add(b, grit, 0.12f);
  return finish(b, 0.001f, 0.02f);
}

Buffer waterStep() {
  float len = 0.4f;
  Buffer b = whiteNoise(len, 51);
  bandPass(b, curve(len, {{0.0f, 900.0f}, {0.05f, 2600.0f}, {len, 1500.0f}}, true), 0.9f);
  multiply(b, curve(len, {{0.0f, 0.0f}, {0.008f, 1.0f}, {0.08f, 0.45f}, {len, 0.0f}}));
  Rng rng(52);
  // Six bubbles, each sliding up by a factor of 1.7, for example from 600 to 1020 Hz. The latest
  // may start at 0.25 s and lasts 0.06 s, so they all end inside the 0.4 s splash. They share one
  // seeded generator, so an extra draw changes the bubbles after it.
  for (int i = 0; i < 6; ++i) {
    float f = rng.range(500.0f, 1100.0f), bubbleLen = 0.06f;
    Buffer bubble = oscillator(Wave::Sine, sweep(bubbleLen, f, f * 1.7f));
    applyDecay(bubble, 0.002f, 0.02f);
    fadeEdges(bubble, 0.001f, 0.005f);
    add(b, bubble, rng.range(0.25f, 0.5f), rng.range(0.02f, 0.25f));
  }
  add(b, thump(0.12f, 110.0f, 70.0f, 0.03f, 400.0f, 0.2f, 53), 0.5f);
  return finish(b, 0.001f, 0.04f);
}

Buffer lavaLanding() {
  float len = 0.8f;
  Buffer b = thump(0.2f, 90.0f, 50.0f, 0.05f, 300.0f, 0.4f, 61);
  scale(b, 0.7f);
  Buffer hiss = whiteNoise(len, 62);
  bandPass(hiss, 4500.0f, 0.8f);
  multiply(hiss, curve(len, {{0.0f, 0.0f}, {0.03f, 1.0f}, {0.25f, 0.55f}, {len, 0.0f}}));
  add(b, hiss, 0.9f);
  // Gains above 1 are fine inside a recipe: layers only need the right balance among themselves,
  // as finish sets the final peak.
  add(b, debris(len, {{0.0f, 1200.0f}, {0.4f, 400.0f}, {len, 60.0f}}, 1800.0f, 3600.0f, 63), 1.6f);
  return finish(b, 0.001f, 0.08f);
}

Buffer shieldBlock() {
  static constexpr float kPlate[] = {1.0f, 1.58f, 2.14f, 2.71f, 3.32f, 4.53f, 5.98f};
  // The partials run from 640 Hz up to 640 * 5.98, about 3830 Hz. Clang shortens the higher ones:
  // the first decays with 0.42 s, the seventh with 0.42 / 2.8 = 0.15 s, so the ring darkens as it
  // fades.
  Buffer b = clang(0.7f, 640.0f, kPlate, 0.42f, 71);
  add(b, thump(0.15f, 140.0f, 80.0f, 0.04f, 600.0f, 0.3f, 72), 0.45f);
  return finish(b, 0.001f, 0.06f);
}

Buffer rodSwipe() {
  float len = 0.32f;
  Buffer b = whoosh(len, 300.0f, 1400.0f, 500.0f, 1.2f, 0.12f, 81, true);
  // The hum's pitch and loudness both crest at 0.12 s, together with the swish, so the two are
  // heard as one movement.
  Buffer hum = oscillator(Wave::Sine, curve(len, {{0.0f, 180.0f}, {0.12f, 260.0f}, {len, 150.0f}}, true));
  multiply(hum, curve(len, {{0.0f, 0.0f}, {0.12f, 1.0f}, {len, 0.0f}}));
  add(b, hum, 0.12f);
  return finish(b);
}

Buffer fireballCast() {
  float len = 0.7f;
  Buffer roar = pinkNoise(len, 91);
  // The filter is widest at 0.15 s, after the loudness has already peaked at 0.08 s, so the flame
  // keeps brightening for a moment as it begins to fade.
  resonantLowPass(roar, curve(len, {{0.0f, 300.0f}, {0.15f, 3500.0f}, {len, 700.0f}}, true), 1.3f);
  multiply(roar, curve(len, {{0.0f, 0.0f}, {0.08f, 1.0f}, {0.35f, 0.6f}, {len, 0.0f}}));
  Buffer b = roar;
  add(b, whoosh(len, 800.0f, 2500.0f, 1000.0f, 2.0f, 0.15f, 92), 0.35f);
  add(b, debris(len, {{0.0f, 100.0f}, {0.15f, 500.0f}, {len, 50.0f}}, 2000.0f, 4200.0f, 93), 0.8f);
  Buffer rumble = oscillator(Wave::Sine, sweep(len, 90.0f, 140.0f));
  multiply(rumble, curve(len, {{0.0f, 0.0f}, {0.1f, 1.0f}, {len, 0.0f}}));
  add(b, rumble, 0.25f);
  return finish(b, 0.002f, 0.05f);
}

Buffer manaShieldBlock() {
  float len = 0.75f, f = 1320.0f;
  std::vector<Partial> glass;
  // Each partial is entered twice, the second 0.55% sharp: 1320 and 1327.3 Hz beat about seven
  // times a second, which gives the glass its shimmer. Higher partials die sooner, 0.40 s at ratio
  // 1 but about 0.14 s at 4.1. The first std::pair names the element type, which lets the others
  // be bare braces.
  for (float detune : {1.0f, 1.0055f})
    for (auto [ratio, amp] : {std::pair{1.0f, 1.0f}, {2.0f, 0.5f}, {2.76f, 0.35f}, {4.1f, 0.2f}})
      glass.push_back({f * ratio * detune, amp * 0.5f, 0.35f / ratio + 0.05f});
  Buffer b = modal(len, glass);
  Buffer ping = whiteNoise(0.08f, 101);
  bandPass(ping, 4000.0f, 6.0f);
  applyDecay(ping, 0.0005f, 0.02f);
  add(b, ping, 0.8f);
  Buffer wom = oscillator(Wave::Sine, sweep(len, 330.0f, 290.0f));
  applyDecay(wom, 0.004f, 0.2f);
  add(b, wom, 0.35f);
  return finish(b, 0.001f, 0.08f);
}

// The fireball in flight: a short flutter of flame, repeated while it flies.
Buffer fireballFly() {
  float len = 0.28f;
  Buffer b = pinkNoise(len, 94);
  resonantLowPass(b, curve(len, {{0.0f, 900.0f}, {0.1f, 2200.0f}, {len, 800.0f}}, true), 1.1f);
  multiply(b, curve(len, {{0.0f, 0.0f}, {0.05f, 1.0f}, {0.18f, 0.7f}, {len, 0.0f}}));
  add(b, debris(len, {{0.0f, 300.0f}, {len, 120.0f}}, 1800.0f, 3600.0f, 95), 0.6f);
  return finish(b, 0.004f, 0.05f);
}

// The fireball bursting: a soft thump inside a quick roar, then crackling embers.
Buffer fireballBurst() {
  float len = 0.6f;
  Buffer b = thump(0.3f, 160.0f, 60.0f, 0.07f, 900.0f, 0.5f, 96);
  Buffer roar = whiteNoise(len, 97);
  // The filter closes from 5000 to 300 Hz while the loudness drops, so the burst opens bright and
  // ends as a dull rumble.
  resonantLowPass(roar, curve(len, {{0.0f, 5000.0f}, {0.08f, 1800.0f}, {len, 300.0f}}, true), 0.9f);
  multiply(roar, curve(len, {{0.0f, 0.0f}, {0.005f, 1.0f}, {0.15f, 0.4f}, {len, 0.0f}}));
  add(b, roar, 0.8f);
  add(b, debris(len, {{0.0f, 600.0f}, {0.3f, 150.0f}, {len, 0.0f}}, 2200.0f, 4600.0f, 98), 1.2f);
  return finish(b, 0.001f, 0.06f);
}

// ---- World: what more than one boss sets off (each boss's own clips come with its sounds file).

Buffer bombExplode() {
  float len = 1.6f;
  Buffer b = whiteNoise(len, 171);
  resonantLowPass(b, curve(len, {{0.0f, 4000.0f}, {0.1f, 1500.0f}, {len, 200.0f}}, true), 0.8f);
  multiply(b, curve(len, {{0.0f, 0.0f}, {0.004f, 1.0f}, {0.3f, 0.5f}, {len, 0.0f}}));
  Buffer boom = oscillator(Wave::Sine, curve(len, {{0.0f, 70.0f}, {0.4f, 28.0f}}, true));
  applyDecay(boom, 0.002f, 0.35f);
  add(b, boom, 1.2f);
  add(b, debris(len, {{0.0f, 200.0f}, {1.0f, 20.0f}, {len, 0.0f}}, 1500.0f, 3000.0f, 172), 0.4f);
  // Clipping comes after the layers are mixed, so noise and boom saturate together, and before
  // finish, which sets the peak again after the drive has changed it.
  softClip(b, 2.5f);
  return finish(b, 0.001f, 0.2f);
}

// ---- Generic boss.

Buffer bossSwipe() {
  Buffer b = whoosh(0.5f, 300.0f, 2200.0f, 500.0f, 1.1f, 0.18f, 191);
  add(b, whoosh(0.5f, 150.0f, 600.0f, 200.0f, 1.0f, 0.2f, 192, true), 0.6f);
  return finish(b, 0.003f, 0.04f);
}

Buffer bossHit() {
  Buffer b = thump(0.45f, 120.0f, 45.0f, 0.09f, 500.0f, 0.4f, 201);
  Buffer smack = whiteNoise(0.1f, 202);
  bandPass(smack, 900.0f, 0.8f);
  applyDecay(smack, 0.0005f, 0.03f);
  add(b, smack, 0.7f);
  Buffer crack = whiteNoise(0.02f, 203);
  highPass(crack, 2000.0f);
  applyDecay(crack, 0.0003f, 0.005f);
  add(b, crack, 0.4f);
  softClip(b, 1.8f);
  return finish(b, 0.001f, 0.05f);
}

Buffer bossDead() {
  float len = 1.8f;
  Buffer hz = curve(len, {{0.0f, 140.0f}, {len, 45.0f}}, true);
  // The wobble has to go into the pitch curve before the oscillator reads it; afterwards it would
  // change nothing in the sound.
  vibrato(hz, 9.0f, 40.0f);
  Buffer src = oscillator(Wave::Saw, hz);
  add(src, whiteNoise(len, 211), 0.3f);
  // bandPass works in place, so each of the two formants needs its own copy of the raw voice.
  Buffer b = src, f2 = src;
  bandPass(b, 500.0f, 3.0f);
  bandPass(f2, 900.0f, 4.0f);
  add(b, f2, 0.5f);
  multiply(b, curve(len, {{0.0f, 0.0f}, {0.08f, 1.0f}, {1.0f, 0.7f}, {len, 0.0f}}));
  // The body hits the ground at 1.2 s. It is mixed in after the envelope, which has sunk to about
  // half by then and would soften the blow; the rumble below swells to its peak just after, at
  // 1.25 s.
  add(b, thump(0.5f, 80.0f, 35.0f, 0.14f, 300.0f, 0.6f, 212), 1.0f, 1.2f);
  Buffer rumble = brownNoise(len, 213);
  lowPass(rumble, 200.0f);
  multiply(rumble, curve(len, {{0.0f, 0.0f}, {0.5f, 0.3f}, {1.25f, 1.0f}, {len, 0.0f}}));
  add(b, rumble, 0.5f);
  return finish(b, 0.003f, 0.15f);
}

Buffer bossStep() { return finish(thump(0.35f, 75.0f, 42.0f, 0.08f, 600.0f, 0.5f, 221), 0.001f, 0.04f); }

Buffer spellCast() {
  float len = 0.8f;
  Buffer b = fm(sweep(len, 300.0f, 1200.0f), 1.5f, curve(len, {{0.0f, 3.0f}, {len, 0.5f}}, true));
  multiply(b, curve(len, {{0.0f, 0.0f}, {0.3f, 1.0f}, {len, 0.0f}}));
  scale(b, 0.5f);
  Rng rng(231);
  // Ten pings of 0.2 s, starting no later than 0.55 s, so the last is over by 0.75 s, within the
  // 0.8 s clip. The main tone was halved above to leave room for them.
  for (int i = 0; i < 10; ++i) {
    Buffer ping = tone(Wave::Sine, 0.2f, rng.range(1500.0f, 4000.0f));
    applyDecay(ping, 0.002f, 0.06f);
    add(b, ping, 0.3f, rng.range(0.05f, 0.55f));
  }
  Buffer air = whiteNoise(len, 232);
  bandPass(air, sweep(len, 1000.0f, 5000.0f), 3.0f);
  multiply(air, curve(len, {{0.0f, 0.0f}, {0.4f, 1.0f}, {len, 0.0f}}));
  add(b, air, 0.4f);
  return finish(b, 0.003f, 0.08f);
}

Buffer victory() {
  // The melody's lengths add up to 3 * 0.333 + 1 + 0.5 + 0.5 + 2.5 = 5.5 beats, the length handed
  // to renderTune below; at 132 beats a minute that is 2.5 s. A change to the pattern needs the
  // same change there.
  std::vector<Part> parts{
      {Instrument::Brass, 0.5f, parsePattern("G4:0.333 G4:0.333 G4:0.333 C5:1 G4:0.5 C5:0.5 E5:2.5")},
      {Instrument::Brass, 0.3f, parsePattern("C4 E4 G4:2.5", 1.0f, 2.0f)},
      {Instrument::Pad, 0.15f, parsePattern("C3:2.5", 1.0f, 3.0f)},
      {Instrument::Bell, 0.2f, parsePattern("C6:1.5", 1.0f, 3.0f)},
      {Instrument::Tom, 0.6f, parsePattern("G2 r:1 G2:0.5 C2", 1.0f, 0.0f)},
  };
  // Brass notes are held for 95% of their written length, the opening G4s for 0.316 beats instead
  // of 0.333; the other instruments keep theirs.
  for (Part& p : parts)
    if (p.instrument == Instrument::Brass)
      for (Note& n : p.notes) n.beats *= 0.95f;
  return finish(renderTune(132.0f, 5.5f, parts, false), 0.002f, 0.3f);
}

Buffer defeat() {
  // The pads and the bass each add up to 4.5 beats, the length given to renderTune, while the
  // lead's falling line is over after 4. At 90 beats a minute the whole lasts 3 s.
  std::vector<Part> parts{
      {Instrument::SoftLead, 0.5f, parsePattern("G4:0.5 F4:0.5 Eb4:0.5 D4:0.5 C4:2")},
      {Instrument::Pad, 0.18f, parsePattern("C3:2 Ab2:0.5 G2:2")},
      {Instrument::Pad, 0.14f, parsePattern("Eb3:2 C3:0.5 B2:2")},
      {Instrument::Bass, 0.3f, parsePattern("C2:2 F2:0.5 G1:0.5 C2:1.5")},
  };
  return finish(renderTune(90.0f, 4.5f, parts, false), 0.005f, 0.3f);
}

// ---- Skills.

Buffer daggerWhir() {
  // A short airy flutter, repeated while the dagger turns over in flight.
  return finish(whoosh(0.07f, 1800.0f, 3600.0f, 2200.0f, 2.5f, 0.03f, 301), 0.002f, 0.02f);
}

Buffer daggerBreak() {
  static constexpr float kRatios[] = {1.0f, 2.76f, 5.4f};
  Buffer b = clang(0.25f, 1450.0f, kRatios, 0.05f, 302);
  add(b, thump(0.12f, 180.0f, 90.0f, 0.03f, 1500.0f, 0.4f, 303), 0.6f);
  return finish(b, 0.001f, 0.05f);
}

Buffer flaskBreak() {
  // Glass shattering, then the oil catching.
  Buffer b = debris(0.35f, {{0.0f, 900.0f}, {0.05f, 500.0f}, {0.35f, 20.0f}}, 3200.0f, 6800.0f, 311);
  // The whump starts 30 ms after the glass and takes another 80 ms to swell, so it peaks at 0.11
  // s, when the densest shattering has passed.
  Buffer whump = pinkNoise(0.5f, 312);
  bandPass(whump, curve(0.5f, {{0.0f, 300.0f}, {0.15f, 900.0f}, {0.5f, 400.0f}}, true), 1.2f);
  multiply(whump, curve(0.5f, {{0.0f, 0.0f}, {0.08f, 1.0f}, {0.5f, 0.0f}}));
  add(b, whump, 0.9f, 0.03f);
  return finish(b, 0.001f, 0.08f);
}

Buffer fireBurn() {
  Buffer roar = pinkNoise(0.7f, 321);
  bandPass(roar, curve(0.7f, {{0.0f, 500.0f}, {0.2f, 1200.0f}, {0.7f, 600.0f}}, true), 0.9f);
  multiply(roar, curve(0.7f, {{0.0f, 0.0f}, {0.06f, 1.0f}, {0.3f, 0.7f}, {0.7f, 0.0f}}));
  add(roar, debris(0.7f, {{0.0f, 160.0f}, {0.7f, 40.0f}}, 1800.0f, 4200.0f, 322), 0.5f);
  return finish(roar, 0.002f, 0.1f);
}

Buffer axeWhir() {
  // Blades cutting the air round the warrior: a low, fast-beating swish.
  Buffer b = whoosh(0.1f, 500.0f, 1300.0f, 700.0f, 1.8f, 0.05f, 331, true);
  // Multiplying by a 30 Hz sine gives three cycles in 0.1 s. Loudness peaks on both halves of a
  // cycle, so six beats are heard, and the wave comes back to zero at the end.
  multiply(b, oscillator(Wave::Sine, constant(0.1f, 30.0f)));
  return finish(b, 0.002f, 0.02f);
}

Buffer axeHit() {
  static constexpr float kRatios[] = {1.0f, 2.3f, 3.9f};
  Buffer b = clang(0.3f, 620.0f, kRatios, 0.07f, 341);
  add(b, thump(0.2f, 140.0f, 60.0f, 0.05f, 900.0f, 0.6f, 342), 0.9f);
  return finish(b, 0.001f, 0.06f);
}

Buffer snowstorm() {
  // The howl of the storm, every 0.7 s while it is held: wind and a glittering hiss.
  Buffer wind = pinkNoise(0.75f, 351);
  bandPass(wind, curve(0.75f, {{0.0f, 600.0f}, {0.35f, 1100.0f}, {0.75f, 700.0f}}, true), 2.0f);
  // The envelope falls only to 0.2 at the ends, not to silence. The clip is 0.75 s long and
  // repeats every 0.7 s, so each howl overlaps the next by 50 ms, the length of the closing fade,
  // and the wind doesn't drop out between them.
  multiply(wind, curve(0.75f, {{0.0f, 0.2f}, {0.3f, 1.0f}, {0.75f, 0.2f}}));
  Buffer glitter = whiteNoise(0.75f, 352);
  highPass(glitter, 6000.0f);
  multiply(glitter, curve(0.75f, {{0.0f, 0.1f}, {0.4f, 0.35f}, {0.75f, 0.1f}}));
  add(wind, glitter, 0.5f);
  return finish(wind, 0.03f, 0.05f);
}

Buffer charge() {
  // One pulse of the gathering charge, rising; repeated faster and faster.
  Buffer b = oscillator(Wave::Sine, curve(0.09f, {{0.0f, 420.0f}, {0.09f, 760.0f}}, true));
  // The triangle begins and ends at twice the sine's pitch (840 and 1520 Hz against 420 and 760),
  // so it stays an octave above throughout the rise.
  add(b, oscillator(Wave::Triangle, curve(0.09f, {{0.0f, 840.0f}, {0.09f, 1520.0f}}, true)), 0.3f);
  applyDecay(b, 0.005f, 0.04f);
  return finish(b, 0.002f, 0.02f);
}

Buffer energyCast() {
  Buffer b = oscillator(Wave::Saw, curve(0.4f, {{0.0f, 900.0f}, {0.4f, 180.0f}}, true));
  resonantLowPass(b, curve(0.4f, {{0.0f, 4000.0f}, {0.4f, 500.0f}}, true), 4.0f);
  add(b, whoosh(0.4f, 900.0f, 2600.0f, 600.0f, 1.5f, 0.08f, 361), 0.8f);
  // Applied after the swish is mixed in, so zap and swish die away together.
  applyDecay(b, 0.004f, 0.15f);
  return finish(b, 0.002f, 0.06f);
}

Buffer energyBurst() {
  Buffer b = thump(0.5f, 260.0f, 70.0f, 0.12f, 2400.0f, 0.7f, 371);
  // Here the starting pitch is above the peak's, so the swish only falls, from 3000 through 1800
  // to 400 Hz, and is loudest 20 ms in, right on the thump.
  add(b, whoosh(0.5f, 3000.0f, 1800.0f, 400.0f, 1.0f, 0.02f, 372), 0.6f);
  return finish(b, 0.001f, 0.1f);
}

Buffer lavaSplash() {
  Buffer b = thump(0.45f, 160.0f, 55.0f, 0.1f, 700.0f, 0.9f, 381);
  // The grains ring at 700 and 1800 Hz, well below those of flaskBreak, which makes them sound
  // like heavy drops rather than glass.
  add(b, debris(0.45f, {{0.0f, 400.0f}, {0.45f, 30.0f}}, 700.0f, 1800.0f, 382), 0.7f, 0.02f);
  return finish(b, 0.001f, 0.08f);
}

Buffer lavaBurn() {
  // A bubbling sizzle as the pool bites.
  Buffer b = debris(0.5f, {{0.0f, 300.0f}, {0.5f, 80.0f}}, 2500.0f, 5200.0f, 391);
  Buffer blub = oscillator(Wave::Sine, curve(0.5f, {{0.0f, 90.0f}, {0.25f, 140.0f}, {0.5f, 80.0f}}));
  applyDecay(blub, 0.01f, 0.2f);
  add(b, blub, 0.8f);
  return finish(b, 0.003f, 0.08f);
}

Buffer blastCast() {
  // A crackling charge let go.
  Buffer b = crackle(curve(0.35f, {{0.0f, 2500.0f}, {0.35f, 200.0f}}), 401);
  // The crackle is filtered before the square tone is added; a band around 3000 Hz would take away
  // most of that tone's 220 to 110 Hz fundamental.
  bandPass(b, 3000.0f, 1.2f);
  add(b, oscillator(Wave::Square, curve(0.35f, {{0.0f, 220.0f}, {0.35f, 110.0f}}, true), 0.3f), 0.35f);
  applyDecay(b, 0.002f, 0.12f);
  return finish(b, 0.001f, 0.05f);
}

Buffer blastHit() {
  Buffer b = crackle(curve(0.6f, {{0.0f, 4000.0f}, {0.6f, 150.0f}}), 411);
  bandPass(b, 2200.0f, 0.9f);
  add(b, thump(0.6f, 120.0f, 50.0f, 0.12f, 900.0f, 0.5f, 412), 0.9f);
  return finish(b, 0.001f, 0.1f);
}

Buffer manaHum() {
  // The mana-burn missile's hum, every 0.7 s: two close tones beating.
  Buffer b = tone(Wave::Sine, 0.6f, 330.0f);
  // 330 and 337 Hz at equal strength beat seven times a second, about four swells in the 0.6 s,
  // and nearly cancel in between. Unequal gains would make the pulse shallower.
  add(b, tone(Wave::Sine, 0.6f, 337.0f), 1.0f);
  add(b, tone(Wave::Triangle, 0.6f, 660.0f), 0.2f);
  multiply(b, curve(0.6f, {{0.0f, 0.0f}, {0.08f, 1.0f}, {0.45f, 0.8f}, {0.6f, 0.0f}}));
  return finish(b, 0.01f, 0.05f);
}

Buffer manaBurst() {
  Buffer b = oscillator(Wave::Sine, curve(0.5f, {{0.0f, 1200.0f}, {0.5f, 300.0f}}, true));
  applyDecay(b, 0.002f, 0.15f);
  add(b, whoosh(0.5f, 2000.0f, 1200.0f, 500.0f, 2.0f, 0.03f, 421), 0.7f);
  return finish(b, 0.001f, 0.08f);
}

Buffer resistBurst() {
  // A glassy chord breaking: the guard undone.
  Buffer b = chime(midiToHz(79), 0.6f, 0.18f);
  add(b, chime(midiToHz(85), 0.6f, 0.16f), 0.7f, 0.01f);
  add(b, debris(0.3f, {{0.0f, 800.0f}, {0.3f, 50.0f}}, 4000.0f, 8000.0f, 431), 0.5f);
  return finish(b, 0.001f, 0.1f);
}

Buffer thornRise() {
  Buffer b = whoosh(0.18f, 300.0f, 900.0f, 400.0f, 1.5f, 0.05f, 441);
  add(b, debris(0.18f, {{0.0f, 600.0f}, {0.18f, 60.0f}}, 600.0f, 1600.0f, 442), 0.7f);
  return finish(b, 0.001f, 0.04f);
}

// ---- Music: one engine, a style per place.

struct Tune {
  std::string name;
  // Only the settings are kept here; the notes and samples are worked out by music::compose when
  // the clip is made.
  music::Style style;
};

std::vector<Tune> tunes() {
  using I = Instrument;
  // The chords are scale degrees: 0, 5, 3, 4 in major stand 0, 9, 5 and 7 semitones above the
  // tonic, MIDI 41. At 84 beats a minute a bar of four beats lasts 2.86 s, so one round of the
  // chords takes 11.4 s.
  std::vector<Tune> out = {
      {"menu_music", tuneStyle(41, Mode::kMajor, 84, 4, {0, 5, 3, 4}, I::SoftLead, Harmony::PadAndArpeggio, I::Pluck,
                               BassLine::Roots, Groove::Calm, 0.3f, 1.0f, 11)},
  };
  // A boss without a tune adds nothing. The name comes from its level, so level 3 gives
  // "level_3_music", and isLevelTune recognises it by that pattern.
  for (const BossDefinition* def : bossEntries())
    if (def->sounds.tune) out.push_back({"level_" + std::to_string(def->level) + "_music", def->sounds.tune()});
  return out;
}

// Mix levels under the common -3 dBFS peak: what repeats all fight long (steps, the wheel's whir, taps on
// the interface) sits lower, so the blows, blocks and cries stay in front.
using Effect = ClipRecipe;
// The names are the keys for SoundBank::get. Renaming click, confirm or deny means changing
// kMenuClips too, or the menu calls would look up a clip that isn't there.
constexpr Effect kEffects[] = {
    {"click", click, 0.6f},
    {"confirm", confirm},
    {"deny", deny},
    {"sword_swipe", swordSwipe},
    {"sword_slice", swordSlice},
    {"warrior_pain", warriorPain},
    {"step", step, 0.45f},
    {"water_step", waterStep, 0.5f},
    {"lava_landing", lavaLanding},
    {"shield_block", shieldBlock},
    {"rod_swipe", rodSwipe},
    {"fireball_cast", fireballCast},
    {"wizard_pain", wizardPain},
    {"mana_shield_block", manaShieldBlock},
    {"bomb_explode", bombExplode},
    {"boss_swipe", bossSwipe},
    {"boss_hit", bossHit},
    {"boss_dead", bossDead},
    {"boss_step", bossStep, 0.75f},
    {"spell_cast", spellCast},
    {"victory", victory},
    {"defeat", defeat},
    {"fireball_fly", fireballFly, 0.45f},
    {"fireball_burst", fireballBurst},
    {"dagger_whir", daggerWhir, 0.35f},
    {"dagger_break", daggerBreak},
    {"flask_break", flaskBreak},
    {"fire_burn", fireBurn},
    {"axe_whir", axeWhir, 0.35f},
    {"axe_hit", axeHit},
    {"snowstorm", snowstorm, 0.6f},
    {"charge", charge, 0.5f},
    {"energy_cast", energyCast},
    {"energy_burst", energyBurst},
    {"lava_splash", lavaSplash},
    {"lava_burn", lavaBurn, 0.8f},
    {"blast_cast", blastCast},
    {"blast_hit", blastHit},
    {"mana_hum", manaHum, 0.5f},
    {"mana_burst", manaBurst},
    {"resist_burst", resistBurst},
    {"thorn_rise", thornRise, 0.8f},
};

// What the menus play from their first frame; everything else can come a moment later.
constexpr const char* kMenuClips[] = {"click", "confirm", "deny", "menu_music"};

// "menu_music" doesn't match, so releaseIdleTunes leaves the menu's tune in memory.
bool isLevelTune(std::string_view name) { return name.starts_with("level_") && name.ends_with("_music"); }

// The bank's own effects and every boss's clips.
std::vector<const Effect*> allEffects() {
  // Pointers into the tables, not copies. The constructor's deferred makers hold on to them, so
  // the tables, the bosses' included, must stay in place for as long as a clip can still be made.
  std::vector<const Effect*> out;
  for (const Effect& e : kEffects) out.push_back(&e);
  for (const BossDefinition* def : bossEntries())
    for (const Effect& e : def->sounds.clips) out.push_back(&e);
  return out;
}

std::vector<std::int16_t> effectSamples(const Effect& e) {
  Buffer b = e.make();
  // The mix level has to come after the recipe, whose finish would otherwise normalise it away.
  // With 0.6, a peak of -3 dBFS ends up near -7.4 dBFS.
  if (e.level != 1.0f) scale(b, e.level);
  return toSamples(b);
}

}  // namespace

// The workers are set up even for a bank made Now, because tunes go through a ClipMaking in both
// cases.
SoundBank::SoundBank(Making making) : workers_(std::make_shared<ClipWorkers>(ClipWorkers::defaultThreads())) {
  auto add = [&](const std::string& name, ClipMaking::Make make, bool later) {
    auto clip = std::make_shared<ClipData>();
    clip->name = name;
    if (later) {
      clip->making = std::make_shared<ClipMaking>(*clip, std::move(make), workers_);
    } else {
      // Runs the recipe on the calling thread; such a clip has no ClipMaking, which is why other
      // methods test clip->making before using it.
      clip->samples = make();
    }
    // emplace keeps the first clip under a name and drops a later one, so the bank's own effects
    // win over a boss clip of the same name.
    clips_.emplace(name, std::move(clip));
  };
  const bool later = making == Making::Later;
  for (const Effect* e : allEffects()) add(e->name, [e] { return effectSamples(*e); }, later);
  // Tunes are the bulk of the samples: they can always be given back and made again.
  for (const Tune& t : tunes()) add(t.name, [style = t.style] { return toSamples(music::compose(style)); }, true);
  // With Now the effects already have their samples; what is left are the tunes, which are waited
  // for here so that the constructor returns a complete bank.
  if (!later)
    for (auto& [name, clip] : clips_)
      if (clip->making) clip->making->await();
}

SoundBank::~SoundBank() = default;

void SoundBank::makeInBackground() {
  // The menu clips are requested first, including "menu_music", the one tune asked for here. The
  // loop over the effects then comes to click, confirm and deny a second time.
  for (const char* name : kMenuClips) requestSamples(get(name), false);
  for (const Effect* e : allEffects()) requestSamples(get(e->name), false);
}

void SoundBank::stopMaking() { workers_->dropQueued(); }

void SoundBank::awaitMenuClips() {
  for (const char* name : kMenuClips) awaitSamples(get(name));
}

std::size_t SoundBank::releaseIdleTunes() {
  std::size_t freed = 0;
  for (auto& [name, clip] : clips_) {
    if (!isLevelTune(name) || !clip->making) continue;
    // Measured before the release, as the samples are gone after it, and counted at two bytes each
    // only when release() reports that it gave them back. A tune not yet made counts as 0.
    std::size_t bytes = clip->samples.size() * sizeof(std::int16_t);
    if (clip->making->release()) freed += bytes;
  }
  return freed;
}

AudioClip SoundBank::get(std::string_view name) const {
  // The map's std::less<> lets it be searched with a string_view directly, without building a
  // string for each lookup.
  auto it = clips_.find(name);
  // The caller gets a share in the clip, so it remains valid even if the bank is destroyed first.
  return it == clips_.end() ? nullptr : it->second;
}

std::vector<std::string> SoundBank::names() const {
  std::vector<std::string> out;
  out.reserve(clips_.size());
  for (const auto& [name, clip] : clips_) out.push_back(name);
  return out;
}

}  // namespace tt
