/*
 * Pins down the JSON form of path commands, geometry paths and the records computed for a shape.
 * Reading goes through read_both and is compared with the expected value or error text; writing
 * goes through json::to_text and is compared character by character. A command is an object whose
 * `kind` key picks the variant, and a geometry path holds a list of such commands. Readers skip
 * unknown keys but refuse missing, repeated or wrongly typed ones.
 */
#include "core_model/geometry/path.hpp"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "core_model/geometry/records.hpp"
#include "read_both.hpp"

namespace {
namespace PRISK_UNIQUE_ID {

using namespace core_model::geometry;

// The first case puts `kind` last, so a reader cannot count on knowing the variant before it meets
// the fields. Keys that belong to another variant are ignored, such as `x1` on a lineTo or `x` on
// a close. Numbers may be written as integers or with an exponent: 1e3 reads as 1000.
TEST(PathCmdJson, Reads) {
  struct Case {
    std::string_view text;
    PathCmd expected;
  } cases[] = {
      {R"({"x":1,"y":2,"kind":"lineTo"})", LineTo{1, 2}},
      {R"({"kind":"lineTo","x":1,"y":2,"x1":5})", LineTo{1, 2}},
      {R"({"kind":"close","x":3})", Close{}},
      {R"({"kind":"moveTo","x":-0.5,"y":1e3})", MoveTo{-0.5, 1000}},
      {R"({"kind":"arcTo","wr":10,"hr":5,"startDeg":90,"sweepDeg":-180})", ArcTo{10, 5, 90, -180}},
      {R"({"kind":"quadTo","x1":1,"y1":2,"x":3,"y":4})", QuadTo{1, 2, 3, 4}},
      {R"({"kind":"cubicTo","x1":1,"y1":2,"x2":3,"y2":4,"x":5,"y":6})", CubicTo{1, 2, 3, 4, 5, 6}},
  };
  for (const auto& c : cases) {
    const auto read = read_both<PathCmd>(c.text);
    // The result must hold a value before it is dereferenced below; the error text is read only
    // when it does not.
    ASSERT_TRUE(read) << c.text << ": " << read.error().text();
    EXPECT_EQ(*read, c.expected) << c.text;
  }
}

// Variant names are case-sensitive, and the array form is refused even where the tag and values
// would fit.
TEST(PathCmdJson, Refuses) {
  struct Case {
    std::string_view text, message;
  } cases[] = {
      {R"("close")", ""},
      {R"({"kind":"MoveTo","x":1,"y":2})", "unknown variant `MoveTo`"},
      {R"({"x":1,"y":2})", "missing field `kind`"},
      {R"({"kind":"lineTo","kind":"lineTo","x":1,"y":2})", "duplicate field `kind`"},
      {R"({"kind":"arcTo","wr":10,"hr":10,"startDeg":0})", "missing field `sweepDeg`"},
      {R"({"kind":"lineTo","x":1,"x":1,"y":2})", "duplicate field `x`"},
      {R"({"kind":"lineTo","x":"1","y":2})", "invalid type"},
      {"5", ""},
      {R"(["close"])", "invalid type: sequence, expected internally tagged enum PathCmd"},
      {R"(["lineTo",1,2])", "invalid type: sequence"},
  };
  for (const auto& c : cases) {
    const auto read = read_both<PathCmd>(c.text);
    ASSERT_FALSE(read) << c.text;
    // The expected message is looked for as a substring, so a case can name just the telling part,
    // such as `invalid type`, and leave out the rest of the error text.
    EXPECT_NE(read.error().text().find(c.message), std::string::npos) << c.text << ": " << read.error().text();
  }
}

TEST(GeomPathJson, ReadsAndRefuses) {
  // `fill` and `stroke` read as true when absent, while `w`, `h` and `commands` are required. Zero
  // sizes and an empty command list are valid.
  const auto plain = read_both<GeomPath>(R"({"w":10,"h":20,"commands":[{"kind":"moveTo","x":1,"y":2}]})");
  ASSERT_TRUE(plain);
  EXPECT_EQ(*plain, (GeomPath{10, 20, true, true, {MoveTo{1, 2}}}));
  const auto unfilled = read_both<GeomPath>(R"({"fill":false,"w":0,"h":0,"commands":[],"other":[1]})");
  ASSERT_TRUE(unfilled);
  EXPECT_EQ(*unfilled, (GeomPath{0, 0, false, true, {}}));

  // In turn: no commands, no width, a repeated width, an unknown command inside the list, the
  // array form, and an object where the list belongs.
  for (std::string_view bad :
       {R"({"w":10,"h":20})", R"({"h":20,"commands":[]})", R"({"w":1,"w":1,"h":20,"commands":[]})",
        R"({"w":1,"h":1,"commands":[{"kind":"bogus"}]})", R"([1,2,true,true,[]])", R"({"w":1,"h":1,"commands":{}})"}) {
    EXPECT_FALSE(read_both<GeomPath>(bad)) << bad;
  }
  EXPECT_EQ(read_both<GeomPath>(R"({"w":1,"h":2})").error().message(), "missing field `commands`");
}

// Numbers are written with a decimal point even when whole, so 10 becomes 10.0. A geometry path
// writes `fill` and `stroke` even when they are true, although the reader could do without them.
TEST(GeometryJson, WritesKeysInOrder) {
  const GeomPath path{
      10,
      20,
      true,
      false,
      {MoveTo{0, 0}, LineTo{1, 2}, ArcTo{3, 4, 90, 180}, QuadTo{1, 2, 3, 4}, CubicTo{1, 2, 3, 4, 5, 6}, Close{}}};
  const std::string text = json::to_text(path);
  EXPECT_EQ(text,
            R"({"w":10.0,"h":20.0,"fill":true,"stroke":false,"commands":[{"kind":"moveTo","x":0.0,"y":0.0},)"
            R"({"kind":"lineTo","x":1.0,"y":2.0},{"kind":"arcTo","wr":3.0,"hr":4.0,"startDeg":90.0,"sweepDeg":180.0},)"
            R"({"kind":"quadTo","x1":1.0,"y1":2.0,"x":3.0,"y":4.0},)"
            R"({"kind":"cubicTo","x1":1.0,"y1":2.0,"x2":3.0,"y2":4.0,"x":5.0,"y":6.0},{"kind":"close"}]})");
  EXPECT_EQ(json::from_text<GeomPath>(text), path);

  // A darken of 0 is left out. Negative zero compares equal to zero and is left out too, while
  // -0.2 is written.
  EXPECT_EQ(json::to_text(SubPath{true, true, {Close{}}, 0}),
            R"({"fill":true,"stroke":true,"commands":[{"kind":"close"}]})");
  EXPECT_EQ(json::to_text(SubPath{false, true, {}, -0.0}), R"({"fill":false,"stroke":true,"commands":[]})");
  EXPECT_EQ(json::to_text(SubPath{true, false, {}, -0.2}),
            R"({"fill":true,"stroke":false,"commands":[],"darken":-0.2})");
  EXPECT_EQ(json::to_text(Site{1, 2, 270}), R"({"x":1.0,"y":2.0,"angleDeg":270.0})");
  EXPECT_EQ(json::to_text(TextRect{1, 2, 3, 4}), R"({"l":1.0,"t":2.0,"r":3.0,"b":4.0})");
  // A handle that is not polar and has no axes writes just its position; the false flag and the
  // absent axes leave no key behind.
  EXPECT_EQ(json::to_text(AdjustHandle{1, 2, false, {}, {}}), R"({"x":1.0,"y":2.0})");
  // An axis without samples omits that key as well. This value is used again below as the y axis,
  // next to an x axis whose samples are written as two-number arrays.
  const HandleAxis bare{"adj", 0, 1, 0, 50000, {}};
  EXPECT_EQ(json::to_text(bare), R"({"adj":"adj","base":0.0,"k":1.0,"min":0.0,"max":50000.0})");
  const AdjustHandle polar{1, 2, true, HandleAxis{"adj1", 0.5, 0.25, -1, 1, {{-1, 0}, {1, 0.5}}}, bare};
  EXPECT_EQ(json::to_text(polar),
            R"({"x":1.0,"y":2.0,"polar":true,"xAxis":{"adj":"adj1","base":0.5,"k":0.25,"min":-1.0,"max":1.0,)"
            R"("samples":[[-1.0,0.0],[1.0,0.5]]},"yAxis":{"adj":"adj","base":0.0,"k":1.0,"min":0.0,"max":50000.0}})");
}

}  // namespace PRISK_UNIQUE_ID
}  // namespace
