#include "base/base64.hpp"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

namespace {
namespace PRISK_UNIQUE_ID {

using namespace base;

std::vector<std::uint8_t> bytes_of(std::string_view s) { return {s.begin(), s.end()}; }

TEST(Base64, Rfc4648Vectors) {
  struct Case {
    std::string_view plain, encoded;
  } cases[] = {
      {"", ""},
      {"f", "Zg=="},
      {"fo", "Zm8="},
      {"foo", "Zm9v"},
      {"foob", "Zm9vYg=="},
      {"fooba", "Zm9vYmE="},
      {"foobar", "Zm9vYmFy"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(base64_encode(bytes_of(c.plain)), c.encoded) << c.plain;
    EXPECT_EQ(base64_decode(c.encoded), bytes_of(c.plain)) << c.encoded;
  }
}

TEST(Base64, EveryByteValueAndLengthRoundTrips) {
  std::vector<std::uint8_t> all;
  for (int i = 0; i < 256; ++i) all.push_back(static_cast<std::uint8_t>(255 - i));
  for (std::size_t n = 0; n <= all.size(); n += 1 + n / 8) {
    const std::vector<std::uint8_t> part(all.begin(), all.begin() + static_cast<std::ptrdiff_t>(n));
    const std::string text = base64_encode(part);
    EXPECT_EQ(text.size(), (n + 2) / 3 * 4);
    EXPECT_EQ(base64_decode(text), part) << n;
  }
  EXPECT_EQ(base64_encode(std::vector<std::uint8_t>{0xFB, 0xFF}), "+/8=");
}

TEST(Base64, IgnoresLeftoverBitsOfThePaddedQuartet) {
  EXPECT_EQ(base64_decode("Zh=="), bytes_of("f"));   // canonical "Zg=="
  EXPECT_EQ(base64_decode("Zm9="), bytes_of("fo"));  // canonical "Zm8="
}

TEST(Base64, RefusesWithTheFirstRuleBroken) {
  struct Case {
    std::string_view text;
    Base64Error expected;
    std::string_view message;
  } cases[] = {
      {"ab", Base64Error::bad_length(2), "base64 length 2 is not a multiple of 4"},
      {"==", Base64Error::bad_length(2), "base64 length 2 is not a multiple of 4"},
      {"Zm9vY\nFyZm9v\n", Base64Error::bad_length(13), "base64 length 13 is not a multiple of 4"},
      {"Zg==Zm8=", Base64Error::bad_padding(), "invalid base64 padding"},
      {"Zm9vZ===", Base64Error::bad_padding(), "invalid base64 padding"},
      {"====", Base64Error::bad_padding(), "invalid base64 padding"},
      // Padding of a quartet that is not the last is judged before its characters.
      {"*m8=Zm9v", Base64Error::bad_padding(), "invalid base64 padding"},
      {"Zm=a", Base64Error::bad_character(2), "invalid base64 character at offset 2"},
      {"Zm9vY\nFyZm9v", Base64Error::bad_character(5), "invalid base64 character at offset 5"},
      {"Zm9vZm9-", Base64Error::bad_character(7), "invalid base64 character at offset 7"},
      {"Zm9_", Base64Error::bad_character(3), "invalid base64 character at offset 3"},
      {"Zm 9", Base64Error::bad_character(2), "invalid base64 character at offset 2"},
      {"Z\xC3\xA9=", Base64Error::bad_character(1), "invalid base64 character at offset 1"},
      {"Zg=\n", Base64Error::bad_character(2), "invalid base64 character at offset 2"},
      {std::string_view("Zm9\0", 4), Base64Error::bad_character(3), "invalid base64 character at offset 3"},
  };
  for (const auto& c : cases) {
    auto r = base64_decode(c.text);
    ASSERT_FALSE(r) << c.text;
    EXPECT_EQ(r.error(), c.expected) << c.text;
    EXPECT_EQ(r.error().message(), c.message) << c.text;
  }
}

}  // namespace PRISK_UNIQUE_ID
}  // namespace
