#pragma once
// What the bots share besides the hero bot's reading: their timings and the measures of a body.
#include <algorithm>
#include <cmath>

#include "enemies/boss_fight.hpp"
#include "heroes/warrior_controller.hpp"
#include "platform/core/game_object.hpp"
#include "platform/physics/box_collider_2d.hpp"

namespace tt::bots {

// Raise the shield this far before the edge of a strike: one frame of seeing plus 0.1 s of raising.
inline constexpr float kStrikeMargin = 1.5f;
// A missile closer than this in time is blocked (shield) or jumped.
inline constexpr float kMissileShieldEta = 0.3f;
inline constexpr float kMissileJumpEta = 0.17f;  // the feet clear a knee-high stone 0.1 s into a jump
inline constexpr float kJumpHold = 0.25f;  // a full hold
// A charge this close in time meets the raised shield: a frame of seeing plus its raising, with room.
inline constexpr float kChargeShieldEta = 0.45f;
inline constexpr float kSwingTime = 1.0f;  // the warrior's swing, up and down, keeps the shield down this long

// What a jump clears: a missile whose top passes under this height over the feet comes along the ground.
inline constexpr float kLowMissile = 2.2f;
// A low missile nearer than this in time is met where the hero stands, to be jumped.
inline constexpr float kLowMissileStand = 0.6f;

// The heroes' top run speed.
inline constexpr float kRunSpeed = 9.0f;

// Faster than this the boss did not move but was put somewhere else (a teleport).
inline constexpr float kTeleportSpeed = 80.0f;

// The wizard's timings.
inline constexpr float kCastTime = 0.64f;     // 1.5 up and down at 5 per second, in whole frames
inline constexpr float kShieldRaise = 0.12f;  // 0 to -1 at 10 per second, in whole frames
inline constexpr float kNoThrow = 10.0f;      // nothing wound up: no missile is coming for a while
inline constexpr float kStoneJumpEta = 0.3f;
inline constexpr float kShieldReserve = 15.0f;   // mana kept for the shield: the hardest level-1 stone costs 14
inline constexpr float kChargeTime = 3.2f;       // the charged missile's charge and release

// Seconds until a missile's circle, moving from p at vel and falling with gravity g, first meets the box
// of half extents `halfBox` about c; very large when it does not within two seconds.
inline float pathEta(Vec2 p, Vec2 vel, float g, float r, Vec2 c, Vec2 halfBox) {
  constexpr float kStep = 0.01f, kHorizon = 2.0f;
  for (float t = 0; t <= kHorizon; t += kStep) {
    if (std::abs(p.x - c.x) <= halfBox.x + r && std::abs(p.y - c.y) <= halfBox.y + r) return t;
    p += vel * kStep;
    vel.y += g * kStep;
  }
  return 1e9f;
}

// The solid box of an object (its body), or null.
inline const BoxCollider2D* bodyBox(const GameObject& o) {
  for (auto& c : o.components())
    if (isKind<BoxCollider2D>(*c))
      if (auto* b = static_cast<const BoxCollider2D*>(c.get()); !b->isTrigger) return b;
  return nullptr;
}

// Half the width of a bot's own hero.
inline float halfWidthOf(const GameObject& hero) {
  const BoxCollider2D* hull = bodyBox(hero);
  return hull ? hull->size.x * 0.5f : 0.6f;
}

// How far in front of the warrior's centre he swings from: his blade well into the boss's body.
inline float bladeReach(const WarriorController& w, float bossHalfWidth) {
  float swordFront = 2.4f;
  if (w.Sword)
    if (auto* blade = w.Sword->getComponent<BoxCollider2D>()) swordFront = blade->offset.x + blade->size.x * 0.5f;
  return swordFront + bossHalfWidth - 0.4f;
}

inline BossFight* bossFrame(GameObject* boss) { return boss ? boss->getComponent<BossFight>() : nullptr; }

// The arena's ends along x, from the boss's two side points whichever way round it names them (a boss
// whose rules put RightPoint at the left end has them so); false without both.
inline bool arenaEnds(const BossFight& f, float& lo, float& hi) {
  if (!f.leftPoint || !f.RightPoint) return false;
  const float a = f.leftPoint->position().x, b = f.RightPoint->position().x;
  lo = std::min(a, b);
  hi = std::max(a, b);
  return true;
}

}  // namespace tt::bots
