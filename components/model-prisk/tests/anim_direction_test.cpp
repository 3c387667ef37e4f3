#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "json_cases.hpp"
#include "model_prisk/anim/direction.hpp"
#include "model_prisk/anim/message_name.hpp"
#include "model_prisk/anim/transition.hpp"

namespace {
namespace PRISK_UNIQUE_ID {

using namespace model_prisk::anim;
using prisk_test::expect_read_errors;
using prisk_test::expect_reads;
using prisk_test::Path;
using prisk_test::rewritten;

TEST(Direction, EveryValueRoundTrips) {
  for (const auto& [d, name] : json::Enum<Direction>::names) {
    const std::string text = json::to_text(d);
    EXPECT_EQ(text, "\"" + std::string(name) + "\"");
    expect_reads<Direction>({{text, d}, {"{\"" + std::string(name) + "\":null}", d}});
  }
  EXPECT_EQ(json::from_text<Direction>(R"("horizontalOut")"), Direction::HorizontalOut);
  EXPECT_EQ(static_cast<int>(Direction::HorizontalOut), 8);
  EXPECT_EQ(message_name(Direction::HorizontalOut), "HorizontalOut");
  EXPECT_EQ(message_name(Direction::In), "In");
}

TEST(Direction, ReadErrors) {
  const std::string names =
      "expected one of `left`, `up`, `right`, `down`, `leftUp`, `rightUp`, `leftDown`, `rightDown`, "
      "`horizontalOut`, `horizontalIn`, `verticalOut`, `verticalIn`, `in`, `out`, `horizontal`, `vertical`, "
      "`center`, `objectCenter`, `slideCenter`";
  expect_read_errors<Direction>({
      {R"("Left")", "unknown variant `Left`, " + names},
      {R"({"diagonal":null})", "unknown variant `diagonal`, " + names},
      {R"(18)", "expected value", {Path::Direct}},
      {R"(18)", "invalid type: integer `18`, expected string or map", {Path::Buffered}},
      {R"(["left"])", "expected value", {Path::Direct}},
      {R"({"left":{}})", "invalid type: map, expected unit variant", {Path::Direct}},
  });
  expect_reads<Direction>({{R"({"left":{}})", Direction::Left, {Path::Buffered}}});
}

TEST(Direction, NullOptionalMemberIsNoDirection) {
  Transition fade;
  fade.kind = TransitionKind::Fade;
  fade.duration_ms = 700;
  expect_reads<Transition>({{R"({"kind":"fade","direction":null,"durationMs":700})", fade}});
  EXPECT_EQ(rewritten<Transition>(R"({"kind":"fade","direction":null,"durationMs":700})"),
            R"({"kind":"fade","durationMs":700,"advanceOnClick":true})");
  // A number stands for no direction in neither path.
  expect_read_errors<Transition>({
      {R"({"kind":"push","direction":18,"durationMs":1})", "expected value", {Path::Direct}},
      {R"({"kind":"push","direction":18,"durationMs":1})",
       "invalid type: integer `18`, expected string or map",
       {Path::Buffered}},
  });
}

}  // namespace PRISK_UNIQUE_ID
}  // namespace
