#include "world/enemy_attack.hpp"

#include "platform/core/scene.hpp"
#include "platform/physics/circle_collider_2d.hpp"
#include "platform/physics/physics_world.hpp"
#include "platform/physics/rigid_body_2d.hpp"
#include "world/small_components.hpp"
#include "world/threat_forecast.hpp"

namespace tt {

Vec2 Missile::flightVelocity() const {
  const GameObject& o = gameObject();
  auto* rb = o.getComponent<RigidBody2D>();
  Vec2 v = rb ? rb->velocity() : Vec2{};
  for (const auto& c : o.components())
    if (isKind<Carrier>(*c) && c->enabled()) v += static_cast<const Carrier&>(*c).carries();
  return v;
}

bool Missile::forecast(Threat& out) const {
  const GameObject& o = gameObject();
  auto* rb = o.getComponent<RigidBody2D>();
  if (!rb) return false;
  out = Threat{};
  out.kind = Threat::Kind::Flight;
  out.pos = o.position().xy();
  out.vel = flightVelocity();
  out.gravity = rb->bodyType == BodyType::Dynamic ? -scene().physics().gravity().y * rb->gravityScale : 0;
  if (auto* c = o.getComponent<CircleCollider2D>()) {
    out.radius = c->radius;
    out.rolls = !c->isTrigger;
    // Where it hurts: its circle, which may sit off its origin (a spike's over the ground it rises from).
    if (c->offset.x != 0 || c->offset.y != 0) out.pos = o.transformPoint({c->offset.x, c->offset.y, 0}).xy();
  }
  // Seen from its first frame: how long it has flown, by its lifetime's clock.
  const auto* life = o.getComponent<ObjectDestroyed>();
  out.age = life ? life->TimerDestroyed : Threat::kNever;
  out.damage = StoneDamage;
  out.source = &gameObject();
  return true;
}

}  // namespace tt
