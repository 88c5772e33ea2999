/*
 * Builds ready-styled interface objects in a scene and hands back the component or object a caller
 * goes on to set. Every visible piece starts in element, which places a rectangle; the simple
 * builders add one component to it, and the larger ones are put together from the simple ones, as
 * displayBar is from slider, label and dynamicText. Nothing is kept here between calls: what a
 * button needs later travels inside the drawing callback stored on its Image. The last two
 * functions only pack a target and an operation's name into a Binding.
 */
#include "content/ui_kit.hpp"

#include <algorithm>

#include "shell/english_text.hpp"

namespace tt::kit {

GameObject& element(Scene& s, GameObject* parent, const std::string& name, Vec2 anchor, Vec2 pos, Vec2 size) {
  GameObject& o = s.create(name, parent);
  o.addComponent<RectTransform>().place(anchor, pos, size);
  return o;
}

// Takes no anchor, position or size, since the rectangle is stretched instead of placed.
GameObject& stretched(Scene& s, GameObject* parent, const std::string& name) {
  GameObject& o = s.create(name, parent);
  o.addComponent<RectTransform>().stretch();
  return o;
}

Image& panel(Scene& s, GameObject& parentObj, const std::string& name, Vec2 anchor, Vec2 pos, Vec2 size, Color c) {
  GameObject& o = element(s, &parentObj, name, anchor, pos, size);
  auto& img = o.addComponent<Image>();
  img.color = c;
  img.shape = ImageShape::RoundedRect;
  img.cornerRadius = 18;
  img.outlineColor = palette::kPanelEdge;
  img.outlineWidth = 2;
  return img;
}

Text& dynamicText(Scene& s, GameObject& parent, const std::string& name, Vec2 anchor, Vec2 pos, Vec2 size,
                  float fontSize, Color c, bool bold) {
  GameObject& o = element(s, &parent, name, anchor, pos, size);
  auto& t = o.addComponent<Text>();
  t.fontSize = fontSize;
  t.color = c;
  t.bold = bold;
  return t;
}

Text& label(Scene& s, GameObject& parent, const std::string& name, const std::string& ru, const std::string& en,
            Vec2 anchor, Vec2 pos, Vec2 size, float fontSize, Color c, bool bold) {
  Text& t = dynamicText(s, parent, name, anchor, pos, size, fontSize, c, bold);
  t.text = ru;
  // Both languages stay on the object beside the Text, which starts out in Russian. Text from
  // dynamicText carries no such pair, so nothing here competes with what is written to it at run
  // time.
  auto& e = t.gameObject().addComponent<EnglishText>();
  e.russian = ru;
  e.english = en;
  return t;
}

Button& button(Scene& s, GameObject& parent, const std::string& name, const std::string& ru, const std::string& en,
               Vec2 anchor, Vec2 pos, Vec2 size, const ButtonStyle& style) {
  GameObject& o = element(s, &parent, name, anchor, pos, size);
  auto& img = o.addComponent<Image>();
  img.color = style.fill;
  img.shape = ImageShape::RoundedRect;
  img.cornerRadius = style.radius;
  img.outlineColor = style.edge;
  img.outlineWidth = 2.5f;
  auto& b = o.addComponent<Button>();
  // The callback outlives this call, so it holds a Ref it can test before each use, and copies of
  // the icon and size instead of the style reference. It reads interactable at every draw, so the
  // lock comes and goes without rebuilding the button; the size stays the one given here.
  Ref<Button> self(&b);
  std::optional<Icon> icon = style.icon;
  bool hasText = !ru.empty();
  const bool hasWords = hasText || style.ownLabel;
  // The icon sits left of the label, or alone in the middle; a locked button shows a lock instead. A
  // button whose label has no icon beside it wears its lock as a badge on its corner, off the words.
  img.icon = [self, icon, hasText, hasWords, size](Painter& p, Vec2 centre, float sz) {
    bool locked = self && !self->interactable;
    if (locked && hasWords && !icon) {
      // The badge's centre lies 0.55 r inside both edges, so 0.45 r hangs over the corner: at the
      // 14 unit cap, 6.3 units.
      const float r = std::min(sz * 0.24f, 14.0f);
      const Vec2 at{centre.x + size.x * 0.5f - r * 0.55f, centre.y - size.y * 0.5f + r * 0.55f};
      p.circleOutlined(at, r, Color{40, 42, 52, 255}, Color{120, 124, 140, 255}, 1.5f);
      look::drawIcon(p, Icon::Lock, at, r * 1.3f, Color{210, 210, 220, 255});
      return;
    }
    // Only the Russian text decides this: with it empty, no label is made, even if an English one
    // was given, and the icon takes the middle at a larger size.
    Vec2 at = hasText ? Vec2{centre.x - size.x * 0.5f + sz * 0.55f, centre.y} : centre;
    float isz = hasText ? sz * 0.55f : sz * 0.7f;
    if (locked)
      look::drawIcon(p, Icon::Lock, at, isz, Color{200, 200, 210, 255});
    else if (icon)
      look::drawIcon(p, *icon, at, isz, palette::kText);
  };
  if (hasText) {
    // The label gives up a strip on the left for the icon and moves right by half of it. A 300 by
    // 80 button with an icon has an inset of 72, so the label is 220 wide, centred at 36, and runs
    // from -74 to 146 within -150 to 150.
    float inset = (style.icon ? size.y * 0.9f : 12.0f);
    Text& t = label(s, o, "Label", ru, en, {0.5f, 0.5f}, {inset * 0.5f, 0}, {size.x - inset - 8, size.y - 6},
                    style.fontSize, palette::kText, true);
    t.autoShrink = true;
  }
  return b;
}

Slider& slider(Scene& s, GameObject& parent, const std::string& name, Vec2 anchor, Vec2 pos, Vec2 size, float min,
               float max, float value) {
  GameObject& o = element(s, &parent, name, anchor, pos, size);
  auto& sl = o.addComponent<Slider>();
  // The limits go in first, so the value is set against its own range and not the default one.
  sl.setMinValue(min);
  sl.setMaxValue(max);
  sl.setValue(value);
  return sl;
}

GameObject& floatingPanel(Scene& s, GameObject& parent, const std::string& name, Vec2 pos, Vec2 size, Color c) {
  // Wider and higher than any screen the card can sit on, wherever on it the card is.
  constexpr float kBeyondTheScreen = 10000;
  GameObject& o = element(s, &parent, name, {0.5f, 0.5f}, pos, size);
  auto& held = o.addComponent<Image>();
  held.color = Color{0, 0, 0, 0};
  held.raycastTarget = false;
  // Made before the card so that it lies beneath it. What the caller adds to the returned object
  // comes after both and shows on top.
  GameObject& shade = element(s, &o, "Shade", {0.5f, 0.5f}, {0, 0}, {kBeyondTheScreen, kBeyondTheScreen});
  shade.addComponent<Image>().color = palette::kShade;
  panel(s, o, "Card", {0.5f, 0.5f}, {0, 0}, size, c);
  return o;
}

Slider& displayBar(Scene& s, GameObject& parent, const std::string& name, Vec2 anchor, Vec2 pos, Vec2 size,
                   Color fill, const BarLabel& lb) {
  // The range is fixed at 0 to 100 and the bar starts full, so owners set a percentage, not a raw
  // amount.
  Slider& sl = slider(s, parent, name, anchor, pos, size, 0, 100, 100);
  sl.interactable = false;
  sl.showHandle = false;
  sl.fillColor = fill;
  sl.trackHeight = 0.85f;
  GameObject& bar = sl.gameObject();
  // The badge overlaps the bar's outer end; the caption and the value share what is left of the bar.
  const float badge = size.y * 1.5f;
  GameObject& b = element(s, &bar, "Badge", {lb.iconRight ? 1.0f : 0.0f, 0.5f}, {0, 0}, {badge, badge});
  auto& bi = b.addComponent<Image>();
  bi.shape = ImageShape::Circle;
  bi.color = Color{20, 24, 38, 240};
  bi.outlineColor = shade(fill, 1.15f);
  bi.outlineWidth = 2.5f;
  bi.raycastTarget = false;
  bi.icon = [icon = lb.icon, c = shade(fill, 1.3f)](Painter& p, Vec2 at, float sz) { look::drawIcon(p, icon, at, sz * 0.6f, c); };
  // Half the badge lies over the bar, so text keeps clear of that half plus 6, and 10 from the
  // other end. For a 400 by 40 bar with the badge on the left, the text runs from -164 to 190; the
  // caption gets -164 to 13 and the value 13 to 190, 177 each.
  const float inner = badge * 0.5f + 6, edge = 10;
  const float left = -size.x * 0.5f + (lb.iconRight ? edge : inner);
  const float right = size.x * 0.5f - (lb.iconRight ? inner : edge);
  const float mid = (left + right) * 0.5f, half = (right - left) * 0.5f;
  const float fontSize = size.y * 0.62f;
  // A caption written at run time has no fixed texts to switch between.
  Text& caption = lb.ru.empty() ? dynamicText(s, bar, "Caption", {0.5f, 0.5f}, {(left + mid) * 0.5f, 0}, {half, size.y},
                                              fontSize, palette::kText, true)
                                : label(s, bar, "Caption", lb.ru, lb.en, {0.5f, 0.5f}, {(left + mid) * 0.5f, 0},
                                        {half, size.y}, fontSize, palette::kText, true);
  caption.alignment = TextAlign::Left;
  caption.autoShrink = true;
  Text& value = dynamicText(s, bar, "Value", {0.5f, 0.5f}, {(mid + right) * 0.5f, 0}, {half, size.y}, fontSize,
                            palette::kText, true);
  value.alignment = TextAlign::Right;
  return sl;
}

Text& goldAmount(Scene& s, GameObject& parent, const std::string& name, Vec2 anchor, Vec2 pos, Vec2 size,
                 float fontSize) {
  // The number is the named object (its text is the amount); the coin sits left of it, inside the box.
  const float coin = fontSize * 1.15f, gap = fontSize * 0.3f;
  // The text is narrowed by coin and gap and moved right by half of that, which frees room for the
  // coin. With font size 40 and a box 200 wide, the coin is 46 and the gap 12: the text spans -42
  // to 100 and the coin -100 to -54.
  Text& t = dynamicText(s, parent, name, anchor, {pos.x + (coin + gap) * 0.5f, pos.y}, {size.x - coin - gap, size.y},
                        fontSize, palette::kGold, true);
  t.alignment = TextAlign::Left;
  GameObject& c = element(s, &t.gameObject(), "Coin", {0, 0.5f}, {-gap - coin * 0.5f, 0}, {coin, coin});
  auto& img = c.addComponent<Image>();
  // The image's own fill is clear, so only the coin drawn by the callback shows.
  img.color = Color{0, 0, 0, 0};
  img.raycastTarget = false;
  img.icon = [](Painter& p, Vec2 at, float sz) { look::drawIcon(p, Icon::Coin, at, sz, palette::kGold); };
  return t;
}

Binding op(GameObject* target, const std::string& component, const std::string& operation) {
  return Binding::call(target, component, operation);
}

Binding opInt(GameObject* target, const std::string& component, const std::string& operation, int arg) {
  // Only the integer is filled in; the argument's other members keep their defaults.
  OpArg a;
  a.i = arg;
  return Binding::call(target, component, operation, a);
}

}  // namespace tt::kit
