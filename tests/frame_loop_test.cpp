// The frame loop's bookkeeping: per-phase lists of live components, the cached active flag, lookups by
// type, checked references, and template copies built in the memory of destroyed ones.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <utility>
#include <string>
#include <vector>

#include "platform/core/scene.hpp"
#include "platform/physics/box_collider_2d.hpp"
#include "platform/physics/rigid_body_2d.hpp"
#include "test_support.hpp"

namespace tt {
namespace {

using testing::TestEngine;

std::vector<std::string>* gEvents = nullptr;

// Logs its lifecycle as "label:hook" and runs an optional action in its update.
class Tracker : public ComponentOf<Tracker> {
  TT_COMPONENT(Tracker)
  std::string label;
  ObjRef inside, outside;
  // Set to the component's own address in a template, it shows whether a copy refers to itself or
  // still to the template.
  Ref<Tracker> self;
  int starts = 0, awakes = 0, updates = 0;
  std::function<void(Tracker&)> onUpdate;
  std::function<void(Tracker&)> onEnabled, onDisabled;
  void awake() override { ++awakes; }
  void start() override {
    ++starts;
    log("start");
  }
  void update() override {
    ++updates;
    log("update");
    // The action runs after the entry is written, so hooks it triggers in other objects appear in
    // the log behind this update.
    if (onUpdate) onUpdate(*this);
  }
  void onEnable() override {
    log("enable");
    if (onEnabled) onEnabled(*this);
  }
  void onDisable() override {
    log("disable");
    if (onDisabled) onDisabled(*this);
  }
  void log(const char* hook) const {
    if (gEvents) gEvents->push_back(label + ":" + hook);
  }
};
void Tracker::reflect(TypeBuilder<Tracker>& b) {
  b.field("label", &Tracker::label)
      .field("inside", &Tracker::inside)
      .field("outside", &Tracker::outside)
      .field("self", &Tracker::self)
      .field("updates", &Tracker::updates);
}
TT_REGISTER(Tracker)

// A base class the game looks components up by, with two kinds under it.
class Shape : public Component {
 public:
  // Abstract and without TT_COMPONENT or a registration of its own: Shape can only be asked for,
  // and sides() then tells which kind answered.
  virtual int sides() const = 0;
};
// The second argument to ComponentOf names the parent type, which is what lets a lookup for Shape
// return a Square.
class Square : public ComponentOf<Square, Shape> {
  TT_COMPONENT(Square)
  int sides() const override { return 4; }
};
void Square::reflect(TypeBuilder<Square>&) {}
TT_REGISTER(Square)
class Triangle : public ComponentOf<Triangle, Shape> {
  TT_COMPONENT(Triangle)
  int sides() const override { return 3; }
};
void Triangle::reflect(TypeBuilder<Triangle>&) {}
TT_REGISTER(Triangle)

// Tells the contacts of its object, with the other side's tag.
class ContactEar : public ComponentOf<ContactEar> {
  TT_COMPONENT(ContactEar)
  std::vector<std::string>* heard = nullptr;
  // heard is used without a null check, so it must point at a vector before the first contact is
  // reported.
  void onCollisionEnter(Collider2D& o) override { heard->push_back("enter " + o.gameObject().tag); }
  // The other object may already be destroyed when its exit is told, yet its tag is read here, so
  // its memory must stay intact until then.
  void onCollisionExit(Collider2D& o) override { heard->push_back("exit " + o.gameObject().tag); }
};
void ContactEar::reflect(TypeBuilder<ContactEar>&) {}
TT_REGISTER(ContactEar)

struct Events {
  std::vector<std::string> log;
  Events() { gEvents = &log; }
  ~Events() { gEvents = nullptr; }
  // Hands over the entries and leaves the log empty, so each comparison sees just what happened
  // since the previous call.
  std::vector<std::string> take() { return std::exchange(log, {}); }
};

Tracker& tracked(Scene& s, const std::string& name, GameObject* parent = nullptr) {
  auto& t = s.create(name, parent).addComponent<Tracker>();
  t.label = name;
  return t;
}

TEST(FrameLoop, ComponentsSwitchedDuringTheUpdatesRunOnlyWhenLiveAtTheirTurn) {
  Events ev;
  Tracker *early = nullptr, *actor = nullptr, *woken = nullptr, *silenced = nullptr, *doomed = nullptr;
  TestEngine f([&](Scene& s) {
    // Creation order is the order of updates. early stands before actor, the other three after it,
    // and that position decides what a switch made in the actor's update still affects in the same
    // frame.
    early = &tracked(s, "early");
    actor = &tracked(s, "actor");
    woken = &tracked(s, "woken");
    silenced = &tracked(s, "silenced");
    doomed = &tracked(s, "doomed");
  });
  f.frames(1);  // everyone starts and runs once
  woken->gameObject().setActive(false);
  early->gameObject().setActive(false);
  f.frames(1);
  ev.take();
  actor->onUpdate = [&](Tracker& me) {
    woken->gameObject().setActive(true);      // after the actor: runs this frame
    silenced->gameObject().setActive(false);  // after the actor: does not
    early->gameObject().setActive(true);      // before the actor: its turn has passed
    me.scene().destroy(&doomed->gameObject());
    GameObject& born = me.scene().create("born");  // starts next frame
    // Switched off while the Tracker is added and labelled, so that its enable comes with the
    // second switch and is logged as born:enable.
    born.setActive(false);
    born.addComponent<Tracker>().label = "born";
    born.setActive(true);
    me.onUpdate = nullptr;
  };
  f.frames(1);
  // The hooks of switching and destroying run inside the call that causes them, in the order of
  // the action's lines; then the update pass goes on and finds only woken live after the actor.
  EXPECT_EQ(ev.take(), (std::vector<std::string>{"actor:update", "woken:enable", "silenced:disable",
                                                 "early:enable", "doomed:disable", "born:enable",
                                                 "woken:update"}));
  f.frames(1);
  // early was enabled after woken yet updates before actor: a component that comes back returns to
  // its creation-order place instead of joining the end. born starts ahead of all updates and has
  // its first update in the same frame.
  EXPECT_EQ(ev.take(), (std::vector<std::string>{"born:start", "early:update", "actor:update", "woken:update",
                                                 "born:update"}));
}

TEST(FrameLoop, TheActiveFlagFollowsReparentingAndSwitchesMadeInsideCallbacks) {
  Events ev;
  GameObject *off = nullptr, *on = nullptr, *child = nullptr, *grandchild = nullptr, *sibling = nullptr;
  TestEngine f([&](Scene& s) {
    off = &s.create("Off");
    on = &s.create("On");
    tracked(s, "child", on);
    child = on->findChild("child");
    tracked(s, "grandchild", child);
    grandchild = child->findChild("grandchild");
    off->setActive(false);
  });
  f.frames(1);
  ev.take();
  child->setParent(off);
  EXPECT_FALSE(child->activeInHierarchy());
  EXPECT_FALSE(grandchild->activeInHierarchy());
  EXPECT_TRUE(grandchild->activeSelf());
  EXPECT_EQ(ev.take(), (std::vector<std::string>{"child:disable", "grandchild:disable"}));

  // Switched on with its new parent, the child switches its own child off from its enable callback: the
  // grandchild never comes on, and reads off everywhere at once.
  child->getComponent<Tracker>()->onEnabled = [&](Tracker&) { grandchild->setActive(false); };
  off->setActive(true);
  EXPECT_TRUE(child->activeInHierarchy());
  EXPECT_FALSE(grandchild->activeInHierarchy());
  // No grandchild entry at all, neither enable nor disable, because it was off before its own turn
  // to be enabled came.
  EXPECT_EQ(ev.take(), (std::vector<std::string>{"child:enable"}));
  child->getComponent<Tracker>()->onEnabled = nullptr;

  // A new object under an inactive parent starts inactive; moved out, it comes on.
  off->setActive(false);
  sibling = &f.scene().create("sibling", off);
  EXPECT_FALSE(sibling->activeInHierarchy());
  sibling->setParent(on);
  EXPECT_TRUE(sibling->activeInHierarchy());

  // Destroying reads the whole subtree inactive before the first callback of it runs.
  GameObject* below = &f.scene().create("below", sibling);
  // Starts as true so the test also fails when the disable callback never runs.
  bool belowSeenActive = true;
  Tracker& t = sibling->addComponent<Tracker>();
  t.onDisabled = [&](Tracker&) { belowSeenActive = below->activeInHierarchy(); };
  f.scene().destroy(sibling);
  EXPECT_FALSE(belowSeenActive);
  // Reading through the raw pointer works because no frame has ended since the destroy.
  EXPECT_FALSE(sibling->activeInHierarchy());
}

TEST(FrameLoop, LookupsByTypeFindBaseClassesTheFirstMatchAndComponentsAddedLater) {
  TestEngine f([](Scene& s) {
    GameObject& o = s.create("Thing");
    o.addComponent<Tracker>();
    o.addComponent<Triangle>();
    o.addComponent<Square>();
    s.create("Leaf", &o).addComponent<Square>();
  });
  GameObject* thing = f.scene().find("Thing");
  GameObject* leaf = f.scene().find("Thing/Leaf");
  ASSERT_NE(thing->getComponent<Shape>(), nullptr);
  EXPECT_EQ(thing->getComponent<Shape>()->sides(), 3) << "the first component that is a Shape";
  EXPECT_EQ(thing->getComponent<Square>()->sides(), 4);
  // The leaf has only a Square, so the search has to climb to its parent to find the Triangle.
  EXPECT_EQ(leaf->getComponentInParent<Triangle>(), thing->getComponent<Triangle>());
  EXPECT_EQ(thing->getComponentInChildren<Square>(), thing->getComponent<Square>());
  EXPECT_TRUE(isKind<Component>(*thing->getComponent<Tracker>()));
  EXPECT_FALSE(isKind<Shape>(*thing->getComponent<Tracker>()));
  // A miss is not remembered past the next component added.
  EXPECT_EQ(leaf->getComponent<Triangle>(), nullptr);
  EXPECT_EQ(leaf->getComponent<Shape>()->sides(), 4);
  Triangle& late = leaf->addComponent<Triangle>();
  EXPECT_EQ(leaf->getComponent<Triangle>(), &late);
  EXPECT_EQ(leaf->getComponent<Shape>()->sides(), 4) << "still the first match";
}

TEST(References, AReferenceOutlivesItsObjectAndItsScene) {
  // Declared outside the block so that they are read after the engine, scene and object are gone.
  ObjRef kept, copyOfKept;
  Ref<Tracker> keptComponent;
  {
    TestEngine f([&](Scene& s) {
      Tracker& t = tracked(s, "T");
      kept = &t.gameObject();
      keptComponent = &t;
    });
    copyOfKept = kept;
    EXPECT_EQ(copyOfKept, kept);
    EXPECT_TRUE(keptComponent);
    f.scene().destroy(kept.get());
    EXPECT_FALSE(kept);
    EXPECT_FALSE(keptComponent);
    f.frames(1);  // freed
    EXPECT_FALSE(copyOfKept);
    ObjRef again = f.scene().find("T");
    EXPECT_FALSE(again);
  }
  EXPECT_FALSE(kept);  // the scene and its engine are gone too
  // Nothing of the scene is left to ask at this point, so a reference has to find out that it is
  // empty without touching the object's freed memory.
  EXPECT_EQ(keptComponent.object(), nullptr);
}

// A template with a child; its root's references point inside (the child, itself) and outside.
struct CopyScene {
  GameObject* tmpl = nullptr;
  GameObject* outside = nullptr;
  std::unique_ptr<TestEngine> engine;
  CopyScene() {
    engine = std::make_unique<TestEngine>([this](Scene& s) {
      outside = &s.create("Outside");
      tmpl = &s.create("Stone");
      tmpl->tag = "Missile";
      GameObject& shard = s.create("Shard", tmpl);
      Tracker& root = tmpl->addComponent<Tracker>();
      root.label = "stone";
      root.inside = &shard;
      root.outside = outside;
      root.self = &root;
      shard.addComponent<Tracker>().label = "shard";
      tmpl->setActive(false);
    });
  }
  Scene& scene() { return engine->scene(); }
  GameObject& copy() {
    GameObject& c = scene().instantiate(*tmpl, {2, 0, 0}, {});
    // The template is inactive and a copy takes over that state, so the copy stays silent until
    // the setActive below; the template itself never runs.
    c.setActive(true);
    return c;
  }
};

TEST(TemplateCopies, ACopyInTheMemoryOfADestroyedOneIsBuiltAsANewCopy) {
  CopyScene cs;
  // Created after the scene, so setup is not recorded, and destroyed before it, so neither is the
  // shutdown.
  Events ev;
  GameObject& first = cs.copy();
  // Three frames leave the first copy with counters above zero; together with the new label,
  // position and layer, that makes state carried over into the next copy visible.
  cs.engine->frames(3);
  Tracker* t = first.getComponent<Tracker>();
  t->label = "changed";
  first.setLocalPosition({9, 9, 0});
  first.layer = 5;
  ObjRef oldRef(&first), oldShard(first.findChild("Shard"));
  cs.scene().destroy(&first);
  cs.engine->frames(1);
  EXPECT_EQ(cs.scene().pooledCopies(), 2) << "the stone and its shard wait for the next copy";
  ev.take();

  // Created between the destroy and the next copy: if reused memory kept its old place in the
  // object list, second would come before older.
  GameObject* older = &cs.scene().create("Older");
  GameObject& second = cs.copy();
  EXPECT_EQ(cs.scene().pooledCopies(), 0);
  EXPECT_FALSE(oldRef) << "references to the destroyed copy stay empty in reused memory";
  EXPECT_FALSE(oldShard);
  Tracker* r = second.getComponent<Tracker>();
  GameObject* shard = second.findChild("Shard");
  ASSERT_NE(shard, nullptr);
  EXPECT_EQ(r->label, "stone") << "fields come from the template again";
  EXPECT_EQ(r->updates, 0);
  // awakes is taken over from the template: a template value of 1 gives 2 after the copy's own
  // awake, whatever the first copy had counted.
  EXPECT_EQ(r->awakes, cs.tmpl->getComponent<Tracker>()->awakes + 1) << "copied, then its own awake";
  EXPECT_EQ(r->starts, 0);
  EXPECT_EQ(second.layer, 0);
  EXPECT_EQ(second.tag, "Missile");
  EXPECT_EQ(second.position(), (Vec3{2, 0, 0}));
  EXPECT_EQ(r->inside.get(), shard) << "references inside point into the new copy";
  EXPECT_EQ(r->self.get(), r);
  EXPECT_EQ(r->outside.get(), cs.outside);
  EXPECT_EQ(cs.scene().objects().back().get(), shard) << "the copy counts as the newest objects";
  EXPECT_LT(std::find_if(cs.scene().objects().begin(), cs.scene().objects().end(),
                         [&](auto& o) { return o.get() == older; }),
            std::find_if(cs.scene().objects().begin(), cs.scene().objects().end(),
                         [&](auto& o) { return o.get() == &second; }));
  cs.engine->frames(2);
  EXPECT_EQ(r->starts, 1) << "a start-up of its own, once";
  // Two frames give one start and two updates for each part, with the root ahead of its shard in
  // each pass.
  EXPECT_EQ(ev.take(), (std::vector<std::string>{"stone:enable", "shard:enable", "stone:start", "shard:start",
                                                 "stone:update", "shard:update", "stone:update",
                                                 "shard:update"}));
  EXPECT_EQ(cs.tmpl->getComponent<Tracker>()->starts, 0);
}

TEST(TemplateCopies, AKeptCopyThatNoLongerMatchesItsTemplateIsNotReused) {
  CopyScene cs;
  GameObject& first = cs.copy();
  cs.engine->frames(1);
  cs.scene().destroy(&first);
  cs.engine->frames(1);
  ASSERT_EQ(cs.scene().pooledCopies(), 2);
  // The kept stone was built with a Tracker alone, while the template now also asks for a Square.
  cs.tmpl->addComponent<Square>();
  GameObject& second = cs.copy();
  ASSERT_NE(second.getComponent<Square>(), nullptr);
  EXPECT_EQ(second.getComponent<Tracker>()->label, "stone");
  EXPECT_EQ(cs.scene().pooledCopies(), 0) << "the stone's memory no longer fits; the shard's still did";
}

TEST(TemplateCopies, ACopyDestroyedWhileTouchingReportsItsExitBeforeItsMemoryServesAgain) {
  // A falling copy lands on the ground; destroyed on landing, the ground hears it leave at the next step.
  std::vector<std::string> heard;
  GameObject* tmpl = nullptr;
  TestEngine f([&](Scene& s) {
    GameObject& ground = s.create("Ground");
    ground.addComponent<BoxCollider2D>().size = {20, 1};
    ground.addComponent<ContactEar>().heard = &heard;
    tmpl = &s.create("Crate");
    tmpl->tag = "Crate";
    tmpl->addComponent<RigidBody2D>();
    tmpl->addComponent<BoxCollider2D>();
    tmpl->setActive(false);
  });
  auto drop = [&] {
    GameObject& c = f.scene().instantiate(*tmpl, {0, 1.2f, 0}, {});
    c.setActive(true);
    return ObjRef(&c);
  };
  ObjRef crate = drop();
  // At 0.02 s a frame this allows 2 s of falling; the limit keeps a crate that never lands from
  // looping forever.
  for (int i = 0; i < 100 && heard.empty(); ++i) f.frames(1, 0.02f);
  ASSERT_EQ(heard, std::vector<std::string>{"enter Crate"});
  f.scene().destroy(crate.get());
  f.frames(1, 0.02f);
  EXPECT_EQ(heard, (std::vector<std::string>{"enter Crate", "exit Crate"})) << "the tag read from the held copy";
  f.frames(1, 0.02f);
  ObjRef next = drop();
  EXPECT_EQ(f.scene().pooledCopies(), 0) << "once its exit is told, its memory makes the next copy";
  // The third entry is the second landing. If it never comes, the last entry stays exit Crate and
  // the check below fails.
  for (int i = 0; i < 100 && heard.size() < 3; ++i) f.frames(1, 0.02f);
  EXPECT_EQ(heard.back(), "enter Crate");
}

}  // namespace
}  // namespace tt
