#include "content/rigs/rig_parts.hpp"

#include "content/sound_bank.hpp"
#include "content/views.hpp"
#include "platform/core/config.hpp"
#include "platform/physics/box_collider_2d.hpp"
#include "platform/physics/circle_collider_2d.hpp"
#include "platform/physics/rigid_body_2d.hpp"
#include "platform/ui/text.hpp"
#include "world/small_components.hpp"

namespace tt {

GameObject& rigChild(Scene& scene, GameObject& parent, const char* name, Vec2 at, bool active) {
  GameObject& o = scene.create(name, &parent);
  o.setLocalPosition({at.x, at.y, 0});
  o.setActive(active);
  return o;
}

RigidBody2D& rigBody(GameObject& o, const Config& cfg, const std::string& prefix) {
  auto& body = o.addComponent<RigidBody2D>();
  body.mass = cfg.num(prefix + ".mass");
  body.gravityScale = cfg.num(prefix + ".gravityScale");
  body.linearDrag = cfg.num(prefix + ".linearDrag");
  body.fixedRotation = true;
  auto& hull = o.addComponent<BoxCollider2D>();
  hull.size = cfg.vec2(prefix + ".bodySize");
  hull.offset = cfg.vec2(prefix + ".bodyOffset");
  hull.friction = 0;
  return body;
}

GameObject& rigFoot(Scene& scene, GameObject& parent, const Config& cfg, const std::string& prefix) {
  GameObject& foot = rigChild(scene, parent, "Foot", cfg.vec2(prefix + ".footOffset"));
  auto& sole = foot.addComponent<CircleCollider2D>();
  sole.isTrigger = true;
  sole.radius = cfg.num(prefix + ".footRadius");
  return foot;
}

AudioClip rigClip(const SoundBank* sounds, const char* name) { return sounds ? sounds->get(name) : AudioClip{}; }

Text& damageNumberTemplate(Scene& scene, GameObject& parent, const char* name, Color color) {
  GameObject& o = rigChild(scene, parent, name, {0, 0}, false);
  Text& t = o.addComponent<Text>();
  t.color = color;
  t.fontSize = 30;
  t.bold = true;
  auto& life = o.addComponent<ObjectDestroyed>();
  life.LifeTime = 0.8f;
  life.TimerOn = true;
  auto& view = o.addComponent<DamageNumberView>();
  view.life = life.LifeTime;
  view.order = 20;  // over the fighters
  return t;
}

}  // namespace tt
