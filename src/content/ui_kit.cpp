#include "content/ui_kit.hpp"

#include "shell/english_text.hpp"

namespace tt::kit {

GameObject& element(Scene& s, GameObject* parent, const std::string& name, Vec2 anchor, Vec2 pos, Vec2 size) {
  GameObject& o = s.create(name, parent);
  o.addComponent<RectTransform>().place(anchor, pos, size);
  return o;
}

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
  Ref<Button> self(&b);
  std::optional<Icon> icon = style.icon;
  bool hasText = !ru.empty();
  // The icon sits left of the label, or alone in the middle; a locked button shows a lock instead.
  img.icon = [self, icon, hasText, size](Painter& p, Vec2 centre, float sz) {
    bool locked = self && !self->interactable;
    Vec2 at = hasText ? Vec2{centre.x - size.x * 0.5f + sz * 0.55f, centre.y} : centre;
    float isz = hasText ? sz * 0.55f : sz * 0.7f;
    if (locked)
      look::drawIcon(p, Icon::Lock, at, isz, Color{200, 200, 210, 255});
    else if (icon)
      look::drawIcon(p, *icon, at, isz, palette::kText);
  };
  if (hasText) {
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
  sl.setMinValue(min);
  sl.setMaxValue(max);
  sl.setValue(value);
  return sl;
}

Binding op(GameObject* target, const std::string& component, const std::string& operation) {
  return Binding::call(target, component, operation);
}

Binding opInt(GameObject* target, const std::string& component, const std::string& operation, int arg) {
  OpArg a;
  a.i = arg;
  return Binding::call(target, component, operation, a);
}

}  // namespace tt::kit
