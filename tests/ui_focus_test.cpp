// The interface's focus for keys and gamepads, on small screens of buttons.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "recording_canvas.hpp"
#include "test_support.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/rect_transform.hpp"
#include "platform/ui/slider.hpp"
#include "platform/ui/ui_system.hpp"

namespace tt {
namespace {

// Each test builds its own engine with a stretched canvas and one stretched layer, "Screen", under
// it. Tests drive it through key() and read back focused() and clicks.
class UiFocus : public ::testing::Test {
 protected:
  UiFocus() {
    f.build();
    canvas = &f.scene().create("Canvas");
    canvas->addComponent<RectTransform>().stretch();
    screen = &layer("Screen");
  }

  // Layers are siblings that fill the canvas, and a later one lies over the earlier ones, so the
  // order of the calls decides which layer is on top.
  GameObject& layer(const std::string& name) {
    GameObject& o = f.scene().create(name, canvas);
    o.addComponent<RectTransform>().stretch();
    return o;
  }
  // A 120x60 button centred at pos (reference pixels from the screen centre) that counts its clicks.
  Button& button(GameObject& parent, const std::string& name, Vec2 pos) {
    GameObject& o = f.scene().create(name, &parent);
    o.addComponent<RectTransform>().place({0.5f, 0.5f}, pos, {120, 60});
    o.addComponent<Image>();
    Button& b = o.addComponent<Button>();
    // The name is captured by value because the parameter refers to a string that may be gone once
    // this call returns, while the click comes later.
    b.onClick.push_back(Binding::lambda([this, name] { clicks.push_back(name); }));
    return b;
  }
  // Press and release go into separate frames, each after its own beginFrame, so one call is one
  // complete keystroke and two calls in a row are two presses.
  void key(Key k) {
    f.engine.input().beginFrame();
    f.engine.input().keyDown(k);
    f.engine.frame(1.0f / 64);
    f.engine.input().beginFrame();
    f.engine.input().keyUp(k);
    f.engine.frame(1.0f / 64);
  }
  std::string focused() {
    GameObject* o = f.scene().ui().focused();
    return o ? o->name : "(none)";
  }

  testing::TestEngine f;
  GameObject* canvas = nullptr;
  GameObject* screen = nullptr;
  std::vector<std::string> clicks;
};

TEST_F(UiFocus, TheFirstKeyShowsItTopLeftAndTheArrowsMoveAlongTheGrid) {
  // Buttons placed on the root itself make one group, as those of a screen do.
  button(*canvas, "TopLeft", {-100, 50});
  button(*canvas, "TopRight", {100, 50});
  button(*canvas, "BottomLeft", {-100, -50});
  button(*canvas, "BottomRight", {100, -50});
  EXPECT_EQ(focused(), "(none)");
  struct Step {
    Key key;
    const char* then;
  };
  // The first Down only reveals the focus at TopLeft instead of moving to BottomLeft. The second
  // Right has no button further right, so the focus stays rather than wrapping round.
  for (Step s : {Step{Key::Down, "TopLeft"}, {Key::Right, "TopRight"}, {Key::Right, "TopRight"},
                 {Key::Down, "BottomRight"}, {Key::Left, "BottomLeft"}, {Key::Up, "TopLeft"}}) {
    key(s.key);
    EXPECT_EQ(focused(), s.then);
  }
  EXPECT_TRUE(clicks.empty());
}

TEST_F(UiFocus, EnterClicksTheFocusedButtonAndATouchHidesTheFocus) {
  button(*screen, "One", {-100, 0});
  button(*screen, "Two", {100, 0});
  key(Key::Enter);
  EXPECT_EQ(focused(), "One");
  EXPECT_TRUE(clicks.empty()) << "the first key only shows the focus";
  key(Key::Right);
  key(Key::Enter);
  EXPECT_EQ(clicks, std::vector<std::string>{"Two"});

  // The tap lands in an empty corner of the window, so it can hide the focus without clicking a
  // button itself.
  f.engine.input().beginFrame();
  f.engine.input().pointer({PointerEvent::Type::Down, 0, 10, 10});
  f.engine.input().pointer({PointerEvent::Type::Up, 0, 10, 10});
  f.engine.frame(1.0f / 64);
  EXPECT_EQ(focused(), "(none)");
  // With the focus hidden, Enter is a first key again: it brings the focus back and clicks
  // nothing, which keeps the count at one.
  key(Key::Enter);
  EXPECT_EQ(clicks.size(), 1u);
}

TEST_F(UiFocus, StaysInTheTopMostPanelSkipsCoveredAndLockedButtonsAndFollowsItOpenAndClosed) {
  button(*screen, "Under", {0, 0});
  button(*screen, "Aside", {-500, 250});
  GameObject& panel = layer("Panel");
  // The panel spans 600x300 about the centre. It covers "Under" but not "Aside", so the keys must
  // stay inside even when a button of the screen is in plain view.
  panel.getComponent<RectTransform>()->place({0.5f, 0.5f}, {0, 0}, {600, 300});
  panel.addComponent<Image>();
  button(panel, "Yes", {-150, 0});
  button(panel, "Locked", {0, 80}).interactable = false;
  button(panel, "No", {150, 0});
  panel.setActive(false);
  // The first key shows the focus on "Aside", the top-left button, and the second moves it down to
  // "Under", which the panel will cover.
  key(Key::Down);
  key(Key::Down);
  EXPECT_EQ(focused(), "Under");

  panel.setActive(true);
  f.frames(1);
  EXPECT_EQ(focused(), "Yes") << "a panel opening over the focus takes it at once, its top-left open button";
  key(Key::Right);
  EXPECT_EQ(focused(), "No");
  key(Key::Up);
  EXPECT_EQ(focused(), "No") << "the locked button and the screen behind are out of reach";
  key(Key::Left);
  key(Key::Enter);
  EXPECT_EQ(clicks, std::vector<std::string>{"Yes"});

  // The focus starts afresh at the top-left button; it does not go back to "Under", where it was
  // before the panel opened.
  panel.setActive(false);
  f.frames(1);
  EXPECT_EQ(focused(), "Aside") << "the panel closed: the focus lands on the screen below at once";
}

TEST_F(UiFocus, AScreenWithHoldControlsLeavesTheKeysToTheGame) {
  button(*screen, "Pause", {0, 300});
  Button& run = button(*screen, "Run", {-500, -250});
  run.onClick.clear();
  // The binding does nothing: having an onPress entry is enough to make this a hold control.
  run.onPress.push_back(Binding::lambda([] {}));
  key(Key::Down);
  key(Key::Enter);
  EXPECT_EQ(focused(), "(none)");
  EXPECT_TRUE(clicks.empty());

  GameObject& shade = layer("Shade");  // a pause panel covering the controls
  shade.addComponent<Image>();
  button(shade, "Resume", {0, 0});
  key(Key::Down);
  EXPECT_EQ(focused(), "Resume");
}

TEST_F(UiFocus, LeftAndRightMoveAFocusedSliderByATenthOrAWholeStep) {
  // The maximum is set before the value because setValue clamps to the current range. Both sliders
  // start at half: 0.5 of 1 and 2 of 4.
  auto slider = [&](const std::string& name, Vec2 pos, float max, bool whole) -> Slider& {
    GameObject& o = f.scene().create(name, screen);
    o.addComponent<RectTransform>().place({0.5f, 0.5f}, pos, {300, 40});
    Slider& s = o.addComponent<Slider>();
    s.setMaxValue(max);
    s.wholeNumbers = whole;
    s.setValue(max / 2);
    return s;
  };
  Slider& volume = slider("Volume", {0, 100}, 1, false);
  Slider& level = slider("Level", {0, -100}, 4, true);
  key(Key::Down);
  key(Key::Right);
  EXPECT_FLOAT_EQ(volume.value(), 0.6f);
  key(Key::Down);
  EXPECT_EQ(focused(), "Level");
  // Level goes from 2 to 1, a whole step; a tenth of its range would have given 1.6.
  key(Key::Left);
  EXPECT_FLOAT_EQ(level.value(), 1.0f);
  EXPECT_FLOAT_EQ(volume.value(), 0.6f);
}

TEST_F(UiFocus, TheShownFocusIsDrawnAroundItsButton) {
  button(*screen, "Only", {0, 0});
  testing::RecordingCanvas plain, focusedCanvas;
  f.engine.render(plain);
  key(Key::Down);
  f.engine.render(focusedCanvas);
  // Nothing but the focus changed between the two pictures, so the extra points are its outline.
  EXPECT_GT(focusedCanvas.pts_.size(), plain.pts_.size());
}

}  // namespace
}  // namespace tt
