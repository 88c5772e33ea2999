/*
 * Reads one small text through Config's typed readers and checks both outcomes. A value that fails
 * its check must raise a DataError with the full, exact message, and a value within its bounds
 * must come back as written. errorOf turns a throwing read into a plain string, so the failures
 * can sit in one table of lambdas and messages.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "platform/core/config.hpp"

namespace tt {
namespace {

const char* kText =
    "# tuning\n"
    "[golem]\n"
    "armor = 5\n"
    "bodySize = 2.6, 5.2\n"
    "place = 1, 2, 3\n"
    "health = 100, 150\n"
    "level = 12\n"
    "look = rock\n"
    "bad = 1, x, 3\n";

// Parsing stays outside the try, so an error in the text itself is not mistaken for a reader's
// message. A read that throws nothing yields "(no error)", which matches no expected message.
std::string errorOf(const std::function<void(const Config&)>& read) {
  const Config c = Config::parse(kText, "bosses.cfg");
  try {
    read(c);
  } catch (const DataError& e) {
    return e.what();
  }
  return "(no error)";
}

TEST(Config, EveryCheckNamesTheFileTheLineTheFieldAndWhatWasExpected) {
  struct Case {
    std::function<void(const Config&)> read;
    const char* error;
  };
  // The cases cover a wrong count (health has two numbers), a piece that is no number (the x in
  // bad), a value past a bound (5.2 against 5) and an unknown word. fail reports a field whose
  // value reads well, for rules the caller checks itself. A missing field has no line, so its
  // message gives only the file.
  const Case cases[] = {
      {[](const Config& c) { c.list("golem.health", 3, "'easy, normal, hard'"); },
       "bosses.cfg:6: field golem.health: expected three numbers 'easy, normal, hard', found '100, 150'"},
      {[](const Config& c) { c.list("golem.bad", 3, "'easy, normal, hard'"); },
       "bosses.cfg:9: field golem.bad: expected three numbers 'easy, normal, hard', found '1, x, 3'"},
      {[](const Config& c) { c.list("golem.place", 3, 0, 2.5f, "'a, b, c'"); },
       "bosses.cfg:5: field golem.place: expected three numbers 'a, b, c', each from 0 to 2.5, found '1, 2, 3'"},
      {[](const Config& c) { c.vec2("golem.bodySize", 0.01f, 5); },
       "bosses.cfg:4: field golem.bodySize: expected two numbers 'x, y', each from 0.01 to 5, found '2.6, 5.2'"},
      {[](const Config& c) { c.vec2("golem.place"); },
       "bosses.cfg:5: field golem.place: expected two numbers 'x, y', found '1, 2, 3'"},
      {[](const Config& c) { c.vec3("golem.bodySize", -1, 10); },
       "bosses.cfg:4: field golem.bodySize: expected three numbers 'x, y, z', each from -1 to 10, found '2.6, 5.2'"},
      {[](const Config& c) { c.integer("golem.level", 1, 10); },
       "bosses.cfg:7: field golem.level: expected a whole number from 1 to 10, found '12'"},
      {[](const Config& c) { c.choice("golem.look", {"stone", "bomb", "fireball"}); },
       "bosses.cfg:8: field golem.look: expected stone, bomb or fireball, found 'rock'"},
      {[](const Config& c) { c.fail("golem.armor", "armour above -50"); },
       "bosses.cfg:3: field golem.armor: expected armour above -50, found '5'"},
      {[](const Config& c) { c.list("golem.speed", 3, "'easy, normal, hard'"); },
       "bosses.cfg: field golem.speed is missing (expected three numbers 'easy, normal, hard')"},
  };
  for (const Case& c : cases) EXPECT_EQ(errorOf(c.read), c.error);
}

TEST(Config, RangedValuesInsideTheirBoundsReadAsWritten) {
  const Config c = Config::parse(kText, "bosses.cfg");
  EXPECT_EQ(c.vec2("golem.bodySize", 0, 10), (Vec2{2.6f, 5.2f}));
  // Both bounds are inclusive: 1 and 3 are the limits here and also values in the list, and level
  // 12 passes a range of 12 to 12.
  EXPECT_EQ(c.vec3("golem.place", 1, 3), (Vec3{1, 2, 3}));
  EXPECT_EQ(c.list("golem.health", 2, 100, 150, "'easy, hard'"), (std::vector<float>{100, 150}));
  EXPECT_EQ(c.integer("golem.level", 12, 12), 12);
  EXPECT_EQ(c.choice("golem.look", {"stone", "rock"}), "rock");
  EXPECT_EQ(c.line("golem.look"), 8);
  // 0 stands for a field that is not in the text, since real lines start at 1.
  EXPECT_EQ(c.line("golem.none"), 0);
}

}  // namespace
}  // namespace tt
