/*
 * Turns sectioned "key = value" text into lookups by "section.key", keeping the value text, its
 * line number and the file order side by side. Parsing checks only the structure; numbers, flags
 * and word choices are converted when a getter asks for them. The getters fetch their text through
 * raw and hand a mismatch to fail, which throws a DataError, so callers get a converted value or
 * an exception.
 */
#include "platform/core/config.hpp"

#include <iterator>
#include <sstream>

#include "platform/core/asset_files.hpp"
#include "platform/core/reflection.hpp"

namespace tt {

namespace {
// getline has already removed the '\n'; '\r' is trimmed too, so files with CRLF line ends read the
// same. Text of blanks alone gives an empty string.
std::string trim(const std::string& s) {
  size_t a = s.find_first_not_of(" \t\r");
  if (a == std::string::npos) return {};
  size_t b = s.find_last_not_of(" \t\r");
  return s.substr(a, b - a + 1);
}
}  // namespace

Config Config::parse(const std::string& text, const std::string& fileName) {
  Config c;
  c.file_ = fileName;
  std::istringstream in(text);
  std::string line, section;
  int n = 0;
  while (std::getline(in, line)) {
    ++n;
    // The comment is cut before anything else looks at the line, so a value cannot contain '#':
    // "name = a # b" stores "a".
    auto hash = line.find('#');
    if (hash != std::string::npos) line = line.substr(0, hash);
    line = trim(line);
    if (line.empty()) continue;
    if (line.front() == '[') {
      if (line.back() != ']' || line.size() < 3)
        throw DataError(fileName + ":" + std::to_string(n) + ": expected a section header like [name]");
      section = trim(line.substr(1, line.size() - 2));
      continue;
    }
    // Only the first '=' splits the line; later ones belong to the value, so "a = b=c" stores
    // "b=c".
    auto eq = line.find('=');
    if (eq == std::string::npos)
      throw DataError(fileName + ":" + std::to_string(n) + ": expected 'key = value'");
    std::string key = trim(line.substr(0, eq));
    if (key.empty()) throw DataError(fileName + ":" + std::to_string(n) + ": the key before '=' is empty");
    // Keys above the first header keep their bare name. The duplicate check uses the full name, so
    // two sections may share a key, and a section may be reopened further down as long as its keys
    // differ.
    std::string full = section.empty() ? key : section + "." + key;
    if (c.values_.count(full))
      throw DataError(fileName + ":" + std::to_string(n) + ": field " + full + " is given twice");
    // An empty value is accepted here: "key =" stores empty text, and has() is then true. The
    // three containers are filled together, which fail and keys rely on.
    c.values_[full] = trim(line.substr(eq + 1));
    c.lines_[full] = n;
    c.order_.push_back(full);
  }
  return c;
}

Config Config::loadData(const std::string& name) {
  const AssetFiles& files = assets();
  std::string why;
  std::optional<std::string> text = files.read(name, why);
  if (!text) throw DataError(files.where(name) + ": cannot be read (" + why + ")");
  // The config is labelled with where(name), so later field errors show the same path as a failed
  // read.
  return parse(*text, files.where(name));
}

void Config::fail(const std::string& key, const std::string& expected) const {
  // A key without a line was never parsed, so it is reported as missing. One with a line is sure
  // to be in values_, so at() below finds it.
  auto it = lines_.find(key);
  std::string where = it == lines_.end() ? file_ : file_ + ":" + std::to_string(it->second);
  if (it == lines_.end()) throw DataError(where + ": field " + key + " is missing (expected " + expected + ")");
  throw DataError(where + ": field " + key + ": expected " + expected + ", found '" + values_.at(key) + "'");
}

const std::string& Config::raw(const std::string& key, const std::string& expected) const {
  auto it = values_.find(key);
  if (it == values_.end()) fail(key, expected);
  return it->second;
}

std::string Config::str(const std::string& key) const { return raw(key, "a text"); }

float Config::num(const std::string& key) const {
  auto v = parseFloat(raw(key, "a number"));
  // fail never returns, so the dereference below is reached only with a value.
  if (!v) fail(key, "a number");
  return *v;
}

// Both bounds are allowed. Text that is no number fails inside num(key) with the plain "a number";
// the range is named only when a number falls outside it.
float Config::num(const std::string& key, float min, float max) const {
  float v = num(key);
  if (v < min || v > max) fail(key, "a number from " + formatFloat(min) + " to " + formatFloat(max));
  return v;
}

int Config::integer(const std::string& key) const {
  auto v = parseInt(raw(key, "a whole number"));
  if (!v) fail(key, "a whole number");
  return *v;
}

int Config::integer(const std::string& key, int min, int max) const {
  // Built before the lookup so that a missing key, unreadable text and a number out of range all
  // name the same range.
  const std::string expected = "a whole number from " + std::to_string(min) + " to " + std::to_string(max);
  auto v = parseInt(raw(key, expected));
  if (!v || *v < min || *v > max) fail(key, expected);
  return *v;
}

bool Config::flag(const std::string& key) const {
  auto v = parseBool(raw(key, "true or false"));
  if (!v) fail(key, "true or false");
  return *v;
}

std::vector<float> Config::list(const std::string& key) const {
  std::string s = str(key);
  std::vector<float> out;
  std::string item;
  std::istringstream in(s);
  while (std::getline(in, item, ',')) {
    auto v = parseFloat(trim(item));
    if (!v) fail(key, "a list of numbers separated by commas");
    out.push_back(*v);
  }
  // An empty value yields no items, so the loop never runs and the failure has to come from here.
  if (out.empty()) fail(key, "a list of numbers separated by commas");
  return out;
}

namespace {
// The index is the number itself, from 0 to 10; beyond that null tells numbersText to use digits.
const char* countWord(std::size_t n) {
  static const char* const words[] = {"no", "one", "two", "three", "four", "five", "six", "seven", "eight", "nine", "ten"};
  return n < std::size(words) ? words[n] : nullptr;
}
// For 3 and "'x, y, z'" this gives "three numbers 'x, y, z'"; for 12 and no shape, "12 numbers".
std::string numbersText(std::size_t count, const std::string& shape) {
  const char* word = countWord(count);
  std::string n = word ? word : std::to_string(count);
  return n + (count == 1 ? " number" : " numbers") + (shape.empty() ? "" : " " + shape);
}
}  // namespace

std::vector<float> Config::list(const std::string& key, std::size_t count, const std::string& shape) const {
  const std::string expected = numbersText(count, shape);
  std::vector<float> out;
  std::istringstream in(raw(key, expected));
  for (std::string item; std::getline(in, item, ',');) {
    auto v = parseFloat(trim(item));
    if (!v) fail(key, expected);
    out.push_back(*v);
  }
  // Compared after the whole value is read, so too many numbers fail just as too few do.
  if (out.size() != count) fail(key, expected);
  return out;
}

std::vector<float> Config::list(const std::string& key, std::size_t count, float min, float max,
                                const std::string& shape) const {
  // A count of 1 reads "one number from 0 to 10", a count of 3 "three numbers, each from 0 to 10".
  const std::string expected =
      numbersText(count, shape) + (count == 1 ? " " : ", each ") + "from " + formatFloat(min) + " to " + formatFloat(max);
  std::vector<float> out;
  std::istringstream in(raw(key, expected));
  for (std::string item; std::getline(in, item, ',');) {
    auto v = parseFloat(trim(item));
    if (!v || *v < min || *v > max) fail(key, expected);
    out.push_back(*v);
  }
  if (out.size() != count) fail(key, expected);
  return out;
}

Vec2 Config::vec2(const std::string& key) const {
  // list fails on any count but two, so both indexes below exist.
  auto l = list(key, 2, "'x, y'");
  return {l[0], l[1]};
}

Vec2 Config::vec2(const std::string& key, float min, float max) const {
  auto l = list(key, 2, min, max, "'x, y'");
  return {l[0], l[1]};
}

Vec3 Config::vec3(const std::string& key) const {
  auto l = list(key, 3, "'x, y, z'");
  return {l[0], l[1], l[2]};
}

Vec3 Config::vec3(const std::string& key, float min, float max) const {
  auto l = list(key, 3, min, max, "'x, y, z'");
  return {l[0], l[1], l[2]};
}

std::string Config::choice(const std::string& key, const std::vector<std::string>& words) const {
  std::string expected;
  // Joins the words as a sentence would: of three, the second gets ", " before it and the last "
  // or ", as in "stone, bomb or fireball".
  for (std::size_t i = 0; i < words.size(); ++i)
    expected += (i == 0 ? "" : (i + 1 == words.size() ? " or " : ", ")) + words[i];
  const std::string& v = raw(key, expected);
  // The match is exact, upper and lower case included.
  for (const auto& w : words)
    if (v == w) return v;
  fail(key, expected);
}

std::vector<std::string> Config::keys(const std::string& section) const {
  std::vector<std::string> out;
  std::string prefix = section + ".";
  // rfind with position 0 is a starts-with test. The dot in the prefix keeps section "hero" from
  // matching "heroes.speed". A section without keys gives an empty list.
  for (auto& k : order_)
    if (k.rfind(prefix, 0) == 0) out.push_back(k.substr(prefix.size()));
  return out;
}

}  // namespace tt
