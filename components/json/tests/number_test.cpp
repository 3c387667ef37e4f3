// Numbers near the edges of the reader's and writer's exact shortcuts: each reads as the double
// the C library's conversion gives for the same text, and whole doubles write as integers that
// read back unchanged.
#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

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

// Integers in compact text are read in place for each integer type; whatever that takes or leaves
// (edges of the type, leading zeros, negative zero, fractions, exponents, long digit runs), the
// read gives what the full read of the same text gives: the same value or the same message.
template <class I> void expect_integers_read_as_in_full(const std::vector<std::string>& given) {
  // Each text also with blanks after it, so that the in-place read has eight bytes to look at.
  std::vector<std::string> texts = given;
  for (const std::string& t : given) texts.push_back(t + "        ");
  for (const std::string& text : texts) {
    json::TextSource full(text);
    full.full_reads_only();
    auto reference = json::read_value<I>(static_cast<json::Source&>(full));
    if (reference) {
      if (auto end = full.finish(); !end) reference = std::unexpected(std::move(end).error());
    } else {
      reference = std::unexpected(full.locate(std::move(reference).error()));
    }
    auto r = json::from_text<I>(text);
    ASSERT_EQ(r.has_value(), reference.has_value()) << text;
    if (r) EXPECT_EQ(*r, *reference) << text;
    else EXPECT_EQ(r.error().text(), reference.error().text()) << text;
  }
}

TEST(Numbers, IntegersReadInPlaceReadAsReadInFull) {
  const std::vector<std::string> common = {"0",
                                           "12345678",
                                           "123456789",
                                           "1234567.5",
                                           "12345678e1",
                                           "99999999999999999",
                                           "-12345678",
                                           "-0",
                                           "7",
                                           "-7",
                                           "01",
                                           "-01",
                                           "1.0",
                                           "1e2",
                                           "1E2",
                                           "1.5",
                                           "-1.5",
                                           "12a",
                                           "999999999999999999",
                                           "1000000000000000000",
                                           "-999999999999999999",
                                           "[1]",
                                           "\"1\"",
                                           "-"};
  auto with = [&](std::vector<std::string> edges) {
    edges.insert(edges.end(), common.begin(), common.end());
    return edges;
  };
  expect_integers_read_as_in_full<std::int8_t>(with({"127", "128", "-128", "-129"}));
  expect_integers_read_as_in_full<std::uint8_t>(with({"255", "256", "-1"}));
  expect_integers_read_as_in_full<std::int16_t>(with({"32767", "32768", "-32768", "-32769"}));
  expect_integers_read_as_in_full<std::uint16_t>(with({"65535", "65536"}));
  expect_integers_read_as_in_full<std::int32_t>(with({"2147483647", "2147483648", "-2147483648", "-2147483649"}));
  expect_integers_read_as_in_full<std::uint32_t>(with({"4294967295", "4294967296"}));
  expect_integers_read_as_in_full<std::int64_t>(
      with({"9223372036854775807", "9223372036854775808", "-9223372036854775808", "-9223372036854775809"}));
  expect_integers_read_as_in_full<std::uint64_t>(with({"18446744073709551615", "18446744073709551616"}));
}

}  // namespace PRISK_UNIQUE_ID
}  // namespace
