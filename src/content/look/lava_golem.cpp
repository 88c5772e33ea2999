// The level-7 lava golem: its figure in every move it has, its level's place and its emblem.
#include <algorithm>
#include <array>
#include <cmath>

#include "content/bosses/boss_catalog.hpp"
#include "content/look/backdrop_parts.hpp"
#include "content/look/figure_parts.hpp"
#include "content/look/look.hpp"
#include "content/look/skeleton.hpp"

namespace tt::look {

namespace {

using namespace figure;

// Level 7: the lava golem, basalt blocks over a magma core, standing in lava.

struct RockPose {
  float sink = 0;  // how far the body has gone down into the lava
  float lean = 0;
  float fSh = -80, fEl = 10, bSh = -100, bEl = 10;
  float headDeg = 0;
};

void drawLavaGolem(Painter& p, const AnimState& a, const PoseInput& in) {
  Flags f = readFlags(a);
  float t = in.time;
  Tone rock = tone(rgb(70, 58, 56), in);
  Tone rockFront = tone(rgb(92, 76, 70), in);
  float heat = f.dead ? 0.15f : f.stun ? 0.45f : 0.8f + 0.2f * std::sin(t * 4);
  Color magma = mix(rgb(120, 30, 10), rgb(255, 170, 40), heat);
  Color core = mix(rgb(90, 30, 20), rgb(255, 240, 150), heat);
  magma = flash(magma, in);
  const float ol = 0.1f;
  RockPose r;
  r.lean = std::sin(t * 1.2f) * 2;
  bool dive = f.on("Dive"), undive = f.on("UnDive"), atk = f.on("Attack"), stone = f.on("Stone");
  if (atk) {
    r.fSh = 120;
    r.fEl = 40;
    r.bSh = -40;
    r.bEl = 20;
    r.lean = 10;
  }
  if (stone) {
    r.fSh = 80;
    r.fEl = 20;
    r.bSh = 100;
    r.bEl = -20;
    r.headDeg = 15;
  }
  if (dive) {
    r.sink = 2.6f;
    r.fSh = 70;
    r.bSh = 110;
    r.fEl = -10;
    r.bEl = 10;
  }
  if (undive) {
    r.sink = 1.2f;
    r.fSh = 20;
    r.bSh = 160;
    r.fEl = 30;
    r.bEl = -30;
    r.headDeg = 10;
  }
  if (f.stun) {
    r.lean = -18;
    r.fSh = -95;
    r.bSh = -100;
    r.fEl = 0;
    r.bEl = 0;
    r.headDeg = -30;
    r.sink = 0.5f;
  }

  if (f.dead) {
    // A crumbled, cooling heap.
    Vec2 chunks[][5] = {
        {{-2.2f, 0}, {-0.6f, 0}, {-0.8f, 1.1f}, {-1.6f, 1.4f}, {-2.3f, 0.7f}},
        {{-0.8f, 0}, {1.2f, 0}, {1.0f, 1.3f}, {0.1f, 1.7f}, {-0.7f, 1.1f}},
        {{0.9f, 0}, {2.3f, 0}, {2.1f, 0.8f}, {1.5f, 1.0f}, {0.9f, 0.6f}},
        {{-0.6f, 1.2f}, {0.6f, 1.4f}, {0.5f, 2.2f}, {-0.2f, 2.4f}, {-0.8f, 1.9f}},
    };
    for (auto& c : chunks) drawShape(p, c, rock, ol, 0.8f);
    p.line({-1.5f, 0.3f}, {-1.1f, 1.0f}, 0.08f, magma);
    p.line({0.0f, 0.3f}, {0.4f, 1.2f}, 0.08f, magma);
    p.circle({-0.1f, 1.85f}, 0.18f, core);
    for (int i = 0; i < 3; ++i) {
      float k = std::fmod(t * 0.5f + static_cast<float>(i) * 0.33f, 1.0f);
      p.circle({-0.5f + static_cast<float>(i) * 0.5f, 2.4f + k * 2.5f}, 0.25f + k * 0.4f,
               rgb(60, 60, 60, static_cast<int>(120 * (1 - k))));
    }
    return;
  }

  p.push();
  p.translate({0, -r.sink});
  Vec2 hip{0, 2.3f};
  // Legs: two stacked blocks each, hidden when sunk (the lava covers them).
  if (r.sink < 1.5f) {
    Vec2 bl[] = {{-1.2f, 0}, {-0.2f, 0}, {-0.3f, 2.3f}, {-1.1f, 2.4f}};
    drawShape(p, bl, rock, ol);
    Vec2 fl[] = {{0.1f, 0}, {1.2f, 0}, {1.0f, 2.3f}, {0.2f, 2.4f}};
    drawShape(p, fl, rockFront, ol);
    p.line({-0.7f, 0.4f}, {-0.6f, 1.6f}, 0.07f, magma);
    p.line({0.6f, 0.3f}, {0.7f, 1.4f}, 0.07f, magma);
  }
  p.push();
  p.translate(hip);
  p.rotate(-r.lean);
  Vec2 shoulderB{-1.0f, 2.6f}, shoulderF{1.0f, 2.6f};
  LimbPose bArm = solveLimb(shoulderB, 1.3f, 1.3f, r.bSh, r.bEl);
  drawLimb(p, bArm, 0.5f, 0.45f, rock, rock, ol);
  p.circleOutlined(bArm.end, 0.55f, rock.dark, rock.line, ol);
  // Torso: a broad block with a glowing core.
  Vec2 torso[] = {{-1.2f, -0.2f}, {1.1f, -0.2f}, {1.6f, 1.6f}, {1.3f, 3.0f}, {-1.4f, 3.1f}, {-1.7f, 1.5f}};
  drawShape(p, torso, rockFront, ol, 0.82f);
  p.circle({0.2f, 1.7f}, 0.85f, withAlpha(magma, 90));
  p.circle({0.2f, 1.7f}, 0.55f, magma);
  p.circle({0.25f, 1.75f}, 0.3f, core);
  Vec2 cracks[][3] = {{{-1.0f, 0.3f}, {-0.4f, 1.2f}, {-0.2f, 1.5f}},
                      {{1.2f, 2.6f}, {0.8f, 2.2f}, {0.5f, 2.0f}},
                      {{-1.2f, 2.7f}, {-0.6f, 2.3f}, {-0.3f, 2.0f}},
                      {{0.9f, 0.0f}, {0.7f, 0.8f}, {0.5f, 1.3f}}};
  for (auto& c : cracks) p.polyline(c, 0.09f, magma);
  // Head: a small block sunk between the shoulders.
  p.push();
  p.translate({0.1f, 3.3f});
  p.rotate(r.headDeg);
  Vec2 head[] = {{-0.6f, -0.3f}, {0.7f, -0.3f}, {0.8f, 0.5f}, {0.3f, 0.85f}, {-0.55f, 0.7f}};
  drawShape(p, head, rock, ol);
  if (f.stun) {
    dizzyEye(p, {0.45f, 0.25f}, 0.12f, t, core);
  } else {
    Vec2 brow[] = {{0.15f, 0.12f}, {0.72f, 0.2f}, {0.7f, 0.34f}, {0.15f, 0.34f}};
    p.polygon(brow, core);
  }
  p.pop();
  LimbPose fArm = solveLimb(shoulderF, 1.3f, 1.3f, r.fSh, r.fEl);
  drawLimb(p, fArm, 0.55f, 0.5f, rockFront, rockFront, ol);
  p.line(fArm.root, fArm.joint, 0.07f, withAlpha(magma, 200));
  p.circleOutlined(fArm.end, 0.6f, rockFront.dark, rock.line, ol);
  p.circle(fArm.end, 0.22f, withAlpha(magma, 180));
  if (stone) {
    Vec2 c = lerp(fArm.end, bArm.end, 0.5f) + Vec2{0, 0.55f};
    p.circle(c, 0.95f, withAlpha(magma, 70));
    Vec2 boulder[] = {c + Vec2{-0.7f, -0.4f}, c + Vec2{0.6f, -0.5f}, c + Vec2{0.75f, 0.3f},
                      c + Vec2{0.1f, 0.7f}, c + Vec2{-0.6f, 0.5f}};
    drawShape(p, boulder, rock, ol);
    p.line(c + Vec2{-0.3f, -0.2f}, c + Vec2{0.3f, 0.3f}, 0.08f, magma);
  }
  if (atk) {
    p.arc(fArm.root, 3.0f, 60, 150, 0.18f, withAlpha(core, 120));
  }
  p.pop();
  p.pop();
  // Lava heaving up around the body where it meets the pool.
  if (dive || undive || f.stun || r.sink > 0) {
    float h = dive ? 1.0f : 0.6f;
    for (int i = 0; i < 5; ++i) {
      float x = -1.8f + 0.9f * static_cast<float>(i);
      float k = std::sin(t * 6 + static_cast<float>(i) * 1.7f) * 0.2f;
      p.ellipse({x, 0.1f}, {0.65f, h * (0.6f + k)}, flash(rgb(255, 120, 30), in));
    }
    p.ellipse({0, 0.05f}, {2.4f, 0.25f}, flash(rgb(255, 200, 80), in));
  }
}

// The level's place.
namespace place {
using namespace backdrop;

void volcano(Painter& p, const View& v, float t) {
  sky(p, v, rgb(200, 70, 30), rgb(30, 14, 20));
  // The volcano, erupting, pinned far away.
  {
    float cx = lerp(v.left, v.right, 0.65f), b = v.yAt(0.3f), h = v.height() * 0.45f;
    Vec2 cone[] = {{cx - h * 1.5f, b}, {cx + h * 1.5f, b}, {cx + h * 0.25f, b + h}, {cx - h * 0.25f, b + h}};
    p.polygon(cone, rgb(60, 30, 30));
    float g = 0.7f + 0.3f * std::sin(t * 3);
    disc(p, {cx, b + h}, {h * 0.3f, h * 0.1f}, rgb(255, 160, 60, static_cast<int>(220 * g)));
    Vec2 flow[] = {{cx - h * 0.05f, b + h},
                   {cx + h * 0.05f, b + h},
                   {cx + h * 0.3f, b + h * 0.3f},
                   {cx + h * 0.2f, b + h * 0.3f}};
    p.polygon(flow, rgb(255, 110, 30, 200));
    for (int i = 0; i < 4; ++i) {
      float k = std::fmod(t * 0.3f + static_cast<float>(i) * 0.25f, 1.0f);
      disc(p, {cx + k * h * 0.4f, b + h * (1.1f + k * 0.7f)}, h * (0.1f + 0.2f * k),
           rgb(50, 40, 40, static_cast<int>(180 * (1 - k))));
    }
  }
  ridge(p, v, 0.7f, 0.15f, 0.25f, 7, Profile::Jagged, 2.0f, rgb(40, 20, 22));
  scatter(v, 0.7f, 9, 4, [&](float x, float r, float) {
    if (r < 0.5f) return;
    Vec2 river[] = {{x, v.yAt(0.32f)}, {x + 1.0f, v.yAt(0.25f)}, {x + 0.4f, v.yAt(0.1f)}};
    p.polyline(river, 0.35f, rgb(255, 110, 30, 200));
  });
  ridge(p, v, 0.35f, 0.0f, 0.14f, 5, Profile::Jagged, 6.0f, rgb(22, 12, 14));
  // Embers rising.
  for (int i = 0; i < 24; ++i) {
    float fi = static_cast<float>(i);
    float k = std::fmod(t * (0.1f + 0.05f * hash(fi)) + hash(fi + 7), 1.0f);
    float x = lerp(v.left, v.right, hash(fi + 2)) + std::sin(t + fi) * 0.6f;
    speck(p, {x, v.yAt(k)}, 0.08f + 0.06f * hash(fi + 5), rgb(255, 180, 60, static_cast<int>(230 * (1 - k))));
  }
}

}  // namespace place

// The level card's emblem.
void emblemLavaGolem(Painter& p) {
  Tone rock = makeTone({70, 50, 46, 255});
  std::array<Vec2, 7> skull{Vec2{-0.38f, -0.34f}, Vec2{0.38f, -0.36f}, Vec2{0.42f, 0.08f},  Vec2{0.22f, 0.4f},
                            Vec2{-0.1f, 0.44f},   Vec2{-0.4f, 0.26f},  Vec2{-0.44f, -0.02f}};
  drawShape(p, skull, rock, 0.05f);
  Color lava{255, 130, 30, 255};
  std::array<Vec2, 4> crack{Vec2{-0.1f, 0.44f}, Vec2{0.02f, 0.2f}, Vec2{-0.08f, -0.06f}, Vec2{0.06f, -0.34f}};
  p.polyline(crack, 0.05f, lava);
  p.circle({-0.18f, 0.08f}, 0.08f, Color{255, 220, 80, 255});
  p.circle({0.2f, 0.08f}, 0.08f, Color{255, 220, 80, 255});
}

const bool registered = registerBossLook(7, {.draw = drawLavaGolem,
                                             .emblem = emblemLavaGolem,
                                             .backdrop = place::volcano,
                                             .groundTop = rgb(70, 50, 50),
                                             .groundBody = rgb(36, 24, 26)});

}  // namespace

}  // namespace tt::look
