/*
 * Converts field values to and from text and reaches component fields and operations by name. The
 * parsers accept a text as a whole or not at all, and the value templates in the header build
 * their setters on them. The by-name functions look up the component's type record and use the
 * accessor found there; a null component, an unknown name or a missing accessor gives false or an
 * empty result.
 */
#include "platform/core/reflection.hpp"

#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "platform/core/game_object.hpp"

namespace tt {

TypeRegistry& TypeRegistry::instance() {
  // Built on first use, so component types registering from static initialisers in other source
  // files find it ready whatever the start-up order.
  static TypeRegistry r;
  return r;
}

std::size_t formatFloatTo(float v, char (&out)[32]) {
  if (v == 0.0f) {
    out[0] = '0';
    return 1;
  }
  if (!std::isfinite(v)) return static_cast<std::size_t>(std::snprintf(out, sizeof out, "%g", static_cast<double>(v)));
  // The same text as printf's %.7g, without its cost.
  auto r = std::to_chars(out, out + sizeof out, v, std::chars_format::general, 7);
  // No terminating zero is written on this path, so callers must go by the returned length.
  return static_cast<std::size_t>(r.ptr - out);
}

std::string formatFloat(float v) {
  char buf[32];
  return std::string(buf, formatFloatTo(v, buf));
}

std::string ValueRange::text() const { return "from " + formatFloat(min) + " to " + formatFloat(max); }

std::string detail::refusal(const char* expected, FieldKind kind, const std::optional<ValueRange>& range,
                            std::string_view s) {
  // The refused text is quoted only for ranged fields. A vector field reads like "expected three
  // numbers x y z, each from 0 to 1, found 2 0 0".
  if (!range) return expected;
  return expected + std::string(kind == FieldKind::Int || kind == FieldKind::Float ? " " : ", each ") +
         range->text() + ", found " + std::string(s);
}

std::optional<int> parseInt(std::string_view s) {
  int v = 0;
  // from_chars does not accept a leading plus sign.
  if (!s.empty() && s.front() == '+') s.remove_prefix(1);
  auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
  // Parsing must reach the end of the text, so "12x" and "3.0" are refused, as are numbers too
  // large for int.
  if (ec != std::errc() || p != s.data() + s.size() || s.empty()) return std::nullopt;
  return v;
}

std::optional<float> parseFloat(std::string_view s) {
  if (s.empty()) return std::nullopt;
  // strtof needs a terminated string, which a view does not promise.
  std::string tmp(s);
  char* end = nullptr;
  // strtof sets errno on a range error but does not clear it on success, so an old ERANGE would
  // refuse a good number.
  errno = 0;
  float v = std::strtof(tmp.c_str(), &end);
  if (end != tmp.c_str() + tmp.size() || errno == ERANGE || !std::isfinite(v)) return std::nullopt;
  return v;
}

std::optional<bool> parseBool(std::string_view s) {
  if (s == "true" || s == "1" || s == "on") return true;
  if (s == "false" || s == "0" || s == "off") return false;
  return std::nullopt;
}

std::string objectLabel(const GameObject* o) { return o ? o->path() : "none"; }

// The words are views into the caller's text and must not outlive it. Runs of separators give no
// empty words: "1, 2" yields "1" and "2".
std::vector<std::string_view> splitValueWords(std::string_view s) {
  std::vector<std::string_view> out;
  size_t pos = 0;
  while (pos < s.size()) {
    while (pos < s.size() && (s[pos] == ' ' || s[pos] == ',')) ++pos;
    size_t end = pos;
    while (end < s.size() && s[end] != ' ' && s[end] != ',') ++end;
    if (end > pos) out.push_back(s.substr(pos, end - pos));
    pos = end;
  }
  return out;
}

namespace {
bool parseFloats(std::string_view s, size_t minCount, size_t maxCount, float* out) {
  auto w = splitValueWords(s);
  // Checked before anything is written, so out needs room for maxCount values. A bad word later
  // can leave out partly filled, which is why callers pass a local array and copy it on success.
  if (w.size() < minCount || w.size() > maxCount) return false;
  for (size_t i = 0; i < w.size(); ++i) {
    auto v = parseFloat(w[i]);
    if (!v) return false;
    out[i] = *v;
  }
  return true;
}
}  // namespace

std::string formatVec2(Vec2 v) { return formatFloat(v.x) + " " + formatFloat(v.y); }

bool parseVec2(std::string_view s, Vec2& out) {
  float v[2] = {0, 0};
  if (!parseFloats(s, 2, 2, v)) return false;
  out = {v[0], v[1]};
  return true;
}

std::string formatVec3(Vec3 v) { return formatFloat(v.x) + " " + formatFloat(v.y) + " " + formatFloat(v.z); }

bool parseVec3(std::string_view s, Vec3& out) {
  // The zeros stand in for a missing z: "1 2" becomes (1, 2, 0).
  float v[3] = {0, 0, 0};
  if (!parseFloats(s, 2, 3, v)) return false;
  out = {v[0], v[1], v[2]};
  return true;
}

std::string formatColor(Color c) {
  return std::to_string(c.r) + " " + std::to_string(c.g) + " " + std::to_string(c.b) + " " + std::to_string(c.a);
}

bool parseColor(std::string_view s, Color& out) {
  auto w = splitValueWords(s);
  if (w.size() != 3 && w.size() != 4) return false;
  unsigned char v[4] = {0, 0, 0, 255};
  for (size_t i = 0; i < w.size(); ++i) {
    auto n = parseInt(w[i]);
    // The bounds are tested before narrowing, since 256 would wrap to 0 in an unsigned char.
    if (!n || *n < 0 || *n > 255) return false;
    v[i] = static_cast<unsigned char>(*n);
  }
  out = {v[0], v[1], v[2], v[3]};
  return true;
}

bool setFieldText(Component* c, std::string_view field, std::string_view value) {
  if (!c) return false;
  const FieldInfo* f = c->type().field(field);
  if (!f || !f->set) return false;
  // The setter returns an error text, so empty means success. The context has no lookups, so the
  // standard setters for object, component and clip references accept only "none" here.
  return f->set(*c, value, ValueContext{}).empty();
}

bool setFieldObject(Component* c, std::string_view field, GameObject* o) {
  if (!c) return false;
  const FieldInfo* f = c->type().field(field);
  if (!f || !f->setObject) return false;
  // A standard component reference takes the matching component on o. If there is none it becomes
  // empty, and the result is still true.
  f->setObject(*c, o);
  return true;
}

GameObject* fieldObject(const Component* c, std::string_view field) {
  if (!c) return nullptr;
  const FieldInfo* f = c->type().field(field);
  // Null can mean an empty reference as well as an unknown field.
  return f && f->getObject ? f->getObject(*c) : nullptr;
}

std::optional<std::string> fieldText(const Component* c, std::string_view field) {
  if (!c) return std::nullopt;
  const FieldInfo* f = c->type().field(field);
  if (!f || !f->get) return std::nullopt;
  return f->get(*c);
}

bool callOperation(Component* c, std::string_view op, const OpArg& arg) {
  if (!c) return false;
  const OpInfo* o = c->type().op(op);
  if (!o) return false;
  // The argument kind is not checked. An operation taking an int reads arg.i alone, so a caller
  // that filled arg.f passes 0.
  o->call(*c, arg);
  return true;
}

namespace detail {
// Remapping a component reference pairs this with componentAt: the index in the original's list
// picks the component in the copy, so both lists must have the same order.
int componentIndex(const Component* c) {
  auto& list = c->gameObject().components();
  for (size_t i = 0; i < list.size(); ++i)
    if (list[i].get() == c) return static_cast<int>(i);
  return -1;
}
Component* componentAt(GameObject* o, int index) {
  // Also turns the -1 of a failed componentIndex into null.
  if (!o || index < 0 || index >= static_cast<int>(o->components().size())) return nullptr;
  return o->components()[index].get();
}
GameObject* ownerOf(const Component* c) { return &c->gameObject(); }
}  // namespace detail

}  // namespace tt
