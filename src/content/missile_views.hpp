#pragma once
// The look of boss missiles and their break effects.
#include "platform/render/drawable.hpp"

namespace tt {

// Draws a missile or a break effect (the wizard's fireball and its burst too) from its age since it
// appeared and its spin. A look with a trail keeps the trail behind the way its body flies; a meteor is
// drawn heading the way its body flies.
class MissileView : public ComponentOf<MissileView, Drawable> {
  TT_COMPONENT(MissileView)
  enum class Kind { Stone = 0, Bomb = 1, Fireball = 2, Cogwheel = 3, StoneShards = 4, ElectricBurst = 5, Bubble = 6,
                    FireBurst = 7, SpiritBolt = 8, SpiritBurst = 9, Meteor = 10, IceShard = 11, IceShatter = 12,
                    Bullet = 13, PowderBomb = 14 };
  Kind kind = Kind::Stone;
  float radius = 0.5f;  // world units; the bursts scale with it (0.5 draws them at their own size)
  float spin = 0;       // degrees per second
  // On a child of a missile its thrower turned in depth toward a target (it flies along its forward
  // axis): keeps itself flat to the view, pointing the way the missile flies.
  bool alongForward = false;
  float age() const { return age_; }

  void start() override;
  void update() override;
  void draw(Painter& p) override;

 private:
  void orient();
  float age_ = 0;
};

}  // namespace tt
