#pragma once
// Small builders for the interface: panels, labels, buttons in the game's look.
#include <functional>
#include <optional>
#include <string>

#include "content/look/icons.hpp"
#include "platform/core/scene.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/rect_transform.hpp"
#include "platform/ui/slider.hpp"
#include "platform/ui/text.hpp"

namespace tt::kit {

using look::Icon;

namespace palette {
constexpr Color kPanel{14, 18, 30, 215};
constexpr Color kPanelEdge{90, 110, 150, 200};
constexpr Color kButton{48, 92, 160, 255};
constexpr Color kButtonEdge{150, 190, 255, 255};
constexpr Color kDanger{160, 50, 50, 255};
constexpr Color kGold{240, 196, 70, 255};
constexpr Color kText{240, 242, 248, 255};
constexpr Color kDim{150, 155, 170, 255};
constexpr Color kLocked{70, 72, 82, 255};
constexpr Color kShade{0, 0, 0, 175};   // dims the screens under a floating panel, bright pictures too
constexpr Color kCard{14, 18, 30, 248};  // a floating panel: near opaque, so nothing behind shows through
}  // namespace palette

// An element: object + RectTransform placed at an anchor of its parent.
GameObject& element(Scene& s, GameObject* parent, const std::string& name, Vec2 anchor, Vec2 pos, Vec2 size);
GameObject& stretched(Scene& s, GameObject* parent, const std::string& name);
Image& panel(Scene& s, GameObject& parentObj, const std::string& name, Vec2 anchor, Vec2 pos, Vec2 size,
             Color c = palette::kPanel);
// A static label: the Russian text, switched to English at start unless the system is Russian.
Text& label(Scene& s, GameObject& parent, const std::string& name, const std::string& ru, const std::string& en,
            Vec2 anchor, Vec2 pos, Vec2 size, float fontSize, Color c = palette::kText, bool bold = false);
// A text written at run time (no English switch).
Text& dynamicText(Scene& s, GameObject& parent, const std::string& name, Vec2 anchor, Vec2 pos, Vec2 size,
                  float fontSize, Color c = palette::kText, bool bold = false);

struct ButtonStyle {
  Color fill = palette::kButton;
  Color edge = palette::kButtonEdge;
  float radius = 14;
  std::optional<Icon> icon;
  float fontSize = 28;
  bool ownLabel = false;  // the caller adds a label of its own (written at run time): a lock keeps off it
};
// A rounded button with a label (ru/en) and an optional icon; a locked button shows a lock, greyed.
Button& button(Scene& s, GameObject& parent, const std::string& name, const std::string& ru, const std::string& en,
               Vec2 anchor, Vec2 pos, Vec2 size, const ButtonStyle& style = {});
Slider& slider(Scene& s, GameObject& parent, const std::string& name, Vec2 anchor, Vec2 pos, Vec2 size, float min,
               float max, float value);

// A panel that floats over other screens (a choice, a question, a result): the object `name` is the card,
// and its children lay out in it; beneath them a shade over the whole screen dims what is behind and
// takes every touch meant for it. The object also carries an Image that draws nothing, so it can be
// held as one.
GameObject& floatingPanel(Scene& s, GameObject& parent, const std::string& name, Vec2 pos, Vec2 size,
                          Color c = palette::kCard);

// What a display bar shows besides its fill: an icon in a badge at its outer end and a caption (the
// caption may be left empty and written at run time, as the boss's name is).
struct BarLabel {
  Icon icon;
  std::string ru, en;
  bool iconRight = false;  // the badge at the right end, for bars along the right edge
};
// A display bar: a slider that takes no touches, with its badge, its caption (child "Caption") on the
// left of the fill and its value (child "Value", e.g. "40/100") on the right.
Slider& displayBar(Scene& s, GameObject& parent, const std::string& name, Vec2 anchor, Vec2 pos, Vec2 size,
                   Color fill, const BarLabel& label);

// An amount of gold: a coin and the number beside it (the Text returned, written by its owner).
Text& goldAmount(Scene& s, GameObject& parent, const std::string& name, Vec2 anchor, Vec2 pos, Vec2 size,
                 float fontSize);

Binding op(GameObject* target, const std::string& component, const std::string& operation);
Binding opInt(GameObject* target, const std::string& component, const std::string& operation, int arg);

}  // namespace tt::kit
