/*
 * Builds the objects behind the two heroes' skills and hands them to their controllers, with the
 * same pointers returned in a parts struct. Three helpers make the common shapes: a short burst, a
 * flying trigger ball and a trigger area. The builders then add each skill's own component and
 * link a missile to the burst, and sometimes the area, that it leaves, which is why those are
 * built before the missile. Nearly everything hangs under the hero; the warrior's axes have a root
 * of their own. The wizard's rod has to be set on his controller beforehand if the charge is to
 * gather at its spell point.
 */
#include "content/rigs/skill_templates.hpp"

#include <string>

#include "content/rigs/rig_parts.hpp"
#include "content/skill_views.hpp"
#include "heroes/rod_skills_position.hpp"
#include "heroes/warrior_controller.hpp"
#include "heroes/wizard_controller.hpp"
#include "platform/anim/animator.hpp"
#include "platform/core/config.hpp"
#include "platform/core/scene.hpp"
#include "platform/physics/box_collider_2d.hpp"
#include "platform/physics/circle_collider_2d.hpp"
#include "platform/physics/rigid_body_2d.hpp"
#include "skills/warrior_skill_effects.hpp"
#include "skills/wizard_skill_effects.hpp"
#include "world/collision_layers.hpp"
#include "world/lava_enter.hpp"
#include "world/small_components.hpp"
#include "world/snowstorm_enter.hpp"

namespace tt {

namespace {

using Kind = SkillEffectView::Kind;

// A short-lived effect template: drawn, removed after its life.
GameObject& burstTemplate(Scene& s, GameObject& parent, const std::string& name, Kind kind, float radius, float life) {
  // Switched off before the timer is added, so the template does not count itself away; a copy
  // does once it is switched on.
  GameObject& o = s.create(name, &parent);
  o.setActive(false);
  auto& view = o.addComponent<SkillEffectView>();
  view.kind = kind;
  view.size = {radius, radius};
  // The look and the timer share one life, so the effect finishes drawing just as the object is
  // removed.
  view.life = life;
  view.order = 16;
  auto& timer = o.addComponent<ObjectDestroyed>();
  timer.LifeTime = life;
  timer.TimerOn = true;
  return o;
}

// A flying template: a trigger ball, its look, and a lifetime so that one that meets nothing goes.
// Thrown ones fall under gravity; the others are moved by their own rule (a kinematic body carries the
// trigger along).
GameObject& flyerTemplate(Scene& s, GameObject& parent, const std::string& name, Kind kind, float radius,
                          float lifetime, bool thrown, float gravity) {
  // `thrown` picks how the ball moves. With true it is a dynamic body under `gravity`, and a
  // gravity of 0 gives a flat flight. With false it is kinematic and `gravity` is ignored.
  GameObject& o = s.create(name, &parent);
  o.setActive(false);
  auto& body = o.addComponent<RigidBody2D>();
  body.bodyType = thrown ? BodyType::Dynamic : BodyType::Kinematic;
  body.gravityScale = thrown ? gravity : 0;
  // No drag, so a thrown ball keeps its sideways speed until it meets something or its lifetime
  // ends.
  body.linearDrag = 0;
  body.fixedRotation = true;
  auto& col = o.addComponent<CircleCollider2D>();
  col.radius = radius;
  col.isTrigger = true;
  auto& view = o.addComponent<SkillEffectView>();
  view.kind = kind;
  // Here the size is the collider's radius on both axes, while areaTemplate passes the full width
  // and height of its box.
  view.size = {radius, radius};
  view.order = 15;  // over the fighters
  auto& timer = o.addComponent<ObjectDestroyed>();
  timer.LifeTime = lifetime;
  timer.TimerOn = true;
  return o;
}

// A lasting area's template (switched off): a trigger box of <section>.size at <section>.offset, drawn by
// its look over the box.
GameObject& areaTemplate(Scene& s, GameObject& parent, const std::string& name, const Config& cfg,
                         const std::string& section, Kind look, int order) {
  // No lifetime is added, so how long an area lasts is up to the caller: the fire gets timers of
  // its own, the snowstorm and the lava pool get none here.
  GameObject& o = s.create(name, &parent);
  o.setActive(false);
  auto& box = o.addComponent<BoxCollider2D>();
  box.isTrigger = true;
  box.size = cfg.vec2(section + ".size");
  // The offset moves only the box. The look is drawn round the object, so an area with an offset
  // other than zero needs the shift made by the snowstorm below to keep the two together.
  box.offset = cfg.vec2(section + ".offset");
  auto& view = o.addComponent<SkillEffectView>();
  view.kind = look;
  view.size = box.size;
  view.order = order;
  return o;
}

// The wizard's rod missiles: each flies along its own x axis at its speed and ends in its own burst.
struct RodMissile {
  // Borrowed references, good only during the builder call that makes this struct.
  Scene& s;
  GameObject& wizard;
  const ObjRef& cam;
  const Config& cfg;
  const SoundBank* sounds;

  // C is the missile's hit component and must have `cam`, `Speed` and `destroy`. The burst field
  // has a different name in each component, so it comes in as a member pointer, from which C is
  // deduced. The section supplies the numbers: "blast" reads blast.burstLife, blast.radius,
  // blast.lifetime and blast.speed.
  template <class C>
  GameObject& build(const std::string& section, const std::string& name, Kind look, Kind burstLook,
                    const char* burstSound, ObjRef C::*burstField) const {
    // Named after the missile, so "StunningBlast" gets "StunningBlastBurst". Its radius is fixed
    // at 0.6 and does not follow the missile's.
    GameObject& burst = burstTemplate(s, wizard, name + "Burst", burstLook, 0.6f, cfg.num(section + ".burstLife"));
    GameObject& m = flyerTemplate(s, wizard, name, look, cfg.num(section + ".radius"), cfg.num(section + ".lifetime"),
                                  false, 0);
    auto& c = m.addComponent<C>();
    c.cam = cam;
    c.Speed = cfg.num(section + ".speed");
    c.destroy = rigClip(sounds, burstSound);
    c.*burstField = &burst;
    layers::setLayer(burst, layers::kHeroProjectile);
    layers::setLayer(m, layers::kHeroProjectile);
    return m;
  }
};

}  // namespace

// Expects `ctrl` to sit on the warrior's object already, since the templates are created under it.
// A null `sounds` builds the same parts with empty clips.
WarriorSkillParts buildWarriorSkillParts(Scene& s, WarriorController& ctrl, const ObjRef& cam, const Config& cfg,
                                         const SoundBank* sounds) {
  WarriorSkillParts parts;
  GameObject& w = ctrl.gameObject();

  // The dagger, flying flat where it is thrown.
  GameObject& daggerBurst = burstTemplate(s, w, "DaggerBurst", Kind::DaggerBurst, 0.5f, cfg.num("dagger.burstLife"));
  // Thrown, but with gravity 0: a dynamic body that holds its height, where the flask takes its
  // gravity from the data.
  GameObject& dagger = flyerTemplate(s, w, "Skill_2_Dagger", Kind::Dagger, cfg.num("dagger.radius"),
                                     cfg.num("dagger.lifetime"), true, 0);
  auto& d = dagger.addComponent<Skill_2_Destroyed>();
  d.cam = cam;
  d.Skill_2_Destroy = &daggerBurst;
  d.Propeller = rigClip(sounds, "dagger_whir");
  d.destroy = rigClip(sounds, "dagger_break");
  ctrl.Skill_2_Dagger = &dagger;
  parts.dagger = &dagger;

  // The flask, and the fire it leaves on the ground: the fire strikes once, dies down and goes; one the
  // boss never walks into burns out.
  GameObject& fire = areaTemplate(s, w, "Skill_3_Fire", cfg, "fire", Kind::GroundFire, 14);
  auto& fireAnim = fire.addComponent<Animator>();
  fireAnim.addBool("Hide");
  auto& f = fire.addComponent<WarriorSkill_3_Fire>();
  f.cam = cam;
  f.destroy = rigClip(sounds, "fire_burn");
  f.anim = &fireAnim;
  // The fire carries two timers, and whichever runs out first removes it. This one is not started
  // here; burnOut counts from the moment a copy is switched on. With afterStrike at 1 and burnOut
  // at 6, a fire whose first timer starts at 2 seconds is gone at 3, an untouched one at 6. Code
  // that looks up ObjectDestroyed on this object has two to choose from, so keep their order.
  auto& afterStrike = fire.addComponent<ObjectDestroyed>();
  afterStrike.LifeTime = cfg.num("fire.afterStrike");
  auto& burnOut = fire.addComponent<ObjectDestroyed>();
  burnOut.LifeTime = cfg.num("fire.burnOut");
  burnOut.TimerOn = true;
  GameObject& flaskBurst = burstTemplate(s, w, "FlaskBurst", Kind::FlaskBurst, 0.5f, cfg.num("flask.burstLife"));
  GameObject& flask = flyerTemplate(s, w, "Skill_3_Flask", Kind::Flask, cfg.num("flask.radius"),
                                    cfg.num("flask.lifetime"), true, cfg.num("flask.gravity"));
  auto& fl = flask.addComponent<Skill_3_Destroyed>();
  fl.cam = cam;
  // The flask leaves two things where it breaks, a burst that soon goes and the longer-lived fire,
  // so both must exist by now.
  fl.Skill_3_Destroy = &flaskBurst;
  fl.Skill_3_Fire = &fire;
  fl.destroy = rigClip(sounds, "flask_break");
  ctrl.Skill_3_Flask = &flask;
  parts.flask = &flask;
  parts.fire = &fire;

  // Nine axe sets: set N (N = 1..9) holds N + 1 axes, and flies round the warrior's chest.
  GameObject& centre = rigChild(s, w, "AxeCentre", {0, cfg.num("axes.centreHeight")});
  // A top-level object, so the axes do not inherit the warrior's turning. They find him through
  // `centre`, which is his child and moves with him.
  GameObject& root = s.create("WarriorAxes");
  for (int n = 1; n <= 9; ++n) {
    GameObject& set = s.create("AxeSet_" + std::to_string(n), &root);
    // Only the set is switched off; its axes stay on inside it, so switching the set on brings out
    // all of them at once.
    set.setActive(false);
    auto& a = set.addComponent<Skill_4_AxesActive>();
    a.cam = cam;
    a.propeller = rigClip(sounds, "axe_whir");
    a.level_axes = n;
    // One burst template serves every axe of its set. It is a child of the set but is not added to
    // the set's list of axes.
    GameObject& burst = burstTemplate(s, set, "AxeBurst", Kind::AxeBurst, 0.5f, cfg.num("axes.burstLife"));
    // The bound is inclusive, which gives the extra axe: n = 1 makes indexes 0 and 1, n = 9 makes
    // 0 to 9. Names count from one, so index 0 is "Axe_1".
    for (int i = 0; i <= n; ++i) {
      GameObject& axe = s.create("Axe_" + std::to_string(i + 1), &set);
      auto& col = axe.addComponent<CircleCollider2D>();
      col.isTrigger = true;
      col.radius = cfg.num("axes.radius");
      auto& hit = axe.addComponent<Skill_4_Destroyed>();
      hit.cam = cam;
      hit.Skill_4_Destroy = &burst;
      hit.destroy = rigClip(sounds, "axe_hit");
      auto& flight = axe.addComponent<AxeFlight>();
      flight.cam = cam;
      flight.centre = &centre;
      flight.index = i;
      // Must equal the number of axes this loop makes, because each axe knows its place in the
      // ring only by `index` out of `count`.
      flight.count = n + 1;
      flight.ringRadius = cfg.num("axes.ringRadius");
      flight.ringTime = cfg.num("axes.ringTime");
      flight.stagger = cfg.num("axes.stagger");
      flight.speed = cfg.num("axes.speed");
      auto& view = axe.addComponent<SkillEffectView>();
      view.kind = Kind::Axe;
      // Taken from the collider so that the drawn axe and the area that hits stay the same size.
      view.size = {col.radius, col.radius};
      view.order = 15;
      // Each set fills this same list whatever its level; `level_axes` is what tells the sets
      // apart.
      a.axes_level_1.push_back(&axe);
    }
    // Sets are numbered from 1 and slots from 0, so set 1 lands in slot 0 and set 9 in slot 8.
    parts.axeSets[static_cast<std::size_t>(n - 1)] = &set;
  }
  layers::setLayer(root, layers::kHeroProjectile);
  // These templates hang under the warrior and not under the axes' root, so each one is put on the
  // projectile layer by name. A new template has to join the list.
  for (GameObject* t : {&dagger, &daggerBurst, &flask, &flaskBurst, &fire}) layers::setLayer(*t, layers::kHeroProjectile);
  return parts;
}

// Expects `ctrl` on the wizard's object, with `Rod` assigned beforehand. The rod is looked up only
// once, here, so one assigned later does not move the charge to its spell point.
WizardSkillParts buildWizardSkillParts(Scene& s, WizardController& ctrl, const ObjRef& cam, const Config& cfg,
                                       const SoundBank* sounds) {
  WizardSkillParts parts;
  GameObject& w = ctrl.gameObject();

  // The snowstorm round the wizard, switched on while he holds it.
  GameObject& storm = areaTemplate(s, w, "Snowstorm", cfg, "snowstorm", Kind::Snowstorm, 13);
  auto& se = storm.addComponent<SnowstormEnter>();
  se.cam = cam;
  se.Wizard = &w;
  se.cast = rigClip(sounds, "snowstorm");
  // Centred on its own place, so that its look (drawn round the object) covers its box.
  storm.setLocalPosition({cfg.vec2("snowstorm.offset").x, cfg.vec2("snowstorm.offset").y, 0});
  // The offset now lives in the object's position, so the box's own must be cleared or it would
  // count twice: an offset of 1.5 up would put the box 3 up.
  storm.getComponent<BoxCollider2D>()->offset = {0, 0};
  ctrl.Snowstorm = &storm;
  parts.snowstorm = &storm;

  // The charge gathering at the rod's spell point.
  auto* spot = ctrl.Rod ? ctrl.Rod->getComponent<RodSkillsPosition>() : nullptr;
  // Without a rod, or with one that has no RodSkillsPosition, the charge gathers at the wizard's
  // own origin. When the component is there, its SkillsPosition must already be set, because the
  // next line dereferences it.
  GameObject* point = spot ? spot->SkillsPosition.get() : &w;
  // A child of the spell point with no offset, so it moves with the rod. It has no timer and stays
  // until it is switched off.
  GameObject& glow = rigChild(s, *point, "AccumulationPureEnergy", {0, 0}, false);
  auto& glowView = glow.addComponent<SkillEffectView>();
  glowView.kind = Kind::Charge;
  glowView.order = 16;
  ctrl.AccumulationPureEnergy = &glow;
  parts.glow = &glow;

  ctrl.Skill_2_Cast = rigClip(sounds, "energy_cast");
  ctrl.Skill_2_Casting = rigClip(sounds, "charge");
  ctrl.Skill_4_Cast = rigClip(sounds, "blast_cast");

  const RodMissile rod{s, w, cam, cfg, sounds};
  // The member pointer in the last argument decides which hit component the missile gets, so the
  // section, looks and sound beside it have to belong to the same skill.
  GameObject& energy = rod.build("energyMissile", "Skill_2_Missle", Kind::EnergyMissile, Kind::EnergyBurst, "energy_burst",
                                 &Wizard_Skill_2_Destroyed::Skill_2_Destroy);
  GameObject& blast = rod.build("blast", "StunningBlast", Kind::Blast, Kind::BlastBurst, "blast_hit",
                                &Wizard_Skill_4_Destroyed::Skill_4_Destroy);
  GameObject& mana = rod.build("manaBurnMissile", "ManaBurnMissle", Kind::ManaMissile, Kind::ManaBurst, "mana_burst",
                               &Wizard_Skill_5_Destroyed::Skill_5_Destroy);
  // Set after the build because `build` fills only the fields that all four missiles share, and
  // this sound belongs to one of them.
  mana.getComponent<Wizard_Skill_5_Destroyed>()->MissleSound = rigClip(sounds, "mana_hum");
  GameObject& resist = rod.build("resistMissile", "MagicResistMissle", Kind::ResistMissile, Kind::ResistBurst,
                                 "resist_burst", &WizardSkill_6_Destroyed::MagicResist_Destory);
  ctrl.Skill_2_Missle = &energy;
  ctrl.StunningBlast = &blast;
  ctrl.ManaBurnMissle = &mana;
  ctrl.MagicResistMissle = &resist;
  parts.energyMissile = &energy;
  parts.blast = &blast;
  parts.manaMissile = &mana;
  parts.resistMissile = &resist;

  // The lava flask, thrown down at the boss, and the pool it leaves.
  GameObject& pool = areaTemplate(s, w, "Skill_3_Lava", cfg, "lavaPool", Kind::LavaPool, 14);
  auto& le = pool.addComponent<LavaEnter>();
  le.cam = cam;
  le.Wizard = &w;
  le.cast = rigClip(sounds, "lava_burn");
  GameObject& splash = burstTemplate(s, w, "LavaSplash", Kind::LavaSplash, 0.6f, cfg.num("lavaFlask.burstLife"));
  // Thrown under gravity from the data, so it falls in an arc, unlike the rod missiles, which are
  // kinematic and carry their own speed.
  GameObject& flask = flyerTemplate(s, w, "Lava_Missle", Kind::LavaFlask, cfg.num("lavaFlask.radius"),
                                    cfg.num("lavaFlask.lifetime"), true, cfg.num("lavaFlask.gravity"));
  auto& lf = flask.addComponent<WizardSkill_3_Destroyed>();
  lf.cam = cam;
  lf.Skill_3_Destroy = &splash;
  lf.Skill_3_Lava = &pool;
  lf.destroy = rigClip(sounds, "lava_splash");
  ctrl.Lava_Missle = &flask;
  parts.lavaFlask = &flask;
  parts.lavaPool = &pool;
  // The rod missiles and their bursts got this layer inside `build`; these three did not pass
  // through it. The snowstorm and the charge are not moved to the layer here.
  for (GameObject* t : {&pool, &splash, &flask}) layers::setLayer(*t, layers::kHeroProjectile);
  return parts;
}

}  // namespace tt
