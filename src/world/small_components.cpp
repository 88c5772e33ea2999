/*
 * Small independent helpers that each do one job per frame: move an object, switch it off, destroy
 * it, or copy its pose onto another. The timers add up frame time, so they fire on the first frame
 * at or past their limit.
 */
#include "world/small_components.hpp"

#include "platform/core/engine.hpp"

namespace tt {

void ObjectMoving::reflect(TypeBuilder<ObjectMoving>& b) {
  b.field("Speed", &ObjectMoving::Speed).field("Forward", &ObjectMoving::Forward).field("Right", &ObjectMoving::Right);
}
TT_REGISTER(ObjectMoving)

void ObjectMoving::update() {
  float dt = engine().time().deltaTime();
  GameObject& o = gameObject();
  // Speed 6 over a 0.02 s frame moves 0.12 units; with both flags on, the two steps add up to a
  // diagonal.
  if (Forward) o.setPosition(o.position() + o.forward() * (Speed * dt));
  if (Right) o.setPosition(o.position() + o.right() * (Speed * dt));
}

// Must use the same axes and Speed as update, since a missile's forecast adds this to its body's
// velocity.
Vec2 ObjectMoving::carries() const {
  const GameObject& o = gameObject();
  Vec2 v;
  if (Forward) v += o.forward().xy() * Speed;
  if (Right) v += o.right().xy() * Speed;
  return v;
}

void ObjectOff::reflect(TypeBuilder<ObjectOff>& b) { b.field("time", &ObjectOff::time).field("Level", &ObjectOff::Level); }
TT_REGISTER(ObjectOff)

void ObjectOff::update() {
  time -= engine().time().deltaTime();
  if (time <= 0) {
    // Rearmed before going off, so the next time on does not start from a spent timer.
    time = 2;
    if (Level) Level->setActive(false);
    gameObject().setActive(false);
  }
}

void ObjectDestroyed::reflect(TypeBuilder<ObjectDestroyed>& b) {
  b.field("LifeTime", &ObjectDestroyed::LifeTime)
      .field("TimerDestroyed", &ObjectDestroyed::TimerDestroyed)
      .field("TimerOn", &ObjectDestroyed::TimerOn);
}
TT_REGISTER(ObjectDestroyed)

void ObjectDestroyed::update() {
  if (!TimerOn) return;
  TimerDestroyed += engine().time().deltaTime();
  // With LifeTime 0 the object goes on its first counted update.
  if (LifeTime <= TimerDestroyed) scene().destroy(&gameObject());
}

void PosRot::reflect(TypeBuilder<PosRot>& b) {
  b.field("obj", &PosRot::obj).field("position", &PosRot::position).field("rotation", &PosRot::rotation);
}
TT_REGISTER(PosRot)

void PosRot::update() {
  if (!obj) return;
  if (position) obj->setPosition(gameObject().position());
  if (rotation) obj->setEulerAngles(gameObject().eulerAngles());
}

}  // namespace tt
