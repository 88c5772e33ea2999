/*
 * Runs button callback lists and converts them to and from text. invokeAll runs a copy of a list
 * through Binding::invoke, which resolves the component and operation by name at call time.
 * describeBindings and parseBindings are the two directions of the text form, and bindingsField
 * hooks both into reflection for a button's three lists. Both directions ask argKindOf which
 * member of OpArg holds the argument, so printing and parsing agree on it.
 */
#include "platform/ui/button.hpp"

#include "platform/ui/ui_fields.hpp"

namespace tt {

namespace {

std::string_view trim(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t' || s.front() == '\n')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\n')) s.remove_suffix(1);
  return s;
}

// GameObject is answered here, before the registry lookup, because it is addressed like a
// component but handled by hand throughout. An unknown component or operation yields None, so
// formatArg prints nothing between the parentheses.
ArgKind argKindOf(std::string_view component, std::string_view op) {
  if (component == "GameObject") return op == "SetActive" ? ArgKind::Bool : ArgKind::None;
  const TypeInfo* t = TypeRegistry::instance().find(component);
  const OpInfo* o = t ? t->op(op) : nullptr;
  return o ? o->arg : ArgKind::None;
}

std::string formatArg(const Binding& b) {
  switch (argKindOf(b.component, b.op)) {
    case ArgKind::Int: return std::to_string(b.arg.i);
    case ArgKind::Float: return formatFloat(b.arg.f);
    case ArgKind::Bool: return b.arg.b ? "true" : "false";
    case ArgKind::String: return b.arg.s;
    // An unset clip prints as "none", the word parseBindings accepts for leaving the clip null.
    case ArgKind::Clip: return b.arg.clip ? b.arg.clip->name : "none";
    case ArgKind::Object: return objectLabel(b.arg.obj.get());
    case ArgKind::None: break;
  }
  return {};
}

// The member pointer `m` picks which list the field works on, so one helper serves onClick,
// onPress and onRelease. The casts require the component passed in to be a Button.
FieldInfo bindingsField(std::string name, BindingList Button::*m) {
  FieldInfo f;
  f.name = std::move(name);
  f.kind = FieldKind::Other;
  f.get = [m](const Component& c) { return describeBindings(static_cast<const Button&>(c).*m); };
  f.set = [m](Component& c, std::string_view s, const ValueContext& ctx) -> std::string {
    // Parsed into a local list first: parseBindings clears its output and can fail halfway, and
    // the button must keep its old bindings when the text is rejected.
    BindingList list;
    std::string err = parseBindings(s, ctx, list);
    if (err.empty()) static_cast<Button&>(c).*m = std::move(list);
    return err;
  };
  // Passes both object references of a binding, the target and an object argument, through `map`;
  // null ones are skipped. Objects captured inside `fn` are out of its reach.
  f.remap = [m](Component& c, const std::function<GameObject*(GameObject*)>& map) {
    for (Binding& b : static_cast<Button&>(c).*m) {
      if (b.target) b.target = map(b.target.get());
      if (b.arg.obj) b.arg.obj = map(b.arg.obj.get());
    }
  };
  return f;
}

}  // namespace

Binding Binding::call(GameObject* target, std::string component, std::string op, OpArg arg) {
  Binding b;
  b.target = target;
  b.component = std::move(component);
  b.op = std::move(op);
  b.arg = std::move(arg);
  return b;
}

Binding Binding::setActive(GameObject* target, bool on) {
  OpArg a;
  a.b = on;
  return call(target, "GameObject", "SetActive", a);
}

Binding Binding::lambda(std::function<void()> f) {
  Binding b;
  b.fn = std::move(f);
  return b;
}

// The component is looked up on each call, not cached, so one added to the target after the
// binding was made is still found. A binding from lambda() has no target and ends after `fn`.
void Binding::invoke() const {
  if (fn) fn();
  GameObject* o = target.get();
  if (!o) return;
  if (component == "GameObject") {
    if (op == "SetActive") o->setActive(arg.b);
    return;
  }
  Component* c = o->getComponentByName(component);
  if (!c) return;
  if (const OpInfo* info = c->type().op(op)) info->call(*c, arg);
}

// An empty component marks a binding without a named operation. The "(code)" text is for display
// only: parseBindings rejects it because it has no ':'.
std::string Binding::describe() const {
  if (component.empty()) return fn ? "(code)" : "(nothing)";
  return objectLabel(target.get()) + ":" + component + "." + op + "(" + formatArg(*this) + ")";
}

void invokeAll(const BindingList& list) {
  if (list.empty()) return;
  // A binding may rewrite the list it came from (a button rebinding itself), so run a copy. The copies
  // are kept, one per depth of bindings that press other buttons, and assigned over: a press in a
  // steady fight reuses their memory instead of allocating anew.
  static thread_local std::vector<BindingList> copies;
  static thread_local std::size_t depth = 0;
  if (copies.size() <= depth) copies.emplace_back();
  // By index: a deeper call may grow `copies` and move the lists (their elements stay where they are).
  const std::size_t mine = depth++;
  // A destructor lowers the depth, so the slot is released even when a binding throws.
  struct Leave {
    ~Leave() { --depth; }
  } leave;
  copies[mine] = list;
  for (std::size_t i = 0; i < copies[mine].size(); ++i) copies[mine][i].invoke();
}

std::string describeBindings(const BindingList& list) {
  std::string out;
  for (auto& b : list) out += (out.empty() ? "" : "; ") + b.describe();
  return out;
}

// `out` is cleared first, and on an error it holds the entries parsed before the bad one. Blank
// text and "none" both mean an empty list, which matches the empty string describeBindings gives
// for one.
std::string parseBindings(std::string_view text, const ValueContext& ctx, BindingList& out) {
  out.clear();
  text = trim(text);
  if (text.empty() || text == "none") return {};
  size_t pos = 0;
  while (pos <= text.size()) {
    size_t end = text.find(';', pos);
    if (end == std::string_view::npos) end = text.size();
    std::string_view entry = trim(text.substr(pos, end - pos));
    // Stepping past the separator also ends the loop: for the last entry `end` is the text size,
    // so `pos` becomes size + 1. Blank entries, as after a trailing ';', are skipped.
    pos = end + 1;
    if (entry.empty()) continue;
    size_t open = entry.find('(');
    if (open == std::string_view::npos || entry.back() != ')') return "expected path:Component.op(arg) in '" + std::string(entry) + "'";
    std::string_view head = entry.substr(0, open);
    // Since the entry ends in ')' and has a '(' before it, the length cannot underflow. In
    // "Panel:GameObject.SetActive(true)" `open` is 26 and the size 32, leaving 32 - 26 - 2 = 4
    // characters, "true".
    std::string_view argText = trim(entry.substr(open + 1, entry.size() - open - 2));
    // The last ':' before the parenthesis splits path from call, so a path may itself contain
    // colons.
    size_t colon = head.rfind(':');
    if (colon == std::string_view::npos) return "expected path:Component.op(arg) in '" + std::string(entry) + "'";
    std::string_view path = trim(head.substr(0, colon));
    std::string_view call = trim(head.substr(colon + 1));
    size_t dot = call.find('.');
    if (dot == std::string_view::npos) return "expected Component.op after the path in '" + std::string(entry) + "'";
    Binding b;
    b.component = std::string(call.substr(0, dot));
    b.op = std::string(call.substr(dot + 1));
    GameObject* target = ctx.findObject ? ctx.findObject(path) : nullptr;
    if (!target) return "no object at path '" + std::string(path) + "'";
    b.target = target;
    // Names are checked here so that a misspelling is reported as an error, where invoke() would
    // silently do nothing. The component's presence on the target is not checked.
    if (b.component != "GameObject") {
      const TypeInfo* t = TypeRegistry::instance().find(b.component);
      if (!t) return "no component type '" + b.component + "'";
      if (!t->op(b.op)) return b.component + " has no operation '" + b.op + "'";
    } else if (b.op != "SetActive") {
      return "GameObject has only SetActive";
    }
    switch (argKindOf(b.component, b.op)) {
      case ArgKind::None: break;
      case ArgKind::Int: {
        auto v = parseInt(argText);
        if (!v) return "expected a whole number argument for " + b.op;
        b.arg.i = *v;
        break;
      }
      case ArgKind::Float: {
        auto v = parseFloat(argText);
        if (!v) return "expected a number argument for " + b.op;
        b.arg.f = *v;
        break;
      }
      case ArgKind::Bool: {
        auto v = parseBool(argText);
        if (!v) return "expected true or false for " + b.op;
        b.arg.b = *v;
        break;
      }
      case ArgKind::String: b.arg.s = std::string(argText); break;
      case ArgKind::Clip:
        if (argText != "none") {
          b.arg.clip = ctx.findClip ? ctx.findClip(argText) : nullptr;
          if (!b.arg.clip) return "no clip named '" + std::string(argText) + "'";
        }
        break;
      case ArgKind::Object:
        if (argText != "none") {
          b.arg.obj = ctx.findObject ? ctx.findObject(argText) : nullptr;
          if (!b.arg.obj) return "no object at path '" + std::string(argText) + "'";
        }
        break;
    }
    out.push_back(std::move(b));
  }
  return {};
}

void Button::reflect(TypeBuilder<Button>& b) {
  b.field("interactable", &Button::interactable)
      .field("normalColor", &Button::normalColor)
      .field("pressedColor", &Button::pressedColor)
      .field("disabledColor", &Button::disabledColor)
      .custom(bindingsField("onClick", &Button::onClick))
      .custom(bindingsField("onPress", &Button::onPress))
      .custom(bindingsField("onRelease", &Button::onRelease));
}
TT_REGISTER(Button)

Color Button::tint() const {
  // Disabled wins over pressed, so a button switched off while held shows the disabled colour at
  // once.
  if (!interactable) return disabledColor;
  return isPressed() ? pressedColor : normalColor;
}

}  // namespace tt
