#pragma once
// How the water dragon's own attack objects look: its ray, the wave of its dive, the splashes of the dive
// and the bubbles bursting. Each draws from its age since it appeared (or was switched on).
#include "platform/render/drawable.hpp"

namespace tt {

class WaterDragonFxView : public ComponentOf<WaterDragonFxView, Drawable> {
  TT_COMPONENT(WaterDragonFxView)
  enum class Kind { Ray = 0, Wave = 1, Splash = 2, Pop = 3 };
  Kind kind = Kind::Splash;
  float size = 1;       // the ray's length, the wave's radius, the splash's and the burst's scale
  float thickness = 1;  // the ray's
  // The dragon it comes from. The ray's beam burns for as long as the dragon's ray does, even after its
  // hurting part has switched itself off on a hit, and whenever that part is on.
  ObjRef dragon;

  float age() const { return age_; }
  void onEnable() override { age_ = 0; }
  void update() override;
  void draw(Painter& p) override;

 private:
  float age_ = 0;
};

}  // namespace tt
