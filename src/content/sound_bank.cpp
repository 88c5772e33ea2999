/*
 * Synthesises the game's sound effects and tunes in code and hands them out as named clips. An
 * effect function layers noise, oscillators and resonances, often through shared helpers such as
 * whoosh, thump and clang, and passes the mix through finish; kEffects ties that function to a
 * name and a mix level. Tunes are described as music styles and rendered by music::compose. The
 * SoundBank constructor registers a clip under each name, either with its samples made at once or
 * with a ClipMaking job on a worker pool that the clips share. Callers then look clips up by name,
 * request or await their samples, and may release level tunes to regain memory.
 */
#include "content/sound_bank.hpp"

#include <cmath>
#include <numbers>

#include "content/sound_music.hpp"
#include "platform/audio/clip_making.hpp"
#include "platform/audio/synth.hpp"

namespace tt {

namespace {

using namespace synth;
using music::BassLine;
using music::Groove;
using music::Harmony;
using music::Mode;

constexpr float kTwoPi = 2.0f * std::numbers::pi_v<float>;

// Every effect ends here: no rumble below hearing, no offset, -3 dBFS peak, silent first and last sample.
Buffer finish(Buffer b, float fadeIn = 0.002f, float fadeOut = 0.02f) {
  // The order matters: filtering and removing the offset both change the peak, so normalise must
  // come after them. The edge fades only lower samples, so they can follow without breaking the
  // peak level. Peaks above 1 in a recipe's mix are therefore harmless until this point.
  highPass(b, 25.0f);
  removeDc(b);
  normalise(b);
  fadeEdges(b, fadeIn, fadeOut);
  return b;
}

// Swaps mixInto's last two arguments, so recipes read as source, gain, then start in seconds.
// Recipes count on dst growing when the source runs past its end: stoneBreak starts from a 0.04 s
// crack and adds 0.7 s of debris.
void add(Buffer& dst, const Buffer& src, float gain = 1.0f, float at = 0.0f) { mixInto(dst, src, at, gain); }

// Band-passed noise whose centre and loudness rise to a peak and fall away: the sound of something swung.
Buffer whoosh(float len, float fromHz, float peakHz, float toHz, float q, float peakAt, std::uint32_t seed,
              bool pink = false) {
  // The band's centre and the loudness share peakAt, so the swing is brightest exactly when it is
  // loudest. Callers that add a second layer place its peak at or near the same moment, so that
  // both read as one movement.
  Buffer n = pink ? pinkNoise(len, seed) : whiteNoise(len, seed);
  bandPass(n, curve(len, {{0.0f, fromHz}, {peakAt, peakHz}, {len, toHz}}, true), q);
  Buffer env = curve(len, {{0.0f, 0.0f}, {peakAt, 1.0f}, {len, 0.0f}});
  // The ends stay at 0 and 1 and the midpoint at 0.5, while 0.25 sinks to about 0.16, so the swell
  // starts and stops gently.
  for (float& e : env) e = e * e * (3.0f - 2.0f * e);  // smoothstep: no corners in the swell
  multiply(n, env);
  return n;
}

// A falling sine with a short noise burst: footsteps, impacts, drums of the world.
Buffer thump(float len, float fromHz, float toHz, float tau, float noiseHz, float noiseGain,
             std::uint32_t seed) {
  // The pitch drops within the first 0.08 s, which gives the knock, and the rest rings at toHz.
  // The min keeps the last point inside a buffer shorter than that.
  Buffer body = oscillator(Wave::Sine, curve(len, {{0.0f, fromHz}, {std::min(0.08f, len), toHz}}, true));
  applyDecay(body, 0.001f, tau);
  Buffer dirt = whiteNoise(len, seed);
  lowPass(dirt, noiseHz);
  // The second pass steepens the cut, so little of the noise above noiseHz remains and the dirt
  // stays dull.
  lowPass(dirt, noiseHz);
  applyDecay(dirt, 0.0008f, tau * 0.4f);
  // The noise gain is doubled on the way in: 0.5 mixes the dirt at full scale against the body. It
  // also fades with 0.4 of the body's tau, so it colours the strike and leaves the tail to the
  // sine.
  add(body, dirt, noiseGain * 2.0f);
  return body;
}

// Sparse clicks rung through two resonances: gravel, sparks, sizzle.
Buffer debris(float len, std::initializer_list<Point> density, float lowHz, float highHz,
              std::uint32_t seed) {
  Buffer clicks = crackle(curve(len, density), seed);
  lowPass(clicks, highHz * 1.5f);  // rounder grains: a bare one-sample click would set the peak alone
  // Both resonances filter copies of the same clicks, so each grain rings at the low and the high
  // pitch together. Separate crackles would sound like two unrelated materials.
  Buffer a = clicks, b = clicks;
  bandPass(a, lowHz, 2.5f);
  bandPass(b, highHz, 4.0f);
  add(a, b, 0.6f);
  return a;
}

// Metal: inharmonic partials with their own decays, plus a bright strike.
Buffer clang(float len, float baseHz, std::span<const float> ratios, float decay, std::uint32_t seed) {
  // Higher partials are both weaker and shorter, as in struck metal. With base 1450, ratios 1,
  // 2.76 and 5.4 and decay 0.05, the third partial gets 7830 Hz, an amplitude of 0.59 and a decay
  // of 0.031 s.
  std::vector<Partial> partials;
  for (std::size_t i = 0; i < ratios.size(); ++i) {
    float k = static_cast<float>(i);
    partials.push_back({baseHz * ratios[i], 1.0f / (1.0f + 0.35f * k), decay / (1.0f + 0.3f * k)});
  }
  Buffer b = modal(len, partials);
  // Bringing the ringing part to a peak of 1 first makes the strike's gain of 1.2 mean the same
  // for any number of partials. The sum can exceed 1, so a caller that balances it against another
  // layer normalises it again.
  normalise(b, 1.0f);
  Buffer strike = whiteNoise(0.03f, seed);
  bandPass(strike, baseHz * 4.0f, 0.8f);
  applyDecay(strike, 0.0003f, 0.006f);
  add(b, strike, 1.2f);
  return b;
}

// A voiced cry: a pulse-rich source through two vowel formants, pitch falling.
Buffer grunt(float len, float fromHz, float toHz, float f1, float f2, std::uint32_t seed) {
  // The cry starts at 92% of fromHz and reaches it in 0.04 s, a small scoop before the long fall:
  // 170 Hz starts at about 156. The vibrato has to bend this pitch curve before the oscillator
  // reads it.
  Buffer hz = curve(len, {{0.0f, fromHz * 0.92f}, {0.04f, fromHz}, {len, toHz}}, true);
  vibrato(hz, 8.0f, 35.0f);
  Buffer src = oscillator(Wave::Saw, hz);
  add(src, whiteNoise(len, seed), 0.12f);
  Buffer a = src, b = src;
  bandPass(a, f1, 5.0f);
  bandPass(b, f2, 7.0f);
  add(a, b, 0.55f);
  // Only now, with both formant copies taken, is the source itself cut down to a chest tone below
  // 500 Hz. Filtering it earlier would leave the formants little to pick out.
  lowPass(src, 500.0f);
  add(a, src, 0.25f);
  // The third point sits at 0.12 s, so len must be longer than that for the points to stay in
  // order.
  multiply(a, curve(len, {{0.0f, 0.0f}, {0.025f, 1.0f}, {0.12f, 0.75f}, {len, 0.0f}}));
  return a;
}

// ---- Interface.

Buffer click() {
  float len = 0.045f;
  Buffer b = tone(Wave::Sine, len, 1800.0f);
  add(b, tone(Wave::Sine, len, 3600.0f), 0.25f);
  applyDecay(b, 0.0015f, 0.009f);
  // The tick of high noise gives the press its edge; the two sines, an octave apart, give it a
  // pitch. Both die within a few hundredths of a second, so quick taps do not smear.
  Buffer tick = whiteNoise(len, 1);
  highPass(tick, 3000.0f);
  applyDecay(tick, 0.0005f, 0.002f);
  add(b, tick, 0.3f);
  return finish(b, 0.001f, 0.006f);
}

// Returns a raw ingredient without finish, so callers can overlap several notes and level the
// whole chord once.
Buffer chime(float hz, float len, float tau) {
  Buffer b = tone(Wave::Sine, len, hz);
  add(b, tone(Wave::Triangle, len, hz * 2.0f), 0.18f);
  applyDecay(b, 0.003f, tau);
  return b;
}

// A rising fifth, E5 then B5, with a faint E6 on the second note. That note starts at 0.075 s
// while the first still rings, so the two join into one gesture.
Buffer confirm() {
  Buffer b = chime(midiToHz(76), 0.2f, 0.06f);
  add(b, chime(midiToHz(83), 0.26f, 0.09f), 1.0f, 0.075f);
  add(b, chime(midiToHz(88), 0.2f, 0.05f), 0.25f, 0.075f);
  return finish(b, 0.002f, 0.03f);
}

Buffer deny() {
  // Two squares 0.5% apart, such as 220 and 221.1 Hz, thicken the buzz, and the two low passes
  // take off their harsh top.
  auto buzz = [](float hz, float len) {
    Buffer n = tone(Wave::Square, len, hz, 0.35f);
    add(n, tone(Wave::Square, len, hz * 1.005f, 0.35f), 0.7f);
    lowPass(n, 1100.0f);
    lowPass(n, 1600.0f);
    applyAdsr(n, {0.006f, 0.05f, 0.7f, 0.05f});
    return n;
  };
  Buffer b = buzz(220.0f, 0.12f);
  // The lower note enters at 0.11 s, just before the first one ends at 0.12 s, so the falling pair
  // has no gap.
  add(b, buzz(174.6f, 0.2f), 1.0f, 0.11f);
  return finish(b, 0.002f, 0.02f);
}

// ---- Heroes.

Buffer swordSwipe() {
  // A bright white-noise layer carries the edge and a lower pink one the weight of the blade.
  // Their peaks are 0.01 s apart, and different seeds keep the two noises unrelated.
  Buffer b = whoosh(0.3f, 700.0f, 3800.0f, 1400.0f, 1.6f, 0.11f, 11);
  add(b, whoosh(0.3f, 400.0f, 1500.0f, 600.0f, 1.0f, 0.12f, 12, true), 0.5f);
  return finish(b);
}

Buffer swordSlice() {
  Buffer b = whoosh(0.22f, 900.0f, 4000.0f, 1800.0f, 1.6f, 0.07f, 21);
  // The swing and the blade's ring are each brought to a peak of 1 before mixing, so the 0.6 below
  // is their true ratio.
  normalise(b, 1.0f);
  static constexpr float kBlade[] = {1.0f, 1.47f, 2.09f, 2.56f, 3.37f, 4.22f};
  Buffer hit = clang(0.38f, 1250.0f, kBlade, 0.2f, 22);
  normalise(hit, 1.0f);
  // Metal and flesh both start at 0.07 s, the swing's peakAt, so the blow lands at the top of the
  // swing. If that peak moves, these two offsets must move with it.
  add(b, hit, 0.6f, 0.07f);
  Buffer flesh = thump(0.12f, 180.0f, 90.0f, 0.03f, 900.0f, 0.4f, 23);
  add(b, flesh, 0.5f, 0.07f);
  return finish(b);
}

// The two heroes share one recipe; lower pitch and a closer pair of formants separate the warrior
// from the wizard below.
Buffer warriorPain() { return finish(grunt(0.32f, 170.0f, 112.0f, 650.0f, 1080.0f, 31), 0.004f, 0.04f); }

Buffer wizardPain() { return finish(grunt(0.3f, 245.0f, 178.0f, 520.0f, 1800.0f, 32), 0.004f, 0.04f); }

Buffer step() {
  Buffer b = thump(0.16f, 100.0f, 55.0f, 0.035f, 350.0f, 0.5f, 41);
  // The short burst around 2500 Hz is mixed low and gives the sole's scrape over the thump.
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
  // Each bubble's pitch rises 1.7 times as it sounds, from 500 to 850 Hz for the lowest, which the
  // ear takes for water. The seeded generator scatters pitch, loudness and start.
  for (int i = 0; i < 6; ++i) {
    float f = rng.range(500.0f, 1100.0f), bubbleLen = 0.06f;
    Buffer bubble = oscillator(Wave::Sine, sweep(bubbleLen, f, f * 1.7f));
    applyDecay(bubble, 0.002f, 0.02f);
    // A bubble has not quite died away when its 0.06 s are over. Fading its own edges avoids a
    // click in the middle of the mix, where finish, which fades only the whole sound's ends,
    // cannot reach.
    fadeEdges(bubble, 0.001f, 0.005f);
    add(b, bubble, rng.range(0.25f, 0.5f), rng.range(0.02f, 0.25f));
  }
  add(b, thump(0.12f, 110.0f, 70.0f, 0.03f, 400.0f, 0.2f, 53), 0.5f);
  return finish(b, 0.001f, 0.04f);
}

Buffer lavaLanding() {
  float len = 0.8f;
  Buffer b = thump(0.2f, 90.0f, 50.0f, 0.05f, 300.0f, 0.4f, 61);
  // The thump is held back so that the hiss and the sizzling debris lead, and the landing reads as
  // burning rather than as a plain footstep.
  scale(b, 0.7f);
  Buffer hiss = whiteNoise(len, 62);
  bandPass(hiss, 4500.0f, 0.8f);
  multiply(hiss, curve(len, {{0.0f, 0.0f}, {0.03f, 1.0f}, {0.25f, 0.55f}, {len, 0.0f}}));
  add(b, hiss, 0.9f);
  add(b, debris(len, {{0.0f, 1200.0f}, {0.4f, 400.0f}, {len, 60.0f}}, 1800.0f, 3600.0f, 63), 1.6f);
  return finish(b, 0.001f, 0.08f);
}

Buffer shieldBlock() {
  // The ratios avoid whole multiples of the base, so the plate clanks instead of singing a clear
  // note.
  static constexpr float kPlate[] = {1.0f, 1.58f, 2.14f, 2.71f, 3.32f, 4.53f, 5.98f};
  Buffer b = clang(0.7f, 640.0f, kPlate, 0.42f, 71);
  add(b, thump(0.15f, 140.0f, 80.0f, 0.04f, 600.0f, 0.3f, 72), 0.45f);
  return finish(b, 0.001f, 0.06f);
}

Buffer rodSwipe() {
  float len = 0.32f;
  Buffer b = whoosh(len, 300.0f, 1400.0f, 500.0f, 1.2f, 0.12f, 81, true);
  Buffer hum = oscillator(Wave::Sine, curve(len, {{0.0f, 180.0f}, {0.12f, 260.0f}, {len, 150.0f}}, true));
  // The hum swells to its top at 0.12 s, together with the swing above and with its own highest
  // pitch.
  multiply(hum, curve(len, {{0.0f, 0.0f}, {0.12f, 1.0f}, {len, 0.0f}}));
  add(b, hum, 0.12f);
  return finish(b);
}

Buffer fireballCast() {
  float len = 0.7f;
  Buffer roar = pinkNoise(len, 91);
  // The filter opens until 0.15 s while the loudness already peaks at 0.08 s, so the flame keeps
  // brightening just after its loudest moment and then closes down.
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
  // Each partial is made twice, 0.55% apart, so the base beats about 7 times a second (1320
  // against 1327.3 Hz) and shimmers like glass. Amplitudes are halved because of the doubling.
  // Decay shrinks with the ratio: 0.4 s for the base, 0.225 s for the partial at twice its pitch.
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
  // Loudness starts and ends at zero, so repeated copies can follow one another without a click at
  // the join.
  multiply(b, curve(len, {{0.0f, 0.0f}, {0.05f, 1.0f}, {0.18f, 0.7f}, {len, 0.0f}}));
  add(b, debris(len, {{0.0f, 300.0f}, {len, 120.0f}}, 1800.0f, 3600.0f, 95), 0.6f);
  return finish(b, 0.004f, 0.05f);
}

// The fireball bursting: a soft thump inside a quick roar, then crackling embers.
Buffer fireballBurst() {
  float len = 0.6f;
  // The thump lasts 0.3 s of the 0.6, so the second half belongs to the closing roar and the
  // embers.
  Buffer b = thump(0.3f, 160.0f, 60.0f, 0.07f, 900.0f, 0.5f, 96);
  Buffer roar = whiteNoise(len, 97);
  resonantLowPass(roar, curve(len, {{0.0f, 5000.0f}, {0.08f, 1800.0f}, {len, 300.0f}}, true), 0.9f);
  multiply(roar, curve(len, {{0.0f, 0.0f}, {0.005f, 1.0f}, {0.15f, 0.4f}, {len, 0.0f}}));
  add(b, roar, 0.8f);
  add(b, debris(len, {{0.0f, 600.0f}, {0.3f, 150.0f}, {len, 0.0f}}, 2200.0f, 4600.0f, 98), 1.2f);
  return finish(b, 0.001f, 0.06f);
}

// ---- Golem and world.

Buffer golemSwipe() {
  float len = 0.55f;
  Buffer b = whoosh(len, 150.0f, 700.0f, 250.0f, 1.0f, 0.22f, 111, true);
  // Brown noise under 220 Hz adds the grinding of stone. It swells to 0.22 s, the same peak as the
  // whoosh.
  Buffer grind = brownNoise(len, 112);
  lowPass(grind, 220.0f);
  multiply(grind, curve(len, {{0.0f, 0.0f}, {0.22f, 1.0f}, {len, 0.0f}}));
  add(b, grind, 0.8f);
  return finish(b, 0.004f, 0.04f);
}

Buffer golemHit() {
  Buffer b = thump(0.6f, 85.0f, 32.0f, 0.16f, 220.0f, 0.8f, 121);
  Buffer crack = whiteNoise(0.05f, 122);
  bandPass(crack, 1200.0f, 1.0f);
  applyDecay(crack, 0.0005f, 0.01f);
  add(b, crack, 0.35f);
  // Soft clipping squeezes the tallest peaks, so when finish normalises afterwards the body of the
  // blow comes out louder at the same peak level. It has to act on the full mix, before finish.
  softClip(b, 2.0f);
  return finish(b, 0.001f, 0.06f);
}

Buffer golemStep() {
  float len = 0.45f;
  Buffer b = thump(len, 60.0f, 34.0f, 0.12f, 300.0f, 0.6f, 131);
  // Rubble and debris outlast the knock a little, which makes the foot sound heavy without raising
  // its peak.
  Buffer rubble = brownNoise(len, 132);
  lowPass(rubble, 300.0f);
  applyDecay(rubble, 0.002f, 0.08f);
  add(b, rubble, 0.5f);
  add(b, debris(len, {{0.0f, 120.0f}, {0.3f, 20.0f}, {len, 0.0f}}, 2200.0f, 3800.0f, 133), 0.25f);
  return finish(b, 0.001f, 0.05f);
}

Buffer golemDead() {
  float len = 2.2f;
  Buffer b = brownNoise(len, 141);
  lowPass(b, curve(len, {{0.0f, 500.0f}, {len, 120.0f}}, true));
  multiply(b, curve(len, {{0.0f, 0.0f}, {0.05f, 1.0f}, {1.2f, 0.6f}, {len, 0.0f}}));
  scale(b, 0.7f);
  // Four falls grow lower and softer as the body collapses: 80, 72, 64 and 56 Hz at gains 0.9,
  // 0.75, 0.6 and 0.45. The last starts at 1.5 s and ends at 2.0, inside the 2.2 s rumble. Each
  // has its own seed, so the falls do not repeat the same noise.
  const float at[] = {0.0f, 0.45f, 0.95f, 1.5f};
  for (int i = 0; i < 4; ++i) {
    float k = static_cast<float>(i);
    add(b, thump(0.5f, 80.0f - 8.0f * k, 32.0f, 0.14f, 250.0f, 0.6f, 142 + static_cast<std::uint32_t>(i)),
        0.9f - 0.15f * k, at[i]);
  }
  add(b, debris(len, {{0.0f, 300.0f}, {1.5f, 60.0f}, {len, 0.0f}}, 1800.0f, 3500.0f, 149), 0.5f);
  return finish(b, 0.002f, 0.2f);
}

Buffer stoneThrow() {
  float len = 0.4f;
  Buffer b = whoosh(len, 400.0f, 1300.0f, 600.0f, 1.3f, 0.15f, 151, true);
  // The loudness swings between 0.5 and 1.5 times, 14 times a second, so a 0.4 s throw carries
  // between five and six turns of the stone.
  for (std::size_t i = 0; i < b.size(); ++i)  // tumbling
    b[i] *= 1.0f + 0.5f * std::sin(kTwoPi * 14.0f * static_cast<float>(i) / kRate);
  return finish(b);
}

Buffer stoneBreak() {
  float len = 0.7f;
  // The buffer starts as nothing but a 0.04 s crack; the longer layers stretch it. Its scale of
  // 0.6 leaves room for the debris, which is mixed at 2.0 and carries most of the sound.
  Buffer b = whiteNoise(0.04f, 161);
  highPass(b, 1000.0f);
  lowPass(b, 6000.0f);
  applyDecay(b, 0.0003f, 0.008f);
  scale(b, 0.6f);
  add(b, thump(0.25f, 130.0f, 70.0f, 0.05f, 700.0f, 0.4f, 162), 0.7f);
  add(b, debris(len, {{0.0f, 700.0f}, {0.5f, 40.0f}, {len, 0.0f}}, 2000.0f, 4000.0f, 163), 2.0f);
  Buffer dust = whiteNoise(len, 164);
  lowPass(dust, 1500.0f);
  applyDecay(dust, 0.002f, 0.12f);
  add(b, dust, 0.25f);
  return finish(b, 0.001f, 0.06f);
}

Buffer bombExplode() {
  float len = 1.6f;
  Buffer b = whiteNoise(len, 171);
  resonantLowPass(b, curve(len, {{0.0f, 4000.0f}, {0.1f, 1500.0f}, {len, 200.0f}}, true), 0.8f);
  multiply(b, curve(len, {{0.0f, 0.0f}, {0.004f, 1.0f}, {0.3f, 0.5f}, {len, 0.0f}}));
  // The boom falls to 28 Hz in 0.4 s, just above the 25 Hz high pass in finish. A much lower
  // target would mostly be filtered away.
  Buffer boom = oscillator(Wave::Sine, curve(len, {{0.0f, 70.0f}, {0.4f, 28.0f}}, true));
  applyDecay(boom, 0.002f, 0.35f);
  add(b, boom, 1.2f);
  add(b, debris(len, {{0.0f, 200.0f}, {1.0f, 20.0f}, {len, 0.0f}}, 1500.0f, 3000.0f, 172), 0.4f);
  softClip(b, 2.5f);
  return finish(b, 0.001f, 0.2f);
}

Buffer electricBurst() {
  float len = 0.65f;
  Rng rng(181);
  // Zaps: a square whose pitch jumps at random every few milliseconds.
  Buffer hz(sampleCount(len));
  // The outer loop has no step of its own: the inner one advances i while it holds a pitch for 8
  // to 25 ms and stops at the buffer's end. A hold of zero samples would therefore never finish.
  for (std::size_t i = 0; i < hz.size();) {
    float f = rng.range(300.0f, 2500.0f);
    std::size_t hold = sampleCount(rng.range(0.008f, 0.025f));
    for (std::size_t k = 0; k < hold && i < hz.size(); ++k, ++i) hz[i] = f;
  }
  Buffer zap = oscillator(Wave::Square, hz, 0.4f);
  bandPass(zap, 1800.0f, 0.7f);
  Buffer buzz = tone(Wave::Saw, len, 110.0f);
  add(buzz, tone(Wave::Saw, len, 220.5f), 0.5f);
  Buffer gate(buzz.size());
  // The same holding pattern gives the buzz a new loudness between 0.2 and 1.0 every sixtieth of a
  // second, like an unsteady current.
  for (std::size_t i = 0; i < gate.size();) {
    float g = rng.range(0.2f, 1.0f);
    std::size_t hold = sampleCount(1.0f / 60.0f);
    for (std::size_t k = 0; k < hold && i < gate.size(); ++k, ++i) gate[i] = g;
  }
  lowPass(gate, 200.0f);  // gate changes without clicks
  multiply(buzz, gate);
  Buffer b = zap;
  scale(b, 0.5f);
  add(b, buzz, 0.4f);
  Buffer sparks = crackle(constant(len, 1500.0f), 182);
  highPass(sparks, 4000.0f);
  add(b, sparks, 0.8f);
  multiply(b, curve(len, {{0.0f, 0.0f}, {0.01f, 1.0f}, {0.3f, 0.7f}, {len, 0.0f}}));
  return finish(b, 0.002f, 0.05f);
}

Buffer cogwheelWhir() {
  float len = 0.5f;
  Buffer whir = tone(Wave::Saw, len, 95.0f);
  add(whir, tone(Wave::Square, len, 190.0f, 0.3f), 0.3f);
  lowPass(whir, 900.0f);
  // A 6 Hz tremble between 0.6 and 1.0 makes three turns in the half second, so the wheel seems to
  // spin slightly off centre.
  for (std::size_t i = 0; i < whir.size(); ++i)
    whir[i] *= 0.8f + 0.2f * std::sin(kTwoPi * 6.0f * static_cast<float>(i) / kRate);
  Buffer ratchet(whir.size(), 0.0f);
  std::size_t period = sampleCount(1.0f / 22.0f);
  // Single-sample impulses, 22 a second, are turned into ticks by the narrow band pass below. So
  // little of an impulse survives that filter that the ratchet is mixed at 3.0.
  for (std::size_t i = 0; i < ratchet.size(); i += period) ratchet[i] = 1.0f;
  bandPass(ratchet, 2800.0f, 10.0f);
  Buffer b = whir;
  scale(b, 0.4f);
  add(b, ratchet, 3.0f);
  return finish(b, 0.05f, 0.08f);
}

// ---- Gnome: a war machine of iron and brass, firing on three timers.

// A tone gliding from one pitch to another as it dies away: pops, twangs, ricochets.
Buffer glide(Wave wave, float len, float fromHz, float toHz, float attack, float tau) {
  // Like chime, this gives an unfinished layer: gnomeMortar uses it for the pop, gnomeLauncher for
  // the spring and bulletHit for the whine.
  Buffer b = oscillator(wave, curve(len, {{0.0f, fromHz}, {len, toHz}}, true));
  applyDecay(b, attack, tau);
  return b;
}

// Its gun: a sharp crack, a short boom and the click of the breech.
Buffer gnomeGun() {
  float len = 0.45f;
  Buffer crack = whiteNoise(0.06f, 501);
  highPass(crack, 1500.0f);
  applyDecay(crack, 0.0002f, 0.012f);
  Buffer b = thump(len, 160.0f, 55.0f, 0.07f, 1200.0f, 0.7f, 502);
  add(b, crack, 1.4f);
  Buffer tail = whiteNoise(len, 503);
  bandPass(tail, curve(len, {{0.0f, 2500.0f}, {len, 600.0f}}, true), 1.2f);
  applyDecay(tail, 0.001f, 0.09f);
  add(b, tail, 0.4f);
  const float ratios[] = {1.0f, 2.7f, 4.1f};
  // The breech clicks at 0.16 s, when the crack is long over and the boom has sunk, so a gain of
  // 0.15 is enough to hear it.
  add(b, clang(0.12f, 1800.0f, ratios, 0.03f, 504), 0.15f, 0.16f);
  softClip(b, 2.2f);
  return finish(b, 0.0005f, 0.05f);
}

// Its mortar: a hollow pop out of a tube and a hiss of the fuse going up.
Buffer gnomeMortar() {
  float len = 0.7f;
  Buffer b = thump(0.4f, 110.0f, 50.0f, 0.1f, 500.0f, 0.5f, 511);
  // The gliding tone falls from 420 to 180 Hz in 0.12 s, which suggests air leaving a hollow tube.
  // The hiss below climbs instead, from 3000 to 5000 Hz, as the shell goes up.
  add(b, glide(Wave::Sine, 0.12f, 420.0f, 180.0f, 0.001f, 0.04f), 0.6f);
  Buffer hiss = whiteNoise(len, 512);
  bandPass(hiss, curve(len, {{0.0f, 3000.0f}, {len, 5000.0f}}, true), 2.0f);
  multiply(hiss, curve(len, {{0.0f, 0.0f}, {0.05f, 0.5f}, {0.3f, 0.3f}, {len, 0.0f}}));
  add(b, hiss, 0.5f);
  return finish(b, 0.001f, 0.1f);
}

// Its launcher: a ratchet winding, a spring let go and the clank of the wheel leaving the drum.
Buffer gnomeLauncher() {
  float len = 0.6f;
  Buffer ratchet(sampleCount(len), 0.0f);
  std::size_t period = sampleCount(1.0f / 30.0f);
  // The clicks stop at 0.22 s, exactly where the spring is let go, and the wheel clanks 0.02 s
  // later. At 30 clicks a second about seven fit; a change to the winding time must be carried to
  // the two offsets.
  for (std::size_t i = 0; i < sampleCount(0.22f); i += period) ratchet[i] = 1.0f;
  bandPass(ratchet, 2400.0f, 8.0f);
  Buffer b = ratchet;
  scale(b, 3.0f);
  Buffer twang = glide(Wave::Saw, 0.3f, 320.0f, 140.0f, 0.002f, 0.08f);
  lowPass(twang, 1400.0f);
  add(b, twang, 0.5f, 0.22f);
  const float ratios[] = {1.0f, 2.4f, 3.9f, 5.3f};
  add(b, clang(0.35f, 420.0f, ratios, 0.12f, 521), 0.7f, 0.24f);
  return finish(b, 0.001f, 0.06f);
}

// Its end: steam bursting out, the machine's plates falling, a last creak.
Buffer gnomeDead() {
  float len = 2.0f;
  Buffer steam = whiteNoise(len, 531);
  bandPass(steam, curve(len, {{0.0f, 5000.0f}, {len, 1800.0f}}, true), 1.5f);
  multiply(steam, curve(len, {{0.0f, 0.0f}, {0.03f, 1.0f}, {0.8f, 0.5f}, {len, 0.0f}}));
  Buffer b = steam;
  scale(b, 0.5f);
  const float ratios[] = {1.0f, 2.3f, 3.7f};
  const float at[] = {0.15f, 0.5f, 0.8f, 1.15f};
  // Four plates fall, each pairing a clang with a thump at the same moment. The clangs sink from
  // 260 to 170 Hz and from gain 0.6 to 0.36, while the thumps keep theirs. The seeds run from 532
  // and from 540, so the two series do not meet.
  for (int i = 0; i < 4; ++i) {
    float k = static_cast<float>(i);
    add(b, clang(0.6f, 260.0f - 30.0f * k, ratios, 0.2f, 532 + static_cast<std::uint32_t>(i)), 0.6f - 0.08f * k, at[i]);
    add(b, thump(0.4f, 90.0f, 40.0f, 0.1f, 400.0f, 0.4f, 540 + static_cast<std::uint32_t>(i)), 0.6f, at[i]);
  }
  Buffer creak = oscillator(Wave::Saw, curve(0.6f, {{0.0f, 120.0f}, {0.6f, 70.0f}}, true));
  bandPass(creak, 700.0f, 4.0f);
  multiply(creak, curve(0.6f, {{0.0f, 0.0f}, {0.2f, 1.0f}, {0.6f, 0.0f}}));
  // The creak starts after the last plate and ends at 1.95 s, just inside the 2 s of steam.
  add(b, creak, 0.4f, 1.35f);
  return finish(b, 0.002f, 0.2f);
}

// A slug striking: a dull knock and a short ricochet whine.
Buffer bulletHit() {
  float len = 0.35f;
  Buffer b = thump(0.2f, 220.0f, 90.0f, 0.04f, 1500.0f, 0.6f, 551);
  // The whine enters at 0.02 s, behind the knock, and glides down from 2600 to 1500 Hz like a slug
  // spinning away.
  add(b, glide(Wave::Sine, 0.25f, 2600.0f, 1500.0f, 0.003f, 0.07f), 0.25f, 0.02f);
  add(b, debris(len, {{0.0f, 400.0f}, {0.2f, 30.0f}, {len, 0.0f}}, 1800.0f, 3600.0f, 552), 0.6f);
  return finish(b, 0.0005f, 0.05f);
}

// A cogwheel smashed on the wall: a ringing clang and teeth scattering.
Buffer cogwheelBreak() {
  float len = 0.8f;
  // Widely spaced ratios up to 8.9 give a thin, bright ring, and the debris between 2500 and 5000
  // Hz stands for the teeth.
  const float ratios[] = {1.0f, 2.76f, 5.4f, 8.9f};
  Buffer b = clang(len, 520.0f, ratios, 0.25f, 561);
  add(b, debris(len, {{0.0f, 500.0f}, {0.4f, 40.0f}, {len, 0.0f}}, 2500.0f, 5000.0f, 562), 1.2f);
  add(b, thump(0.25f, 140.0f, 70.0f, 0.05f, 800.0f, 0.4f, 563), 0.6f);
  return finish(b, 0.0005f, 0.08f);
}

// ---- Generic boss.

Buffer bossSwipe() {
  Buffer b = whoosh(0.5f, 300.0f, 2200.0f, 500.0f, 1.1f, 0.18f, 191);
  add(b, whoosh(0.5f, 150.0f, 600.0f, 200.0f, 1.0f, 0.2f, 192, true), 0.6f);
  return finish(b, 0.003f, 0.04f);
}

Buffer bossHit() {
  Buffer b = thump(0.45f, 120.0f, 45.0f, 0.09f, 500.0f, 0.4f, 201);
  // Three layers of different length build the blow: the thump gives weight, the 0.1 s smack gives
  // body and the 0.02 s crack marks the first instant.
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
  vibrato(hz, 9.0f, 40.0f);
  Buffer src = oscillator(Wave::Saw, hz);
  add(src, whiteNoise(len, 211), 0.3f);
  // The voice follows grunt's scheme, a saw with noise through two formants. Both copies are taken
  // before either filter runs.
  Buffer b = src, f2 = src;
  bandPass(b, 500.0f, 3.0f);
  bandPass(f2, 900.0f, 4.0f);
  add(b, f2, 0.5f);
  multiply(b, curve(len, {{0.0f, 0.0f}, {0.08f, 1.0f}, {1.0f, 0.7f}, {len, 0.0f}}));
  // The body hits the ground at 1.2 s as the voice fades, and the rumble below reaches its peak at
  // 1.25 s to carry that impact.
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
  // The pitch climbs two octaves while the modulation falls from 3 to 0.5, so the tone clears as
  // it rises.
  Buffer b = fm(sweep(len, 300.0f, 1200.0f), 1.5f, curve(len, {{0.0f, 3.0f}, {len, 0.5f}}, true));
  multiply(b, curve(len, {{0.0f, 0.0f}, {0.3f, 1.0f}, {len, 0.0f}}));
  scale(b, 0.5f);
  Rng rng(231);
  // The latest of the ten sparkles starts at 0.55 s and lasts 0.2, so they all fit inside the 0.8
  // s.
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
  // The first brass line reaches its held E5 on beat 3 (three thirds, one beat, two halves) and
  // holds it for 2.5 beats, which fills the 5.5 beats rendered. At 132 beats a minute that is 2.5
  // s; a longer pattern needs a longer render.
  std::vector<Part> parts{
      {Instrument::Brass, 0.5f, parsePattern("G4:0.333 G4:0.333 G4:0.333 C5:1 G4:0.5 C5:0.5 E5:2.5")},
      {Instrument::Brass, 0.3f, parsePattern("C4 E4 G4:2.5", 1.0f, 2.0f)},
      {Instrument::Pad, 0.15f, parsePattern("C3:2.5", 1.0f, 3.0f)},
      {Instrument::Bell, 0.2f, parsePattern("C6:1.5", 1.0f, 3.0f)},
      {Instrument::Tom, 0.6f, parsePattern("G2 r:1 G2:0.5 C2", 1.0f, 0.0f)},
  };
  // Brass notes sound for 95% of their written length, so repeated ones stay distinct. The loop
  // takes parts by reference, since it edits them in place.
  for (Part& p : parts)
    if (p.instrument == Instrument::Brass)
      for (Note& n : p.notes) n.beats *= 0.95f;
  return finish(renderTune(132.0f, 5.5f, parts, false), 0.002f, 0.3f);
}

Buffer defeat() {
  // The lead steps down from G4 to C4 over minor harmony. The first pad fills the 4.5 beats
  // rendered, which last 3 s at 90 beats a minute.
  std::vector<Part> parts{
      {Instrument::SoftLead, 0.5f, parsePattern("G4:0.5 F4:0.5 Eb4:0.5 D4:0.5 C4:2")},
      {Instrument::Pad, 0.18f, parsePattern("C3:2 Ab2:0.5 G2:2")},
      {Instrument::Pad, 0.14f, parsePattern("Eb3:2 C3:0.5 B2:2")},
      {Instrument::Bass, 0.3f, parsePattern("C2:2 F2:0.5 G1:0.5 C2:1.5")},
  };
  return finish(renderTune(90.0f, 4.5f, parts, false), 0.005f, 0.3f);
}

// ---- Ghost.

// A hollow, breathy voice: noise through two drifting vowel formants, with a faint whistle on top.
Buffer wail(float len, float fromHz, float toHz, float formant, std::uint32_t seed) {
  // The pitch lifts 6% by a third of the way and then heads for toHz, which may lie above or
  // below: ghostDash goes on rising to 700 Hz and ghostDead sinks to 160.
  Buffer hz = curve(len, {{0.0f, fromHz}, {len * 0.3f, fromHz * 1.06f}, {len, toHz}}, true);
  vibrato(hz, 5.5f, 60.0f);
  Buffer whistle = oscillator(Wave::Sine, hz);
  Buffer breath = pinkNoise(len, seed);
  Buffer a = breath, b = breath;
  // Both formants drift down, the upper one faster: for 700 Hz they go from 700 to 490 and from
  // 1680 to 1120, like a mouth slowly closing. No loudness shape is applied here, so each caller
  // multiplies by its own.
  bandPass(a, curve(len, {{0.0f, formant}, {len, formant * 0.7f}}, true), 6.0f);
  bandPass(b, curve(len, {{0.0f, formant * 2.4f}, {len, formant * 1.6f}}, true), 8.0f);
  add(a, b, 0.6f);
  add(a, whistle, 0.25f);
  return a;
}

Buffer ghostDash() {
  // A rising howl as the sheet rushes off, over the rush of air.
  float len = 0.7f;
  Buffer b = wail(len, 420.0f, 700.0f, 700.0f, 241);
  multiply(b, curve(len, {{0.0f, 0.0f}, {0.12f, 1.0f}, {0.45f, 0.8f}, {len, 0.0f}}));
  add(b, whoosh(len, 250.0f, 1600.0f, 500.0f, 0.9f, 0.2f, 242, true), 0.8f);
  return finish(b, 0.004f, 0.06f);
}

Buffer ghostHit() {
  // A cold slap: a dull thump with an icy hiss that lingers.
  float len = 0.45f;
  Buffer b = thump(0.3f, 140.0f, 60.0f, 0.06f, 700.0f, 0.5f, 251);
  Buffer hiss = whiteNoise(len, 252);
  bandPass(hiss, curve(len, {{0.0f, 5000.0f}, {len, 2500.0f}}, true), 1.5f);
  applyDecay(hiss, 0.002f, 0.12f);
  add(b, hiss, 0.5f);
  return finish(b, 0.001f, 0.06f);
}

Buffer ghostSwipe() { return finish(whoosh(0.35f, 500.0f, 2800.0f, 900.0f, 1.4f, 0.1f, 261, true), 0.003f, 0.04f); }

Buffer ghostSpell() {
  // Glass-like partials falling a little, as a cold bolt leaves the hands.
  float len = 0.7f;
  static constexpr float kGlass[] = {1.0f, 2.32f, 3.89f, 5.41f};
  Buffer b = clang(len, 880.0f, kGlass, 0.25f, 271);
  scale(b, 0.6f);
  // This layer slides down from 600 to 250 Hz, despite its name, while its modulation thins out,
  // so the glassy strike seems to recede.
  Buffer sweepUp = fm(sweep(len, 600.0f, 250.0f), 1.41f, curve(len, {{0.0f, 2.5f}, {len, 0.2f}}, true));
  multiply(sweepUp, curve(len, {{0.0f, 0.0f}, {0.02f, 1.0f}, {len, 0.0f}}));
  add(b, sweepUp, 0.35f);
  return finish(b, 0.002f, 0.08f);
}

Buffer ghostSpellBreak() {
  // The bolt comes apart in a shiver of chimes and a breath.
  float len = 0.5f;
  Buffer b = whiteNoise(len, 281);
  bandPass(b, sweep(len, 3500.0f, 1200.0f), 2.0f);
  applyDecay(b, 0.002f, 0.08f);
  Rng rng(282);
  // Six pings start within the first 0.2 s and last 0.18 each, so the shiver is over before the
  // 0.5 s buffer ends.
  for (int i = 0; i < 6; ++i) {
    Buffer ping = tone(Wave::Sine, 0.18f, rng.range(1800.0f, 4200.0f));
    applyDecay(ping, 0.001f, 0.04f);
    add(b, ping, 0.25f, rng.range(0.0f, 0.2f));
  }
  return finish(b, 0.001f, 0.05f);
}

Buffer ghostDead() {
  // A long falling moan that thins into air: the ghost's death, and the sound of its vanishing.
  float len = 1.4f;
  Buffer b = wail(len, 520.0f, 160.0f, 600.0f, 291);
  multiply(b, curve(len, {{0.0f, 0.0f}, {0.06f, 1.0f}, {0.7f, 0.6f}, {len, 0.0f}}));
  Buffer air = whiteNoise(len, 292);
  bandPass(air, sweep(len, 2000.0f, 400.0f), 1.2f);
  // The air swells while the moan weakens and peaks at 0.3 s, so breath gradually replaces the
  // voice.
  multiply(air, curve(len, {{0.0f, 0.0f}, {0.3f, 0.6f}, {len, 0.0f}}));
  add(b, air, 0.5f);
  return finish(b, 0.005f, 0.2f);
}

// ---- Skills.

Buffer daggerWhir() {
  // A short airy flutter, repeated while the dagger turns over in flight.
  return finish(whoosh(0.07f, 1800.0f, 3600.0f, 2200.0f, 2.5f, 0.03f, 301), 0.002f, 0.02f);
}

Buffer daggerBreak() {
  static constexpr float kRatios[] = {1.0f, 2.76f, 5.4f};
  // A decay of only 0.05 s makes the small blade tick and stop, where the shield's 0.42 s lets its
  // plate ring on.
  Buffer b = clang(0.25f, 1450.0f, kRatios, 0.05f, 302);
  add(b, thump(0.12f, 180.0f, 90.0f, 0.03f, 1500.0f, 0.4f, 303), 0.6f);
  return finish(b, 0.001f, 0.05f);
}

Buffer flaskBreak() {
  // Glass shattering, then the oil catching.
  Buffer b = debris(0.35f, {{0.0f, 900.0f}, {0.05f, 500.0f}, {0.35f, 20.0f}}, 3200.0f, 6800.0f, 311);
  // The oil catches 0.03 s after the glass and swells for another 0.08 s, so the two events stay
  // apart. It also runs past the 0.35 s of glass and sets the sound's full length.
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
  // Sparse crackle over the roar keeps the flame from sounding like plain wind.
  add(roar, debris(0.7f, {{0.0f, 160.0f}, {0.7f, 40.0f}}, 1800.0f, 4200.0f, 322), 0.5f);
  return finish(roar, 0.002f, 0.1f);
}

Buffer axeWhir() {
  // Blades cutting the air round the warrior: a low, fast-beating swish.
  Buffer b = whoosh(0.1f, 500.0f, 1300.0f, 700.0f, 1.8f, 0.05f, 331, true);
  // A 30 Hz sine makes three turns in 0.1 s and passes through zero twice in each, so the swish is
  // cut into six pulses, one for each passing edge.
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
  // The wind starts and ends at a fifth of its strength instead of silence. The clip is 0.05 s
  // longer than the repeat interval, so one copy fades out under the next and the howl does not
  // stop.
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
  // The triangle stays an octave above the sine all the way up, which brightens the pulse without
  // adding a second pitch.
  add(b, oscillator(Wave::Triangle, curve(0.09f, {{0.0f, 840.0f}, {0.09f, 1520.0f}}, true)), 0.3f);
  applyDecay(b, 0.005f, 0.04f);
  return finish(b, 0.002f, 0.02f);
}

Buffer energyCast() {
  Buffer b = oscillator(Wave::Saw, curve(0.4f, {{0.0f, 900.0f}, {0.4f, 180.0f}}, true));
  resonantLowPass(b, curve(0.4f, {{0.0f, 4000.0f}, {0.4f, 500.0f}}, true), 4.0f);
  add(b, whoosh(0.4f, 900.0f, 2600.0f, 600.0f, 1.5f, 0.08f, 361), 0.8f);
  // The decay is applied after the whoosh is mixed in, so tone and air die away together.
  applyDecay(b, 0.004f, 0.15f);
  return finish(b, 0.002f, 0.06f);
}

Buffer energyBurst() {
  Buffer b = thump(0.5f, 260.0f, 70.0f, 0.12f, 2400.0f, 0.7f, 371);
  // The rush peaks after 0.02 s and its band only falls, so it sounds like a burst spreading out
  // rather than a swing.
  add(b, whoosh(0.5f, 3000.0f, 1800.0f, 400.0f, 1.0f, 0.02f, 372), 0.6f);
  return finish(b, 0.001f, 0.1f);
}

Buffer lavaSplash() {
  Buffer b = thump(0.45f, 160.0f, 55.0f, 0.1f, 700.0f, 0.9f, 381);
  add(b, debris(0.45f, {{0.0f, 400.0f}, {0.45f, 30.0f}}, 700.0f, 1800.0f, 382), 0.7f, 0.02f);
  return finish(b, 0.001f, 0.08f);
}

Buffer lavaBurn() {
  // A bubbling sizzle as the pool bites.
  Buffer b = debris(0.5f, {{0.0f, 300.0f}, {0.5f, 80.0f}}, 2500.0f, 5200.0f, 391);
  // The low tone rises from 90 to 140 Hz and sinks again, one slow bubble under the sizzle.
  Buffer blub = oscillator(Wave::Sine, curve(0.5f, {{0.0f, 90.0f}, {0.25f, 140.0f}, {0.5f, 80.0f}}));
  applyDecay(blub, 0.01f, 0.2f);
  add(b, blub, 0.8f);
  return finish(b, 0.003f, 0.08f);
}

Buffer blastCast() {
  // A crackling charge let go.
  Buffer b = crackle(curve(0.35f, {{0.0f, 2500.0f}, {0.35f, 200.0f}}), 401);
  bandPass(b, 3000.0f, 1.2f);
  // The buzzing square falls an octave while the crackle thins from 2500 to 200, so the charge
  // seems to run out.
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
  // 330 and 337 Hz at equal strength beat 7 times a second, about four swells in this clip.
  // Unequal gains would make the beating shallower.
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
  // The second note lies six semitones above the first, an unsettled interval, and enters 0.01 s
  // later, so the chord seems to crack rather than ring.
  add(b, chime(midiToHz(85), 0.6f, 0.16f), 0.7f, 0.01f);
  add(b, debris(0.3f, {{0.0f, 800.0f}, {0.3f, 50.0f}}, 4000.0f, 8000.0f, 431), 0.5f);
  return finish(b, 0.001f, 0.1f);
}

Buffer thornRise() {
  Buffer b = whoosh(0.18f, 300.0f, 900.0f, 400.0f, 1.5f, 0.05f, 441);
  add(b, debris(0.18f, {{0.0f, 600.0f}, {0.18f, 60.0f}}, 600.0f, 1600.0f, 442), 0.7f);
  return finish(b, 0.001f, 0.04f);
}

// ---- Water dragon.

// The jaws snapping shut: two hard clacks of teeth over a wet slap.
Buffer dragonBite() {
  float len = 0.45f;
  Buffer b = thump(0.3f, 150.0f, 60.0f, 0.06f, 700.0f, 0.5f, 241);
  // Both clacks use the same seed and are therefore identical, like one set of teeth meeting
  // twice, 0.035 s apart. The slap starts at 0.02 s, between them.
  for (float at : {0.0f, 0.035f}) {
    Buffer clack = whiteNoise(0.04f, 242);
    bandPass(clack, 1900.0f, 1.6f);
    applyDecay(clack, 0.0003f, 0.008f);
    add(b, clack, 0.9f, at);
  }
  Buffer slap = whiteNoise(len, 243);
  bandPass(slap, curve(len, {{0.0f, 2400.0f}, {len, 800.0f}}, true), 0.8f);
  multiply(slap, curve(len, {{0.0f, 0.0f}, {0.02f, 1.0f}, {0.12f, 0.35f}, {len, 0.0f}}));
  add(b, slap, 0.5f, 0.02f);
  softClip(b, 1.6f);
  return finish(b, 0.001f, 0.05f);
}

// Its roar, gurgling with water: the ray bursting from its mouth, and its death.
Buffer dragonRoar() {
  float len = 1.3f;
  Buffer hz = curve(len, {{0.0f, 110.0f}, {0.25f, 150.0f}, {len, 70.0f}}, true);
  // A fast, deep vibrato of 13 Hz roughens the pitch into a growl; the ghost's slower 5.5 Hz
  // sounds like a voice wavering.
  vibrato(hz, 13.0f, 70.0f);
  Buffer src = oscillator(Wave::Saw, hz);
  add(src, whiteNoise(len, 251), 0.25f);
  Buffer b = src, f2 = src;
  bandPass(b, 620.0f, 3.0f);
  bandPass(f2, 1150.0f, 4.0f);
  add(b, f2, 0.6f);
  multiply(b, curve(len, {{0.0f, 0.0f}, {0.06f, 1.0f}, {0.8f, 0.75f}, {len, 0.0f}}));
  Buffer rush = whiteNoise(len, 252);
  bandPass(rush, curve(len, {{0.0f, 3000.0f}, {len, 1200.0f}}, true), 0.7f);
  multiply(rush, curve(len, {{0.0f, 0.0f}, {0.04f, 1.0f}, {0.7f, 0.5f}, {len, 0.0f}}));
  add(b, rush, 0.45f);
  Rng rng(253);
  // Eight gurgles, each rising 1.8 times in pitch, are scattered from 0.1 to 1.0 s, clear of the
  // roar's attack and its last fade.
  for (int i = 0; i < 8; ++i) {
    float f = rng.range(300.0f, 700.0f);
    Buffer gurgle = oscillator(Wave::Sine, sweep(0.07f, f, f * 1.8f));
    applyDecay(gurgle, 0.002f, 0.025f);
    add(b, gurgle, rng.range(0.15f, 0.3f), rng.range(0.1f, 1.0f));
  }
  return finish(b, 0.003f, 0.12f);
}

// One bubble leaving the mouth: a rising bloop.
Buffer bubbleLaunch() {
  float len = 0.18f;
  // A quick rise from 260 to 980 Hz makes the bloop; the puff of noise is gone well before the
  // tone is.
  Buffer b = oscillator(Wave::Sine, sweep(len, 260.0f, 980.0f));
  applyDecay(b, 0.004f, 0.07f);
  Buffer air = whiteNoise(len, 261);
  bandPass(air, 1400.0f, 2.0f);
  applyDecay(air, 0.002f, 0.03f);
  add(b, air, 0.25f);
  return finish(b, 0.002f, 0.03f);
}

// A bubble bursting on a hero, a shield or the water.
Buffer bubblePop() {
  float len = 0.12f;
  Buffer b = oscillator(Wave::Sine, sweep(0.05f, 1300.0f, 2600.0f));
  applyDecay(b, 0.001f, 0.015f);
  // Inside this body the local buffer hides the click function declared above.
  Buffer click = whiteNoise(0.02f, 271);
  highPass(click, 2500.0f);
  applyDecay(click, 0.0002f, 0.003f);
  add(b, click, 0.6f);
  Buffer drip = whiteNoise(len, 272);
  bandPass(drip, 3200.0f, 1.5f);
  applyDecay(drip, 0.003f, 0.03f);
  add(b, drip, 0.3f, 0.01f);
  return finish(b, 0.0005f, 0.02f);
}

// The dive breaking the surface, or its wave breaking on a wall: a burst of spray over a low plunge.
Buffer waterSplash() {
  float len = 0.6f;
  Buffer b = whiteNoise(len, 281);
  bandPass(b, curve(len, {{0.0f, 1200.0f}, {0.04f, 3200.0f}, {len, 1600.0f}}, true), 0.7f);
  multiply(b, curve(len, {{0.0f, 0.0f}, {0.01f, 1.0f}, {0.1f, 0.5f}, {len, 0.0f}}));
  add(b, thump(0.3f, 95.0f, 50.0f, 0.07f, 400.0f, 0.4f, 282), 0.7f);
  Rng rng(283);
  // The drops use waterStep's trick of short rising tones with faded edges, but they are higher,
  // shorter and held back until 0.08 s, so they fall after the splash.
  for (int i = 0; i < 9; ++i) {
    float f = rng.range(700.0f, 1600.0f);
    Buffer drop = oscillator(Wave::Sine, sweep(0.05f, f, f * 1.6f));
    applyDecay(drop, 0.001f, 0.015f);
    fadeEdges(drop, 0.001f, 0.004f);
    add(b, drop, rng.range(0.15f, 0.35f), rng.range(0.08f, 0.45f));
  }
  return finish(b, 0.001f, 0.06f);
}

// ---- The enemy wizard.

// His spell taking fire: a breath drawn in, then a rising roar with a dark chord under it.
Buffer enemyWizardFire() {
  float len = 0.75f;
  Buffer roar = pinkNoise(len, 241);
  resonantLowPass(roar, curve(len, {{0.0f, 200.0f}, {0.25f, 2800.0f}, {len, 500.0f}}, true), 1.6f);
  multiply(roar, curve(len, {{0.0f, 0.0f}, {0.22f, 1.0f}, {0.45f, 0.5f}, {len, 0.0f}}));
  Buffer b = roar;
  // The chord is A2, E3 and a B flat that grates against the A. Each voice slides up from 6% below
  // (103.4 to 110 Hz for the lowest), so the harmony tightens as the roar grows.
  for (float hz : {110.0f, 164.8f, 233.1f}) {
    Buffer drone = oscillator(Wave::Saw, sweep(len, hz * 0.94f, hz));
    lowPass(drone, 900.0f);
    multiply(drone, curve(len, {{0.0f, 0.0f}, {0.2f, 1.0f}, {len, 0.0f}}));
    add(b, drone, 0.12f);
  }
  add(b, debris(len, {{0.0f, 40.0f}, {0.3f, 400.0f}, {len, 60.0f}}, 2200.0f, 4500.0f, 242), 0.7f);
  return finish(b, 0.004f, 0.08f);
}

// The staff cutting the air: a quick hiss with a hollow whistle in it.
Buffer enemyWizardSwipe() {
  float len = 0.28f;
  Buffer b = whoosh(len, 500.0f, 2600.0f, 900.0f, 1.6f, 0.1f, 243);
  // The whistle reaches its highest pitch and its full loudness at 0.1 s, where the whoosh also
  // peaks.
  Buffer whistle = oscillator(Wave::Sine, curve(len, {{0.0f, 700.0f}, {0.1f, 1250.0f}, {len, 600.0f}}, true));
  multiply(whistle, curve(len, {{0.0f, 0.0f}, {0.1f, 1.0f}, {len, 0.0f}}));
  add(b, whistle, 0.15f);
  return finish(b);
}

// His fall: a cry that sinks, and the magic leaving him in a falling shimmer.
Buffer enemyWizardDead() {
  float len = 1.6f;
  Buffer cry = grunt(0.9f, 230.0f, 95.0f, 600.0f, 1500.0f, 244);
  // Starting from silence of the full length fixes the duration, since the cry alone lasts only
  // 0.9 s.
  Buffer b = silence(len);
  add(b, cry, 1.0f);
  Rng rng(245);
  // Twelve pings step down from about 2600 to 950 Hz, each shifted by up to 60 Hz so the fall is
  // not a plain scale. The last starts at 1.19 s and ends at 1.49, inside the 1.6 s.
  for (int i = 0; i < 12; ++i) {
    const float at = 0.2f + 0.09f * static_cast<float>(i);
    Buffer ping = tone(Wave::Sine, 0.3f, 2600.0f - 150.0f * static_cast<float>(i) + rng.range(-60.0f, 60.0f));
    applyDecay(ping, 0.002f, 0.08f);
    add(b, ping, 0.18f, at);
  }
  add(b, thump(0.5f, 95.0f, 40.0f, 0.12f, 400.0f, 0.5f, 246), 0.9f, 0.85f);
  return finish(b, 0.003f, 0.15f);
}

// An ice shard breaking: glassy ticks over a brief crunch.
Buffer iceShatter() {
  float len = 0.4f;
  std::vector<Partial> glass;
  // These are frequencies in Hz, not ratios as in manaShieldBlock. All four share one short decay,
  // so the shard ticks rather than rings.
  for (auto [hz, amp] : {std::pair{2300.0f, 1.0f}, {3450.0f, 0.6f}, {4700.0f, 0.45f}, {6100.0f, 0.3f}})
    glass.push_back({hz, amp * 0.5f, 0.06f});
  Buffer b = modal(len, glass);
  Buffer crunch = whiteNoise(len, 247);
  bandPass(crunch, 3500.0f, 1.5f);
  applyDecay(crunch, 0.0005f, 0.03f);
  add(b, crunch, 0.7f);
  add(b, debris(len, {{0.0f, 900.0f}, {0.2f, 100.0f}, {len, 0.0f}}, 3000.0f, 7000.0f, 248), 1.0f);
  return finish(b, 0.001f, 0.05f);
}

// A meteor striking the ground: a deep boom under a fiery roar, then falling rubble.
Buffer meteorImpact() {
  float len = 1.1f;
  Buffer b = thump(0.7f, 110.0f, 30.0f, 0.2f, 500.0f, 0.8f, 249);
  Buffer roar = whiteNoise(len, 250);
  resonantLowPass(roar, curve(len, {{0.0f, 4500.0f}, {0.1f, 1400.0f}, {len, 250.0f}}, true), 0.9f);
  multiply(roar, curve(len, {{0.0f, 0.0f}, {0.005f, 1.0f}, {0.3f, 0.35f}, {len, 0.0f}}));
  add(b, roar, 0.9f);
  add(b, debris(len, {{0.0f, 500.0f}, {0.6f, 60.0f}, {len, 0.0f}}, 1500.0f, 3500.0f, 251), 1.2f);
  // The clip evens out boom, roar and rubble after all three are mixed, so the impact stays dense
  // once finish has set its peak.
  softClip(b, 2.0f);
  return finish(b, 0.001f, 0.12f);
}

// The magic shield rising: a bright swell that settles into a ringing hum.
Buffer enemyWizardShield() {
  float len = 0.9f;
  Buffer b = fm(sweep(len, 220.0f, 440.0f), 2.01f, curve(len, {{0.0f, 4.0f}, {len, 0.8f}}, true));
  multiply(b, curve(len, {{0.0f, 0.0f}, {0.12f, 1.0f}, {0.5f, 0.55f}, {len, 0.0f}}));
  scale(b, 0.6f);
  std::vector<Partial> ring;
  for (auto [ratio, amp] : {std::pair{1.0f, 1.0f}, {2.0f, 0.5f}, {3.01f, 0.3f}})
    ring.push_back({880.0f * ratio, amp * 0.35f, 0.4f / ratio});
  // The ring's base of 880 Hz is an octave above the 440 Hz where the swell ends, so it sounds
  // like the same note settling. Starting at 0.08 s, it stretches the sound slightly past 0.9 s.
  add(b, modal(len, ring), 1.0f, 0.08f);
  return finish(b, 0.004f, 0.1f);
}

// ---- Music: one engine, a style per place.

struct Tune {
  const char* name;
  music::Style style;
};

// Builds the list anew on each call, so the constructor copies each style it needs later. A level
// tune's name must keep the form level_N_music, because isLevelTune recognises it by that;
// menu_music falls outside it and is never released.
std::vector<Tune> tunes() {
  using I = Instrument;
  // Keeps each tune to a few lines below; the arguments are positional, so neighbouring numbers
  // such as density and drive are easy to swap unnoticed. The seed is stored in the style, so a
  // released tune is made again from the same settings.
  auto make = [](int root, std::array<int, 7> mode, float bpm, int beatsPerBar, std::vector<int> chords,
                 I lead, Harmony harmony, I harmonyVoice, BassLine bass, Groove groove, float density,
                 float drive, std::uint32_t seed) {
    music::Style s;
    s.root = root, s.mode = mode, s.bpm = bpm, s.beatsPerBar = beatsPerBar, s.chords = std::move(chords);
    s.lead = lead, s.harmony = harmony, s.harmonyInstrument = harmonyVoice, s.bass = bass, s.groove = groove;
    s.density = density, s.drive = drive, s.seed = seed;
    return s;
  };
  return {
      {"menu_music", make(41, Mode::kMajor, 84, 4, {0, 5, 3, 4}, I::SoftLead, Harmony::PadAndArpeggio,
                          I::Pluck, BassLine::Roots, Groove::Calm, 0.3f, 1.0f, 11)},
      // Golem: low, dorian, stamping rock with a square lead.
      {"level_1_music", make(38, Mode::kDorian, 100, 4, {0, 3, 0, 6}, I::Lead, Harmony::Pad, I::Pad,
                             BassLine::Pulse, Groove::Rock, 0.55f, 1.5f, 21)},
      // Ghost: a slow waltz of bells in harmonic minor.
      {"level_2_music", make(47, Mode::kHarmonicMinor, 72, 3, {0, 5, 3, 4}, I::Bell, Harmony::Pad, I::Pad,
                             BassLine::Roots, Groove::Waltz, 0.3f, 1.0f, 31)},
      // Water dragon: flowing arpeggios under a flute.
      {"level_3_music", make(40, Mode::kMinor, 96, 3, {0, 5, 2, 6}, I::SoftLead, Harmony::Arpeggio, I::Pluck,
                             BassLine::Roots, Groove::Flow, 0.45f, 1.0f, 41)},
      // Enemy wizard: harp over ringing bell arpeggios.
      {"level_4_music", make(45, Mode::kHarmonicMinor, 92, 4, {0, 3, 5, 4}, I::Pluck, Harmony::PadAndArpeggio,
                             I::Bell, BassLine::Roots, Groove::Halftime, 0.5f, 1.1f, 51)},
      // Gnome: quick, bright, bouncing.
      {"level_5_music", make(43, Mode::kMixolydian, 132, 4, {0, 6, 3, 0}, I::Lead, Harmony::Stabs, I::Pluck,
                             BassLine::Walking, Groove::Driving, 0.8f, 1.2f, 61)},
      // Gorilla: jungle toms and brass.
      {"level_6_music", make(36, Mode::kMinor, 112, 4, {0, 6, 5, 6}, I::Brass, Harmony::Pad, I::Pad,
                             BassLine::Pulse, Groove::Tribal, 0.6f, 1.4f, 71)},
      // Lava golem: phrygian, heavy and driven.
      {"level_7_music", make(40, Mode::kPhrygian, 88, 4, {0, 1, 0, 6}, I::Lead, Harmony::Pad, I::Pad,
                             BassLine::Octaves, Groove::Rock, 0.45f, 2.2f, 81)},
      // Scorpion: desert hand drums and a plucked oud-like lead.
      {"level_8_music", make(38, Mode::kPhrygianDominant, 104, 4, {0, 1, 6, 0}, I::Pluck, Harmony::Pad,
                             I::Pad, BassLine::Roots, Groove::Desert, 0.7f, 1.2f, 91)},
      // Giant: slow, wide, stomping.
      {"level_9_music", make(41, Mode::kMinor, 76, 4, {0, 3, 5, 6}, I::Brass, Harmony::Pad, I::Pad,
                             BassLine::Roots, Groove::Halftime, 0.35f, 1.6f, 101)},
      // God: lydian brass over a choir, marching.
      {"level_10_music", make(39, Mode::kLydian, 92, 4, {0, 1, 5, 4}, I::Brass, Harmony::Pad, I::Choir,
                              BassLine::Roots, Groove::March, 0.45f, 1.2f, 111)},
  };
}

// Mix levels under the common -3 dBFS peak: what repeats all fight long (steps, the wheel's whir, taps on
// the interface) sits lower, so the blows, blocks and cries stay in front.
struct Effect {
  const char* name;
  // A plain function pointer keeps the table constexpr, so an effect function can take no
  // arguments and captures nothing.
  Buffer (*make)();
  float level = 1.0f;
};
// A name must appear once, since it is the lookup key. The order here is also the order in which
// makeInBackground asks for the effects.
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
    {"golem_swipe", golemSwipe},
    {"golem_hit", golemHit},
    {"golem_step", golemStep, 0.75f},
    {"golem_dead", golemDead},
    {"stone_throw", stoneThrow},
    {"stone_break", stoneBreak},
    {"bomb_explode", bombExplode},
    {"electric_burst", electricBurst},
    {"cogwheel_whir", cogwheelWhir, 0.5f},
    {"boss_swipe", bossSwipe},
    {"boss_hit", bossHit},
    {"boss_dead", bossDead},
    {"boss_step", bossStep, 0.75f},
    {"spell_cast", spellCast},
    {"victory", victory},
    {"defeat", defeat},
    {"fireball_fly", fireballFly, 0.45f},
    {"fireball_burst", fireballBurst},
    {"ghost_dash", ghostDash, 0.8f},
    {"ghost_hit", ghostHit},
    {"ghost_swipe", ghostSwipe, 0.7f},
    {"ghost_spell", ghostSpell, 0.8f},
    {"ghost_spell_break", ghostSpellBreak, 0.8f},
    {"ghost_dead", ghostDead},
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
    {"dragon_bite", dragonBite},
    {"dragon_roar", dragonRoar},
    {"bubble_launch", bubbleLaunch, 0.6f},
    {"bubble_pop", bubblePop, 0.55f},
    {"water_splash", waterSplash, 0.7f},
    {"enemy_wizard_fire", enemyWizardFire},
    {"enemy_wizard_swipe", enemyWizardSwipe},
    {"enemy_wizard_dead", enemyWizardDead},
    {"enemy_wizard_shield", enemyWizardShield},
    {"ice_shatter", iceShatter},
    {"meteor_impact", meteorImpact},
    {"gnome_gun", gnomeGun},
    {"gnome_mortar", gnomeMortar},
    {"gnome_launcher", gnomeLauncher},
    {"gnome_dead", gnomeDead},
    {"bullet_hit", bulletHit, 0.8f},
    {"cogwheel_break", cogwheelBreak},
};

// What the menus play from their first frame; everything else can come a moment later.
constexpr const char* kMenuClips[] = {"click", "confirm", "deny", "menu_music"};

// True for "level_3_music", false for "menu_music" and for the effects; releaseIdleTunes relies on
// it to spare everything but the level tunes.
bool isLevelTune(std::string_view name) { return name.starts_with("level_") && name.ends_with("_music"); }

std::vector<std::int16_t> effectSamples(const Effect& e) {
  Buffer b = e.make();
  // The level is applied after the recipe has been through finish, so it is measured from the
  // common peak: 0.5 puts an effect about 6 dB below the others.
  if (e.level != 1.0f) scale(b, e.level);
  return toSamples(b);
}

}  // namespace

SoundBank::SoundBank(Making making) : workers_(std::make_shared<ClipWorkers>(ClipWorkers::defaultThreads())) {
  auto add = [&](const char* name, ClipMaking::Make make, bool later) {
    auto clip = std::make_shared<ClipData>();
    clip->name = name;
    if (later) {
      // The job is given the clip itself, not the shared pointer, so the clip owns its job without
      // a cycle that would keep both alive. The clip stays at the same address when its pointer
      // moves into the map.
      clip->making = std::make_shared<ClipMaking>(*clip, std::move(make), workers_);
    } else {
      clip->samples = make();
    }
    clips_.emplace(name, std::move(clip));
  };
  const bool later = making == Making::Later;
  // Capturing e by reference is sound because kEffects has static storage and outlives a job that
  // runs later. The list from tunes() lasts only for the loop, which is why the tune's lambda
  // copies its style.
  for (const Effect& e : kEffects) add(e.name, [&e] { return effectSamples(e); }, later);
  // Tunes are the bulk of the samples: they can always be given back and made again.
  for (const Tune& t : tunes()) add(t.name, [style = t.style] { return toSamples(music::compose(style)); }, true);
  // Tunes get a ClipMaking in either mode, so when clips are wanted at once the constructor waits
  // for each of them before it returns.
  if (!later)
    for (auto& [name, clip] : clips_)
      if (clip->making) clip->making->await();
}

SoundBank::~SoundBank() = default;

void SoundBank::makeInBackground() {
  // The menu's clips are asked for first, so they go ahead of the long list of effects. Three of
  // them come up again in the second loop. Level tunes are not requested here and wait until
  // something asks for them.
  for (const char* name : kMenuClips) requestSamples(get(name), false);
  for (const Effect& e : kEffects) requestSamples(get(e.name), false);
}

// This acts on the pool that the clips share, so it affects the queued work of the whole bank and
// not of a single clip.
void SoundBank::stopMaking() { workers_->dropQueued(); }

void SoundBank::awaitMenuClips() {
  // Waits for the four menu clips only, so the menu can start while other effects are still being
  // made.
  for (const char* name : kMenuClips) awaitSamples(get(name));
}

std::size_t SoundBank::releaseIdleTunes() {
  std::size_t freed = 0;
  for (auto& [name, clip] : clips_) {
    if (!isLevelTune(name) || !clip->making) continue;
    // The size is read before release, because afterwards the samples may be gone. It counts
    // toward the total only if release succeeds: a million samples add two million bytes, a
    // refused release adds nothing.
    std::size_t bytes = clip->samples.size() * sizeof(std::int16_t);
    if (clip->making->release()) freed += bytes;
  }
  return freed;
}

AudioClip SoundBank::get(std::string_view name) const {
  auto it = clips_.find(name);
  // An unknown name gives a null clip, so callers must check before using it. A clip that is found
  // may still be without samples if it was registered to be made later.
  return it == clips_.end() ? nullptr : it->second;
}

std::vector<std::string> SoundBank::names() const {
  std::vector<std::string> out;
  out.reserve(clips_.size());
  for (const auto& [name, clip] : clips_) out.push_back(name);
  return out;
}

}  // namespace tt
