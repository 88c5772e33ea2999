/*
 * Makes the shared pieces of a character rig: child objects, clips looked up by name, and the
 * hidden label that damage numbers are copied from.
 */
#include "world/rig_parts.hpp"

#include "content/sound_bank.hpp"
#include "content/views.hpp"
#include "platform/ui/text.hpp"
#include "world/small_components.hpp"

namespace tt {

GameObject& rigChild(Scene& scene, GameObject& parent, const char* name, Vec2 at, bool active) {
  GameObject& o = scene.create(name, &parent);
  o.setLocalPosition({at.x, at.y, 0});
  o.setActive(active);
  return o;
}

AudioClip rigClip(const SoundBank* sounds, const char* name) { return sounds ? sounds->get(name) : AudioClip{}; }

Text& damageNumberTemplate(Scene& scene, GameObject& parent, const char* name, Color color) {
  // Created switched off, so the countdown set up below does not run on the template itself, only
  // on copies that are switched on.
  GameObject& o = rigChild(scene, parent, name, {0, 0}, false);
  Text& t = o.addComponent<Text>();
  t.color = color;
  t.fontSize = 30;
  t.bold = true;
  auto& life = o.addComponent<ObjectDestroyed>();
  life.LifeTime = 0.8f;
  life.TimerOn = true;
  auto& view = o.addComponent<DamageNumberView>();
  // Taken from the destroyer, so the view's lifetime and the moment of removal stay equal when the
  // 0.8 s changes.
  view.life = life.LifeTime;
  view.order = 20;  // over the fighters
  return t;
}

}  // namespace tt
