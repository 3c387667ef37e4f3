/*
 * Checks how motion path text is read, written and chosen as a preset. parse_path turns text into
 * commands with absolute coordinates, or into one error message. format_path goes the other way
 * and writes commands in a single normal form, and num decides how a coordinate is spelled.
 * default_path picks the preset text for an effect and an optional direction. The tests are tables
 * of input and expected result and share no state, so they can run in any order. The last one
 * joins the parts: a preset that is parsed and formatted must come back as the same text.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "model_prisk/anim/effect.hpp"
#include "model_prisk/motion/default_path.hpp"
#include "model_prisk/motion/format_path.hpp"
#include "model_prisk/motion/parse_path.hpp"

namespace {
namespace PRISK_UNIQUE_ID {

using model_prisk::anim::Direction;
using model_prisk::anim::Effect;
using namespace model_prisk::motion;

using Path = std::vector<PathCmd>;

// Relative commands are resolved while parsing, so the expected lists hold absolute points only.
// In the second row l 1 0 goes from (1,1) to (2,1), the repeated pair 0 1 goes on to (2,2), z
// returns to (1,1), and l 2 2 ends at (3,3). Extra pairs after a move become lines, relative ones
// after m: 1 + 2 gives 3. Commands after the end mark are dropped.
TEST(MotionPath, ParsesCommands) {
  struct Case {
    std::string text;
    Path commands;
  };
  const std::vector<Case> cases = {
      {"M 0 0 L 0.25 0 E", {MoveTo{0, 0}, LineTo{0.25, 0}}},
      // The pair after l repeats l; after z the current point is the move point.
      {"m 1 1 l 1 0 0 1 z l 2 2", {MoveTo{1, 1}, LineTo{2, 1}, LineTo{2, 2}, Close{}, LineTo{3, 3}}},
      {"M 0 0 1 1 2 2", {MoveTo{0, 0}, LineTo{1, 1}, LineTo{2, 2}}},
      {"m 1 1 2 2", {MoveTo{1, 1}, LineTo{3, 3}}},
      {"M 0 0 E L 1 1", {MoveTo{0, 0}}},
      {"M 0 0 e", {MoveTo{0, 0}}},
      {"M 0 0 L 1e-1 2E1", {MoveTo{0, 0}, LineTo{0.1, 20}}},
      {"M0,0L1,1", {MoveTo{0, 0}, LineTo{1, 1}}},
      {"M 1-2", {MoveTo{1, -2}}},
      {"M 1 2E 3", {MoveTo{1, 2}}},  // an E after a number and before no digit or sign is the end mark
      {"M +.5 5. L 1e+2 -0", {MoveTo{0.5, 5}, LineTo{100, -0.0}}},
      {"M 1e-400 0", {MoveTo{0, 0}}},  // too small for a double: zero
      {"\u00A0M\u30000\t0\u2028", {MoveTo{0, 0}}},
      // All three points of c are relative to the point before the command.
      {"M 1 1 c 1 0 2 0 3 3 C 0 0 0 0 1 1", {MoveTo{1, 1}, CurveTo{2, 1, 3, 1, 4, 4}, CurveTo{0, 0, 0, 0, 1, 1}}},
      {"M 0 0 C 1 2 3 4 5 6 7 8 9 10 11 12", {MoveTo{0, 0}, CurveTo{1, 2, 3, 4, 5, 6}, CurveTo{7, 8, 9, 10, 11, 12}}},
  };
  // The ASSERT leaves the test on a failed parse, before *r would read a missing value. Its
  // message is evaluated only on failure, so r.error() isn't called on a result that holds a path.
  for (const auto& c : cases) {
    auto r = parse_path(c.text);
    ASSERT_TRUE(r.has_value()) << c.text << ": " << r.error();
    EXPECT_EQ(*r, c.commands) << c.text;
  }
}

// The rows fix which error wins when several apply. Characters and numbers are checked from left
// to right before any command, so "L 0 #" reports the '#'. Then the count of numbers comes before
// the rule about a leading M: "L 0" complains about L needing 2 numbers, while "L 0 0" complains
// about the missing M. Numbers after Z have no command to repeat, so they get the same message as
// numbers at the very start.
TEST(MotionPath, ReportsTheFirstError) {
  // Messages quote the input as written, including the case of the command: a lone 5 is counted
  // against L after M but against l after m. Quotes, backslashes, control and format characters
  // are escaped, while a printable letter such as U+00E9 stays as it is. In the last row 1e308 +
  // 1e308 exceeds the largest double, about 1.8e308, though either number alone is fine.
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"", "empty motion path"},
      {" , ,\t", "empty motion path"},
      {"E", "empty motion path"},
      {"e M 0 0", "empty motion path"},
      {"0 0", "motion path must start with a command"},
      {"M 0 0 Z 1 1", "motion path must start with a command"},
      {"L 0 0", "motion path must start with M"},
      {"Z", "motion path must start with M"},
      {"c 1 2 3 4 5 6", "motion path must start with M"},
      {"L 0", "motion path command L needs 2 numbers"},
      {"C 1 2 3 4 5", "motion path command C needs 6 numbers"},
      {"M 0", "motion path command M needs 2 numbers"},
      {"M 0 0 C 1 2 3", "motion path command C needs 6 numbers"},
      {"M 0 0 L 1 M 2 2", "motion path command L needs 2 numbers"},
      {"M 0 0 5", "motion path command L needs 2 numbers"},  // a repeated move is a line
      {"m 0 0 5", "motion path command l needs 2 numbers"},
      {"M 0 0 L 1.2.3 0", "bad number \"1.2.3\" in motion path"},
      {"M 0 0 L + 0", "bad number \"+\" in motion path"},
      {"M . 0", "bad number \".\" in motion path"},
      {"M 1e- 0", "bad number \"1e-\" in motion path"},
      {"M 2e5e5 0", "bad number \"2e5e5\" in motion path"},
      {"M 1e999 0", "bad number \"1e999\" in motion path"},
      {"M 0 0 H 1", "unexpected 'H' in motion path"},
      {"M 0 0 E #", "unexpected '#' in motion path"},  // the whole text is read before the commands
      {"L 0 #", "unexpected '#' in motion path"},
      {"M 0 0 1.2.3 H", "bad number \"1.2.3\" in motion path"},
      {"M 0 0 '", "unexpected '\\'' in motion path"},
      {"M 0 0 \\", "unexpected '\\\\' in motion path"},
      {"M 0 0 \x01", "unexpected '\\u{1}' in motion path"},
      {"M 0 0 \u00E9", "unexpected '\u00E9' in motion path"},
      {"M 0 0 \u200B", "unexpected '\\u{200b}' in motion path"},  // a format character, not White_Space
      // A relative step out of the range of doubles has no point to keep.
      {"m 1e308 0 l 1e308 0", "bad number \"1e308\" in motion path"},
  };
  // error() may only be read when there is no value, so a parse that succeeds has to leave the
  // test here.
  for (const auto& [text, message] : cases) {
    auto r = parse_path(text);
    ASSERT_FALSE(r.has_value()) << text;
    EXPECT_EQ(r.error(), message) << text;
  }
}

// num rounds to five decimals with halves away from zero, then drops trailing zeros. 0.000005 is
// half of the last place and becomes 0.00001, while -0.0000049 rounds to zero and loses its sign,
// so "-0" is not written. 0.0690001 becomes 0.06900 and then 0.069.
TEST(MotionPath, Numbers) {
  const std::vector<std::pair<double, std::string>> cases = {
      {0.25, "0.25"},
      {1, "1"},
      {-0.1, "-0.1"},
      {1.0 / 3, "0.33333"},
      {2.0 / 3, "0.66667"},
      {100, "100"},
      {0.000004, "0"},
      {-0.000004, "0"},
      {0.000005, "0.00001"},
      {-0.0000049, "0"},
      {-0.0, "0"},
      {-0.000005, "-0.00001"},
      {12, "12"},
      {0.0690001, "0.069"},
  };
  for (const auto& [v, text] : cases) EXPECT_EQ(num(v), text) << v;
  // A large number reads back as one written alike (0x1.24e88633a34c1p+35 was written
  // 39313486237.10304, which was written ...10305).
  for (const double big : {0x1.24e88633a34c1p+35, 39313486237.10304, 4.5e10 + 0.000005, 1e15 + 0.5, 7e20}) {
    // Near 4.5e10 neighbouring doubles lie about 0.0000076 apart, close to the 0.00001 of the last
    // written digit, so reading and writing again could shift that digit. The check asks only that
    // the text is stable, not that it is the closest decimal.
    const std::string once = num(big);
    EXPECT_EQ(num(std::strtod(once.c_str(), nullptr)), once) << once;
  }
  // Beyond about 1e303 the scaled value is not finite; the number is written whole.
  const std::string largest = num(std::numeric_limits<double>::max());
  // The largest double is about 1.8e308, which has 309 digits before the point, so this size
  // leaves no room for a point or decimals.
  EXPECT_EQ(largest.size(), 309u);
  EXPECT_EQ(largest.substr(0, 17), "17976931348623157");
}

// Normal form means absolute commands in upper case, single spaces, the command letter repeated
// for each line, and a final E. Rounding belongs to it as well: 0.0559999 is written as 0.056.
TEST(MotionPath, FormatsTheNormalForm) {
  const Path curve = {MoveTo{0, 0}, CurveTo{0.0690001, 0, 0.125, 0.0559999, 0.125, 0.125}, Close{}};
  EXPECT_EQ(format_path(curve), "M 0 0 C 0.069 0 0.125 0.056 0.125 0.125 Z E");
  // The end mark brings its own leading space, so an empty path gives " E". That text does not
  // read back, because parse_path reports an end mark with no command before it as an empty motion
  // path.
  EXPECT_EQ(format_path(Path{}), " E");
  const std::vector<std::pair<std::string, std::string>> normal = {
      {"M 0 0 L 0.25 0 E", "M 0 0 L 0.25 0 E"},
      {"m 0 0 l .25 0 e", "M 0 0 L 0.25 0 E"},
      {"M0,0 1,1", "M 0 0 L 1 1 E"},
      {"m 1 1 l 1 0 0 1 z", "M 1 1 L 2 1 L 2 2 Z E"},
  };
  for (const auto& [text, formatted] : normal) {
    auto r = parse_path(text);
    ASSERT_TRUE(r.has_value()) << text;
    EXPECT_EQ(format_path(*r), formatted) << text;
  }
}

// A direction that an effect has no variant for falls back to the effect's default instead of
// failing: lines with LeftUp go down, and arcs with In match arcs without a direction. Shapes and
// loops give the same path with or without the directions tried here. PathCustom and effects that
// aren't paths give no text at all.
TEST(MotionPath, PresetPaths) {
  struct Case {
    Effect effect;
    std::optional<Direction> direction;
    std::optional<std::string> path;
  };
  const std::string lines_down = "M 0 0 L 0 0.25 E";
  // Two curves of 0.125 across each: down to (0.125, 0.125), then back up to (0.25, 0). The shapes
  // preset starts with the same two curves and adds two more above the line to return to its
  // start.
  const std::string arcs_down = "M 0 0 C 0 0.069 0.056 0.125 0.125 0.125 C 0.194 0.125 0.25 0.069 0.25 0 E";
  const std::string turns_default = "M 0 0 L 0.125 0 C 0.194 0 0.25 0.056 0.25 0.125 L 0.25 0.25 E";
  const std::string shapes =
      "M 0 0 C 0 0.069 0.056 0.125 0.125 0.125 C 0.194 0.125 0.25 0.069 0.25 0 C 0.25 -0.069 0.194 -0.125 0.125 "
      "-0.125 C 0.056 -0.125 0 -0.069 0 0 Z E";
  // The middle curve runs backwards, from x = 0.15 to 0.08, and this makes the loop before the
  // last curve goes on to 0.25.
  const std::string loops =
      "M 0 0 C 0.05 0.1 0.15 0.1 0.15 0 C 0.15 -0.1 0.05 -0.1 0.08 0 C 0.11 0.1 0.21 0.1 0.25 0 E";
  // Y grows downwards, so Up has negative y and Down positive. Each straight line is 0.25 long.
  const std::vector<Case> cases = {
      {Effect::PathLines, Direction::Left, "M 0 0 L -0.25 0 E"},
      {Effect::PathLines, Direction::Up, "M 0 0 L 0 -0.25 E"},
      {Effect::PathLines, Direction::Right, "M 0 0 L 0.25 0 E"},
      {Effect::PathLines, Direction::Down, lines_down},
      {Effect::PathLines, Direction::LeftUp, lines_down},
      {Effect::PathLines, std::nullopt, lines_down},
      {Effect::PathArcs, Direction::Left,
       "M 0 0 C -0.069 0 -0.125 0.056 -0.125 0.125 C -0.125 0.194 -0.069 0.25 0 0.25 E"},
      {Effect::PathArcs, Direction::Up,
       "M 0 0 C 0 -0.069 0.056 -0.125 0.125 -0.125 C 0.194 -0.125 0.25 -0.069 0.25 0 E"},
      {Effect::PathArcs, Direction::Right, "M 0 0 C 0.069 0 0.125 0.056 0.125 0.125 C 0.125 0.194 0.069 0.25 0 0.25 E"},
      {Effect::PathArcs, std::nullopt, arcs_down},
      {Effect::PathArcs, Direction::In, arcs_down},
      {Effect::PathTurns, Direction::Up, "M 0 0 L 0.125 0 C 0.194 0 0.25 -0.056 0.25 -0.125 L 0.25 -0.25 E"},
      {Effect::PathTurns, Direction::RightUp, "M 0 0 L 0 -0.125 C 0 -0.194 0.056 -0.25 0.125 -0.25 L 0.25 -0.25 E"},
      {Effect::PathTurns, Direction::RightDown, "M 0 0 L 0 0.125 C 0 0.194 0.056 0.25 0.125 0.25 L 0.25 0.25 E"},
      {Effect::PathTurns, Direction::Down, turns_default},
      {Effect::PathTurns, std::nullopt, turns_default},
      {Effect::PathShapes, std::nullopt, shapes},
      {Effect::PathShapes, Direction::Left, shapes},
      {Effect::PathLoops, Direction::SlideCenter, loops},
      {Effect::PathCustom, std::nullopt, std::nullopt},
      {Effect::PathCustom, Direction::Left, std::nullopt},
      {Effect::Fade, std::nullopt, std::nullopt},
      {Effect::FlyIn, Direction::Left, std::nullopt},
  };
  // An empty expected path must match an empty result, so the rows without text also prove that no
  // preset is returned.
  for (const auto& c : cases) {
    EXPECT_EQ(default_path(c.effect, c.direction), c.path) << static_cast<int>(c.effect);
    // Every preset is already in normal form.
    if (c.path) {
      // The comparison is on exact text. A preset spelled with relative commands, trailing zeros
      // or more than five decimals would parse well and still fail here.
      auto parsed = parse_path(*c.path);
      ASSERT_TRUE(parsed.has_value()) << *c.path;
      EXPECT_EQ(format_path(*parsed), *c.path);
    }
  }
}

}  // namespace PRISK_UNIQUE_ID
}  // namespace
