#pragma once
// How the scorpion's own attack objects look: a thorn of its chain bursting out of the sand, and the claws
// closing on the hero. Each draws from its age since it appeared.
#include "platform/render/drawable.hpp"

namespace tt {

class ScorpionFxView : public ComponentOf<ScorpionFxView, Drawable> {
  TT_COMPONENT(ScorpionFxView)
  enum class Kind { Thorn = 0, Claws = 1 };
  Kind kind = Kind::Thorn;
  Vec2 size{1, 2};     // a thorn's width and height; the claws' span and how far they close
  float sharp = 0.3f;  // seconds a thorn stands sharp (while it hurts); how long the claws take to close
  float life = 1;      // seconds it shows in all

  float age() const { return age_; }
  void onEnable() override { age_ = 0; }
  void update() override;
  void draw(Painter& p) override;

 private:
  float age_ = 0;
};

}  // namespace tt
