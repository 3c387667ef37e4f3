#include "fmt_ooxml/number_text.hpp"

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <limits>
#include <string>

namespace {
namespace PRISK_UNIQUE_ID {

TEST(NumberText, ShortestWithoutExponent) {
  struct Case {
    double value;
    const char* text;
  };
  const Case cases[] = {
      {5, "5"},
      {-3, "-3"},
      {-0.0, "0"},
      {0.25, "0.25"},
      {0.1, "0.1"},
      {1234567.5, "1234567.5"},
      {999999999999999, "999999999999999"},
      {1e15, "1000000000000000"},
      {1e20, "100000000000000000000"},
      {-2.5e-7, "-0.00000025"},
      {std::numeric_limits<double>::quiet_NaN(), "NaN"},
      {-std::numeric_limits<double>::infinity(), "-inf"},
  };
  for (const Case& c : cases) EXPECT_EQ(fmt_ooxml::number_text(c.value), c.text) << c.value;
}

TEST(NumberText, ReadsBackUnchanged) {
  for (double v : {0.1 + 0.2, 1.0 / 3, 123456.789e10, 5e-324, std::numeric_limits<double>::max(), -1e300}) {
    std::string text = fmt_ooxml::number_text(v);
    EXPECT_EQ(text.find_first_of("eE"), std::string::npos) << text;
    double back = 0;
    std::from_chars(text.data(), text.data() + text.size(), back);
    EXPECT_EQ(back, v) << text;
  }
}

}  // namespace PRISK_UNIQUE_ID
}  // namespace
