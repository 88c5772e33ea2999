#include "content/bosses/lava_golem_views.hpp"

#include "content/look/lava_golem.hpp"
#include "enemies/lava_golem_controller.hpp"
#include "platform/core/engine.hpp"
#include "platform/physics/rigid_body_2d.hpp"

namespace tt {

void LavaGolemFxView::reflect(TypeBuilder<LavaGolemFxView>& b) {
  using V = LavaGolemFxView;
  b.field("kind", &V::kind).field("size", &V::size).field("golem", &V::golem).privateField("age", &V::age_);
}
TT_REGISTER(LavaGolemFxView)

namespace {
constexpr float kStoneSpin = -150;  // degrees a second: the dropped stone tumbles as it falls
}  // namespace

void LavaGolemFxView::update() { age_ += engine().time().deltaTime(); }

void LavaGolemFxView::draw(Painter& p) {
  const float t = static_cast<float>(engine().time().time());
  const auto* g = golem ? golem->getComponent<LavaGolemController>() : nullptr;
  using G = LavaGolemController;
  switch (kind) {
    case Kind::Vent:
      // Heating up from the plunge to the eruption, then cooling while the golem comes up.
      if (g && g->dive && g->move() == BossMove::Vanish) {
        const float toward = g->left ? 1.0f : -1.0f;  // the way its bubbles fly
        if (!g->lavaSpawning)
          look::drawLavaVent(p, g->diveTimer / G::kErupt, 0, toward, t);
        else
          look::drawLavaVent(p, 1, g->diveTimer - G::kErupt, toward, t);
      }
      break;
    case Kind::Shadow:
      // Darker and tighter as the stone comes; gone once it has landed.
      if (g && g->Stone && g->move() == BossMove::Cast) look::drawStoneShadow(p, size, g->StoneTimer, t);
      break;
    case Kind::Fountain:
      look::drawLavaFountain(p, size, age_, t);
      break;
    case Kind::Bubble: {
      const auto* rb = gameObject().getComponent<RigidBody2D>();
      Vec2 v = rb ? rb->velocity() : Vec2{};
      // The painter turns with the object (a copy takes the golem's facing); the trail is drawn in its frame.
      if (gameObject().right().x < 0) v.x = -v.x;
      look::drawLavaBubble(p, size, v, age_, t);
      break;
    }
    case Kind::Rim:
      look::drawPoolRim(p, size, t);
      break;
    case Kind::Stone:
      look::drawLavaStone(p, size, age_ * kStoneSpin);
      break;
  }
}

}  // namespace tt
