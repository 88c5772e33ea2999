#pragma once
// How the gorilla's own attack objects look: the shock wave of its stomp running along the ground, and the
// burst of earth where its fists hit it. Each draws from its age since it appeared.
#include "platform/render/drawable.hpp"

namespace tt {

class GorillaFxView : public ComponentOf<GorillaFxView, Drawable> {
  TT_COMPONENT(GorillaFxView)
  enum class Kind { Wave = 0, Burst = 1 };
  Kind kind = Kind::Wave;
  float size = 1;  // the wave's radius, the burst's reach

  float age() const { return age_; }
  void onEnable() override { age_ = 0; }
  void update() override;
  void draw(Painter& p) override;

 private:
  float age_ = 0;
};

}  // namespace tt
