#include "content/bosses/god_views.hpp"

#include "content/look/god.hpp"
#include "enemies/god_controller.hpp"
#include "enemies/god_parts.hpp"
#include "platform/core/engine.hpp"

namespace tt {

void GodFxView::reflect(TypeBuilder<GodFxView>& b) {
  using V = GodFxView;
  b.field("kind", &V::kind).field("size", &V::size).field("height", &V::height).privateField("age", &V::age_);
}
TT_REGISTER(GodFxView)

namespace {
constexpr float kPillarFade = 0.35f;  // the column's light dying away after it struck
}

void GodFxView::update() {
  const float dt = engine().time().deltaTime();
  if (kind != Kind::Pillar) {
    age_ += dt;
    return;
  }
  const auto* column = gameObject().getComponent<GodSpell_3>();
  if (column && column->marked()) {
    age_ = column->age();
    fade_ = -1;
  } else if (age_ > 0) {
    // It went out: the column fades from where it was, unless it never came down.
    const auto* c = gameObject().getComponent<GodSpell_3>();
    if (fade_ < 0) fade_ = c && age_ >= c->lands ? 0.0f : kPillarFade;
    fade_ += dt;
    if (fade_ >= kPillarFade) age_ = 0, fade_ = -1;
  }
}

void GodFxView::draw(Painter& p) {
  const float t = static_cast<float>(engine().time().time());
  switch (kind) {
    case Kind::Bolt: look::drawGodBolt(p, size, age_, t); break;
    case Kind::Star: look::drawGodStar(p, size, age_, t); break;
    case Kind::Spark: look::drawGodSpark(p, size, age_, t); break;
    case Kind::Burst: look::drawGodBurst(p, size, age_); break;
    case Kind::Pillar:
      if (age_ <= 0) return;
      // Fading: the column's last moment held while it dies away.
    {
      const auto* c = gameObject().getComponent<GodSpell_3>();
      look::drawGodPillar(p, size, height, fade_ >= 0 ? GodController::kSpell3End + fade_ : age_,
                          c ? c->lands : GodController::kSpell3Sound, GodController::kSpell3End, t);
    }
      break;
  }
}

}  // namespace tt
