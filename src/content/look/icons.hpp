#pragma once
// Interface icons and level emblems, drawn from shapes. These draw in the interface's y-DOWN space
// (reference pixels, origin top-left): centre and size are in that space, and the icons come out upright.
#include "platform/render/painter.hpp"

namespace tt::look {

enum class Icon {
  Lock, Star, Check, Play, Pause, Retry, Home, Gear, SoundOn, Music, Sword, Shield, Jump, Sneak,
  ArrowLeft, ArrowRight, Coin, Skull, Trophy, Crown, Close, Trash, Advert, Warrior, Wizard, Door,
  Heart, Flame, Drop,  // health, will, mana
  Fireball, ManaShield  // the wizard's attack and guard
};
constexpr int kIconCount = static_cast<int>(Icon::ManaShield) + 1;

// The icon fills a square of side size around centre, in colour c with a darker outline.
void drawIcon(Painter& p, Icon icon, Vec2 centre, float size, Color c);
struct BossLook;

// A small head or silhouette of a level's boss for the level buttons, in its own colours (the emblem its
// look brings); without one, a plain medallion.
void drawLevelEmblem(Painter& p, const BossLook* boss, Vec2 centre, float size);

}  // namespace tt::look
