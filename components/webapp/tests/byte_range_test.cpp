#include "webapp/byte_range.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <string_view>
#include <vector>

namespace {

using webapp::ByteSlice;
using webapp::RangeAnswer;
using webapp::Unsatisfiable;
using webapp::WholeBody;

TEST(ByteRange, OneRangeOfABodyOfKnownSize) {
  struct Case {
    std::optional<std::string_view> header;
    std::uint64_t size;
    RangeAnswer answer;
  };
  const std::vector<Case> cases = {
      {std::nullopt, 100, WholeBody{}},
      {"bytes=0-", 100, ByteSlice{0, 99}},
      {"bytes=0-0", 100, ByteSlice{0, 0}},
      {"bytes=10-19", 100, ByteSlice{10, 19}},
      {" bytes= 10 - 19 ", 100, ByteSlice{10, 19}},
      {"bytes=90-500", 100, ByteSlice{90, 99}},  // the end is cut to the body
      {"bytes=-10", 100, ByteSlice{90, 99}},
      {"bytes=-500", 100, ByteSlice{0, 99}},
      {"bytes=99-", 100, ByteSlice{99, 99}},
      {"bytes=100-", 100, Unsatisfiable{}},
      {"bytes=100-200", 100, Unsatisfiable{}},
      {"bytes=-0", 100, Unsatisfiable{}},
      {"bytes=0-", 0, Unsatisfiable{}},
      // Not one plain range: the whole body.
      {"bytes=20-10", 100, WholeBody{}},
      {"bytes=0-1,5-6", 100, WholeBody{}},
      {"items=0-5", 100, WholeBody{}},
      {"bytes=a-5", 100, WholeBody{}},
      {"bytes=5", 100, WholeBody{}},
      {"bytes=-", 100, WholeBody{}},
      {"bytes=0-99999999999999999999999", 100, WholeBody{}},
  };
  for (const auto& c : cases)
    EXPECT_EQ(webapp::byte_range(c.header, c.size), c.answer) << c.header.value_or("(none)") << " of " << c.size;
}

}  // namespace
