// The paper rule and the offered PDF file name.
#include "velkora_mobile/pdf.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "json/json.hpp"

namespace velkora_mobile::pdf {
namespace {

TEST(Pdf, FileNames) {
  struct Case {
    std::string_view suggested, want;
  };
  const Case cases[] = {
      {"Deck", "Deck.pdf"},
      {"  Deck.PDF\t", "Deck.PDF"},
      {"Q3.Pdf", "Q3.Pdf"},
      {"a/b\\c", "a_b_c.pdf"},
      {"", "document.pdf"},
      {"\xE3\x80\x80 \xC2\xA0", "document.pdf"},  // only white space, ideographic and no-break too
      {"deck.pptx", "deck.pptx.pdf"},
      {".pdf", ".pdf"},
      {"Bericht \xC3\xBC"
       "ber",
       "Bericht \xC3\xBC"
       "ber.pdf"},
  };
  for (const Case& c : cases) EXPECT_EQ(pdf_file_name(c.suggested), c.want) << c.suggested;
}

TEST(Pdf, PaperSidesMustLieAboveOneAndUpToFiveThousandMillimetres) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  struct Case {
    double w, h;
    const char* refused;  // null: accepted
  };
  const Case cases[] = {
      {210, 297, nullptr},
      {5000, 5000, nullptr},
      {1.0001, 10, nullptr},
      {1, 297, "invalid paper size 1 \xC3\x97 297 mm"},
      {5000.5, 297, "invalid paper size 5000.5 \xC3\x97 297 mm"},
      {0.5, 6000, "invalid paper size 0.5 \xC3\x97 6000 mm"},
      {210, nan, "invalid paper size 210 \xC3\x97 NaN mm"},
      {-3, 297, "invalid paper size -3 \xC3\x97 297 mm"},
  };
  for (const Case& c : cases) {
    const auto v = Paper{c.w, c.h, false}.validated();
    if (!c.refused) {
      EXPECT_TRUE(v) << c.w << " " << c.h;
    } else {
      ASSERT_FALSE(v) << c.refused;
      EXPECT_EQ(v.error().message(), c.refused);
    }
  }
}

TEST(Pdf, PaperReadsObjectsAndArraysAndPrintsWideSheetsLandscape) {
  auto read = [](std::string_view text) { return json::from_value<Paper>(*json::parse(text, 8)); };
  EXPECT_EQ(*read(R"({"widthMm":297,"heightMm":210.5})"), (Paper{297, 210.5, false}));
  EXPECT_EQ(*read("[210, 297, true]"), (Paper{210, 297, true}));
  EXPECT_EQ(*read("[210, 297]"), (Paper{210, 297, false}));
  EXPECT_FALSE(read(R"({"widthMm":210,"heightMm":297,"landscape":null})"));
  EXPECT_FALSE(read("[210]"));
  EXPECT_FALSE(read(R"("A4")"));
  EXPECT_EQ(read(R"({"heightMm":297})").error().message(), "missing field `widthMm`");

  struct Case {
    Paper paper;
    bool landscape;
    double short_side, long_side;
  };
  const Case cases[] = {
      {{210, 297, false}, false, 210, 297},
      {{297, 210, false}, true, 210, 297},
      {{210, 297, true}, true, 210, 297},
      {{200, 200, false}, false, 200, 200},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.paper.prints_landscape(), c.landscape) << c.paper.width_mm;
    EXPECT_EQ(c.paper.short_side(), c.short_side);
    EXPECT_EQ(c.paper.long_side(), c.long_side);
  }
}

}  // namespace
}  // namespace velkora_mobile::pdf
