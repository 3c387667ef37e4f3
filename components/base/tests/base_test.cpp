#include <gtest/gtest.h>

#include <cmath>
#include <expected>
#include <limits>
#include <string>
#include <vector>

#include "base/ascii.hpp"
#include "base/box.hpp"
#include "base/decimal.hpp"
#include "base/exact.hpp"
#include "base/quoted.hpp"
#include "base/try.hpp"
#include "base/utf8.hpp"
#include "base/white_space.hpp"

namespace {
namespace PRISK_UNIQUE_ID {

std::expected<int, std::string> parse_digit(char c) {
  if (c < '0' || c > '9') return std::unexpected(std::string("not a digit: ") + c);
  return c - '0';
}

std::expected<int, std::string> sum_digits(const char* s) {
  int sum = 0;
  for (; *s; ++s) sum += TRY(parse_digit(*s));
  return sum;
}

std::expected<void, std::string> check_positive(int v) {
  if (v <= 0) return std::unexpected(std::string("not positive"));
  return {};
}

std::expected<int, std::string> doubled_if_positive(int v) {
  TRY(check_positive(v));
  return v * 2;
}

TEST(Try, UnwrapsValuesAndPropagatesTheFirstError) {
  EXPECT_EQ(sum_digits("123"), 6);
  EXPECT_EQ(sum_digits("1x3").error(), "not a digit: x");
  EXPECT_EQ(doubled_if_positive(4), 8);
  EXPECT_EQ(doubled_if_positive(0).error(), "not positive");
}

struct Node {
  int value = 0;
  std::vector<base::Box<Node>> children;
  bool operator==(const Node&) const = default;
};

TEST(Box, CopiesDeeplyAndComparesByValue) {
  Node leaf{1, {}};
  Node root{0, {leaf, leaf}};
  Node copy = root;
  EXPECT_EQ(copy, root);
  copy.children[0]->value = 7;
  EXPECT_NE(copy, root);
  EXPECT_EQ(root.children[0]->value, 1);
  base::Box<Node> moved_from{root};
  base::Box<Node> target = std::move(moved_from);
  EXPECT_EQ(*target, root);
}

TEST(Exact, FloorDivisionRoundsDown) {
  struct Case {
    std::int64_t a, b, q;
  };
  for (auto c : std::vector<Case>{{7, 2, 3}, {-7, 2, -4}, {7, -2, -4}, {-7, -2, 3}, {-8, 2, -4}, {0, 5, 0}}) {
    EXPECT_EQ(base::floor_div(c.a, c.b), c.q) << c.a << "/" << c.b;
  }
  EXPECT_EQ(base::mul_div_floor(9144000, 6096000, 12192000), 4572000);
  EXPECT_EQ(base::mul_div_floor(std::numeric_limits<std::int64_t>::max(), 4, 2),
            std::numeric_limits<std::int64_t>::max());
}

TEST(Exact, RoundsHalfAwayFromZeroAndSaturates) {
  const double inf = std::numeric_limits<double>::infinity();
  struct Case {
    double v;
    std::int64_t r;
  };
  for (auto c : std::vector<Case>{{0.5, 1},
                                  {-0.5, -1},
                                  {2.4999, 2},
                                  {-2.5, -3},
                                  // The largest double below one half, and values around 2^52,
                                  // where the exact fraction gives way to the library.
                                  {0.49999999999999994, 0},
                                  {-0.49999999999999994, 0},
                                  {-0.0, 0},
                                  {4503599627370495.5, 4503599627370496},
                                  {-4503599627370495.5, -4503599627370496},
                                  {4503599627370497.0, 4503599627370497},
                                  {std::nan(""), 0},
                                  {inf, std::numeric_limits<std::int64_t>::max()},
                                  {-inf, std::numeric_limits<std::int64_t>::min()},
                                  {1e300, std::numeric_limits<std::int64_t>::max()},
                                  {9223372036854775807.0, std::numeric_limits<std::int64_t>::max()}}) {
    EXPECT_EQ(base::round_half_away(c.v), c.r) << c.v;
  }
  EXPECT_EQ(base::round_half_away_u32(-3.0), 0u);
  EXPECT_EQ(base::round_half_away_u32(5e9), 4294967295u);
  EXPECT_EQ(base::round_half_away_i32(-5e9), std::numeric_limits<std::int32_t>::min());
}

TEST(Exact, CheckedArithmeticRefusesOverflow) {
  constexpr auto max = std::numeric_limits<std::int64_t>::max();
  constexpr auto min = std::numeric_limits<std::int64_t>::min();
  EXPECT_EQ(base::checked_add(max - 1, 1), max);
  EXPECT_EQ(base::checked_add(max, 1), std::nullopt);
  EXPECT_EQ(base::checked_sub(min, 1), std::nullopt);
  EXPECT_EQ(base::checked_mul(1 << 20, 1 << 20), std::int64_t{1} << 40);
  EXPECT_EQ(base::checked_mul(max, 2), std::nullopt);
  EXPECT_EQ(base::saturating_mul(min, 2), min);
  EXPECT_EQ(base::saturating_add(max, max), max);
}

TEST(Quoted, EscapesQuotesBackslashesAndControls) {
  struct Case {
    std::string in, out;
  };
  for (const auto& c : std::vector<Case>{{"x", "\"x\""},
                                         {"a\"b", "\"a\\\"b\""},
                                         {"back\\slash", "\"back\\\\slash\""},
                                         {"l1\nl2\t", "\"l1\\nl2\\t\""},
                                         {std::string("\x1b", 1), "\"\\u{1b}\""},
                                         {"h\xC3\xA9", "\"h\xC3\xA9\""},
                                         {"a\xC2\x85"
                                          "b\xC2\xA0",
                                          "\"a\\u{85}b\xC2\xA0\""}}) {
    EXPECT_EQ(base::quoted(c.in), c.out);
  }
}

TEST(Utf8, ValidatesCountsAndSlicesScalars) {
  const std::string text = "a\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80z";  // a é € 😀 z
  EXPECT_TRUE(base::utf8::is_valid(text));
  EXPECT_EQ(base::utf8::count(text), 5u);
  EXPECT_EQ(base::utf8::slice(text, 1, 3), "\xC3\xA9\xE2\x82\xAC");
  EXPECT_EQ(base::utf8::slice(text, 4, 99), "z");
  EXPECT_EQ(base::utf8::byte_offset(text, 5), text.size());
  EXPECT_EQ(base::utf8::byte_offset(text, 6), std::nullopt);
  for (const char* bad : {"\xC0\x80", "\xED\xA0\x80", "\xF4\x90\x80\x80", "\xE2\x82", "\x80"}) {
    EXPECT_FALSE(base::utf8::is_valid(bad)) << bad;
  }
  std::string out;
  base::utf8::append(out, U'\U0001F600');
  EXPECT_EQ(out, "\xF0\x9F\x98\x80");
}

TEST(Utf8, RepairsIllFormedBytes) {
  struct Case {
    std::string in, out;
  } cases[] = {{"caf\xC3\xA9", "caf\xC3\xA9"},
               {"a\xE4z", "a\xEF\xBF\xBDz"},
               {"\xE2\x82", "\xEF\xBF\xBD\xEF\xBF\xBD"},
               {"\xED\xA0\x80!", "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD!"}};
  for (const auto& c : cases) EXPECT_EQ(base::utf8::repaired(c.in), c.out) << c.in;
}

TEST(WhiteSpace, TrimsUnicodeWhiteSpace) {
  EXPECT_TRUE(base::is_white_space(U'\u3000'));
  EXPECT_TRUE(base::is_white_space(U'\u0085'));
  EXPECT_FALSE(base::is_white_space(U'\u200B'));  // zero width space is not White_Space
  EXPECT_EQ(base::trim("  \xE3\x80\x80short\t\n"), "short");
  EXPECT_EQ(base::trim(" \xC2\xA0 "), "");
  EXPECT_EQ(base::trim("a b"), "a b");
  // A truncated sequence that starts like U+0085 is not white space and never reads past the end.
  EXPECT_EQ(base::trim("\xE2\x85"), "\xE2\x85");
  EXPECT_EQ(base::trim(" \xC2"), "\xC2");
}

TEST(Ascii, FoldsOnlyAsciiLetters) {
  EXPECT_EQ(base::ascii::lowered("Image/PNG; Q=0.5 \xC3\x89"), "image/png; q=0.5 \xC3\x89");
  EXPECT_TRUE(base::ascii::equal_folded("/PPT/Slides", "/ppt/slides"));
  EXPECT_FALSE(base::ascii::equal_folded("\xC3\x89", "\xC3\xA9"));  // É and é: not ASCII
  EXPECT_FALSE(base::ascii::equal_folded("ab", "abc"));
  EXPECT_FALSE(base::ascii::equal_folded("[", "{"));  // 0x5B and 0x7B differ by the case bit only
  const std::string digits = "0123456789abcdefABCDEF";
  for (std::size_t i = 0; i < digits.size(); ++i)
    EXPECT_EQ(base::ascii::hex_value(digits[i]), static_cast<int>(i < 16 ? i : i - 6)) << digits[i];
  for (char c : std::string("gG/:@`\0 ")) EXPECT_EQ(base::ascii::hex_value(c), std::nullopt) << c;
  EXPECT_EQ(base::ascii::hex_digit(11), 'b');
  EXPECT_EQ(base::ascii::hex_digit(11, base::ascii::HexCase::Upper), 'B');
}

TEST(Decimal, ReadsTheUsualNotationWithTheCallersUnderflowRule) {
  using base::decimal::Failure;
  using base::decimal::Underflow;
  struct Case {
    std::string_view text;
    std::expected<double, Failure> to_zero;
    std::expected<double, Failure> refused;
  };
  const auto bad = std::unexpected(Failure::Invalid);
  const auto range = std::unexpected(Failure::OutOfRange);
  const std::vector<Case> cases = {
      {"12", 12.0, 12.0},         {"+1.5", 1.5, 1.5},         {"-.25", -0.25, -0.25}, {"5.", 5.0, 5.0},
      {"2.5E-3", 0.0025, 0.0025}, {"1e+2", 100.0, 100.0},     {"1e-400", 0.0, range}, {"-0.0001e-330", -0.0, range},
      {"1e400", range, range},    {"1000e306", range, range}, {"", bad, bad},         {".", bad, bad},
      {"+-1", bad, bad},          {"1.2.3", bad, bad},        {"1e", bad, bad},       {"1e+", bad, bad},
      {"0x10", bad, bad},         {"inf", bad, bad},          {" 1", bad, bad},
  };
  for (const auto& c : cases) {
    const auto zero = base::decimal::read(c.text, Underflow::ToZero);
    const auto refuse = base::decimal::read(c.text, Underflow::Refuse);
    EXPECT_EQ(zero, c.to_zero) << c.text;
    EXPECT_EQ(refuse, c.refused) << c.text;
    if (zero && *zero == 0) {
      EXPECT_EQ(std::signbit(*zero), c.text.front() == '-') << c.text;
    }
  }
}

}  // namespace PRISK_UNIQUE_ID
}  // namespace
