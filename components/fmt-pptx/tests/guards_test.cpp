// The thread's colour map and date texts are installed for one read or write and put back on every
// way out of it, a failure included.
#include <gtest/gtest.h>

#include <expected>
#include <string>
#include <thread>

#include "base/try.hpp"
#include "fmt_pptx/drawing/color_map.hpp"
#include "fmt_pptx/drawing/date_texts.hpp"
#include "fmt_pptx/error.hpp"

namespace {
namespace PRISK_UNIQUE_ID {

using core_model::color::ThemeColorSlot;
using fmt_pptx::drawing::ColorMap;
using fmt_pptx::drawing::date_text;
using fmt_pptx::drawing::DateTexts;

const ColorMap kDark{ThemeColorSlot::Dark1, ThemeColorSlot::Light1, ThemeColorSlot::Dark2, ThemeColorSlot::Light2};

std::expected<int, fmt_pptx::Error> fail_halfway() {
  return std::unexpected(fmt_pptx::Error{fmt_pptx::Error::InvalidPresentation{"a shape references missing media 7"}});
}

// A write in the shape of the package writer's: both tables installed, a failure in the middle.
std::expected<int, fmt_pptx::Error> write_with_tables(std::string& seen) {
  auto dates = fmt_pptx::drawing::use_date_texts({{0, "19/12/2026"}});
  fmt_pptx::drawing::ColorMapGuard map(kDark);
  seen = date_text(0).value_or("") + " " + (fmt_pptx::drawing::color_map() == kDark ? "dark" : "?");
  int n = TRY(fail_halfway());
  return n;
}

TEST(DrawingGuards, AFailedWritePutsBothTablesBack) {
  std::string seen;
  auto result = write_with_tables(seen);
  ASSERT_FALSE(result);
  EXPECT_EQ(result.error().text(), "invalid presentation: a shape references missing media 7");
  EXPECT_EQ(seen, "19/12/2026 dark");
  EXPECT_EQ(date_text(0), std::nullopt);
  EXPECT_EQ(fmt_pptx::drawing::color_map(), ColorMap{});
}

TEST(DrawingGuards, DateTextsNestAndStayOnTheirThread) {
  EXPECT_EQ(date_text(0), std::nullopt);
  DateTexts outer{{0, "today"}};
  {
    auto guard = fmt_pptx::drawing::use_date_texts(outer);
    outer[3] = "changed by the caller";
    EXPECT_EQ(date_text(0), "today");
    EXPECT_EQ(date_text(3), std::nullopt);
    {
      auto inner = fmt_pptx::drawing::use_date_texts({{3, "Saturday"}});
      EXPECT_EQ(date_text(0), std::nullopt);
      EXPECT_EQ(date_text(3), "Saturday");
      std::thread([] { EXPECT_EQ(date_text(3), std::nullopt); }).join();
    }
    EXPECT_EQ(date_text(0), "today");
  }
  EXPECT_EQ(date_text(0), std::nullopt);
}

TEST(DrawingGuards, ColourMapsNest) {
  ColorMap accent{ThemeColorSlot::Accent1, ThemeColorSlot::Accent2, ThemeColorSlot::Accent3, ThemeColorSlot::Accent4};
  {
    fmt_pptx::drawing::ColorMapGuard outer(kDark);
    {
      fmt_pptx::drawing::ColorMapGuard inner(accent);
      EXPECT_EQ(fmt_pptx::drawing::color_map(), accent);
    }
    EXPECT_EQ(fmt_pptx::drawing::color_map(), kDark);
  }
  EXPECT_EQ(fmt_pptx::drawing::color_map(), ColorMap{});
}

}  // namespace PRISK_UNIQUE_ID
}  // namespace
