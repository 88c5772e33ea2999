#include "content/missile_views.hpp"

#include <cmath>

#include "content/look/effects.hpp"
#include "content/look/enemy_wizard.hpp"
#include "content/look/ghost.hpp"
#include "content/look/look.hpp"
#include "platform/core/engine.hpp"
#include "platform/physics/rigid_body_2d.hpp"

namespace tt {

void MissileView::reflect(TypeBuilder<MissileView>& b) {
  b.field("kind", &MissileView::kind)
      .field("radius", &MissileView::radius)
      .field("spin", &MissileView::spin)
      .field("alongForward", &MissileView::alongForward)
      .privateField("age", &MissileView::age_);
}
TT_REGISTER(MissileView)

void MissileView::update() {
  age_ += engine().time().deltaTime();
  if (alongForward) orient();
}

void MissileView::start() {
  if (alongForward) orient();
}

void MissileView::orient() {
  GameObject* flying = gameObject().parent();
  if (!flying) return;
  const Vec3 f = flying->forward();
  if (std::fabs(f.x) + std::fabs(f.y) < 1e-6f) return;
  gameObject().setEulerAngles({0, 0, std::atan2(f.y, f.x) / kDegToRad});
}

void MissileView::draw(Painter& p) {
  const float turn = age_ * spin;
  // Trails are drawn behind +x: a missile thrown with a rotation that faces away from its flight (the
  // ghost's art faces -x) is drawn the other way round.
  bool mirrored = false;
  if (kind == Kind::Fireball || kind == Kind::SpiritBolt)
    if (auto* rb = gameObject().getComponent<RigidBody2D>())
      mirrored = rb->velocity().x * gameObject().right().x < 0;
  if (mirrored) {
    p.push();
    p.scale({-1, 1});
  }
  switch (kind) {
    case Kind::Stone: look::drawStone(p, radius, turn); break;
    case Kind::Bomb: look::drawBomb(p, radius, age_); break;
    case Kind::Fireball: look::drawFireball(p, radius, age_); break;
    case Kind::SpiritBolt: look::drawSpiritBolt(p, radius, age_); break;
    case Kind::Cogwheel: look::drawCogwheel(p, radius, turn); break;
    case Kind::IceShard: look::drawIceShard(p, radius, age_); break;
    case Kind::Meteor: {
      // The painter is in the object's own axes (its facing included): turn the world velocity into them.
      Vec2 heading{1, 0};
      if (auto* rb = gameObject().getComponent<RigidBody2D>()) {
        const Vec2 v = rb->velocity();
        const Mat3 r = gameObject().worldRotation();
        heading = {r.m[0][0] * v.x + r.m[1][0] * v.y, r.m[0][1] * v.x + r.m[1][1] * v.y};
      }
      look::drawMeteor(p, radius, age_, heading);
      break;
    }
    case Kind::Bullet: look::drawBullet(p, radius, age_); break;
    case Kind::PowderBomb: look::drawPowderBomb(p, radius, age_); break;
    case Kind::Bubble: {
      // Water bubbles wobble as they fly; a bright rim and a highlight keep them readable on water.
      float wobble = 1.0f + 0.06f * std::sin(age_ * 11.0f);
      p.circle({0, 0}, radius * wobble * 1.35f, Color{150, 215, 255, 60});  // a faint halo: seen against the sky
      p.circleOutlined({0, 0}, radius * wobble, Color{90, 165, 230, 175}, Color{230, 248, 255, 245}, radius * 0.16f);
      p.circle({-radius * 0.35f, radius * 0.35f}, radius * 0.24f, Color{250, 253, 255, 235});
      break;
    }
    case Kind::StoneShards:
    case Kind::ElectricBurst:
    case Kind::FireBurst:
    case Kind::SpiritBurst:
    case Kind::IceShatter: {
      // The look functions draw these bursts about one unit across; scale them to the missile they came from.
      const float s = radius / 0.5f;
      p.push();
      p.scale({s, s});
      if (kind == Kind::StoneShards)
        look::drawStoneShards(p, age_);
      else if (kind == Kind::FireBurst)
        look::drawFireBurst(p, age_);
      else if (kind == Kind::SpiritBurst)
        look::drawSpiritBurst(p, age_);
      else if (kind == Kind::IceShatter)
        look::drawIceShatter(p, age_);
      else
        look::drawElectricBurst(p, age_);
      p.pop();
      break;
    }
  }
  if (mirrored) p.pop();
}

}  // namespace tt
