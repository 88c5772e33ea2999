// Scroll windows: a column taller than its window, dragged, wheeled and followed by the focus, its parts
// out of view neither touched nor pressed.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "test_support.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/rect_transform.hpp"
#include "platform/ui/scroll_rect.hpp"
#include "platform/ui/ui_system.hpp"

namespace tt {
namespace {

// A 300 x 200 window in the middle of the 1280 x 720 screen over a column of ten 300 x 60 buttons.
class Scrolling : public ::testing::Test {
 protected:
  Scrolling() {
    f.build();
    GameObject& canvas = f.scene().create("Canvas");
    canvas.addComponent<RectTransform>().stretch();
    window = &f.scene().create("Window", &canvas);
    window->addComponent<RectTransform>().place({0.5f, 0.5f}, {0, 0}, {300, 200});
    window->addComponent<Image>();
    scroll = &window->addComponent<ScrollRect>();
    GameObject& column = f.scene().create("Column", window);
    auto& rt = column.addComponent<RectTransform>();
    rt.anchorMin = {0, 1};
    rt.anchorMax = {1, 1};
    rt.pivot = {0.5f, 1};
    rt.sizeDelta = {0, 600};
    scroll->content = &column;
    for (int i = 0; i < 10; ++i) {
      GameObject& o = f.scene().create("Row_" + std::to_string(i), &column);
      o.addComponent<RectTransform>().place({0.5f, 1}, {0, -30.0f - 60.0f * static_cast<float>(i)}, {280, 56});
      o.addComponent<Image>();
      Button& b = o.addComponent<Button>();
      b.onClick.push_back(Binding::lambda([this, i] { clicks.push_back(i); }));
      rows.push_back(&b);
    }
    f.frames(1);
  }
  // Reference pixels (y up) at 1280 x 720 to the window's (y down).
  static PointerEvent at(PointerEvent::Type t, Vec2 ref, float wheel = 0) { return {t, 0, ref.x, 720 - ref.y, wheel}; }
  void frame(std::vector<PointerEvent> events) {
    f.engine.input().beginFrame();
    for (auto& e : events) f.engine.input().pointer(e);
    f.engine.frame(1.0f / 64);
  }
  void key(Key k) { f.tapKey(k); }
  // The middle of row i as it lies now.
  Vec2 rowCentre(int i) { return rows[static_cast<std::size_t>(i)]->gameObject().getComponent<RectTransform>()->rect(f.scene().ui().screen()).centre(); }

  testing::TestEngine f;
  GameObject* window = nullptr;
  ScrollRect* scroll = nullptr;
  std::vector<Button*> rows;
  std::vector<int> clicks;
};

TEST_F(Scrolling, ATapClicksButADragMovesTheColumnAndClicksNothing) {
  const Vec2 first = rowCentre(0);
  frame({at(PointerEvent::Type::Down, first), at(PointerEvent::Type::Up, first)});
  EXPECT_EQ(clicks, std::vector<int>{0});
  // A few pixels of a shaking finger are still a tap.
  frame({at(PointerEvent::Type::Down, first), at(PointerEvent::Type::Move, first + Vec2{0, 6}),
         at(PointerEvent::Type::Up, first + Vec2{0, 6})});
  EXPECT_EQ(clicks, (std::vector<int>{0, 0}));
  // Pushed up 150 pixels: the column follows, and the row under the finger lets go without a click.
  frame({at(PointerEvent::Type::Down, first)});
  EXPECT_TRUE(rows[0]->isPressed());
  frame({at(PointerEvent::Type::Move, first + Vec2{0, 150})});
  EXPECT_FLOAT_EQ(scroll->offset, 150);
  EXPECT_FALSE(rows[0]->isPressed());
  frame({at(PointerEvent::Type::Up, first + Vec2{0, 150})});
  EXPECT_EQ(clicks.size(), 2u);
  // Never past either end: 600 of column in a 200 window goes 400 down at most.
  frame({at(PointerEvent::Type::Down, first), at(PointerEvent::Type::Move, first + Vec2{0, 2000}),
         at(PointerEvent::Type::Up, first + Vec2{0, 2000})});
  EXPECT_FLOAT_EQ(scroll->offset, 400);
  frame({at(PointerEvent::Type::Down, first), at(PointerEvent::Type::Move, first - Vec2{0, 2000}),
         at(PointerEvent::Type::Up, first - Vec2{0, 2000})});
  EXPECT_FLOAT_EQ(scroll->offset, 0);
}

TEST_F(Scrolling, TheWheelScrollsAndARowOutOfViewTakesNoTouchNorAConsolePress) {
  const Vec2 centre = window->getComponent<RectTransform>()->rect(f.scene().ui().screen()).centre();
  frame({at(PointerEvent::Type::Wheel, centre, -2)});
  EXPECT_FLOAT_EQ(scroll->offset, 2 * ScrollRect::kWheelStep);
  frame({at(PointerEvent::Type::Wheel, centre, 5)});
  EXPECT_FLOAT_EQ(scroll->offset, 0);
  // Row 5 lies below the window: a touch there reaches nothing, and the console refuses it as a player
  // could not press it, saying why.
  const Vec2 hidden = rowCentre(5);
  frame({at(PointerEvent::Type::Down, hidden), at(PointerEvent::Type::Up, hidden)});
  EXPECT_TRUE(clicks.empty());
  std::string why;
  EXPECT_FALSE(f.scene().ui().clickButton(*rows[5], why));
  EXPECT_NE(why.find("scrolled out of view in 'Canvas/Window'"), std::string::npos) << why;
  scroll->scrollIntoView(rows[5]->gameObject());
  EXPECT_TRUE(scroll->inView(rows[5]->gameObject(), f.scene().ui().screen()));
  EXPECT_TRUE(f.scene().ui().clickButton(*rows[5], why)) << why;
  EXPECT_EQ(clicks, std::vector<int>{5});
}

TEST_F(Scrolling, TheFocusWalksDownTheColumnAndBringsEachRowIntoView) {
  key(Key::Down);  // shows the focus on the top row
  for (int i = 1; i < 10; ++i) {
    key(Key::Down);
    ASSERT_EQ(f.scene().ui().focused(), &rows[static_cast<std::size_t>(i)]->gameObject()) << i;
    EXPECT_TRUE(scroll->inView(rows[static_cast<std::size_t>(i)]->gameObject(), f.scene().ui().screen())) << i;
  }
  EXPECT_FLOAT_EQ(scroll->offset, 398) << "just far enough for the last row, which ends 2 above the column's end";
  key(Key::Enter);
  EXPECT_EQ(clicks, std::vector<int>{9});
  for (int i = 0; i < 9; ++i) key(Key::Up);
  EXPECT_FLOAT_EQ(scroll->offset, 2) << "just far enough for the top row";
}

}  // namespace
}  // namespace tt
