// The gnome's sounds: its own clips and its level's tune.
#include "content/bosses/boss_catalog.hpp"
#include "content/sound_parts.hpp"

namespace tt {

namespace {

using namespace synth;
using namespace sound;
using music::BassLine;
using music::Groove;
using music::Harmony;
using music::Mode;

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
  add(b, clang(0.12f, 1800.0f, ratios, 0.03f, 504), 0.15f, 0.16f);
  softClip(b, 2.2f);
  return finish(b, 0.0005f, 0.05f);
}

// Its mortar: a hollow pop out of a tube and a hiss of the fuse going up.
Buffer gnomeMortar() {
  float len = 0.7f;
  Buffer b = thump(0.4f, 110.0f, 50.0f, 0.1f, 500.0f, 0.5f, 511);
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
  for (int i = 0; i < 4; ++i) {
    float k = static_cast<float>(i);
    add(b, clang(0.6f, 260.0f - 30.0f * k, ratios, 0.2f, 532 + static_cast<std::uint32_t>(i)),
        0.6f - 0.08f * k, at[i]);
    add(b, thump(0.4f, 90.0f, 40.0f, 0.1f, 400.0f, 0.4f, 540 + static_cast<std::uint32_t>(i)), 0.6f, at[i]);
  }
  Buffer creak = oscillator(Wave::Saw, curve(0.6f, {{0.0f, 120.0f}, {0.6f, 70.0f}}, true));
  bandPass(creak, 700.0f, 4.0f);
  multiply(creak, curve(0.6f, {{0.0f, 0.0f}, {0.2f, 1.0f}, {0.6f, 0.0f}}));
  add(b, creak, 0.4f, 1.35f);
  return finish(b, 0.002f, 0.2f);
}

// A slug striking: a dull knock and a short ricochet whine.
Buffer bulletHit() {
  float len = 0.35f;
  Buffer b = thump(0.2f, 220.0f, 90.0f, 0.04f, 1500.0f, 0.6f, 551);
  add(b, glide(Wave::Sine, 0.25f, 2600.0f, 1500.0f, 0.003f, 0.07f), 0.25f, 0.02f);
  add(b, debris(len, {{0.0f, 400.0f}, {0.2f, 30.0f}, {len, 0.0f}}, 1800.0f, 3600.0f, 552), 0.6f);
  return finish(b, 0.0005f, 0.05f);
}

Buffer cogwheelWhir() {
  float len = 0.5f;
  Buffer whir = tone(Wave::Saw, len, 95.0f);
  add(whir, tone(Wave::Square, len, 190.0f, 0.3f), 0.3f);
  lowPass(whir, 900.0f);
  for (std::size_t i = 0; i < whir.size(); ++i)
    whir[i] *= 0.8f + 0.2f * std::sin(kTwoPi * 6.0f * static_cast<float>(i) / kRate);
  Buffer ratchet(whir.size(), 0.0f);
  std::size_t period = sampleCount(1.0f / 22.0f);
  for (std::size_t i = 0; i < ratchet.size(); i += period) ratchet[i] = 1.0f;
  bandPass(ratchet, 2800.0f, 10.0f);
  Buffer b = whir;
  scale(b, 0.4f);
  add(b, ratchet, 3.0f);
  return finish(b, 0.05f, 0.08f);
}

// A cogwheel smashed on the wall: a ringing clang and teeth scattering.
Buffer cogwheelBreak() {
  float len = 0.8f;
  const float ratios[] = {1.0f, 2.76f, 5.4f, 8.9f};
  Buffer b = clang(len, 520.0f, ratios, 0.25f, 561);
  add(b, debris(len, {{0.0f, 500.0f}, {0.4f, 40.0f}, {len, 0.0f}}, 2500.0f, 5000.0f, 562), 1.2f);
  add(b, thump(0.25f, 140.0f, 70.0f, 0.05f, 800.0f, 0.4f, 563), 0.6f);
  return finish(b, 0.0005f, 0.08f);
}

// Gnome: quick, bright, bouncing.
music::Style tune() {
  using I = Instrument;
  return tuneStyle(43, Mode::kMixolydian, 132, 4, {0, 6, 3, 0}, I::Lead, Harmony::Stabs, I::Pluck,
                   BassLine::Walking, Groove::Driving, 0.8f, 1.2f, 61);
}

const bool registered = registerBossSounds(5, {.clips = {{"gnome_gun", gnomeGun},
                                                         {"gnome_mortar", gnomeMortar},
                                                         {"gnome_launcher", gnomeLauncher},
                                                         {"gnome_dead", gnomeDead},
                                                         {"bullet_hit", bulletHit, 0.8f},
                                                         {"cogwheel_whir", cogwheelWhir, 0.5f},
                                                         {"cogwheel_break", cogwheelBreak}},
                                               .tune = tune});

}  // namespace

}  // namespace tt
