#pragma once
#include <cstddef>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/core/math.hpp"

namespace tt {

// A tunable-content file: "[section]" headers, "key = value" lines, "#" comments. Keys are read as
// "section.key". Every failure names the file, the field (or line) and what was expected.
class DataError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class Config {
 public:
  static Config parse(const std::string& text, const std::string& fileName);  // throws DataError
  // A data file of the game's assets (platform/core/asset_files.hpp), e.g. "heroes.cfg"; throws DataError,
  // naming the file when it cannot be read.
  static Config loadData(const std::string& name);

  bool has(const std::string& key) const { return values_.count(key) != 0; }
  std::string str(const std::string& key) const;
  float num(const std::string& key) const;
  float num(const std::string& key, float min, float max) const;  // also checks the range
  int integer(const std::string& key) const;
  int integer(const std::string& key, int min, int max) const;
  bool flag(const std::string& key) const;
  Vec2 vec2(const std::string& key) const;
  Vec2 vec2(const std::string& key, float min, float max) const;  // each number in the range
  Vec3 vec3(const std::string& key) const;
  Vec3 vec3(const std::string& key, float min, float max) const;
  std::vector<float> list(const std::string& key) const;
  // Exactly `count` numbers, each in [min, max]; `shape` names them for the message ("'easy, normal,
  // hard'"), e.g. "expected three numbers 'easy, normal, hard', each from 0 to 10".
  std::vector<float> list(const std::string& key, std::size_t count, const std::string& shape) const;
  std::vector<float> list(const std::string& key, std::size_t count, float min, float max,
                          const std::string& shape) const;
  // One of the given words, e.g. "expected stone, bomb or fireball, found 'rock'".
  std::string choice(const std::string& key, const std::vector<std::string>& words) const;
  std::vector<std::string> keys(const std::string& section) const;  // keys of a section, in file order
  const std::vector<std::string>& allKeys() const { return order_; }  // "section.key", in file order
  const std::string& file() const { return file_; }
  // The line a key was given on, 0 when it is not in the file.
  int line(const std::string& key) const {
    auto it = lines_.find(key);
    return it == lines_.end() ? 0 : it->second;
  }

  // Stops with "file:line: field KEY: expected WHAT, found 'VALUE'" (or that the key is missing): for
  // the checks a caller makes itself, so that every message names the line like the ones above.
  [[noreturn]] void fail(const std::string& key, const std::string& expected) const;

 private:
  // The value's text; a missing key fails with what was expected.
  const std::string& raw(const std::string& key, const std::string& expected) const;
  std::string file_;
  std::map<std::string, std::string> values_;
  std::map<std::string, int> lines_;
  std::vector<std::string> order_;
};

}  // namespace tt
