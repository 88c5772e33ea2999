#include "platform/anim/animator.hpp"

#include "platform/core/engine.hpp"

namespace tt {

namespace {

std::string describe(const Component& c) {
  const auto& a = static_cast<const Animator&>(c).state();
  std::string out;
  for (auto& [k, v] : a.bools()) out += (out.empty() ? "" : ", ") + k + "=" + (v ? "true" : "false");
  for (auto& [k, v] : a.floats()) out += (out.empty() ? "" : ", ") + k + "=" + formatFloat(v);
  return out;
}

// "Name=value, Name=value": bools take true/false, anything else is read as a float.
std::string assign(Component& c, std::string_view s, const ValueContext&) {
  auto& a = static_cast<Animator&>(c);
  size_t pos = 0;
  while (pos < s.size()) {
    size_t end = s.find(',', pos);
    if (end == std::string_view::npos) end = s.size();
    std::string_view item = s.substr(pos, end - pos);
    pos = end + 1;
    while (!item.empty() && item.front() == ' ') item.remove_prefix(1);
    while (!item.empty() && item.back() == ' ') item.remove_suffix(1);
    if (item.empty()) continue;
    size_t eq = item.find('=');
    if (eq == std::string_view::npos) return "expected Name=value";
    std::string_view name = item.substr(0, eq), val = item.substr(eq + 1);
    if (auto b = parseBool(val); b && (val == "true" || val == "false"))
      a.setBool(name, *b);
    else if (auto f = parseFloat(val))
      a.setFloat(name, *f);
    else
      return "expected true, false or a number for " + std::string(name);
  }
  return {};
}

}  // namespace

void Animator::reflect(TypeBuilder<Animator>& b) {
  FieldInfo f;
  f.name = "parameters";
  f.kind = FieldKind::Other;
  f.get = describe;
  f.set = assign;
  b.custom(std::move(f));
}
TT_REGISTER(Animator)

void Animator::addBool(std::string_view name, bool initial) {
  declared_.setBool(name, true);
  state_.setBool(name, initial);
}

void Animator::addFloat(std::string_view name, float initial) {
  declared_.setFloat(name, 1);
  state_.setFloat(name, initial);
}

bool Animator::hasParameter(std::string_view name) const {
  return declared_.bools().count(name) || declared_.floats().count(name);
}

Animator::UnknownNameHandler& Animator::unknownNameHandler() {
  static UnknownNameHandler handler;
  return handler;
}

bool Animator::accepts(std::string_view name, bool isFloat) const {
  if (!declaresParameters()) return true;
  bool known = isFloat ? declared_.floats().count(name) > 0 : declared_.bools().count(name) > 0;
  if (!known && unknownNameHandler()) unknownNameHandler()(*this, name, isFloat);
  return known;
}

void Animator::setBool(std::string_view name, bool v) {
  if (!accepts(name, false)) return;
  if (v && !state_.getBool(name)) {
    auto it = since_.find(name);
    double now = engine().time().time();
    if (it == since_.end())
      since_.emplace(std::string(name), now);
    else
      it->second = now;
  }
  state_.setBool(name, v);
}

void Animator::setFloat(std::string_view name, float v) {
  if (accepts(name, true)) state_.setFloat(name, v);
}

double Animator::boolSince(std::string_view name) const {
  auto it = since_.find(name);
  return it == since_.end() ? -1.0 : it->second;
}

}  // namespace tt
