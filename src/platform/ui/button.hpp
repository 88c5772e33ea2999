#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/game_object.hpp"

namespace tt {

// One entry of a button's callback list: a public operation of a component on a target object, found
// by type and operation name (or "GameObject" / "SetActive" to show or hide the target), with its argument.
// `fn`, when set, runs first; engine-internal uses may set only `fn`.
struct Binding {
  ObjRef target;
  std::string component;
  std::string op;
  OpArg arg;
  std::function<void()> fn;

  static Binding call(GameObject* target, std::string component, std::string op, OpArg arg = {});
  static Binding setActive(GameObject* target, bool on);
  static Binding lambda(std::function<void()> f);
  // Runs it; a missing target, component or operation makes it do nothing.
  void invoke() const;
  // "path:Component.op(arg)", or "(code)" for a bare function.
  std::string describe() const;
};
using BindingList = std::vector<Binding>;
void invokeAll(const BindingList& list);

// Bindings as text: entries "path:Component.op(arg)" separated by ';'. The argument is read by the kind
// the operation takes. Returns an error text, empty on success.
std::string parseBindings(std::string_view text, const ValueContext& ctx, BindingList& out);
std::string describeBindings(const BindingList& list);

// A touch target. The UI system delivers onPress when a pointer goes down on it while it is interactable,
// onRelease when that pointer goes up (always, to the bindings that got the press), and onClick on a
// release over the same button while it is still interactable, shown and not covered.
class Button : public ComponentOf<Button> {
  TT_COMPONENT(Button)
  bool interactable = true;
  // Tints multiplied into the Image on the same object; a disabled button is also greyed.
  Color normalColor{255, 255, 255, 255};
  Color pressedColor{190, 190, 200, 255};
  Color disabledColor{160, 160, 160, 150};
  BindingList onClick, onPress, onRelease;

  bool isPressed() const { return held_.n > 0; }
  Color tint() const;

 private:
  friend class UiSystem;
  // Pointers holding it right now; a copy of a held button is not held.
  struct HeldCount {
    int n = 0;
    HeldCount() = default;
    HeldCount(const HeldCount&) {}
    HeldCount& operator=(const HeldCount&) { return *this; }
  };
  HeldCount held_;
};

}  // namespace tt
