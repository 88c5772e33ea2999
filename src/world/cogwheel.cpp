/*
 * Rolls a wheel along its own right axis by moving the object directly, and repeats its sound on a
 * timer. Both kinds of contact, trigger and collision, end in touch(), which leaves the outcome to
 * missileContact().
 */
#include "world/cogwheel.hpp"

#include "platform/core/engine.hpp"
#include "shell/sound_play.hpp"
#include "world/missile_contact.hpp"

namespace tt {

void Cogwheel::reflect(TypeBuilder<Cogwheel>& b) {
  // Inherited members need their type spelled out, as &Cogwheel::cam is a pointer to a member of
  // the base class.
  b.field<ObjRef>("cam", &Cogwheel::cam)
      .field<ObjRef>("stoneDestroyed", &Cogwheel::stoneDestroyed)
      .field<float>("StoneDamage", &Cogwheel::StoneDamage)
      .field("speed", &Cogwheel::speed)
      .field<AudioClip>("destroy", &Cogwheel::destroy)
      .field("pereodicSound", &Cogwheel::pereodicSound)
      .field("pereodicSoundTimer", &Cogwheel::pereodicSoundTimer)
      .field("pereodicSoundCicle", &Cogwheel::pereodicSoundCicle);
}
TT_REGISTER(Cogwheel)

void Cogwheel::update() {
  float dt = engine().time().deltaTime();
  GameObject& o = gameObject();
  o.setPosition(o.position() + o.right() * (speed * dt));
  pereodicSoundTimer += dt;
  if (pereodicSoundCicle <= pereodicSoundTimer) {
    playSound(cam, pereodicSound);
    // Set to 0, not reduced by the period: at a period of 0.5, a timer of 0.52 loses the extra
    // 0.02.
    pereodicSoundTimer = 0;
  }
}

bool Cogwheel::touch(Collider2D& other) {
  return missileContact(gameObject(), other,
                        {.cam = cam,
                         .breakEffect = stoneDestroyed,
                         .breakSound = destroy,
                         .damage = StoneDamage,
                         .kind = DamageKind::Physical,
                         .terrain = MissileTerrain::RightWallOnly});
}

// The base velocity does not include the movement made in update(), so it is added here.
Vec2 Cogwheel::flightVelocity() const { return Missile::flightVelocity() + gameObject().right().xy() * speed; }

}  // namespace tt
