/*
 * Drives the interface system through a whole engine built on fake services, sending pointer
 * events or console calls and reading back what reached the bindings, the layout or a canvas. Most
 * tests share a fixture whose empty scene holds one probe component. The fixture's buttons call
 * that probe with different amounts, so a single total tells which presses and releases arrived.
 * Pointer events are queued between the start of an input frame and the engine's step, so nothing
 * reaches a button until that step runs. Images, text wrapping and text fitting are tested on
 * their own, without the engine. A last, disabled test draws a panel to a picture for a person to
 * look at.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "strict_animation_flags.hpp"
#include "test_support.hpp"
#include "platform/ads/ad_service.hpp"
#include "platform/anim/animator.hpp"
#include "platform/app/app_services.hpp"
#include "platform/audio/audio_device.hpp"
#include "platform/core/engine.hpp"
#include "platform/render/canvas.hpp"
#include "platform/sdl/render_to_png.hpp"
#include "platform/store/memory_prefs.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/rect_transform.hpp"
#include "platform/ui/slide_animator.hpp"
#include "platform/ui/slider.hpp"
#include "platform/ui/text.hpp"
#include "platform/ui/ui_system.hpp"

namespace tt {

// A component with reflected operations, standing in for the game's controllers.
class UiProbe : public ComponentOf<UiProbe> {
  TT_COMPONENT(UiProbe)
  int hits = 0;
  int total = 0;
  void hit() { ++hits; }
  void add(int n) { total += n; }
};
// The names given here are what bindings and the text form look up: Binding::call(probeObj,
// "UiProbe", "hit") and "Probe:UiProbe.add(7)" both end at these entries. Renaming one means
// changing the strings in the tests as well.
void UiProbe::reflect(TypeBuilder<UiProbe>& b) {
  b.field("hits", &UiProbe::hits).field("total", &UiProbe::total);
  b.op("hit", &UiProbe::hit).op("add", &UiProbe::add);
}
TT_REGISTER(UiProbe)

namespace {

// Counts what reaches the canvas, so a test can tell whether anything was drawn.
class CountingCanvas final : public Canvas {
 public:
  int width() const override { return 1280; }
  int height() const override { return 720; }
  void clear(Color) override {}
  // Adds up vertices over the canvas's whole life and has no reset, which is why the tests make a
  // new canvas for each drawing they judge.
  void triangles(const Vec2*, const Color*, std::size_t n) override { vertices += n; }
  void text(std::string_view s, Vec2, float, Color, TextAlign, bool) override { texts.emplace_back(s); }
  // A fixed width of half the font size per byte keeps layout independent of any real font:
  // "Label" at 20 is 5 x 10 = 50 wide and 24 high.
  Vec2 measureText(std::string_view s, float px, bool) override {
    return {static_cast<float>(s.size()) * px * 0.5f, px * 1.2f};
  }
  void clip(float, float, float, float) override {}
  std::size_t vertices = 0;
  std::vector<std::string> texts;
};

// A power of two, so frames add up without rounding: 16 of them are exactly 0.25 s and 32 exactly
// 0.5 s, which the slide tests count on.
constexpr float kDt = 1.0f / 64;

// The members at the bottom are initialised in the order they are declared, and that order carries
// the setup: the services before the engine that takes them, then the scene load, then the probe
// that is created in the loaded scene. Moving one above what it needs breaks the fixture before
// any test body runs.
class UiTest : public ::testing::Test {
 protected:
  // Returns a value just so that it can initialise a member, which places the scene load between
  // the engine's construction and the creation of the probe.
  static bool loadEmpty(Engine& e) {
    e.registerScene(0, [](Scene&) {});
    e.loadScene(0);
    return true;
  }
  Scene& scene() { return engine.scene(); }
  UiSystem& ui() { return scene().ui(); }

  GameObject& element(const std::string& name, Vec2 anchor, Vec2 pos, Vec2 size, GameObject* parent = nullptr) {
    GameObject& o = scene().create(name, parent);
    o.addComponent<RectTransform>().place(anchor, pos, size);
    return o;
  }
  // A 100x60 button with its bottom-left corner at pos and an image, bound to probe ops:
  // click -> hit, press -> add(1), release -> add(100).
  Button& button(const std::string& name, Vec2 pos, GameObject* parent = nullptr) {
    GameObject& o = element(name, {0, 0}, pos, {100, 60}, parent);
    // With both anchor and pivot at the parent's bottom-left corner, pos is the button's own
    // corner: at {200, 200} it covers x 200 to 300 and y 200 to 260, and its middle is the {250,
    // 230} many tests press.
    o.getComponent<RectTransform>()->pivot = {0, 0};
    o.addComponent<Image>();
    Button& b = o.addComponent<Button>();
    b.onClick.push_back(Binding::call(probeObj, "UiProbe", "hit"));
    // Press adds 1 and release adds 100, so the total reads as two counters: 1 is a press still
    // held, 101 a full press and release, 202 two of them. Clicks are counted apart, in hits.
    OpArg one, hundred;
    one.i = 1;
    hundred.i = 100;
    b.onPress.push_back(Binding::call(probeObj, "UiProbe", "add", one));
    b.onRelease.push_back(Binding::call(probeObj, "UiProbe", "add", hundred));
    return b;
  }
  // Pointer events in window pixels for one frame.
  void frame(std::vector<PointerEvent> events = {}) {
    // The input frame has to be opened before the events go in, and the engine steps after them.
    // Events handed over together are handled in their order within that one step.
    engine.input().beginFrame();
    for (auto& e : events) engine.input().pointer(e);
    engine.frame(kDt);
  }
  static PointerEvent down(Vec2 ref, std::int64_t id = 0) { return ev(PointerEvent::Type::Down, ref, id); }
  static PointerEvent up(Vec2 ref, std::int64_t id = 0) { return ev(PointerEvent::Type::Up, ref, id); }
  static PointerEvent move(Vec2 ref, std::int64_t id = 0) { return ev(PointerEvent::Type::Move, ref, id); }
  // Reference pixels at 1280x720 are window pixels with y flipped.
  static PointerEvent ev(PointerEvent::Type t, Vec2 ref, std::int64_t id) { return {t, id, ref.x, 720 - ref.y}; }
  // Down and up arrive in the same frame, so a tap must be complete, click included, after one
  // engine step.
  void tap(Vec2 ref, std::int64_t id = 0) { frame({down(ref, id), up(ref, id)}); }

  MemoryPrefs store;
  NullAudioDevice audio;
  testing::FakeAds ads;
  testing::FakeApp app;
  Engine engine{store, audio, ads, app};
  // Holds no news of its own: the initialiser is there for its effect, since the next member
  // creates an object in the scene it loads.
  bool loaded = loadEmpty(engine);
  GameObject* probeObj = &engine.scene().create("Probe");
  UiProbe& probe = probeObj->addComponent<UiProbe>();
};

// ---- Layout

struct LayoutCase {
  const char* what;
  int w, h;
  Rect expected;  // window pixels
};

// The wide window is 1.5 times the reference height of 720, so lengths grow by 1.5 and the
// reference width becomes 1600. The corner element, 10 across and 20 up, lands at x = 15 and y =
// 1080 - (20 + 50) x 1.5 = 975, measured from the top. The panel stays centred: its left edge is
// 1200 - 200 x 1.5 = 900, and the stretched half is 300 wide.
TEST_F(UiTest, AnchorsAndSizesGiveWindowRectanglesOnBothAspects) {
  auto& corner = element("corner", {0, 0}, {10, 20}, {100, 50});
  corner.getComponent<RectTransform>()->pivot = {0, 0};
  auto& topRight = element("topRight", {1, 1}, {-10, -10}, {200, 100});
  topRight.getComponent<RectTransform>()->pivot = {1, 1};
  auto& stretched = scene().create("stretched");
  stretched.addComponent<RectTransform>().stretch({0, 0}, {1, 1}, {20, 20}, {20, 20});
  auto& panel = element("panel", {0.5f, 0.5f}, {0, 0}, {400, 200});
  // A plain object between the two: the child lays out in the nearest rectangle above it.
  auto& group = scene().create("group", &panel);
  auto& half = scene().create("half", &group);
  half.addComponent<RectTransform>().stretch({0, 0}, {0.5f, 1});

  struct Row {
    GameObject* obj;
    LayoutCase cases[2];
  };
  Row rows[] = {
      {&corner, {{"corner 16:9", 1280, 720, {10, 650, 100, 50}}, {"corner 20:9", 2400, 1080, {15, 975, 150, 75}}}},
      {&topRight,
       {{"top-right 16:9", 1280, 720, {1070, 10, 200, 100}}, {"top-right 20:9", 2400, 1080, {2085, 15, 300, 150}}}},
      {&stretched,
       {{"stretched 16:9", 1280, 720, {20, 20, 1240, 680}}, {"stretched 20:9", 2400, 1080, {30, 30, 2340, 1020}}}},
      {&half, {{"half 16:9", 1280, 720, {440, 260, 200, 200}}, {"half 20:9", 2400, 1080, {900, 390, 300, 300}}}},
  };
  for (auto& row : rows)
    for (auto& c : row.cases) {
      // The same elements are measured again after each change of size, so a rectangle kept from
      // the earlier window would show up as a wrong number here.
      engine.setScreenSize(c.w, c.h);
      Rect r = ui().screenRect(*row.obj->getComponent<RectTransform>());
      EXPECT_NEAR(r.x, c.expected.x, 0.01f) << c.what;
      EXPECT_NEAR(r.y, c.expected.y, 0.01f) << c.what;
      EXPECT_NEAR(r.w, c.expected.w, 0.01f) << c.what;
      EXPECT_NEAR(r.h, c.expected.h, 0.01f) << c.what;
    }
}

TEST_F(UiTest, HitTestsAgreeInWindowAndReferencePixelsOnAWidePhone) {
  // The scale of 1.5 gives a reference screen 1600 wide, so an element 100 in from the right edge
  // has its middle at x = 1500. In the window it spans y 855 to 1005, and the last probe at 700
  // passes above it. The button has no image, yet it must be found.
  engine.setScreenSize(2400, 1080);
  auto& b = element("right", {1, 0}, {-100, 100}, {100, 100});
  auto& btn = b.addComponent<Button>();
  // Reference (1500, 100) is window (2250, 930) at scale 1.5.
  EXPECT_EQ(ui().buttonAtReference({1500, 100}), &btn);
  EXPECT_EQ(ui().buttonAt({2250, 930}), &btn);
  EXPECT_EQ(ui().buttonAt({2250, 700}), nullptr);
}

// ---- Buttons

TEST_F(UiTest, ClickCallsTheBoundOperationOnlyWhileInteractable) {
  Button& b = button("b", {200, 200});
  Vec2 at{250, 230};
  tap(at);
  EXPECT_EQ(probe.hits, 1);
  EXPECT_EQ(probe.total, 101);  // press and release
  // Switching a button off stops the press and release bindings too, not just the click, so the
  // total has to stay at 101.
  b.interactable = false;
  tap(at);
  EXPECT_EQ(probe.hits, 1);
  EXPECT_EQ(probe.total, 101);
  b.interactable = true;
  // Released off the button: the release arrives but there is no click.
  frame({down(at), up({900, 600})});
  EXPECT_EQ(probe.hits, 1);
  EXPECT_EQ(probe.total, 202);
}

// The cover has the same middle and size as the button and is created after it, so it lies exactly
// on top. It carries both an image and a label, and either one alone can stop a touch.
TEST_F(UiTest, WhatCoversAButtonDecidesWhetherThePressReachesIt) {
  Button& b = button("b", {200, 200});
  GameObject& cover = element("cover", {0, 0}, {250, 230}, {100, 60});
  Image& coverImage = cover.addComponent<Image>();
  coverImage.color = {0, 0, 0, 0};  // invisible blockers still block
  Text& label = cover.addComponent<Text>();
  label.text = "over";
  GameObject& icon = element("icon", {0.5f, 0.5f}, {0, 0}, {40, 40}, &b.gameObject());
  icon.addComponent<Image>();
  Vec2 at{250, 230};

  struct Case {
    const char* what;
    bool coverActive, coverBlocks, labelBlocks;
    int hits;
  };
  // The last case leaves both blocking flags set and hides the object, so it shows that being
  // inactive outweighs them.
  const Case cases[] = {
      {"a touch-blocking image swallows it", true, true, false, 0},
      {"a non-blocking image lets it through", true, false, false, 1},
      {"a label that takes touches swallows it", true, false, true, 0},
      {"an inactive blocker is not there", false, true, true, 1},
  };
  for (const Case& c : cases) {
    probe.hits = probe.total = 0;
    cover.setActive(c.coverActive);
    coverImage.raycastTarget = c.coverBlocks;
    label.raycastTarget = c.labelBlocks;
    tap(at);
    EXPECT_EQ(probe.hits, c.hits) << c.what;
    EXPECT_EQ(probe.total, c.hits * 101) << c.what << ": no press either when blocked";
  }
  // The button's own child icon bubbles up to it.
  cover.setActive(false);
  probe.hits = 0;
  // The icon lies at the very point pressed and has no button itself, so the search has to climb
  // from the element hit to its parent.
  EXPECT_EQ(ui().buttonAtReference(at), &b);
  tap(at);
  EXPECT_EQ(probe.hits, 1);
}

// A press started on a button is owed its release, or an action begun by holding it would never
// end. The change is made between two frames, while the finger is still down, so the release has
// to be delivered from what was remembered at the press.
TEST_F(UiTest, AReleaseReachesThePressedButtonWhateverHappenedToItMeanwhile) {
  struct Case {
    const char* what;
    void (*change)(Scene&, Button&);
  };
  const Case cases[] = {
      {"its parent hidden", [](Scene&, Button& b) { b.gameObject().parent()->setActive(false); }},
      {"made non-interactable", [](Scene&, Button& b) { b.interactable = false; }},
      {"destroyed", [](Scene& s, Button& b) { s.destroy(&b.gameObject()); }},
  };
  // The bar is stretched over the screen, so the button inside it keeps its usual place, and it
  // has no image of its own that could take the touch. Hiding the bar hides the button through its
  // parent.
  for (const Case& c : cases) {
    probe.hits = probe.total = 0;
    GameObject& bar = element("bar", {0, 0}, {0, 0}, {0, 0});
    bar.getComponent<RectTransform>()->stretch();
    Button& b = button("skill", {200, 200}, &bar);
    Vec2 at{250, 230};
    frame({down(at)});
    EXPECT_EQ(probe.total, 1) << c.what;
    c.change(scene(), b);
    frame({up(at)});
    EXPECT_EQ(probe.total, 101) << c.what;
    EXPECT_EQ(probe.hits, 0) << c.what << ": no click";
    // The bar goes with whatever is left of the button, and a frame passes, so the next case
    // starts without the earlier pair lying under its press point.
    scene().destroy(&bar);
    frame();
  }
}

TEST_F(UiTest, TwoFingersHoldTwoButtonsIndependently) {
  Button& run = button("run", {50, 50});
  Button& attack = button("attack", {1000, 50});
  OpArg ten;
  ten.i = 10;
  // Assigning replaces the fixture's add(100) with add(10), so the total tells whose release came:
  // two presses give 2, attack's lift makes it 12 and run's lift 112.
  attack.onRelease = {Binding::call(probeObj, "UiProbe", "add", ten)};
  frame({down({100, 80}, 1)});
  frame({down({1050, 80}, 2)});
  EXPECT_TRUE(run.isPressed());
  EXPECT_TRUE(attack.isPressed());
  frame({up({1050, 80}, 2)});
  EXPECT_TRUE(run.isPressed());
  EXPECT_FALSE(attack.isPressed());
  EXPECT_EQ(probe.total, 2 + 10);
  // Moving the first finger off its button keeps the hold; only its own lift ends it.
  frame({move({600, 400}, 1), up({600, 400}, 1)});
  EXPECT_FALSE(run.isPressed());
  EXPECT_EQ(probe.total, 2 + 10 + 100);
  EXPECT_EQ(probe.hits, 1);  // attack released over itself clicked; run did not
}

TEST_F(UiTest, PressesInOneFrameSeeTheStateTheEarlierOnesLeft) {
  // The extra binding is appended, so add(1) runs first and then the second button is switched
  // off. The second finger's down comes later in the same frame and must already see that. If
  // presses were matched to buttons before bindings ran, both would be held and the total would be
  // 202.
  Button& first = button("first", {50, 50});
  Button& second = button("second", {400, 50});
  first.onPress.push_back(Binding::lambda([&] { second.interactable = false; }));
  frame({down({100, 80}, 1), down({450, 80}, 2), up({100, 80}, 1), up({450, 80}, 2)});
  EXPECT_FALSE(second.isPressed());
  EXPECT_EQ(probe.total, 101);  // only the first button's press and release
}

// Console calls go through the checks a finger would meet and explain a refusal in words. The
// reasons are matched by fragments, so the rest of a message may change freely, but the name of
// the object in the way has to be in it.
TEST_F(UiTest, TheConsoleRefusesWhatAPlayerCouldNotPress) {
  GameObject& panel = element("panel", {0, 0}, {0, 0}, {0, 0});
  panel.getComponent<RectTransform>()->stretch();
  Button& b = button("b", {200, 200}, &panel);
  std::string why;

  panel.setActive(false);
  EXPECT_FALSE(ui().clickButton(b, why));
  EXPECT_NE(why.find("hidden"), std::string::npos) << why;
  EXPECT_NE(why.find("panel"), std::string::npos) << why;
  panel.setActive(true);

  b.interactable = false;
  EXPECT_FALSE(ui().pressButton(b, why));
  EXPECT_NE(why.find("not interactable"), std::string::npos) << why;
  b.interactable = true;

  // This cover is 40 by 40 over the button's middle and leaves the edges clear. The click is
  // refused all the same, naming the cover.
  GameObject& cover = element("cover", {0, 0}, {250, 230}, {40, 40});
  cover.addComponent<Image>();
  EXPECT_FALSE(ui().clickButton(b, why));
  EXPECT_NE(why.find("covered by 'cover'"), std::string::npos) << why;
  scene().destroy(&cover);
  // After the refused click, press and click the total is still zero: a refusal must come before
  // any binding runs, not halfway through.
  EXPECT_EQ(probe.total, 0);

  // Nothing is held at this point, so the release is refused and add(100) must not run; the total
  // of 101 after the next click confirms it.
  EXPECT_FALSE(ui().releaseButton(b, why));
  EXPECT_NE(why.find("not held"), std::string::npos) << why;

  ASSERT_TRUE(ui().clickButton(b, why)) << why;
  EXPECT_EQ(probe.hits, 1);
  EXPECT_EQ(probe.total, 101);

  // A console hold gets its release even after the button was hidden, and no click.
  ASSERT_TRUE(ui().pressButton(b, why)) << why;
  // The hold is kept by the interface system, apart from the button's visibility, so hiding the
  // panel neither ends it nor blocks the release. The total goes from 101 to 202 while hits stays
  // at 1.
  EXPECT_TRUE(ui().isHeld(b));
  panel.setActive(false);
  EXPECT_TRUE(ui().releaseButton(b, why)) << why;
  EXPECT_EQ(probe.total, 202);
  EXPECT_EQ(probe.hits, 1);
  EXPECT_FALSE(ui().isHeld(b));
}

TEST_F(UiTest, AConsoleHoldKeptAcrossFramesIsACheckedHandle) {
  std::string why;
  // The button destroyed while held: the release still reaches the bindings that got the press.
  Button& doomed = button("doomed", {200, 200});
  // The handle lets a caller end a hold without naming the button, which may be gone by then.
  // Release is called on the type, not on a scene's interface system, so the handle itself has to
  // know whether its press can still be ended.
  UiSystem::HeldPress held;
  ASSERT_TRUE(ui().pressButton(doomed, why, &held)) << why;
  scene().destroy(&doomed.gameObject());
  frame();
  EXPECT_TRUE(UiSystem::release(held, why)) << why;
  EXPECT_EQ(probe.total, 101);
  EXPECT_EQ(probe.hits, 0);
  // A second release must fail and leave the bindings alone: running add(100) again would tell the
  // game of a lift that never happened.
  EXPECT_FALSE(UiSystem::release(held, why));
  EXPECT_EQ(why, "it was already released");

  // The scene replaced while held: nothing of the old one is touched.
  Button& b = button("b", {200, 200});
  // The spent handle is filled again by a new press, so it can be reused after a release.
  ASSERT_TRUE(ui().pressButton(b, why, &held)) << why;
  engine.registerScene(1, [](Scene&) {});
  engine.loadScene(1);
  frame();
  // The probe belonged to the replaced scene, so from here the test reads just the answer and the
  // reason, and does not touch probe again.
  EXPECT_FALSE(UiSystem::release(held, why));
  EXPECT_EQ(why, "the scene it was pressed in is gone");
}

TEST_F(UiTest, BindingsReadAndWriteAsTextAndInvokeTheirOperations) {
  GameObject& panel = scene().create("Panel");
  Button& b = button("b", {0, 0});
  const FieldInfo* f = b.type().field("onClick");
  ASSERT_NE(f, nullptr);
  ValueContext ctx;
  // Text holds object names, not pointers, so writing it needs a way to find them. The test
  // supplies the scene's own search, and a name it cannot find becomes the "no object" message
  // below.
  ctx.findObject = [&](std::string_view p) { return scene().find(p); };
  // An empty string from set means success and anything else is the complaint. Reading the field
  // back must give the same text, so a list can be saved and written again unchanged.
  EXPECT_EQ(f->set(b, "Probe:UiProbe.add(7); Panel:GameObject.SetActive(false)", ctx), "");
  EXPECT_EQ(f->get(b), "Probe:UiProbe.add(7); Panel:GameObject.SetActive(false)");
  invokeAll(b.onClick);
  EXPECT_EQ(probe.total, 7);
  EXPECT_FALSE(panel.activeSelf());

  struct Bad {
    const char* text;
    const char* says;
  };
  // One fault for each part of the form: the object, the operation, the argument's type, and the
  // colon between object and component.
  const Bad bad[] = {{"Nowhere:UiProbe.hit()", "no object"},
                     {"Probe:UiProbe.fly()", "no operation"},
                     {"Probe:UiProbe.add(x)", "whole number"},
                     {"Probe UiProbe.hit", "expected"}};
  for (auto& c : bad) EXPECT_NE(f->set(b, c.text, ctx).find(c.says), std::string::npos) << c.text;
  EXPECT_EQ(b.onClick.size(), 2u) << "a bad text leaves the list as it was";
}

// A binding may rewrite the very list it runs from, or press another button whose bindings run inside it:
// the list as it was when the press came runs whole, each inner list too, and the next press runs the new.
TEST_F(UiTest, ABindingThatRewritesItsOwnListOrRunsAnotherListFinishesTheListAsItWas) {
  Button& a = button("a", {0, 0});
  Button& inner = button("inner", {0, 0});
  std::vector<std::string> ran;
  inner.onClick = {Binding::lambda([&] { ran.push_back("inner 1"); }), Binding::lambda([&] { ran.push_back("inner 2"); })};
  a.onClick = {Binding::lambda([&] {
                 ran.push_back("a 1");
                 // This assignment replaces the list while one of its own lambdas is running, and
                 // the next line still reads what that lambda captured. invokeAll therefore has to
                 // keep the old bindings alive until its pass ends; otherwise the captures would
                 // be destroyed under the running code and "a 2" would be lost.
                 a.onClick = {Binding::lambda([&] { ran.push_back("new"); })};
                 invokeAll(inner.onClick);
               }),
               Binding::lambda([&] { ran.push_back("a 2"); })};
  invokeAll(a.onClick);
  EXPECT_EQ(ran, (std::vector<std::string>{"a 1", "inner 1", "inner 2", "a 2"}));
  ran.clear();
  invokeAll(a.onClick);
  EXPECT_EQ(ran, std::vector<std::string>{"new"});
}

// A copied button has to act on its own copy's parts. A target inside the template's tree is moved
// to the matching object in the new tree, while one outside it, here the probe, is shared by both.
TEST_F(UiTest, ACopiedTemplateButtonTargetsTheCopy) {
  GameObject& tmpl = element("tmpl", {0, 0}, {0, 0}, {10, 10});
  GameObject& inner = scene().create("inner", &tmpl);
  inner.addComponent<UiProbe>();
  Button& b = tmpl.addComponent<Button>();
  b.onClick.push_back(Binding::call(&inner, "UiProbe", "hit"));
  b.onClick.push_back(Binding::call(probeObj, "UiProbe", "hit"));
  GameObject& copy = scene().instantiate(tmpl);
  Button* cb = copy.getComponent<Button>();
  ASSERT_NE(cb, nullptr);
  EXPECT_EQ(cb->onClick[0].target.get(), copy.findChild("inner"));
  EXPECT_EQ(cb->onClick[1].target.get(), probeObj) << "outside references stay";
}

TEST_F(UiTest, InactiveElementsNeitherDrawNorTakeTouches) {
  GameObject& panel = element("panel", {0, 0}, {100, 100}, {400, 300});
  panel.getComponent<RectTransform>()->pivot = {0, 0};
  panel.addComponent<Image>();
  Button& b = button("b", {20, 20}, &panel);
  b.gameObject().addComponent<Text>().text = "Label";
  Vec2 at{150, 140};
  // Proves the point does hit the button while the panel is shown: the button covers 120 to 220 by
  // 120 to 180, being 20 in from a panel at 100. Without this, the later misses would prove
  // nothing.
  ASSERT_EQ(ui().buttonAtReference(at), &b);

  CountingCanvas shown;
  ui().draw(shown);
  EXPECT_GT(shown.vertices, 0u);
  ASSERT_FALSE(shown.texts.empty());
  EXPECT_EQ(shown.texts.back(), "Label");

  panel.setActive(false);
  CountingCanvas hidden;
  ui().draw(hidden);
  EXPECT_EQ(hidden.vertices, 0u);
  EXPECT_TRUE(hidden.texts.empty());
  tap(at);
  EXPECT_EQ(probe.total, 0);

  // A switched-off image component is not drawn either, and blocks nothing.
  panel.setActive(true);
  b.gameObject().setActive(false);
  // The object stays active and just its image is switched off, with the button hidden beforehand
  // so that the panel is alone under the point.
  panel.getComponent<Image>()->setEnabled(false);
  CountingCanvas off;
  ui().draw(off);
  EXPECT_EQ(off.vertices, 0u);
  EXPECT_EQ(ui().elementAtReference(at), nullptr);
}

TEST_F(UiTest, WhatAnOpaquePanelOverTheWholeScreenCoversIsNotDrawn) {
  // Siblings draw in the order they are created, so this one lies beneath the cover and the last
  // one above it. Skipping hidden drawing must drop the first and keep the other.
  GameObject& under = element("under", {0, 0}, {100, 100}, {400, 300});
  under.addComponent<Text>().text = "Under";
  GameObject& cover = element("cover", {0, 0}, {0, 0}, {0, 0});
  cover.getComponent<RectTransform>()->stretch();
  Image& img = cover.addComponent<Image>();
  img.color = Color{20, 22, 30, 255};
  GameObject& over = element("over", {0, 0}, {100, 100}, {400, 300});
  over.addComponent<Text>().text = "Over";
  auto drew = [](const CountingCanvas& c, const char* text) {
    return std::find(c.texts.begin(), c.texts.end(), text) != c.texts.end();
  };
  CountingCanvas covered;
  ui().draw(covered);
  EXPECT_FALSE(drew(covered, "Under"));
  EXPECT_TRUE(drew(covered, "Over"));
  // See-through, or not over all of the screen, it hides nothing.
  for (auto change : {+[](Image& i) { i.color.a = 200; }, +[](Image& i) {
         // The inset leaves a strip 10 wide uncovered, which is enough to bring back what lies
         // beneath. The plus before each lambda turns it into a plain function pointer, since a
         // braced list to loop over needs elements of one type.
         i.gameObject().getComponent<RectTransform>()->stretch({0, 0}, {1, 1}, {0, 0}, {10, 0});
       }}) {
    // Both properties are put back before each change, so the second case tests an opaque cover
    // with a gap and not one that is see-through as well.
    img.color.a = 255;
    cover.getComponent<RectTransform>()->stretch();
    change(img);
    CountingCanvas seen;
    ui().draw(seen);
    EXPECT_TRUE(drew(seen, "Under") && drew(seen, "Over"));
  }
}

// ---- Sliders and fills

TEST_F(UiTest, SliderValueStaysInItsRangeWhicheverIsWritten) {
  Slider& s = element("s", {0, 0}, {0, 0}, {10, 10}).addComponent<Slider>();
  std::vector<float> seen;
  // Records the notifications for the comparison below. Raising the maximum and writing 0 over 0
  // leave the value as it was and must add nothing, and the write of 150 is reported as the
  // clamped 100.
  s.onValueChanged.push_back([&](float v) { seen.push_back(v); });
  s.setMaxValue(100);
  s.setValue(150);
  EXPECT_EQ(s.value(), 100);
  s.setMaxValue(150);  // raising the maximum does not bring back the old write...
  EXPECT_EQ(s.value(), 100);
  s.setValue(150);  // ...the next write shows it
  EXPECT_EQ(s.value(), 150);
  s.setMaxValue(40);  // lowering it clamps at once
  EXPECT_EQ(s.value(), 40);
  s.setValue(-5);
  EXPECT_EQ(s.value(), 0);
  s.setValue(0);
  EXPECT_EQ((std::vector<float>{100, 150, 40, 0}), seen) << "notified once per real change";
  s.setMinValue(50);  // min above max: the value is the minimum
  EXPECT_EQ(s.value(), 50);
  // The console writes through the same clamp.
  s.setMinValue(0);
  // The text write asks for 1000 and must end at the maximum of 40 set earlier, with an empty
  // string for success: being clamped is not an error.
  EXPECT_EQ(s.type().field("value")->set(s, "1000", {}), "");
  EXPECT_EQ(s.value(), 40);
}

TEST_F(UiTest, SliderFollowsTheDraggingPointerAndABarTakesNoTouches) {
  GameObject& o = element("vol", {0, 0}, {300, 300}, {400, 40});
  Slider& s = o.addComponent<Slider>();
  // The press itself sets the value, before any move. The middle gives (300 - 120) / 360 of 10,
  // which is 5, and a pointer at 900, far past the end, holds at 10 because the drag goes on
  // outside the slider.
  s.setMaxValue(10);
  // Track from x 100+20 to 500-20 (the handle's radius keeps the ends reachable).
  frame({down({120, 300})});
  EXPECT_FLOAT_EQ(s.value(), 0);
  frame({move({300, 300})});
  EXPECT_FLOAT_EQ(s.value(), 5);
  frame({move({900, 300}), up({900, 300})});
  EXPECT_FLOAT_EQ(s.value(), 10);
  frame({move({120, 300})});
  EXPECT_FLOAT_EQ(s.value(), 10) << "a lifted pointer no longer drags";

  // A display bar drawn over a button neither moves nor blocks the press.
  button("under", {250, 280});
  Slider& bar = element("bar", {0, 0}, {300, 300}, {400, 40}).addComponent<Slider>();
  bar.interactable = false;
  bar.setValue(0.5f);
  // The pointer leaves the button and comes back before it lifts. That still counts as one click,
  // because what matters is where the lift happens.
  frame({down({300, 300}), move({120, 300}), up({300, 300})});
  EXPECT_FLOAT_EQ(bar.value(), 0.5f);
  EXPECT_EQ(probe.hits, 1);
}

TEST(UiImage, FillAmountIsClampedOnEveryWrite) {
  Image img;
  struct Case {
    float in, out;
  };
  // NaN needs its own care: it compares false with both bounds, so a plain clamp would pass it
  // through into the drawing. Here it has to become an empty fill.
  const Case cases[] = {{-0.5f, 0}, {0, 0}, {0.3f, 0.3f}, {1, 1}, {1.7f, 1}, {NAN, 0}};
  for (auto c : cases) {
    img.setFillAmount(c.in);
    EXPECT_EQ(img.fillAmount(), c.out) << c.in;
  }
  img.setFillAmount(0.25f);
  // 0.25 - 0.3 is about -0.05. Code that drains a fill step by step may then test for exactly zero
  // and find it.
  img.setFillAmount(img.fillAmount() - 0.3f);
  EXPECT_EQ(img.fillAmount(), 0.0f) << "subtracting past zero lands exactly on zero";
  EXPECT_EQ(img.type().field("fillAmount")->set(img, "2", {}), "");
  EXPECT_EQ(img.fillAmount(), 1.0f);
}

// ---- Text

TEST(UiText, WrapsAtSpacesAndNeverInsideACharacter) {
  NullCanvas canvas(1280, 720);  // width = bytes x px / 2, so a Cyrillic letter is as wide as two Latin ones
  std::vector<std::string> lines;
  // At size 10 a byte is 5 wide, so 60 holds 12 bytes. The first word is 10 bytes and the second
  // 8, so they cannot share a line, while "Quit now" at 8 bytes fits on one. The line break in the
  // text always starts a new line.
  ui::wrapText(canvas, "Новая игра\nQuit now", 10, false, 60, true, lines);
  EXPECT_EQ((std::vector<std::string>{"Новая", "игра", "Quit now"}), lines);

  // A word too long for the width has to be cut. 35 holds 7 bytes, but these letters take 2 each,
  // so a line may carry three letters and the seventh byte is left unused. Joined again, the
  // pieces must give the word with nothing lost.
  ui::wrapText(canvas, "Сопротивление", 10, false, 35, true, lines);
  std::string joined;
  for (auto& l : lines) {
    ASSERT_FALSE(l.empty());
    // In UTF-8 a byte whose top two bits are 10 continues a character, so a line must not begin
    // with one.
    EXPECT_NE(static_cast<unsigned char>(l[0]) & 0xC0, 0x80) << "line starts inside a character";
    EXPECT_LE(canvas.measureText(l, 10, false).x, 35);
    joined += l;
  }
  EXPECT_EQ(joined, "Сопротивление");

  ui::wrapText(canvas, "one two three", 10, false, 20, false, lines);
  EXPECT_EQ(lines.size(), 1u) << "no wrap: only newlines break";
}

TEST(UiText, AutoShrinkFitsTheRectangle) {
  Text t;
  t.text = "a rather long caption";
  t.fontSize = 30;
  t.autoShrink = true;
  NullCanvas canvas(1280, 720);
  // On a single line at size 30 the 21 bytes would be 21 x 15 = 315 wide, over three times the
  // room. The size has to drop until both the widest line and the stack of lines fit, without
  // going under the text's own minimum.
  const Text::Layout& lay = t.layout(canvas, 100, 40, 30);
  EXPECT_LT(lay.px, 30);
  EXPECT_GE(lay.px, t.minFontSize);
  EXPECT_LE(lay.lineHeight * static_cast<float>(lay.lines.size()), 40.0f);
  for (auto& l : lay.lines) EXPECT_LE(canvas.measureText(l, lay.px, false).x, 100.0f) << l;
}

// ---- Animator and slides

TEST_F(UiTest, AnimatorIgnoresUndeclaredNamesAndKeepsValuesWhileOff) {
  // The test harness fails a test that sets an undeclared flag. This guard clears that handler and
  // puts it back when the test ends, early exits included.
  testing::AllowUnknownAnimationFlags undeclaredNamesAreThePoint;
  GameObject& o = scene().create("anim");
  // With no parameters declared there is nothing to check a name against, so this animator takes
  // any. Declaring the first one, as on the second animator below, is what makes it strict.
  Animator& free = o.addComponent<Animator>();
  free.setBool("Run", true);
  EXPECT_TRUE(free.getBool("Run"));

  GameObject& o2 = scene().create("anim2");
  Animator& a = o2.addComponent<Animator>();
  a.addBool("Run");
  a.addFloat("AttackType");
  a.setBool("Fly", true);
  a.setFloat("Speed", 3);
  a.setFloat("Run", 2);  // a bool name does not take a float
  EXPECT_FALSE(a.getBool("Fly"));
  EXPECT_EQ(a.getFloat("Speed"), 0);
  EXPECT_EQ(a.getFloat("Run"), 0);
  a.setBool("Run", true);
  a.setFloat("AttackType", 3);
  // The component and its object are both switched off for a frame, since either could be what
  // resets the flags. A controller must find its values as it left them when the object comes
  // back.
  a.setEnabled(false);
  o2.setActive(false);
  frame();
  EXPECT_TRUE(a.getBool("Run"));
  EXPECT_EQ(a.getFloat("AttackType"), 3);
  EXPECT_EQ(a.type().field("parameters")->get(a), "Run=true, AttackType=3");
}

TEST_F(UiTest, SlideAnimatorMovesBetweenShownAndHiddenOverItsDuration) {
  GameObject& o = element("menu", {0.5f, 0.5f}, {0, 100}, {300, 200});
  Animator& a = o.addComponent<Animator>();
  SlideAnimator& slide = o.addComponent<SlideAnimator>();
  // The offset is added to the place the element was laid out at: shown is y = 100, hidden is 100
  // - 600 = -500, and halfway between them is -200.
  slide.hiddenOffset = {0, -600};
  auto& rt = *o.getComponent<RectTransform>();
  frame();
  EXPECT_EQ(rt.anchoredPosition, (Vec2{0, -500})) << "starts hidden";
  a.setBool("UnHidden", true);
  for (int i = 0; i < 16; ++i) frame();  // 0.25 s: halfway, and eased symmetric
  EXPECT_NEAR(rt.anchoredPosition.y, -200, 0.01f);
  for (int i = 0; i < 16; ++i) frame();
  EXPECT_EQ(rt.anchoredPosition, (Vec2{0, 100}));
  a.setBool("Hidden", true);  // Hidden wins while both are set
  for (int i = 0; i < 32; ++i) frame();
  EXPECT_EQ(rt.anchoredPosition, (Vec2{0, -500}));
  // A copy reads its own animator's flags, never those of the one it was copied from.
  GameObject& copy = scene().instantiate(o, o.parent());
  frame();
  // The copy took over both flags, so clearing Hidden leaves UnHidden to bring it in. The original
  // still has Hidden set and must stay out; if the two shared an animator, it would move as well.
  copy.getComponent<Animator>()->setBool("Hidden", false);
  for (int i = 0; i < 32; ++i) frame();
  EXPECT_EQ(copy.getComponent<RectTransform>()->anchoredPosition, (Vec2{0, 100}));
  EXPECT_EQ(rt.anchoredPosition, (Vec2{0, -500}));
  // A 4:3 screen is 960 reference pixels high: out of view is further down there.
  engine.setScreenSize(1024, 768);
  frame();
  // The offset was given for a height of 720 and grows with the screen: 600 x 960 / 720 = 800. A
  // fixed 600 could leave the element partly in view on a taller screen.
  EXPECT_EQ(rt.anchoredPosition, (Vec2{0, 100 - 800}));
}

TEST_F(UiTest, AFadingBlackScreenBlocksTouchesOnlyWhileVisible) {
  Button& b = button("b", {200, 200});
  GameObject& black = scene().create("black");
  black.addComponent<RectTransform>().stretch();
  Image& img = black.addComponent<Image>();
  img.color = {0, 0, 0, 255};
  Animator& a = black.addComponent<Animator>();
  SlideAnimator& fade = black.addComponent<SlideAnimator>();
  // In this mode the animator changes the image's alpha instead of its position. With startShown
  // the screen begins black though no flag has been set.
  fade.fade = true;
  fade.startShown = true;
  frame();
  EXPECT_EQ(img.color.a, 255);
  tap({250, 230});
  EXPECT_EQ(probe.hits, 0);
  a.setBool("Hidden", true);
  for (int i = 0; i < 32; ++i) frame();
  // An image with zero alpha still blocks touches on its own, as the cover test above shows, so a
  // finished fade also has to stop the image from taking them. Otherwise an unseen black screen
  // would swallow every tap.
  EXPECT_EQ(img.color.a, 0);
  tap({250, 230});
  EXPECT_EQ(probe.hits, 1);
  EXPECT_TRUE(b.interactable);
}

// ---- The look (writes a picture to view; run with --gtest_also_run_disabled_tests)

TEST_F(UiTest, DISABLED_RenderWidgetPanel) {
  const int w = 1600, h = 720;
  engine.setScreenSize(w, h);
  GameObject& panel = element("panel", {0.5f, 0.5f}, {0, 0}, {1200, 600});
  Image& pi = panel.addComponent<Image>();
  pi.shape = ImageShape::RoundedRect;
  pi.cornerRadius = 24;
  pi.color = {16, 18, 28, 215};
  pi.outlineColor = {90, 100, 140, 255};
  pi.outlineWidth = 3;
  auto titled = [&](const char* name, Vec2 pos, Vec2 size, const char* text, float px, GameObject* parent) -> Text& {
    GameObject& o = element(name, {0, 1}, pos, size, parent);
    // Anchor and pivot at the top-left make pos the text's top-left corner, counted from the
    // panel's, so going down the panel means a more negative y.
    o.getComponent<RectTransform>()->pivot = {0, 1};
    Text& t = o.addComponent<Text>();
    t.text = text;
    t.fontSize = px;
    t.alignment = TextAlign::Left;
    return t;
  };
  titled("title", {40, -30}, {1100, 60}, "Interface widgets — Виджеты интерфейса", 40, &panel).bold = true;
  const char* states[] = {"Normal", "Pressed", "Disabled"};
  Button* buttons[3];
  for (int i = 0; i < 3; ++i) {
    GameObject& bo = element(states[i], {0, 1}, {150.0f + i * 300, -160}, {240, 84}, &panel);
    Image& bi = bo.addComponent<Image>();
    bi.shape = ImageShape::RoundedRect;
    bi.cornerRadius = 18;
    bi.color = {70, 120, 200, 255};
    bi.outlineColor = {20, 30, 60, 255};
    bi.outlineWidth = 3;
    buttons[i] = &bo.addComponent<Button>();
    GameObject& lo = scene().create("label", &bo);
    lo.addComponent<RectTransform>().stretch();
    lo.addComponent<Text>().text = states[i];
  }
  std::string why;
  // Held through the console and not let go, so the picture shows the pressed look without a
  // pointer.
  ASSERT_TRUE(ui().pressButton(*buttons[1], why)) << why;
  buttons[2]->interactable = false;

  GameObject& so = element("slider", {0, 1}, {330, -280}, {500, 44}, &panel);
  so.addComponent<Slider>().setValue(0.65f);
  GameObject& bar = element("bar", {0, 1}, {330, -350}, {500, 30}, &panel);
  Image& back = bar.addComponent<Image>();
  back.shape = ImageShape::RoundedRect;
  back.color = {30, 10, 10, 220};
  GameObject& fillObj = scene().create("fill", &bar);
  fillObj.addComponent<RectTransform>().stretch();
  Image& fill = fillObj.addComponent<Image>();
  fill.shape = ImageShape::RoundedRect;
  fill.color = {210, 50, 50, 255};
  fill.fillMethod = ImageFill::Horizontal;
  fill.setFillAmount(0.4f);
  // The fill lies over its bar purely as decoration, so it is kept from taking touches.
  fill.raycastTarget = false;

  GameObject& cd = element("cooldown", {0, 1}, {700, -315}, {100, 100}, &panel);
  Image& icon = cd.addComponent<Image>();
  icon.shape = ImageShape::Circle;
  icon.color = {60, 160, 90, 255};
  icon.outlineColor = {10, 40, 20, 255};
  icon.outlineWidth = 3;
  // Ten points 0.6283 radians apart, a tenth of a turn, alternate between 0.38 and 0.18 of the
  // size, which makes a five-pointed star that scales with the icon.
  icon.icon = [](Painter& p, Vec2 c, float s) {
    Vec2 star[10];
    for (int i = 0; i < 10; ++i) {
      float a = -1.5708f + i * 0.6283f;  // y down: the first point is the top
      float r = (i % 2 ? 0.18f : 0.38f) * s;
      star[i] = {c.x + r * std::cos(a), c.y + r * std::sin(a)};
    }
    p.polygonOutlined(star, {250, 220, 90, 255}, {80, 60, 10, 255}, 2);
  };
  GameObject& ov = scene().create("overlay", &cd);
  ov.addComponent<RectTransform>().stretch();
  Image& over = ov.addComponent<Image>();
  over.shape = ImageShape::Circle;
  over.color = {0, 0, 0, 150};
  over.fillMethod = ImageFill::Radial;
  over.setFillAmount(0.3f);

  Text& para = titled("para", {40, -430}, {1100, 150},
                      "The quick brown fox jumps over the lazy dog, and keeps running along the long road. "
                      "Съешь же ещё этих мягких французских булок, да выпей чаю.",
                      26, &panel);
  para.wrap = true;
  titled("gold", {900, -260}, {260, 40}, "(У вас $1500)", 28, &panel).color = {255, 215, 90, 255};

  std::string path = ::testing::TempDir() + "ui_panel.png";
  // The picture goes to the test's temporary folder unless TT_UI_PNG names another file. The path
  // is printed at the end so that it can be found.
  if (const char* out = std::getenv("TT_UI_PNG")) path = out;
  std::string err;
  ASSERT_TRUE(sdl::renderToPng(w, h, [&](Canvas& c) { ui().draw(c); }, path, err)) << err;
  std::printf("wrote %s\n", path.c_str());
}

}  // namespace
}  // namespace tt
