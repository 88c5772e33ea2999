/*
 * Counts the seconds since a scorpion attack look was enabled and hands that age, with its size
 * and timings, to the drawing routine for its kind.
 */
#include "content/bosses/scorpion_views.hpp"

#include "content/look/scorpion.hpp"
#include "platform/core/engine.hpp"

namespace tt {

void ScorpionFxView::reflect(TypeBuilder<ScorpionFxView>& b) {
  using V = ScorpionFxView;
  b.field("kind", &V::kind)
      .field("size", &V::size)
      .field("sharp", &V::sharp)
      .field("life", &V::life)
      .privateField("age", &V::age_);
}
TT_REGISTER(ScorpionFxView)

void ScorpionFxView::update() { age_ += engine().time().deltaTime(); }

void ScorpionFxView::draw(Painter& p) {
  switch (kind) {
    case Kind::Thorn: look::drawSandThorn(p, size.x, size.y, age_, sharp, life); break;
    // Reaching `life` does not stop the drawing here; the claws' object goes through its
    // ObjectDestroyed, which the rig gives the same number.
    case Kind::Claws: look::drawFallingClaws(p, size.x, size.y, age_, sharp, life); break;
  }
}

}  // namespace tt
