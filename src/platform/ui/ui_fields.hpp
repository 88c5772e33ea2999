#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/math.hpp"
#include "platform/core/reflection.hpp"

namespace tt::ui {

// Text forms shared by the interface fields: "x y" and "r g b a" (alpha optional).
std::string formatVec2(Vec2 v);
bool parseVec2(std::string_view s, Vec2& out);
std::string formatColor(Color c);
bool parseColor(std::string_view s, Color& out);
// Splits on spaces and commas.
std::vector<std::string_view> splitWords(std::string_view s);

template <class T>
FieldInfo vec2Field(std::string name, Vec2 T::*m) {
  FieldInfo f;
  f.name = std::move(name);
  f.kind = FieldKind::Other;
  f.get = [m](const Component& c) { return formatVec2(static_cast<const T&>(c).*m); };
  f.set = [m](Component& c, std::string_view s, const ValueContext&) -> std::string {
    Vec2 v;
    if (!parseVec2(s, v)) return "expected two numbers x y";
    static_cast<T&>(c).*m = v;
    return {};
  };
  return f;
}

template <class T>
FieldInfo colorField(std::string name, Color T::*m) {
  FieldInfo f;
  f.name = std::move(name);
  f.kind = FieldKind::Color;
  f.get = [m](const Component& c) { return formatColor(static_cast<const T&>(c).*m); };
  f.set = [m](Component& c, std::string_view s, const ValueContext&) -> std::string {
    Color v;
    if (!parseColor(s, v)) return "expected a colour r g b [a], each 0..255";
    static_cast<T&>(c).*m = v;
    return {};
  };
  return f;
}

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

}  // namespace tt::ui
