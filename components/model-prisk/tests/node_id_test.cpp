/*
 * Checks that node ids keep their full 64-bit range through JSON, and that model errors print
 * fixed texts with ids shown as NodeId(n).
 */
#include "model_prisk/node_id.hpp"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "model_prisk/error.hpp"

namespace {
namespace PRISK_UNIQUE_ID {

using model_prisk::Error;
using model_prisk::NodeId;

// 18446744073709551615 is 2^64 - 1. It fits neither a signed 64-bit integer nor, exactly, a
// double, so a reader that went through either would fail here. Lists of ids keep their order and
// their duplicates.
TEST(NodeId, ReadsTheWholeUnsignedRangeAndNothingElse) {
  auto max = json::from_text<NodeId>("18446744073709551615");
  ASSERT_TRUE(max.has_value());
  EXPECT_EQ(max->value, std::numeric_limits<std::uint64_t>::max());
  EXPECT_EQ(json::to_text(*max), "18446744073709551615");
  for (const char* bad : {"-1", "1.5", "\"7\"", "null"}) EXPECT_FALSE(json::from_text<NodeId>(bad).has_value()) << bad;
  auto ids = json::from_text<std::vector<NodeId>>("[3,3,1]");
  ASSERT_TRUE(ids.has_value());
  EXPECT_EQ(*ids, (std::vector<NodeId>{NodeId{3}, NodeId{3}, NodeId{1}}));
}

TEST(ModelError, DisplayTexts) {
  struct Case {
    Error error;
    std::string text;
  };
  // The upper end of the slide range is exclusive: with one slide, index 1 is already outside
  // 0..1. The position given to the JSON error is line, then column.
  const std::vector<Case> cases = {
      {{Error::UnknownSlide{NodeId{99}}}, "unknown slide NodeId(99)"},
      {{Error::SlideIndex{1, 1}}, "slide index 1 out of range (0..1)"},
      {{Error::InvalidSections{"no section 5"}}, "invalid sections: no section 5"},
      {{Error::InvalidSlide{NodeId{4}, "duplicate shape id 7"}}, "invalid slide NodeId(4): duplicate shape id 7"},
      {{Error::InvalidLayouts{"no layouts"}}, "invalid layouts: no layouts"},
      {{Error::NoIdsLeft{}}, "no node ids left"},
      {{Error::Json{json::Error::trailing_characters().at({1, 3})}},
       "presentation snapshot JSON: trailing characters at line 1 column 3"},
  };
  for (const auto& c : cases) EXPECT_EQ(c.error.text(), c.text);
}

}  // namespace PRISK_UNIQUE_ID
}  // namespace
