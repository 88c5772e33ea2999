/*
 * Registers the component's fields and chooses a step clip by the tag of the object touched.
 */
#include "heroes/steps.hpp"

#include "heroes/hero_controller_base.hpp"
#include "platform/physics/collider_2d.hpp"
#include "shell/sound_play.hpp"

namespace tt {

void Steps::reflect(TypeBuilder<Steps>& b) {
  b.field("cam", &Steps::cam).field("step", &Steps::step).field("WaterStep", &Steps::WaterStep);
}
TT_REGISTER(Steps)

void Steps::onTriggerEnter(Collider2D& other) {
  HeroControllerBase* hero = currentHeroController(cam);
  // Contacts made while the hero is not running, or when no current hero is found, stay silent.
  if (!hero || !(hero->runForward || hero->runBack)) return;
  const std::string& tag = other.gameObject().tag;
  if (tag == "Ground") playSound(cam, step);
  if (tag == "Water") playSound(cam, WaterStep);
}

}  // namespace tt
