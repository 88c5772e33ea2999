/*
 * Converts vectors and colours to and from plain text. Both parsers split with splitWords and
 * assign their output only after every part has passed, so a failed parse leaves the old value in
 * place.
 */
#include "platform/ui/ui_fields.hpp"

#include <cmath>

namespace tt::ui {

// The views point into `s`, so they last only as long as its characters. Spaces and commas both
// separate, and a run counts as one: "1, 2" gives two words.
std::vector<std::string_view> splitWords(std::string_view s) {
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

std::string formatVec2(Vec2 v) { return formatFloat(v.x) + " " + formatFloat(v.y); }

bool parseVec2(std::string_view s, Vec2& out) {
  auto w = splitWords(s);
  if (w.size() != 2) return false;
  auto x = parseFloat(w[0]), y = parseFloat(w[1]);
  if (!x || !y) return false;
  out = {*x, *y};
  return true;
}

std::string formatColor(Color c) {
  return std::to_string(c.r) + " " + std::to_string(c.g) + " " + std::to_string(c.b) + " " + std::to_string(c.a);
}

bool parseColor(std::string_view s, Color& out) {
  auto w = splitWords(s);
  if (w.size() != 3 && w.size() != 4) return false;
  // Three numbers leave the alpha at 255.
  unsigned char v[4] = {0, 0, 0, 255};
  for (size_t i = 0; i < w.size(); ++i) {
    auto n = parseInt(w[i]);
    if (!n || *n < 0 || *n > 255) return false;
    v[i] = static_cast<unsigned char>(*n);
  }
  out = {v[0], v[1], v[2], v[3]};
  return true;
}

}  // namespace tt::ui
