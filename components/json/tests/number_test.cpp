// Numbers near the edges of the reader's and writer's exact shortcuts: each reads as the double
// the C library's conversion gives for the same text, and whole doubles write as integers that
// read back unchanged.
#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "json/json.hpp"
#include "json/text_source.hpp"

namespace {
namespace PRISK_UNIQUE_ID {

TEST(Numbers, DecimalsReadAsTheNearestDouble) {
  static constexpr std::string_view texts[] = {
      "0.1",
      "0.3",
      "4.35",
      "1.15",
      "-2.5e-3",
      "9007199254740992.0",
      "9007199254740993.0",
      "9007199254740993e0",
      "1e22",
      "1e23",
      "-1e22",
      "1e-22",
      "1e-23",
      "123456789012345678.5",
      "1234567890123456789e-3",
      "12345678901234567890.0",
      "0.000000000000000000000000000001",
      "1.7976931348623157e308",
      "2.2250738585072014e-308",
      "5e-324",
      "0.0000",
      "-0.0e5",
      "1E+2",
      "7e0000",
  };
  for (const std::string_view text : texts) {
    json::TextSource src(text);
    const auto n = src.read_number();
    ASSERT_TRUE(n.has_value()) << text;
    ASSERT_EQ(n->kind, json::Number::Kind::Float) << text;
    const double expected = std::strtod(std::string(text).c_str(), nullptr);
    EXPECT_EQ(std::bit_cast<std::uint64_t>(n->f), std::bit_cast<std::uint64_t>(expected)) << text;
  }
}

TEST(Numbers, WholeDoublesWriteAsIntegers) {
  struct Case {
    double v;
    std::string_view text;
  };
  static constexpr Case cases[] = {
      {-123.0, "-123.0"},
      {9007199254740991.0, "9007199254740991.0"},
      {-9007199254740991.0, "-9007199254740991.0"},
      {9007199254740992.0, "9007199254740992.0"},
      {4503599627370497.0, "4503599627370497.0"},
      {1e15 + 1, "1000000000000001.0"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(json::to_text(c.v), c.text);
    EXPECT_EQ(json::from_text<double>(c.text), c.v) << c.text;
  }
}

}  // namespace PRISK_UNIQUE_ID
}  // namespace
