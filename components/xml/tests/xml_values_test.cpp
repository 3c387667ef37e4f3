/*
 * Tables of texts and expected results for the parsers of simple XML values. A text that cannot be
 * taken gives nullopt rather than a default, and surrounding white space is ignored.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string_view>

#include "xml/values.hpp"

namespace {
namespace PRISK_UNIQUE_ID {

using namespace xml;

TEST(XmlValues, ParseBool) {
  struct Case {
    std::string_view text;
    std::optional<bool> expected;
  };
  // Names are case-sensitive, so "True" is refused. A no-break space is trimmed as well; its
  // literal is split so that the "1" does not join the hex escape.
  const Case cases[] = {{"1", true},
                        {"true", true},
                        {" on ", true},
                        {"0", false},
                        {"false", false},
                        {"off", false},
                        {"True", std::nullopt},
                        {"yes", std::nullopt},
                        {"", std::nullopt},
                        {"\xC2\xA0"
                         "1",
                         true},
                        {"2", std::nullopt}};
  for (const auto& c : cases) EXPECT_EQ(parse_bool(c.text), c.expected) << c.text;
}

TEST(XmlValues, ParseI64) {
  struct Case {
    std::string_view text;
    std::optional<std::int64_t> expected;
  };
  // Halves round away from zero: "2.5" gives 3 and "-0.5" gives -1. Plain integers cover the whole
  // 64-bit range, but a text with a fraction has a narrower one: 9000000000000001 is read,
  // 9000000000000001.0 is not. Too large an exponent fails, whereas a vanishing value such as
  // "1e-400" gives 0.
  const Case cases[] = {
      {"007", 7},
      {"+5", 5},
      {" -12 ", -12},
      {"9223372036854775807", INT64_MAX},
      {"-9223372036854775808", INT64_MIN},
      {"9000000000000001", 9000000000000001},
      {"9000000000000001.0", std::nullopt},
      {"9000000000000000.0", 9000000000000000},
      {"9223372036854775808", std::nullopt},
      {"2.5", 3},
      {"-2.5", -3},
      {"-0.5", -1},
      {"0.49", 0},
      {"1e3", 1000},
      {"1E-2", 0},
      {".5", 1},
      {"5.", 5},
      {"1e400", std::nullopt},
      {"1e-400", 0},
      {"0e999999999999", 0},
      {"+", std::nullopt},
      {"-", std::nullopt},
      {".", std::nullopt},
      {"12px", std::nullopt},
      {"1e", std::nullopt},
      {"0x10", std::nullopt},
      {"inf", std::nullopt},
      {"nan", std::nullopt},
      {"", std::nullopt},
      {"+-1", std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(parse_i64(c.text), c.expected) << c.text;
}

TEST(XmlValues, ParseU32) {
  struct Case {
    std::string_view text;
    std::optional<std::uint32_t> expected;
  };
  // The range applies to the value before rounding: "4294967295.4" and "-0.4" are refused although
  // they would round to 4294967295 and 0, while "4294967294.6" rounds up to the maximum. Negative
  // zero counts as zero.
  const Case cases[] = {
      {"+7", 7},
      {"4294967295", 4294967295u},
      {"4294967296", std::nullopt},
      {"1e2", 100},
      {"12.5", 13},
      {"-0", 0},
      {"-0.0", 0},
      {"-0.4", std::nullopt},
      {"4294967294.6", 4294967295u},
      {"4294967295.4", std::nullopt},
      {"-5", std::nullopt},
      {"0x10", std::nullopt},
      {" 3 ", 3},
      {"1e400", std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(parse_u32(c.text), c.expected) << c.text;
}

}  // namespace PRISK_UNIQUE_ID
}  // namespace
