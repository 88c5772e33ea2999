/*
 * Runs small scenes in a test engine and checks which contact and trigger callbacks arrive, in
 * what order and how often, along with motion, queries and the handling of extreme values. make
 * turns a Desc into an object with a collider, an optional body and a PhysicsProbe, and World owns
 * the engine and advances it one physics step per frame. The probe logs a callback first and then
 * runs its hook, through which some tests change the scene in the middle of a dispatch.
 * Expectations count log entries, so the number of steps a test runs is part of what it asserts.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <functional>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/engine.hpp"
#include "platform/physics/box_collider_2d.hpp"
#include "platform/physics/circle_collider_2d.hpp"
#include "platform/physics/physics_world.hpp"
#include "platform/physics/rigid_body_2d.hpp"
#include "test_support.hpp"

namespace tt {

// Records every contact callback as "CE:Tag" (collision enter), "TS:Tag" (trigger stay), ...
class PhysicsProbe : public ComponentOf<PhysicsProbe> {
  TT_COMPONENT(PhysicsProbe)

 public:
  // Kept in order of arrival and never trimmed here; a test that wants a fresh count clears it.
  std::vector<std::string> log;
  std::function<void(PhysicsProbe&, const std::string&)> react;  // runs after recording

  void onCollisionEnter(Collider2D& o) override { note("CE", o); }
  void onCollisionStay(Collider2D& o) override { note("CS", o); }
  void onCollisionExit(Collider2D& o) override { note("CX", o); }
  void onTriggerEnter(Collider2D& o) override { note("TE", o); }
  void onTriggerStay(Collider2D& o) override { note("TS", o); }
  void onTriggerExit(Collider2D& o) override { note("TX", o); }

  int count(const std::string& entry) const {
    return static_cast<int>(std::count(log.begin(), log.end(), entry));
  }
  // rfind from position 0 is a starts-with test. "C" gathers all collision entries and "T" all
  // trigger entries, while a prefix ending in a tag also matches longer tags.
  int countPrefix(const std::string& p) const {
    return static_cast<int>(
        std::count_if(log.begin(), log.end(), [&](auto& e) { return e.rfind(p, 0) == 0; }));
  }

 private:
  // Reads the other object's tag during the call, so even an exit caused by destroying that object
  // needs it to be readable still.
  void note(const char* what, Collider2D& o) {
    std::string e = std::string(what) + ":" + o.gameObject().tag;
    log.push_back(e);
    // Comes last because the hook may destroy this very object; the entry is in the log by then.
    if (react) react(*this, e);
  }
};
void PhysicsProbe::reflect(TypeBuilder<PhysicsProbe>&) {}
TT_REGISTER(PhysicsProbe)

namespace {

using testing::TestEngine;

constexpr float kStep = 0.02f;  // one frame of this length runs exactly one physics step

enum class Body { None, Dynamic, Kinematic, Static };

// Tests fill this by position, so reordering the fields changes what their initialisers mean. pos
// is local when a parent is given, and a circle takes size.x as its diameter.
struct Desc {
  std::string name;
  Vec2 pos;
  Vec2 size{1, 1};
  Body body = Body::None;
  bool trigger = false;
  bool circle = false;
  float gravityScale = 1;
  GameObject* parent = nullptr;
};

// Plain pointers into the scene, which owns the objects. rb is null for Body::None, and the
// pointers must not be followed once a destroyed object has been freed.
struct Made {
  GameObject* obj;
  PhysicsProbe* probe;
  RigidBody2D* rb;
  Collider2D* col;
};

Made make(Scene& s, const Desc& d) {
  GameObject& o = s.create(d.name, d.parent);
  // The tag is what the probes log, so giving it the name lets the expectations use the same
  // strings.
  o.tag = d.name;
  if (d.parent)
    o.setLocalPosition({d.pos.x, d.pos.y, 0});
  else
    o.setPosition({d.pos.x, d.pos.y, 0});
  RigidBody2D* rb = nullptr;
  // Without a body the collider stands alone or belongs to a body further up its parents, as the
  // sword and the shield do.
  if (d.body != Body::None) {
    rb = &o.addComponent<RigidBody2D>();
    rb->bodyType = d.body == Body::Dynamic     ? BodyType::Dynamic
                   : d.body == Body::Kinematic ? BodyType::Kinematic
                                               : BodyType::Static;
    rb->gravityScale = d.gravityScale;
  }
  Collider2D* col;
  if (d.circle) {
    auto& c = o.addComponent<CircleCollider2D>();
    c.radius = d.size.x * 0.5f;
    col = &c;
  } else {
    auto& b = o.addComponent<BoxCollider2D>();
    b.size = d.size;
    col = &b;
  }
  col->isTrigger = d.trigger;
  auto& probe = o.addComponent<PhysicsProbe>();
  return {&o, &probe, rb, col};
}

// t has to be declared before scene, because members are initialised in that order and scene comes
// from t.build().
struct World {
  TestEngine t;
  Scene* scene;
  World() : scene(&t.build()) {}
  Made add(const Desc& s) { return make(*scene, s); }
  void steps(int n) { t.frames(n, kStep); }
  PhysicsWorld& physics() { return scene->physics(); }
};

// Keeps the order of the query result, so comparing with a list checks the order as well.
std::vector<std::string> tagsOf(const std::vector<Collider2D*>& cs) {
  std::vector<std::string> out;
  for (auto* c : cs) out.push_back(c->gameObject().tag);
  return out;
}

// --- solid contacts ---

TEST(PhysicsContacts, FallingBoxEntersGroundOnceStaysEveryStepAndExitsWhenLifted) {
  World w;
  Made ground = w.add({"Ground", {0, 0}, {20, 1}});
  Made crate = w.add({"Crate", {0, 2}, {1, 1}, Body::Dynamic});

  // The count bounds the wait: a contact that never comes ends the loop and fails the assertion
  // below instead of hanging.
  int guard = 0;
  while (crate.probe->log.empty() && ++guard < 200) w.steps(1);
  // The step that begins a contact delivers the enter and also the first stay.
  ASSERT_EQ(crate.probe->log, (std::vector<std::string>{"CE:Ground", "CS:Ground"}));
  EXPECT_EQ(ground.probe->log, (std::vector<std::string>{"CE:Crate", "CS:Crate"}));

  w.steps(10);
  EXPECT_EQ(crate.probe->count("CE:Ground"), 1);
  // One stay came with the enter and ten from the steps since.
  EXPECT_EQ(crate.probe->count("CS:Ground"), 11);
  EXPECT_EQ(ground.probe->count("CS:Crate"), 11);
  // Half the ground's height plus half the crate's is 1; the margin allows for the solver's small
  // overlap.
  EXPECT_NEAR(crate.obj->position().y, 1.0f, 0.05f);

  // With gravity and speed gone, the crate stays where it is put, so the following steps cannot
  // bring on a second contact.
  crate.rb->gravityScale = 0;
  crate.rb->setVelocity({0, 0});
  crate.obj->setPosition({0, 10, 0});
  w.steps(3);
  EXPECT_EQ(crate.probe->count("CX:Ground"), 1);
  EXPECT_EQ(ground.probe->count("CX:Crate"), 1);
  EXPECT_EQ(crate.probe->count("CS:Ground"), 11);
  EXPECT_EQ(crate.probe->log.back(), "CX:Ground");
}

// --- triggers ---

TEST(PhysicsTriggers, StaticZoneSeesAFallingBodyEnterStayAndExitInOrder) {
  World w;
  Made zone = w.add({"Zone", {0, 0}, {4, 1}, Body::None, true});
  // A circle of radius 0.25 starting well above the zone, which spans y from -0.5 to 0.5, so the
  // fall covers a full pass through it.
  Made ball = w.add({"Ball", {0, 3}, {0.5f, 0.5f}, Body::Dynamic, false, true});
  w.steps(100);

  for (auto* p : {&zone, &ball}) {
    const std::string other = p == &zone ? "Ball" : "Zone";
    const auto& log = p->probe->log;
    ASSERT_GE(log.size(), 3u) << p->obj->name;
    EXPECT_EQ(log.front(), "TE:" + other);
    EXPECT_EQ(log.back(), "TX:" + other);
    EXPECT_EQ(p->probe->count("TE:" + other), 1);
    EXPECT_EQ(p->probe->count("TX:" + other), 1);
    // With one enter in front and one exit at the back, everything between has to be a stay.
    EXPECT_EQ(p->probe->count("TS:" + other), static_cast<int>(log.size()) - 2);
    EXPECT_EQ(p->probe->countPrefix("C"), 0);
  }
  EXPECT_LT(ball.obj->position().y, -1.0f);  // a trigger does not stop it
}

struct PairCase {
  const char* label;
  Body zone;
  Body other;
  bool otherTrigger;
  bool byVelocity;  // kinematic movers drive in; the others are teleported
};

TEST(PhysicsTriggers, SeeStaticAndKinematicCollidersAndOtherTriggers) {
  // None of these pairs has a dynamic body, which Box2D ordinarily wants on one side before it
  // makes a contact.
  const PairCase cases[] = {
      {"static trigger, kinematic solid driven in", Body::Static, Body::Kinematic, false, true},
      {"kinematic trigger, static solid teleported in", Body::Kinematic, Body::Static, false, false},
      {"body-less trigger, body-less solid", Body::None, Body::None, false, false},
      {"static trigger, kinematic trigger", Body::Static, Body::Kinematic, true, true},
      {"body-less trigger, body-less trigger", Body::None, Body::None, true, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    World w;
    Made zone = w.add({"Zone", {0, 0}, {2, 2}, c.zone, true});
    Made mover = w.add({"Mover", {5, 0}, {0.5f, 0.5f}, c.other, c.otherTrigger});
    w.steps(2);
    // At x = 5 the mover's left side is at 4.75 and the zone ends at 1, so any entry this early
    // would be false.
    EXPECT_TRUE(zone.probe->log.empty());
    if (c.byVelocity) {
      mover.rb->setVelocity({-10, 0});  // 0.2 per step: inside from the 21st step
      // 21 steps of 0.2 take the mover from 5 to 0.8, with its centre past the zone's edge at 1.
      w.steps(21);
      mover.rb->setVelocity({0, 0});
    } else {
      mover.obj->setPosition({0.5f, 0, 0});
      w.steps(1);
    }
    EXPECT_EQ(zone.probe->count("TE:Mover"), 1);
    EXPECT_EQ(mover.probe->count("TE:Zone"), 1);
    // A driven mover touches the zone before it stops while a teleported one arrives in a single
    // step, so the number of stays differs and only a minimum is asked for.
    EXPECT_GE(zone.probe->count("TS:Mover"), 1);
    mover.obj->setPosition({5, 0, 0});
    w.steps(2);
    EXPECT_EQ(zone.probe->count("TX:Mover"), 1);
    EXPECT_EQ(mover.probe->count("TX:Zone"), 1);
    EXPECT_EQ(zone.probe->countPrefix("C"), 0);
  }
}

// --- routing through the hierarchy ---

TEST(PhysicsRouting, SwordTriggerOfATurnedHeroHitsTheMinusXSideAndReportsOnlyToItself) {
  World w;
  Made hero = w.add({"Hero", {0, 0}, {1, 2}, Body::Dynamic, false, false, 0});
  // Half a turn about y sends the child's local x of 1.5 to -1.5 in the world, onto Left.
  hero.obj->setLocalEulerAngles({0, 180, 0});
  Made sword = w.add({"Sword", {1.5f, 0}, {0.5f, 0.5f}, Body::None, true, false, 1, hero.obj});
  w.add({"Left", {-1.5f, 0}, {0.5f, 0.5f}});
  w.add({"Right", {1.5f, 0}, {0.5f, 0.5f}});
  w.steps(2);

  EXPECT_EQ(sword.probe->count("TE:Left"), 1);
  EXPECT_EQ(sword.probe->countPrefix("TE:Right"), 0);
  // A child's trigger contacts stay with the child even though the body belongs to the hero, which
  // is the reverse of the solid case in the next test.
  EXPECT_EQ(hero.probe->countPrefix("T"), 0);
  // The sword has no body of its own; its collider finds the one on its parent.
  EXPECT_EQ(sword.col->attachedRigidbody(), hero.rb);
  EXPECT_EQ(tagsOf(w.physics().overlapPoint({-1.5f, 0})), (std::vector<std::string>{"Sword", "Left"}));

  // Asked for explicitly, the sword's trigger contacts reach the hero too; turning swaps the sides.
  sword.col->forwardTriggersTo(hero.probe);
  // Turning back moves the sword from -1.5 to 1.5, so one step has to yield both the exit from
  // Left and the enter into Right.
  hero.obj->setLocalEulerAngles({0, 0, 0});
  w.steps(1);
  EXPECT_EQ(sword.probe->count("TX:Left"), 1);
  EXPECT_EQ(sword.probe->count("TE:Right"), 1);
  EXPECT_EQ(hero.probe->count("TE:Right"), 1);
  EXPECT_EQ(hero.probe->countPrefix("C"), 0);
}

TEST(PhysicsRouting, SolidChildColliderReportsToItsBodysObjectToo) {
  World w;
  Made hero = w.add({"Hero", {0, 0}, {1, 2}, Body::Dynamic, false, false, 0});
  // The shield's front is at 0.9 and the hero's own box ends at 0.5. The boss starts with its side
  // at 1.0 and closes 0.04 per step, so it meets the shield first.
  Made shield = w.add({"WarriorShield", {0.8f, 0}, {0.2f, 1.5f}, Body::None, false, false, 1, hero.obj});
  Made boss = w.add({"Boss", {1.3f, 0}, {0.6f, 2}, Body::Dynamic, false, false, 0});
  boss.rb->setVelocity({-2, 0});
  w.steps(20);

  EXPECT_EQ(shield.probe->count("CE:Boss"), 1);
  EXPECT_EQ(hero.probe->count("CE:Boss"), 1);
  // The boss is told of the collider it really touched, so the tag is the shield's and not that of
  // the body's owner.
  EXPECT_EQ(boss.probe->count("CE:WarriorShield"), 1);
  EXPECT_EQ(boss.probe->countPrefix("CE:Hero"), 0);  // the shield is in front of the hero's own box
  // The body's object gets the stays as well, one for one with the child.
  EXPECT_EQ(hero.probe->count("CS:Boss"), shield.probe->count("CS:Boss"));
  EXPECT_LT(hero.obj->position().x, 0.0f);  // the hit pushed the whole body
}

// --- colliders leaving the world ---

enum class Leave { DisableCollider, DeactivateObject, DestroyObject };

TEST(PhysicsRemoval, ALeavingColliderEndsItsPairsAtTheNextStep) {
  struct Case {
    const char* label;
    Leave how;
    bool solid;
  };
  const Case cases[] = {
      {"trigger, collider disabled", Leave::DisableCollider, false},
      {"trigger, object deactivated", Leave::DeactivateObject, false},
      {"trigger, object destroyed", Leave::DestroyObject, false},
      {"solid, ground collider disabled", Leave::DisableCollider, true},
      {"solid, ground destroyed", Leave::DestroyObject, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    World w;
    // The leaver is the zone (trigger cases) or the ground (solid cases); the stayer watches.
    Made leaver =
        c.solid ? w.add({"Leaver", {0, 0}, {10, 1}}) : w.add({"Leaver", {0, 0}, {2, 2}, Body::None, true});
    // The solid stayer starts exactly on the ground, 0.5 + 0.5 = 1, so the pair exists within the
    // three steps below.
    Made stayer =
        c.solid ? w.add({"Stayer", {0, 1}, {1, 1}, Body::Dynamic}) : w.add({"Stayer", {0, 0}, {0.5f, 0.5f}});
    // Forms the log prefix, so the same checks serve both kinds: "C" + "E:Leaver" is a collision
    // enter.
    const std::string kind = c.solid ? "C" : "T";
    w.steps(3);
    ASSERT_EQ(stayer.probe->count(kind + "E:Leaver"), 1);

    switch (c.how) {
      case Leave::DisableCollider:
        leaver.col->setEnabled(false);
        break;
      case Leave::DeactivateObject:
        leaver.obj->setActive(false);
        break;
      case Leave::DestroyObject:
        w.scene->destroy(leaver.obj);
        break;
    }
    // Queries drop the leaver before another step runs. The trigger's stayer covers the origin and
    // is still found; the solid one spans y from 0.5 to 1.5 and is not.
    EXPECT_EQ(w.physics().overlapPoint({0, 0}, PhysicsWorld::kAllLayers).size(), c.solid ? 0u : 1u);
    w.steps(2);  // the destroyed object's memory is gone after the first frame: the exit must still read it
    EXPECT_EQ(stayer.probe->count(kind + "X:Leaver"), 1);
    EXPECT_EQ(stayer.probe->count(kind + "E:Leaver"), 1);
    // Its own components hear of it only while they still run (a destroyed one is freed by now).
    if (c.how != Leave::DestroyObject) {
      // A disabled collider leaves its object's other components running, so the probe hears the
      // exit. On a deactivated object the probe is off as well and hears nothing.
      EXPECT_EQ(leaver.probe->count(kind + "X:Stayer"), c.how == Leave::DisableCollider ? 1 : 0);
    }

    if (c.how == Leave::DisableCollider) {
      leaver.col->setEnabled(true);
      // The crate fell for two steps while the ground was off, so it is put back to touch from
      // above again.
      if (c.solid) stayer.obj->setPosition({0, 1, 0});
      w.steps(1);
      EXPECT_EQ(stayer.probe->count(kind + "E:Leaver"), 2);  // an enabled collider that overlaps enters again
    } else if (c.solid) {
      // 40 steps are 0.8 seconds of free fall.
      w.steps(40);
      EXPECT_LT(stayer.obj->position().y, -1.0f);  // the floor is gone
    }
  }
}

TEST(PhysicsRemoval, AnObjectDestroyedInsideItsCallbackGetsNoMoreCallbacksThatStep) {
  World w;
  Made z1 = w.add({"Zone1", {0, 0}, {2, 2}, Body::None, true});
  Made z2 = w.add({"Zone2", {2.2f, 0}, {2, 2}, Body::None, true});
  w.steps(1);
  // The zones cover x from -1 to 1 and from 1.2 to 3.2; the mover spans 0.85 to 1.35 and so
  // reaches into both. It is added after a first step, so both enters fall due in one step.
  Made mover = w.add({"Mover", {1.1f, 0}, {0.5f, 0.5f}});  // in both zones
  // A second probe on the same object shows that the destruction silences the whole object, not
  // just the component that asked for it.
  auto& second = mover.obj->addComponent<PhysicsProbe>();
  int calls = 0;
  mover.probe->react = [&](PhysicsProbe& p, const std::string&) {
    ++calls;
    p.scene().destroy(&p.gameObject());
  };
  w.steps(1);
  EXPECT_EQ(calls, 1);
  EXPECT_TRUE(second.log.empty());
  // The other side of the pair being dispatched still gets its enter, though no stay follows it in
  // this step.
  EXPECT_EQ(z1.probe->log, (std::vector<std::string>{"TE:Mover"}));
  EXPECT_TRUE(z2.probe->log.empty());  // its enter never went out, so neither does an exit
  w.steps(2);
  // Zone1 was told of the enter, so it is owed an exit even though the mover no longer exists.
  EXPECT_EQ(z1.probe->log, (std::vector<std::string>{"TE:Mover", "TX:Mover"}));
  EXPECT_TRUE(z2.probe->log.empty());
}

TEST(PhysicsRemoval, CallbacksMayCreateSwitchAndDestroyWhileTheStepDispatches) {
  World w;
  Made zone = w.add({"Zone", {0, 0}, {4, 4}, Body::None, true});
  std::vector<Made> movers;
  // The movers sit at -1.5, -0.5, 0.5 and 1.5, inside the zone and half a unit apart, so they do
  // not touch each other.
  for (int i = 0; i < 4; ++i) movers.push_back(w.add({"Mover", {-1.5f + i, 0}, {0.5f, 0.5f}}));
  int spawned = 0, destroyedCalls = 0;
  movers[2].probe->react = [&](PhysicsProbe&, const std::string&) { ++destroyedCalls; };
  zone.probe->react = [&](PhysicsProbe& p, const std::string& e) {
    // Spawned objects carry another tag, so their own enters do not set off further spawning.
    if (e != "TE:Mover") return;
    Scene& s = p.scene();
    ++spawned;
    make(s, {"Spawn", {0, 0}, {0.5f, 0.5f}, Body::Dynamic});  // a new body inside the zone
    // This mover and the next are still waiting for their own enters. The dispatch has to look at
    // their current state rather than at what held when the step began.
    movers[3].col->setEnabled(false);
    s.destroy(movers[2].obj);
    // Odd counts leave the zone a trigger and even counts make it solid, so its kind can change
    // between two callbacks.
    zone.col->isTrigger = spawned % 2 == 1;  // switched back and forth
  };
  w.steps(3);
  // Which kind of enter the spawned body causes depends on where the switching stood, so either is
  // accepted.
  EXPECT_GE(zone.probe->count("TE:Spawn") + zone.probe->count("CE:Spawn"), 1);
  EXPECT_EQ(destroyedCalls, 0);
  EXPECT_TRUE(movers[3].probe->log.empty());
}

// --- time, forces, teleports, copies ---

TEST(PhysicsTime, TimeScaleZeroRunsNoStepsAndReportsNothing) {
  World w;
  Made zone = w.add({"Zone", {0, 0}, {4, 4}, Body::None, true});
  Made faller = w.add({"Faller", {0, 1}, {0.5f, 0.5f}, Body::Dynamic});
  w.t.engine.time().setTimeScale(0);
  // The frame length is a power of two and so exact in binary; rounding cannot build up over the
  // twenty frames.
  w.t.frames(20, 1.0f / 64);
  EXPECT_EQ(faller.obj->position(), (Vec3{0, 1, 0}));
  EXPECT_TRUE(zone.probe->log.empty());
  EXPECT_TRUE(faller.probe->log.empty());
  w.t.engine.time().setTimeScale(1);
  w.steps(1);
  // One enter and one stay mean that a single step ran. Time saved up during the pause would have
  // added more.
  EXPECT_EQ(zone.probe->log, (std::vector<std::string>{"TE:Faller", "TS:Faller"}));
  EXPECT_LT(faller.obj->position().y, 1.0f);
}

TEST(PhysicsForces, RelativeForceTurnsWithTheInPlaneAngleButNotWithTheFacing) {
  struct Case {
    Vec3 euler;
    Vec2 expected;
  };
  // The z angle turns the force and the half turn about y mirrors the angle's sense but not the
  // force itself. With y 180 and z 90, the +x force therefore ends up along -y.
  const Case cases[] = {
      {{0, 0, 0}, {1, 0}},
      {{0, 180, 0}, {1, 0}},  // facing left still pushes +x
      {{0, 0, 90}, {0, 1}},
      {{0, 180, 90}, {0, -1}},  // mirrored: the up axis is turned by -90
  };
  for (const auto& c : cases) {
    SCOPED_TRACE("y " + std::to_string(c.euler.y) + " z " + std::to_string(c.euler.z));
    World w;
    Made m = w.add({"Body", {0, 0}, {1, 1}, Body::Dynamic, false, false, 0});
    m.obj->setLocalEulerAngles(c.euler);
    m.rb->addRelativeForce({50, 0});
    w.steps(1);
    Vec2 v = m.rb->velocity();
    EXPECT_NEAR(v.x, c.expected.x * 1.0f, 1e-4f);  // F/m * dt = 50 * 0.02
    EXPECT_NEAR(v.y, c.expected.y * 1.0f, 1e-4f);
  }
}

TEST(PhysicsTransform, SetPositionTeleportsTheBodyAndKeepsItsVelocity) {
  World w;
  Made m = w.add({"Body", {0, 0}, {1, 1}, Body::Dynamic, false, false, 0});
  m.rb->setVelocity({3, 0});
  w.steps(5);
  // Five steps of 3 * 0.02 = 0.06.
  EXPECT_NEAR(m.obj->position().x, 0.3f, 1e-4f);
  m.obj->setPosition({10, 5, 2});
  EXPECT_EQ(m.rb->position(), (Vec2{10, 5}));  // seen before the step too
  w.steps(1);
  // One more step from the new place, at the old speed: the jump is not turned into velocity.
  EXPECT_NEAR(m.obj->position().x, 10.06f, 1e-4f);
  EXPECT_EQ(m.obj->position().y, 5.0f);
  // Physics works in x and y only, so the depth set by the game has to survive the write-back.
  EXPECT_EQ(m.obj->position().z, 2.0f);
  EXPECT_EQ(m.rb->velocity(), (Vec2{3, 0}));
}

TEST(PhysicsTransform, FreeBodiesWriteTheirAngleBackFixedOnesKeepIt) {
  for (bool fixed : {true, false}) {
    SCOPED_TRACE(fixed ? "fixed rotation" : "free rotation");
    World w;
    w.add({"Ground", {0, 0}, {20, 1}});
    Made box = w.add({"Box", {0, 2}, {1, 1}, Body::Dynamic});
    box.rb->fixedRotation = fixed;
    box.obj->setLocalEulerAngles({0, 0, 30});
    // Three seconds give the tilted box time to fall, tip over and settle.
    w.steps(150);
    float z = box.obj->localEulerAngles().z;
    if (fixed) {
      // Compared exactly: a fixed angle must not pass through a conversion to radians and back.
      EXPECT_EQ(z, 30.0f);
    } else {
      // remainder gives the signed distance to the nearest multiple of 90, so both 89.6 and 270.4
      // are 0.4 away.
      float off = std::fabs(std::remainder(z, 90.0f));
      EXPECT_LT(off, 1.0f) << z;  // toppled onto a face
    }
  }
}

TEST(PhysicsCopies, ACopyGetsItsOwnBodyAndAVelocitySetBeforeItsStart) {
  for (bool templateActive : {true, false}) {
    SCOPED_TRACE(templateActive ? "active template" : "inactive template");
    World w;
    // Placed far from the origin, so that the copy and the template cannot touch.
    Made tmpl = w.add({"Bolt", {100, 0}, {0.5f, 0.5f}, Body::Dynamic, true, true, 0});
    tmpl.obj->setActive(templateActive);
    w.steps(1);
    int bodies = w.physics().bodyCount();

    GameObject& copy = w.scene->instantiate(*tmpl.obj, {0, 0, 0}, {0, 0, 0});
    auto* rb = copy.getComponent<RigidBody2D>();
    ASSERT_NE(rb, nullptr);
    EXPECT_FALSE(rb->started());
    // Set before the component has started, so the value has to be kept until it does and not
    // replaced by a default.
    rb->setVelocity({5, 0});
    if (!templateActive) copy.setActive(true);
    // The copy's body exists before the next step. It adds exactly one, so the template's body is
    // neither shared nor made again.
    EXPECT_EQ(w.physics().bodyCount(), bodies + 1);
    w.steps(10);
    // Ten steps at 5 * 0.02 = 0.1 each.
    EXPECT_NEAR(copy.position().x, 1.0f, 1e-4f);
    EXPECT_EQ(tmpl.obj->position().x, 100.0f);
    EXPECT_EQ(tmpl.rb->velocity(), (Vec2{0, 0}));
  }
}

// --- layers and queries ---

TEST(PhysicsLayers, TheMatrixBlocksSolidAndTriggerPairs) {
  World w;
  w.physics().setLayerCollision(8, 9, false);
  // Set as (8, 9) and read as (9, 8): the matrix is symmetric.
  EXPECT_FALSE(w.physics().layersCollide(9, 8));
  Made ground = w.add({"Ground", {0, 0}, {20, 1}});
  ground.obj->layer = 8;
  Made zone = w.add({"Zone", {0, -3}, {20, 1}, Body::None, true});
  zone.obj->layer = 8;
  Made other = w.add({"OtherZone", {0, -6}, {20, 1}, Body::None, true});
  // Layer 3 is not blocked against 9, so this zone shows that the faller can still be noticed and
  // that silence elsewhere comes from the matrix.
  other.obj->layer = 3;
  Made faller = w.add({"Faller", {0, 2}, {1, 1}, Body::Dynamic});
  faller.obj->layer = 9;
  w.steps(80);
  EXPECT_LT(faller.obj->position().y, -7.0f);
  EXPECT_TRUE(ground.probe->log.empty());
  EXPECT_TRUE(zone.probe->log.empty());
  EXPECT_EQ(other.probe->count("TE:Faller"), 1);

  // A changed matrix applies from the next step.
  w.physics().setLayerCollision(8, 9, true);
  // Teleporting keeps the velocity, so the speed gained in the long fall is cleared first.
  faller.rb->setVelocity({0, 0});
  // The box's underside is at 0.7, leaving 0.2 to fall to the ground's top at 0.5.
  faller.obj->setPosition({0, 1.2f, 0});
  w.steps(20);
  EXPECT_EQ(ground.probe->count("CE:Faller"), 1);
}

TEST(PhysicsQueries, FindCollidersWhereTheirObjectsAreNow) {
  World w;
  Made a = w.add({"A", {0, 0}, {1, 1}});
  w.add({"B", {3, 0}, {1, 1}, Body::None, true, true});
  Made c = w.add({"C", {6, 0}, {1, 1}, Body::Dynamic, false, false, 0});
  c.obj->layer = 3;
  PhysicsWorld& p = w.physics();

  EXPECT_EQ(tagsOf(p.overlapPoint({0.2f, 0.3f})), (std::vector<std::string>{"A"}));
  EXPECT_TRUE(p.overlapPoint({1.5f, 0}).empty());
  EXPECT_EQ(tagsOf(p.overlapBox({3, 0}, {8, 1})), (std::vector<std::string>{"A", "B", "C"}));
  // Clears bit 3, the layer given to C, and leaves the others set.
  EXPECT_EQ(tagsOf(p.overlapBox({3, 0}, {8, 1}, PhysicsWorld::kAllLayers & ~(1u << 3))),
            (std::vector<std::string>{"A", "B"}));
  EXPECT_EQ(tagsOf(p.overlapBox({3, 0}, {8, 1}, PhysicsWorld::kAllLayers, false)),
            (std::vector<std::string>{"A", "C"}));
  EXPECT_EQ(tagsOf(p.overlapCircle({3, 0}, 0.6f)), (std::vector<std::string>{"B"}));

  auto hit = p.raycast({10, 0}, {-2, 0}, 20);
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->collider, c.col);
  // The ray starts at 10 and C's right side is at 6.5. The direction has length 2, so 3.5 shows
  // the distance is in world units and not in multiples of the direction.
  EXPECT_NEAR(hit->distance, 3.5f, 1e-4f);
  EXPECT_NEAR(hit->normal.x, 1.0f, 1e-5f);
  hit =
      p.raycast({10, 0}, {-1, 0}, 20, PhysicsWorld::kAllLayers & ~(1u << 3));  // skips C, and B is a trigger
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->collider, a.col);
  EXPECT_FALSE(p.raycast({10, 0}, {0, 1}, 20));

  // Moved by game code and not stepped yet.
  a.obj->setPosition({0, 10, 0});
  c.obj->setLocalEulerAngles({0, 180, 0});
  // No step has run since the move, so the query itself has to take the new position into account.
  EXPECT_EQ(tagsOf(p.overlapPoint({0, 10})), (std::vector<std::string>{"A"}));
  EXPECT_TRUE(p.overlapPoint({0, 0}).empty());
}

// --- fixture rebuilds ---

TEST(PhysicsContacts, RebuildingAFixtureKeepsItsContactsGoing) {
  World w;
  Made zone = w.add({"Zone", {0, 0}, {4, 4}, Body::None, true});
  w.add({"Ground", {0, -5}, {20, 1}});
  Made hero = w.add({"Hero", {0, -4}, {1, 1}, Body::Dynamic});
  Made blade = w.add({"Blade", {1.0f, 0}, {0.5f, 0.5f}, Body::None, true, false, 1, hero.obj});
  w.steps(30);
  // Added only now, while the hero settles on the ground; two steps are enough for its own enter
  // to come before the logs are cleared.
  Made inZone = w.add({"Inside", {0, 0}, {0.5f, 0.5f}});
  w.steps(2);
  // Cleared so that the counts below cover just the twenty steps with changes in them.
  hero.probe->log.clear();
  zone.probe->log.clear();
  blade.probe->log.clear();

  auto* box = static_cast<BoxCollider2D*>(hero.col);
  auto* inside = static_cast<BoxCollider2D*>(inZone.col);
  // The values differ from one turn to the next, so the shapes keep changing while the pairs stay
  // in touch. A fixture replaced carelessly would report an exit and a fresh enter each time.
  for (int i = 0; i < 20; ++i) {
    box->size = {1.0f + 0.01f * (i % 5), 1.0f};  // the resting body's own box
    inside->offset = {0.05f * (i % 3), 0};       // a body-less trigger-side collider
    blade.obj->setLocalPosition({1.0f + 0.02f * i, 0.1f, 0});
    hero.obj->setLocalEulerAngles({0, (i % 2) ? 180.0f : 0.0f, 0});  // facing flips the child
    w.steps(1);
  }
  // One stay for each step: a rebuild neither skips a step nor counts one twice.
  EXPECT_EQ(hero.probe->count("CS:Ground"), 20);
  EXPECT_EQ(hero.probe->countPrefix("CE") + hero.probe->countPrefix("CX"), 0);
  EXPECT_EQ(zone.probe->count("TS:Inside"), 20);
  EXPECT_EQ(zone.probe->countPrefix("TE") + zone.probe->countPrefix("TX"), 0);
  // The blade moves with the hero near y = -4, below the zone and above the ground, and it must
  // not report the body it belongs to.
  EXPECT_TRUE(blade.probe->log.empty());
}

// --- determinism ---

std::vector<std::uint32_t> runPile(int frames) {
  World w;
  w.add({"Ground", {0, 0}, {30, 1}});
  w.add({"Zone", {0, 3}, {6, 2}, Body::None, true});
  std::vector<Made> boxes;
  // Four rows of six, each row 1.2 higher and shifted 0.3 to the right, so the stack leans and
  // collapses. Every fourth shape is a circle, which adds rolling.
  for (int i = 0; i < 24; ++i)
    boxes.push_back(w.add({"Box",
                           {-3.0f + (i % 6) * 1.1f + (i / 6) * 0.3f, 1.5f + (i / 6) * 1.2f},
                           {1, 1},
                           Body::Dynamic,
                           false,
                           i % 4 == 0}));
  // Free rotation makes small differences grow through later contacts, so a mismatch is more
  // likely to reach the final state.
  for (auto& b : boxes) b.rb->fixedRotation = false;
  w.steps(frames);
  std::vector<std::uint32_t> bits;
  for (auto& b : boxes) {
    Vec3 p = b.obj->position();
    float vals[3] = {p.x, p.y, b.obj->localEulerAngles().z};
    for (float v : vals) {
      std::uint32_t u;
      // Copies the raw bits, so the comparison is exact and also tells 0 from -0, which == on
      // floats does not.
      std::memcpy(&u, &v, sizeof u);
      bits.push_back(u);
    }
    // The callback count goes in too, so runs that end in the same place but report different
    // contacts still differ.
    bits.push_back(static_cast<std::uint32_t>(b.probe->log.size()));
  }
  return bits;
}

TEST(PhysicsDeterminism, TheSameSceneGivesBitIdenticalResults) {
  // Both runs share one process but build their own World, so state left over from the first would
  // show in the second.
  auto first = runPile(150);
  auto second = runPile(150);
  EXPECT_EQ(first, second);
}


// --- values Box2D would assert on or turn into NaN ---

TEST(PhysicsGuards, OutOfRangeValuesSetByCodeNeverReachBox2D) {
  const float inf = std::numeric_limits<float>::infinity();
  const float nan = std::numeric_limits<float>::quiet_NaN();
  struct Case {
    const char* what;
    // Applied to the crate after it has begun to move, so a bad value reaches a live body rather
    // than one still being created.
    std::function<void(Made&)> spoil;
  };
  const Case cases[] = {
      {"friction -1", [](Made& m) { m.col->friction = -1; }},
      {"friction NaN", [&](Made& m) { m.col->friction = nan; }},
      {"bounciness -5", [](Made& m) { m.col->bounciness = -5; }},
      {"size 1e30", [](Made& m) { static_cast<BoxCollider2D*>(m.col)->size = {1e30f, 1e30f}; }},
      {"size inf", [&](Made& m) { static_cast<BoxCollider2D*>(m.col)->size = {inf, 1}; }},
      {"size NaN", [&](Made& m) { static_cast<BoxCollider2D*>(m.col)->size = {1, nan}; }},
      {"offset 1e30", [](Made& m) { static_cast<BoxCollider2D*>(m.col)->offset = {1e30f, -1e30f}; }},
      {"scale 1e30", [](Made& m) { m.obj->setLocalScale({1e30f, 1e30f, 1}); }},
      {"mass 3.4e38", [](Made& m) { m.rb->mass = 3.4e38f; }},
      {"mass NaN", [&](Made& m) { m.rb->mass = nan; }},
      {"gravityScale 3.4e38", [](Made& m) { m.rb->gravityScale = 3.4e38f; }},
      {"gravityScale NaN", [&](Made& m) { m.rb->gravityScale = nan; }},
      {"linearDrag -1", [](Made& m) { m.rb->linearDrag = -1; }},
      {"angularDrag NaN", [&](Made& m) { m.rb->angularDrag = nan; }},
      {"bodyType 7", [](Made& m) { m.rb->bodyType = static_cast<BodyType>(7); }},
      {"free rotation, off-centre huge box",
       [](Made& m) {
         m.rb->fixedRotation = false;
         static_cast<BoxCollider2D*>(m.col)->offset = {1e20f, 0};
       }},
      {"velocity NaN", [&](Made& m) { m.rb->setVelocity({nan, 0}); }},
      {"velocity 1e38", [](Made& m) { m.rb->setVelocity({1e38f, -1e38f}); }},
      {"force 3.4e38", [](Made& m) { m.rb->addForce({3.4e38f, 3.4e38f}); }},
      {"impulse inf", [&](Made& m) { m.rb->addImpulse({inf, 0}); }},
      {"position 1e30", [](Made& m) { m.obj->setPosition({1e30f, 0, 0}); }},
      {"position NaN", [&](Made& m) { m.obj->setPosition({nan, nan, 0}); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    World w;
    w.add({"Ground", {0, 0}, {20, 1}});
    Made crate = w.add({"Crate", {0, 2}, {1, 1}, Body::Dynamic});
    Made ball = w.add({"Ball", {3, 2}, {1, 1}, Body::Dynamic, false, true});
    w.steps(2);
    c.spoil(crate);
    // The ball is always built as a circle, so it gets a huge radius alongside every case. Limits
    // must hold for two spoiled objects at once.
    if (auto* circle = dynamic_cast<CircleCollider2D*>(ball.col)) circle->radius = 1e30f;
    w.steps(10);
    for (const Made* m : {&crate, &ball}) {
      Vec3 p = m->obj->position();
      Vec2 v = m->rb->velocity();
      // Finite is all that is asked: which limit a value is brought to is not tested here.
      EXPECT_TRUE(std::isfinite(p.y) && std::isfinite(v.x) && std::isfinite(v.y))
          << m->obj->name << " at " << p.x << ", " << p.y << " moving " << v.x << ", " << v.y;
    }
  }
}

TEST(PhysicsGuards, SettingAFieldByTextRefusesWhatThePhysicsCannotTake) {
  World w;
  Made crate = w.add({"Crate", {0, 2}, {1, 1}, Body::Dynamic});
  Made ball = w.add({"Ball", {3, 2}, {1, 1}, Body::Dynamic, false, true});
  struct Case {
    Component* c;
    const char* field;
    const char* value;
    const char* error;  // empty: accepted
  };
  // The cases run in order on the same two objects, so accepted values such as friction 0.6 and
  // gravityScale -2 stay in force for later cases and for the steps at the end.
  const Case cases[] = {
      {crate.col, "friction", "-1", "expected a number from 0 to 100, found -1"},
      {crate.col, "friction", "0.6", ""},
      {crate.col, "bounciness", "2", "expected a number from 0 to 1, found 2"},
      {crate.col, "size", "1e30 1e30", "expected two numbers x y, each from 0 to 10000, found 1e30 1e30"},
      {crate.col, "size", "2 0.5", ""},
      {crate.col, "offset", "0 -20000", "expected two numbers x y, each from -10000 to 10000, found 0 -20000"},
      {ball.col, "radius", "-0.5", "expected a number from 0 to 10000, found -0.5"},
      {crate.rb, "mass", "0", "expected a number from 0.0001 to 1000000, found 0"},
      {crate.rb, "mass", "3.4e38", "expected a number from 0.0001 to 1000000, found 3.4e38"},
      {crate.rb, "gravityScale", "3.4e38", "expected a number from -100 to 100, found 3.4e38"},
      {crate.rb, "gravityScale", "-2", ""},
      {crate.rb, "linearDrag", "-1", "expected a number from 0 to 1000, found -1"},
      {crate.rb, "bodyType", "3", "expected a whole number from 0 to 2, found 3"},
      {crate.rb, "mass", "heavy", "expected a number from 0.0001 to 1000000, found heavy"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.field) + " " + c.value);
    const FieldInfo* f = c.c->type().field(c.field);
    ASSERT_NE(f, nullptr);
    // Read before each attempt, because an earlier case may have changed the same field.
    const std::string before = f->get(*c.c);
    // An empty result means the value was accepted. Otherwise the message must match in full,
    // including the given text as it was typed.
    EXPECT_EQ(f->set(*c.c, c.value, {}), c.error);
    if (*c.error) {
      // A refused value leaves the field as it was, instead of being clamped to the nearest limit.
      EXPECT_EQ(f->get(*c.c), before);
    }
  }
  // Lets the accepted values reach the simulation, where the negative gravity scale pushes the
  // crate upwards.
  w.steps(5);
  EXPECT_TRUE(std::isfinite(crate.obj->position().y));
}

}  // namespace
}  // namespace tt
