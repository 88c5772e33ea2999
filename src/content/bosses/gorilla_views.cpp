#include "content/bosses/gorilla_views.hpp"

#include "content/look/gorilla.hpp"
#include "platform/core/engine.hpp"

namespace tt {

void GorillaFxView::reflect(TypeBuilder<GorillaFxView>& b) {
  using V = GorillaFxView;
  b.field("kind", &V::kind).field("size", &V::size).privateField("age", &V::age_);
}
TT_REGISTER(GorillaFxView)

void GorillaFxView::update() { age_ += engine().time().deltaTime(); }

void GorillaFxView::draw(Painter& p) {
  const float t = static_cast<float>(engine().time().time());
  // The objects look along their own +x, as the gorilla does at rest.
  switch (kind) {
    case Kind::Wave: look::drawShockWave(p, size, age_, t); break;
    case Kind::Burst: look::drawStompBurst(p, size, age_); break;
  }
}

}  // namespace tt
