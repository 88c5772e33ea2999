/*
 * Spends the burst on the first contact that counts and reports the ground it covers. Trigger and
 * collision reports both end in touch, which tries shields before hero bodies and destroys the
 * burst once it is used; later reports then stop at the destroyed check. A contact that is refused
 * leaves the burst whole, so the next report tries again.
 */
#include "world/electric_bomb_exp.hpp"

#include "platform/core/scene.hpp"
#include "platform/physics/circle_collider_2d.hpp"
#include "platform/physics/collider_2d.hpp"
#include "progress/fight_hero.hpp"
#include "shell/sound_play.hpp"

namespace tt {

void ElectricBombExp::reflect(TypeBuilder<ElectricBombExp>& b) {
  b.field("cam", &ElectricBombExp::cam)
      .field("Duration", &ElectricBombExp::Duration)
      .field("destroy", &ElectricBombExp::destroy);
}
TT_REGISTER(ElectricBombExp)

bool ElectricBombExp::touch(Collider2D& other) {
  GameObject& self = gameObject();
  if (self.destroyed()) return false;
  GameObject& hit = other.gameObject();
  const std::string& tag = hit.tag;
  // A guard on its own still belongs to the hero in the fight.
  auto heroOf = [&]() -> FightHero* {
    if (auto* h = hit.getComponentInParent<FightHero>()) return h;
    return currentFightHero(cam);
  };
  if (tag == "WarriorShield" || tag == "WizardShield") {
    playSound(cam, destroy);
    if (FightHero* hero = heroOf()) playSound(cam, hero->guardBlockClip(other));
    scene().destroy(&self);
    return true;
  }
  if (tag == "Warrior" || tag == "Wizard") {
    auto* ctrl = hit.getComponentInParent<FightHero>();
    // At a shieldFloat of -1 or lower the hero is passed over and the burst stays; at -0.5 he is
    // stunned.
    if (!ctrl || ctrl->shieldFloat <= -1.0f) return false;
    // A stun already running is replaced by the full duration; DamageTaken does not protect.
    ctrl->Disabled = true;
    ctrl->DisabledDuration = Duration;
    playSound(cam, destroy);
    scene().destroy(&self);
    return true;
  }
  return false;
}

bool ElectricBombExp::forecast(Threat& out) const {
  out = Threat{};
  out.kind = Threat::Kind::Hazard;
  out.stuns = true;
  out.pos = gameObject().position().xy();
  const auto* c = gameObject().getComponent<CircleCollider2D>();
  // Without a circle the radius counts as 1, so a burst at x = 5 tells the stretch 4 to 6.
  out.radius = c ? c->radius : 1.0f;
  out.x0 = out.pos.x - out.radius;
  out.x1 = out.pos.x + out.radius;
  out.source = &gameObject();
  return true;
}

}  // namespace tt
