#include "content/bosses/giant_views.hpp"

#include "content/look/giant.hpp"
#include "platform/core/engine.hpp"

namespace tt {

void GiantStoneView::reflect(TypeBuilder<GiantStoneView>& b) {
  using V = GiantStoneView;
  b.field("groundY", &V::groundY).field("radius", &V::radius).field("spin", &V::spin).privateField("age", &V::age_);
}
TT_REGISTER(GiantStoneView)

void GiantStoneView::update() { age_ += engine().time().deltaTime(); }

void GiantStoneView::draw(Painter& p) {
  // The painter stands at the stone, turned with the giant: the ground lies straight below.
  look::drawGiantStone(p, radius, spin * age_, gameObject().position().y - groundY);
}

}  // namespace tt
