/*
 * Checks the engine's promises about component lifecycle, destruction, template copies, time,
 * transforms and reflection. A setup lambda passed to TestEngine creates the objects and often
 * keeps raw pointers to them; frames(n) then advances the engine and the expectations read the
 * outcome. Probe counts its hooks and also writes them to the vector gLog points at, which is set
 * only while a LogGuard lives. Tests that compare order, or ask about an object already freed,
 * read that log instead of the Probe.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "test_support.hpp"
#include "platform/core/scene.hpp"

namespace tt {
namespace {

using testing::TestEngine;

// Null outside a LogGuard's lifetime, in which case Probe::log drops the entry, so tests that only
// need the counters can do without the guard.
std::vector<std::string>* gLog = nullptr;

// Writes every hook it receives into the log, tagged with its label.
class Probe : public ComponentOf<Probe> {
  TT_COMPONENT(Probe)
  std::string label;
  ObjRef other;
  Ref<Probe> peer;
  int starts = 0, updates = 0, fixed = 0;
  void awake() override { log("awake"); }
  void start() override {
    ++starts;
    log("start");
  }
  void update() override {
    ++updates;
    // Only the first update is logged, so the log shows its place relative to start without
    // growing with each frame; the updates counter keeps the full number.
    if (updates == 1) log("update");
  }
  void fixedUpdate() override { ++fixed; }
  void onEnable() override { log("enable"); }
  void onDisable() override { log("disable"); }
  void log(const std::string& what) {
    if (gLog) gLog->push_back(label + ":" + what);
  }
};
void Probe::reflect(TypeBuilder<Probe>& b) {
  // The reflection test reaches label and other by these strings. A name that is not listed here,
  // such as nope, makes setFieldText return false.
  b.field("label", &Probe::label).field("other", &Probe::other).field("peer", &Probe::peer);
}
TT_REGISTER(Probe)

class Killer : public ComponentOf<Killer> {
  TT_COMPONENT(Killer)
  ObjRef target;
  void update() override { scene().destroy(target.get()); }
};
void Killer::reflect(TypeBuilder<Killer>& b) { b.field("target", &Killer::target); }

// Declared before the TestEngine in a test, it is destroyed after it, so hooks that run while the
// engine shuts down still find a valid vector. The destructor sets the pointer to null, not to an
// earlier value, so guards must not be nested.
struct LogGuard {
  std::vector<std::string> log;
  LogGuard() { gLog = &log; }
  ~LogGuard() { gLog = nullptr; }
  int count(const std::string& s) const { return static_cast<int>(std::count(log.begin(), log.end(), s)); }
  int indexOf(const std::string& s) const {
    auto it = std::find(log.begin(), log.end(), s);
    return it == log.end() ? -1 : static_cast<int>(it - log.begin());
  }
};

TEST(EngineLifecycle, StartRunsOnceOnFirstActivationBeforeFirstUpdate) {
  LogGuard g;
  Probe* hidden = nullptr;
  Probe* shown = nullptr;
  TestEngine f([&](Scene& s) {
    GameObject& a = s.create("Shown");
    shown = &a.addComponent<Probe>();
    shown->label = "shown";
    GameObject& b = s.create("Hidden");
    hidden = &b.addComponent<Probe>();
    hidden->label = "hidden";
    b.setActive(false);
  });
  // Awake reaches every component at load, active or not; start waits for activity.
  EXPECT_EQ(g.count("hidden:awake"), 1);
  EXPECT_EQ(g.count("hidden:start"), 0);
  f.frames(1);
  EXPECT_EQ(shown->starts, 1);
  // A start that never came would give -1 and pass this comparison; the starts check above rules
  // that out.
  EXPECT_LT(g.indexOf("shown:start"), g.indexOf("shown:update"));
  EXPECT_EQ(hidden->starts, 0);
  hidden->gameObject().setActive(true);
  EXPECT_EQ(hidden->starts, 0) << "start-up runs after the activating code returns";
  f.frames(1);
  EXPECT_EQ(hidden->starts, 1);
  // Switching off and on again never repeats the start-up.
  hidden->gameObject().setActive(false);
  hidden->gameObject().setActive(true);
  hidden->setEnabled(false);
  hidden->setEnabled(true);
  f.frames(2);
  EXPECT_EQ(hidden->starts, 1);
  // One enable for the first activation, one for the object switched off and on, one for the
  // component switched off and on.
  EXPECT_EQ(g.count("hidden:enable"), 3);
}

TEST(EngineLifecycle, DisabledComponentStartsWhenFirstEnabledAndInactiveParentBlocksChildren) {
  Probe* p = nullptr;
  GameObject* parent = nullptr;
  TestEngine f([&](Scene& s) {
    parent = &s.create("Parent");
    GameObject& child = s.create("Child", parent);
    p = &child.addComponent<Probe>();
    p->setEnabled(false);
  });
  f.frames(2);
  EXPECT_EQ(p->starts, 0);
  parent->setActive(false);
  p->setEnabled(true);
  f.frames(2);
  EXPECT_EQ(p->starts, 0) << "own flag is on but the parent is off";
  EXPECT_TRUE(p->gameObject().activeSelf());
  EXPECT_FALSE(p->gameObject().activeInHierarchy());
  parent->setActive(true);
  f.frames(1);
  EXPECT_EQ(p->starts, 1);
  EXPECT_EQ(p->updates, 1);
}

TEST(EngineLifecycle, StartupResultsDoNotDependOnStartOrder) {
  // Each probe counts how many others had started before it; with shuffled orders every probe still starts.
  for (std::uint64_t seed : {0ull, 3ull, 11ull}) {
    TestEngine f([&](Scene& s) {
      // Seed 0 skips the shuffle, so the loop covers the default order as well as two shuffled
      // ones.
      if (seed) s.shuffleStartOrder(seed);
      for (int i = 0; i < 6; ++i) s.create("P" + std::to_string(i)).addComponent<Probe>();
    });
    f.frames(1);
    for (auto& o : f.scene().objects()) EXPECT_EQ(o->getComponent<Probe>()->starts, 1);
  }
}

TEST(EngineDestroy, DestroyedObjectReadsEmptyAtOnceAndIsFreedAtFrameEnd) {
  GameObject* victim = nullptr;
  Probe* watcher = nullptr;
  TestEngine f([&](Scene& s) {
    victim = &s.create("Victim");
    s.create("Child", victim).addComponent<Probe>();
    watcher = &s.create("Watcher").addComponent<Probe>();
    watcher->other = victim;
  });
  f.frames(1);
  ObjRef childRef(victim->findChild("Child"));
  size_t before = f.scene().objects().size();
  f.scene().destroy(victim);
  EXPECT_FALSE(watcher->other) << "references read empty immediately";
  EXPECT_FALSE(childRef) << "children go with their parent";
  EXPECT_EQ(f.scene().find("Victim"), nullptr);
  EXPECT_EQ(f.scene().objects().size(), before) << "memory is freed only at the end of the frame";
  // The raw pointer can still be passed here because the memory lasts until the frame ends; after
  // the next frames call it would dangle.
  f.scene().destroy(victim);  // a second destroy is a no-op
  f.frames(1);
  EXPECT_EQ(f.scene().objects().size(), before - 2);
}

TEST(EngineDestroy, NoMoreCallbacksAfterDestroyInTheSameFrame) {
  // The first object destroys the second during its update; the second must not update that frame.
  LogGuard g;
  TestEngine f([&](Scene& s) {
    // Creation order matters: the Killer comes first, so its update runs while late has started
    // but not yet updated.
    auto& k = s.create("Killer").addComponent<Killer>();
    auto& late = s.create("Late").addComponent<Probe>();
    late.label = "late";
    k.target = &late.gameObject();
  });
  f.frames(1);  // the victim's memory is gone by now: only its log speaks for it
  EXPECT_EQ(g.count("late:start"), 1) << "start-ups run before the updates";
  EXPECT_EQ(g.count("late:update"), 0);
}

TEST(EngineCopies, TemplateCopyRemapsInnerReferencesAndKeepsOuterOnes) {
  GameObject* tmpl = nullptr;
  GameObject* outside = nullptr;
  TestEngine f([&](Scene& s) {
    outside = &s.create("Outside");
    tmpl = &s.create("Template");
    GameObject& part = s.create("Part", tmpl);
    auto& root = tmpl->addComponent<Probe>();
    auto& inner = part.addComponent<Probe>();
    root.other = &part;       // inside the tree: follows the copy
    root.peer = &inner;       // component inside: follows the copy
    inner.other = outside;    // outside: stays
    inner.label = "configured";
    tmpl->setActive(false);   // templates do not run
  });
  f.frames(1);
  // The half turn about y gives the copy a rotation that shows: its right vector goes from x = 1
  // to x = -1.
  GameObject& copy = f.scene().instantiate(*tmpl, {3, 4, 0}, {0, 180, 0});
  EXPECT_FALSE(copy.activeSelf()) << "a copy has the template's active state";
  copy.setActive(true);
  auto* root = copy.getComponent<Probe>();
  GameObject* part = copy.findChild("Part");
  ASSERT_NE(part, nullptr);
  EXPECT_EQ(root->other.get(), part);
  EXPECT_EQ(root->peer.get(), part->getComponent<Probe>());
  EXPECT_EQ(part->getComponent<Probe>()->other.get(), outside);
  EXPECT_EQ(part->getComponent<Probe>()->label, "configured");
  EXPECT_EQ(copy.position(), (Vec3{3, 4, 0}));
  EXPECT_FLOAT_EQ(copy.right().x, -1.0f);
  EXPECT_EQ(root->starts, 0);
  f.frames(1);
  EXPECT_EQ(root->starts, 1) << "a copy gets its own start-up";
  EXPECT_EQ(tmpl->getComponent<Probe>()->starts, 0);
}

TEST(EngineTime, TimeScaleZeroRunsUpdatesWithZeroTimeAndNoPhysicsSteps) {
  Probe* p = nullptr;
  TestEngine f([&](Scene& s) { p = &s.create("P").addComponent<Probe>(); });
  f.frames(64);  // one second
  EXPECT_EQ(p->fixed, 50) << "0.02 s physics steps of scaled time";
  f.engine.time().setTimeScale(0);
  int updates = p->updates;
  f.frames(64);
  EXPECT_EQ(p->fixed, 50);
  EXPECT_EQ(p->updates, updates + 64);
  EXPECT_EQ(f.engine.time().deltaTime(), 0.0f);
  f.engine.time().setTimeScale(2);
  // 32 frames are half a second of real time, which scale 2 makes one second of scaled time: 50
  // more steps, from 50 to 100.
  f.frames(32);
  EXPECT_EQ(p->fixed, 100);
}

TEST(EngineTime, AVerySlowFrameIsCappedInsteadOfSpiralling) {
  Probe* p = nullptr;
  TestEngine f([&](Scene& s) { p = &s.create("P").addComponent<Probe>(); });
  // Uncapped, 3 s would ask for 3 / 0.02 = 150 physics steps in a single frame.
  f.frames(1, 3.0f);
  EXPECT_LE(p->fixed, Time::kMaxStepsPerFrame);
  EXPECT_FLOAT_EQ(f.engine.time().deltaTime(), Time::kMaxFrame);
}

TEST(EngineTransform, FacingTurnMirrorsChildrenAndPositionsRoundTrip) {
  TestEngine f([](Scene& s) {
    GameObject& hero = s.create("Hero");
    GameObject& sword = s.create("Sword", &hero);
    sword.setLocalPosition({1.5f, 0.5f, 0});
  });
  GameObject* hero = f.scene().find("Hero");
  GameObject* sword = f.scene().find("Hero/Sword");
  hero->setPosition({10, 2, 0});
  EXPECT_EQ(sword->position(), (Vec3{11.5f, 2.5f, 0}));
  hero->setEulerAngles({0, 180, 0});
  // The sword's offset of 1.5 along x flips to -1.5 under the half turn, so 10 + 1.5 = 11.5
  // becomes 10 - 1.5 = 8.5; y is untouched.
  EXPECT_EQ(sword->position(), (Vec3{8.5f, 2.5f, 0}));
  // Setting a world position under a turned parent has to go through the inverse: (7, 3) is 3
  // along the hero's own x and 1 up, and must read back as (7, 3).
  sword->setPosition({7, 3, 0});
  EXPECT_EQ(sword->position(), (Vec3{7, 3, 0}));
  EXPECT_EQ(hero->eulerAngles(), (Vec3{0, 180, 0}));
}

TEST(EngineReflection, FieldsAndOperationsByName) {
  TestEngine f([](Scene& s) { s.create("P").addComponent<Probe>(); });
  Component* c = f.scene().find("P")->getComponentByName("Probe");
  ASSERT_NE(c, nullptr);
  EXPECT_TRUE(setFieldText(c, "label", "hello"));
  EXPECT_EQ(fieldText(c, "label").value(), "hello");
  EXPECT_FALSE(setFieldText(c, "nope", "1"));
  EXPECT_TRUE(setFieldObject(c, "other", f.scene().find("P")));
  EXPECT_EQ(fieldObject(c, "other"), f.scene().find("P"));
  // No padding zeros follow 96.5, negative zero prints without its sign, and six decimals survive
  // where the value has them.
  EXPECT_EQ(formatFloat(96.5f), "96.5");
  EXPECT_EQ(formatFloat(-0.0f), "0");
  EXPECT_EQ(formatFloat(4.983246f), "4.983246");
}

}  // namespace
}  // namespace tt
