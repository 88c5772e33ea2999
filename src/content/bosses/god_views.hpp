#pragma once
// How the god's spells look: the bolts of its fan, its star and the sparks it sheds, the pillar of its
// third spell and the bursts they break into. Each draws from its age since it appeared; the pillar from
// its own carrier's clock.
#include "platform/render/drawable.hpp"

namespace tt {

class GodFxView : public ComponentOf<GodFxView, Drawable> {
  TT_COMPONENT(GodFxView)
  enum class Kind { Bolt = 0, Star = 1, Spark = 2, Pillar = 3, Burst = 4 };
  Kind kind = Kind::Bolt;
  float size = 0.5f;    // the radius (the pillar: its width, the burst: its size)
  float height = 14;    // the pillar's

  float age() const { return age_; }
  void onEnable() override { age_ = 0; }
  void update() override;
  void draw(Painter& p) override;

 private:
  float age_ = 0;
  float fade_ = -1;  // the pillar: seconds since its column went out; < 0 while it is not fading
};

}  // namespace tt
