#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/math.hpp"
#include "platform/core/reflection.hpp"

namespace tt::ui {

// A float reached through a getter and a setter, so a console write goes through the same clamp as code.
template <class T>
FieldInfo floatProperty(std::string name, float (T::*get)() const, void (T::*set)(float)) {
  FieldInfo f;
  f.name = std::move(name);
  f.kind = FieldKind::Float;
  f.get = [get](const Component& c) { return formatFloat((static_cast<const T&>(c).*get)()); };
  f.set = [set](Component& c, std::string_view s, const ValueContext&) -> std::string {
    auto v = parseFloat(s);
    if (!v) return "expected a number";
    (static_cast<T&>(c).*set)(*v);
    return {};
  };
  return f;
}

// A picture field: read as the picture's name; pictures are drawn by code, so none is set by text.
template <class T, class C, class P>
FieldInfo pictureField(std::string name, P C::*member) {
  FieldInfo f;
  f.name = std::move(name);
  f.kind = FieldKind::String;
  f.get = [member](const Component& c) { return (static_cast<const T&>(c).*member).name; };
  f.set = [](Component&, std::string_view, const ValueContext&) -> std::string {
    return "a picture is drawn by the game and cannot be set";
  };
  return f;
}

}  // namespace tt::ui
