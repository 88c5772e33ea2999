/*
 * Grows a chain in which each thorn raises at most one successor. update waits, copies the
 * template and hands on the link number, while raised_ ties the thorns into a list that sinkChain
 * follows. A wall contact before the wait is over ends the growth there.
 */
#include "world/thorn.hpp"

#include "platform/core/engine.hpp"
#include "platform/physics/collider_2d.hpp"
#include "shell/sound_play.hpp"
#include "world/enemy_attack.hpp"

namespace tt {

void Thorn::reflect(TypeBuilder<Thorn>& b) {
  b.field("cam", &Thorn::cam)
      .field("TimerSpawn", &Thorn::TimerSpawn)
      .field("thorn", &Thorn::thorn)
      .field("thornSpawn", &Thorn::thornSpawn)
      .field("isSpawn", &Thorn::isSpawn)
      .field("inWall", &Thorn::inWall)
      .field("sound", &Thorn::sound)
      .field("damage", &Thorn::damage)
      .privateField("link", &Thorn::link_)
      .privateField("raised", &Thorn::raised_);
}
TT_REGISTER(Thorn)

void Thorn::start() { playSound(cam, sound); }

void Thorn::update() {
  if (inWall || isSpawn) return;
  TimerSpawn += engine().time().deltaTime();
  if (TimerSpawn < kSpawnAfter) return;
  TimerSpawn = 0;
  isSpawn = true;
  // isSpawn is already set, so stopping here is final, not retried each frame. Link 38 still
  // raises 39, but 39 raises nothing.
  if (!thorn || !thornSpawn || link_ + 1 >= kMaxLinks) return;
  const Vec3 at = thornSpawn->position(), turn = gameObject().eulerAngles();
  GameObject& next = scene().instantiate(*thorn, at, turn);
  // Without this the copy would keep the template's number and the limit would not count along the
  // chain.
  if (auto* t = next.getComponent<Thorn>()) t->link_ = link_ + 1;
  raised_ = &next;
  // Templates are kept switched off so that they never run; the raised thorn must.
  next.setActive(true);
  if (!damage) return;
  GameObject& hurt = scene().instantiate(*damage, at, turn);
  if (auto* attack = hurt.getComponent<EnemyAttack>(); attack && cam) attack->cam = cam;
  hurt.setActive(true);
}

void Thorn::sinkChain() {
  for (Thorn* t = this; t;) {
    // Read before the destroy, because the reference to the next thorn lives in the one being
    // removed.
    GameObject* next = t->raised();
    scene().destroy(&t->gameObject());
    t = next ? next->getComponent<Thorn>() : nullptr;
  }
}

void Thorn::onTriggerStay(Collider2D& other) {
  const std::string& tag = other.gameObject().tag;
  if (tag == "RightWall" || tag == "LeftWall") inWall = true;
}

}  // namespace tt
