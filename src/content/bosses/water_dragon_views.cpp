#include "content/bosses/water_dragon_views.hpp"

#include "content/look/look.hpp"
#include "content/look/water_dragon.hpp"
#include "enemies/water_dragon_controller.hpp"
#include "platform/core/engine.hpp"

namespace tt {

void WaterDragonFxView::reflect(TypeBuilder<WaterDragonFxView>& b) {
  using V = WaterDragonFxView;
  b.field("kind", &V::kind)
      .field("size", &V::size)
      .field("thickness", &V::thickness)
      .field("dragon", &V::dragon)
      .privateField("age", &V::age_);
}
TT_REGISTER(WaterDragonFxView)

namespace {

// How long the dragon's ray has been burning, or < 0 while it is not.
float rayBurning(const GameObject* dragon, float ownAge) {
  auto* ctl = dragon ? dragon->getComponent<WaterDragonController>() : nullptr;
  if (!ctl) return -1;
  if (ctl->Ray && ctl->RaySoundPlay) return ctl->RayTimer - WaterDragonController::kRayOn;
  if (ctl->RayDamage && ctl->RayDamage->activeSelf()) return ownAge;
  return -1;
}

}  // namespace

void WaterDragonFxView::update() {
  age_ += engine().time().deltaTime();
  // The beam's own clock restarts each time the ray goes out.
  if (kind == Kind::Ray && rayBurning(dragon.get(), age_) < 0) age_ = 0;
}

void WaterDragonFxView::draw(Painter& p) {
  const float t = static_cast<float>(engine().time().time());
  float age = age_;
  if (kind == Kind::Ray) {
    age = rayBurning(dragon.get(), age_);
    if (age < 0) return;
  }
  // The objects look toward their own -x, as the dragon does; the drawings face +x.
  p.push();
  p.scale({-1, 1});
  switch (kind) {
    case Kind::Ray: look::drawDragonRay(p, size, thickness, age, t); break;
    case Kind::Wave: look::drawDiveWave(p, size, age_, t); break;
    case Kind::Splash: look::drawWaterSplash(p, size, age_); break;
    case Kind::Pop: look::drawBubblePop(p, size, age_); break;
  }
  p.pop();
}

}  // namespace tt
