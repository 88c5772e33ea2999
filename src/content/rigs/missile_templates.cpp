/*
 * Turns missile sections of the configuration into switched-off template objects for throwers to
 * use. missileShape reads a section into a MissileShape; a builder then makes the common body,
 * collider, look and lifetime from it and adds the component holding that missile's rules. What a
 * missile leaves on breaking is a second template, normally built beside it under the same parent
 * and linked by pointer. Thorns bypass the shape and read their section directly, as a pair of
 * templates that point at each other.
 */
#include "content/rigs/missile_templates.hpp"

#include "content/content_tables.hpp"

#include "content/look/effects.hpp"
#include "content/look/enemy_wizard.hpp"
#include "content/look/ghost.hpp"
#include "content/look/look.hpp"
#include "content/rigs/rig_parts.hpp"
#include "content/skill_views.hpp"
#include "platform/core/config.hpp"
#include "platform/core/scene.hpp"
#include "platform/physics/box_collider_2d.hpp"
#include "platform/physics/circle_collider_2d.hpp"
#include "platform/physics/rigid_body_2d.hpp"
#include "world/bomb_inst.hpp"
#include "world/cogwheel.hpp"
#include "world/collision_layers.hpp"
#include "world/electric_bomb_exp.hpp"
#include "world/small_components.hpp"
#include "world/thorn.hpp"

namespace tt {

namespace {

// The word "none" is not accepted here, so callers must test for it first, as missileShape does.
// An unknown word ends in cfg.fail, which must not return because no value follows it.
MissileView::Kind parseLook(const Config& cfg, const std::string& key) {
  const std::string v = cfg.str(key);
  if (v == "stone") return MissileView::Kind::Stone;
  if (v == "bomb") return MissileView::Kind::Bomb;
  if (v == "fireball") return MissileView::Kind::Fireball;
  if (v == "cogwheel") return MissileView::Kind::Cogwheel;
  if (v == "bubble") return MissileView::Kind::Bubble;
  if (v == "burst") return MissileView::Kind::ElectricBurst;
  if (v == "spirit") return MissileView::Kind::SpiritBolt;
  if (v == "meteor") return MissileView::Kind::Meteor;
  if (v == "ice") return MissileView::Kind::IceShard;
  if (v == "bullet") return MissileView::Kind::Bullet;
  if (v == "powderbomb") return MissileView::Kind::PowderBomb;
  cfg.fail(key, "stone, bomb, fireball, cogwheel, bubble, burst, spirit, meteor, ice, bullet, powderbomb or none");
}

// The words overlap with parseLook but give other kinds: "ice" is IceShard for a missile in flight
// and IceShatter for its break.
MissileView::Kind parseBreakLook(const Config& cfg, const std::string& key) {
  const std::string v = cfg.str(key);
  if (v == "shards") return MissileView::Kind::StoneShards;
  if (v == "fire") return MissileView::Kind::FireBurst;
  if (v == "ice") return MissileView::Kind::IceShatter;
  if (v == "spirit") return MissileView::Kind::SpiritBurst;
  cfg.fail(key, "shards, fire, ice or spirit");
}

GameObject& makeTemplate(Scene& scene, const std::string& name, GameObject* parent) {
  GameObject& o = scene.create(name, parent);
  o.setActive(false);
  // Boss missiles never meet a boss, so no thrower stops or is pushed by its own missile.
  layers::useGameLayers(scene);
  o.layer = layers::kBossMissile;
  return o;
}

// The lifetime counts only with TimerOn set, so both are set together here.
void addLifetime(GameObject& o, float seconds) {
  auto& life = o.addComponent<ObjectDestroyed>();
  life.LifeTime = seconds;
  life.TimerOn = true;
}

void addView(GameObject& o, MissileView::Kind look, float radius, float spin) {
  auto& view = o.addComponent<MissileView>();
  view.kind = look;
  view.radius = radius;
  view.spin = spin;
}

// Body, collider, look and lifetime: everything a flying missile has besides its rules. An aimed shot
// carries its look on a child instead.
GameObject& makeMissileBody(Scene& scene, const MissileShape& shape, GameObject* parent, bool aimed = false) {
  GameObject& o = makeTemplate(scene, shape.name, parent);
  o.tag = "Missile";
  auto& rb = o.addComponent<RigidBody2D>();
  rb.bodyType = BodyType::Dynamic;
  rb.gravityScale = shape.gravity;
  // Contacts must not turn the body, since its rotation is the thrower's aim. Visible spin is
  // drawn by MissileView from its age and leaves the object's rotation alone.
  rb.fixedRotation = true;
  auto& col = o.addComponent<CircleCollider2D>();
  col.radius = shape.radius;
  col.isTrigger = !shape.solid;
  col.friction = 0;  // a solid wheel slides along the ground at the speed it was given
  // A shape with look "none" gets no view at all, but keeps its collider, body and lifetime.
  if (shape.drawn) {
    if (aimed) {
      // Its rotation aims it in depth, which would draw it edge-on: the look sits on a child kept flat.
      GameObject& look = scene.create("Look", &o);
      look.layer = o.layer;
      addView(look, shape.look, shape.radius, shape.spin);
      // The view then turns itself each update by its parent's forward axis: a missile flying
      // straight up, forward (0, 1), has its look turned to 90 degrees. This needs the look to be
      // a direct child of the missile.
      look.getComponent<MissileView>()->alongForward = true;
    } else {
      addView(o, shape.look, shape.radius, shape.spin);
    }
  }
  addLifetime(o, shape.lifetime);
  return o;
}

// What a missile leaves when it breaks: its section's break look.
GameObject& makeShards(Scene& scene, const MissileShape& shape, GameObject* parent) {
  const MissileView::Kind k = shape.breakLook;
  // The effect lives as long as its own drawing lasts, so a new break look with a different length
  // needs a case here; any kind not named gets the stone shards' time.
  const float life = k == MissileView::Kind::SpiritBurst  ? look::kSpiritBurstLife
                     : k == MissileView::Kind::FireBurst  ? look::kFireBurstLife
                     : k == MissileView::Kind::IceShatter ? look::kIceShatterLife
                                                          : look::kStoneShardsLife;
  return buildBreakEffectTemplate(scene, shape.name + "Break", k, shape.radius, life, parent);
}

}  // namespace

StoneDestroyed::Type parseDamageType(const Config& cfg, const std::string& key) {
  const std::string v = cfg.str(key);
  if (v == "Physical") return StoneDestroyed::Type::Physical;
  if (v == "Magic") return StoneDestroyed::Type::Magic;
  cfg.fail(key, "Physical or Magic");
}

// Radius, gravity, lifetime and look are read unconditionally, so each section needs them. The
// other keys are read only when present, and otherwise keep the defaults of MissileShape. The two
// numbers after a key are the bounds handed to the reader.
MissileShape missileShape(const Config& cfg, const std::string& section) {
  auto key = [&](const char* k) { return section + "." + k; };
  MissileShape s;
  s.name = section;
  s.radius = cfg.num(key("radius"), 0.05f, 10.0f);
  s.gravity = cfg.num(key("gravity"), -20.0f, 20.0f);
  s.lifetime = cfg.num(key("lifetime"), 0.1f, 60.0f);
  s.drawn = cfg.str(key("look")) != "none";
  if (s.drawn) s.look = parseLook(cfg, key("look"));
  // A spirit's bolt comes apart in wisps, the rest in shards, unless the section says otherwise.
  s.breakLook = s.look == MissileView::Kind::SpiritBolt ? MissileView::Kind::SpiritBurst : MissileView::Kind::StoneShards;
  // This must come after the default above, which it overrides: a spirit bolt with breakLook
  // "fire" breaks in a fire burst.
  if (cfg.has(key("breakLook"))) s.breakLook = parseBreakLook(cfg, key("breakLook"));
  if (cfg.has(key("damageType"))) s.damageType = parseDamageType(cfg, key("damageType"));
  if (cfg.has(key("damage"))) s.damage = cfg.num(key("damage"), 0.0f, 100000.0f);
  if (cfg.has(key("spin"))) s.spin = cfg.num(key("spin"), -100000.0f, 100000.0f);
  if (cfg.has(key("solid"))) s.solid = cfg.flag(key("solid"));
  // A stun that is not positive would never clear.
  if (cfg.has(key("duration"))) s.duration = cfg.num(key("duration"), 0.05f, 60.0f);
  // The sign is allowed because it gives direction. Zero also has a meaning: buildStoneTemplate
  // then adds no mover.
  if (cfg.has(key("speed"))) s.speed = cfg.num(key("speed"), -1000.0f, 1000.0f);
  if (cfg.has(key("soundCycle"))) s.soundCycle = cfg.num(key("soundCycle"), 0.01f, 60.0f);
  return s;
}

MissileShape missileShape(const std::string& section) {
  return missileShape(ContentTables::dataFolder().missiles, section);
}

// A break effect is only a view and a timer, with no body or collider, so it touches nothing. The
// radius sets its drawn size: the view scales by radius / 0.5, so a missile of radius 1 breaks at
// twice the effect's own size.
GameObject& buildBreakEffectTemplate(Scene& scene, const std::string& name, MissileView::Kind look, float radius,
                                     float lifetime, GameObject* parent) {
  GameObject& o = makeTemplate(scene, name, parent);
  addView(o, look, radius, 0);
  addLifetime(o, lifetime);
  return o;
}

namespace {

// A given breakEffect is used as it is, so several missiles can share one; with null, a template
// is made from the shape's own break look and hung under the same parent.
void addStone(GameObject& o, Scene& scene, const ObjRef& cam, AudioClip breakSound, const MissileShape& shape,
              GameObject* parent, GameObject* breakEffect) {
  auto& sd = o.addComponent<StoneDestroyed>();
  sd.cam = cam;
  sd.stoneDestroyed = breakEffect ? breakEffect : &makeShards(scene, shape, parent);
  sd.StoneDamage = shape.damage;
  sd.destroy = std::move(breakSound);
  sd.DamageType = shape.damageType;
}

}  // namespace

GameObject& buildStoneTemplate(Scene& scene, const ObjRef& cam, AudioClip breakSound, const MissileShape& shape,
                               GameObject* parent, GameObject* breakEffect) {
  GameObject& o = makeMissileBody(scene, shape, parent);
  // With speed 0 the body stays Dynamic and its motion must come from the thrower. Any other speed
  // replaces the Dynamic type set by makeMissileBody, so that the mover alone drives it.
  if (shape.speed != 0) {
    // Flown by a mover along the way its thrower turned it; the body only carries the trigger along.
    o.getComponent<RigidBody2D>()->bodyType = BodyType::Kinematic;
    auto& mover = o.addComponent<ObjectMoving>();
    mover.Right = true;
    mover.Speed = shape.speed;
  }
  addStone(o, scene, cam, std::move(breakSound), shape, parent, breakEffect);
  return o;
}

// Unlike a plain stone, the shot is driven along its forward axis, so the thrower aims it by
// turning the object toward the target. The body stays Dynamic, and the mover is added whatever
// the speed.
GameObject& buildAimedShotTemplate(Scene& scene, const ObjRef& cam, AudioClip breakSound, const MissileShape& shape,
                                   GameObject* parent) {
  GameObject& o = makeMissileBody(scene, shape, parent, true);
  addStone(o, scene, cam, std::move(breakSound), shape, parent, nullptr);
  auto& mover = o.addComponent<ObjectMoving>();
  mover.Speed = shape.speed;
  mover.Forward = true;
  return o;
}

GameObject& buildElectricBurstTemplate(Scene& scene, const ObjRef& cam, AudioClip sound, const MissileShape& shape,
                                       GameObject* parent) {
  GameObject& o = makeTemplate(scene, shape.name, parent);
  // No body: it stays where the bomb broke, and the heroes' bodies bring the contacts.
  auto& col = o.addComponent<CircleCollider2D>();
  col.radius = shape.radius;
  col.isTrigger = true;
  auto& burst = o.addComponent<ElectricBombExp>();
  burst.cam = cam;
  burst.Duration = shape.duration;
  burst.destroy = std::move(sound);
  // Its glowing ball is drawn about twice the view's radius across: as wide as the trigger reaches.
  addView(o, MissileView::Kind::ElectricBurst, shape.radius * 0.5f, 0);
  addLifetime(o, shape.lifetime);
  return o;
}

GameObject& buildBombTemplate(Scene& scene, const ObjRef& cam, AudioClip breakSound, AudioClip burstSound,
                              const MissileShape& bomb, const MissileShape& burst, GameObject* parent) {
  GameObject& o = makeMissileBody(scene, bomb, parent);
  auto& b = o.addComponent<BombInst>();
  b.cam = cam;
  // The burst takes the place of shards, so the bomb section's breakLook plays no part. The burst
  // is a template of its own, with its own radius, duration and lifetime from the second shape.
  b.stoneDestroyed = &buildElectricBurstTemplate(scene, cam, std::move(burstSound), burst, parent);
  b.StoneDamage = bomb.damage;
  b.destroy = std::move(breakSound);
  return o;
}

GameObject& buildCogwheelTemplate(Scene& scene, const ObjRef& cam, AudioClip breakSound, AudioClip rollSound,
                                  const MissileShape& shape, GameObject* parent) {
  MissileShape rolling = shape;
  // Turn as fast as the rim travels, so the wheel reads as rolling along its axis.
  if (rolling.spin == 0 && rolling.radius > 0) rolling.spin = -rolling.speed / rolling.radius / kDegToRad;
  GameObject& o = makeMissileBody(scene, rolling, parent);
  auto& c = o.addComponent<Cogwheel>();
  c.cam = cam;
  c.stoneDestroyed = &makeShards(scene, shape, parent);
  c.StoneDamage = shape.damage;
  c.speed = shape.speed;
  c.destroy = std::move(breakSound);
  c.pereodicSound = std::move(rollSound);
  c.pereodicSoundCicle = shape.soundCycle;
  return o;
}

// Only the first template is returned; the second is reached through its thorn pointer. Both share
// the given damage object and sound. They are made without makeTemplate, so they do not get the
// boss missile layer.
GameObject& buildThornTemplate(Scene& scene, const ObjRef& cam, const AudioClip& sound, const Config& cfg,
                               const std::string& section, GameObject* parent, GameObject* damage, bool drawn) {
  const ConfigSection sec{cfg, section};
  auto one = [&](const char* name) -> GameObject& {
    GameObject& t = scene.create(name, parent);
    t.setActive(false);
    auto& box = t.addComponent<BoxCollider2D>();
    box.isTrigger = true;
    box.size = sec.vec("size");
    // Raising the box by half its height puts its bottom edge at the object's origin: a height of
    // 2 gives an offset of 1 and a span from 0 to 2.
    box.offset = {0, box.size.y * 0.5f};
    auto& thorn = t.addComponent<Thorn>();
    thorn.cam = cam;
    thorn.sound = sound;
    thorn.damage = damage;
    // The next thorn's place is a child set off sideways by the configured spacing, so it moves
    // and turns with its thorn.
    thorn.thornSpawn = &rigChild(scene, t, "ThornSpawn", {sec.num("spacing"), 0});
    if (drawn) {
      auto& view = t.addComponent<SkillEffectView>();
      view.kind = SkillEffectView::Kind::Thorn;
      view.size = box.size;
      view.order = 14;
    }
    addLifetime(t, sec.num("lifetime"));
    return t;
  };
  GameObject& a = one("Thorn");
  GameObject& b = one("NextThorn");
  // The links close a ring, Thorn to NextThorn and back, so a row can go on from either one. They
  // can be set only once both objects exist.
  a.getComponent<Thorn>()->thorn = &b;
  b.getComponent<Thorn>()->thorn = &a;
  return a;
}

}  // namespace tt
