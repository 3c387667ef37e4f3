#include <gtest/gtest.h>

#include <array>
#include <string_view>
#include <vector>

#include "model_prisk/layout/placeholder_groups.hpp"

namespace {
namespace PRISK_UNIQUE_ID {

using model_prisk::layout::PlaceholderKind;
using model_prisk::master::TextClass;
namespace layout = model_prisk::layout;

using K = PlaceholderKind;
constexpr std::array<K, 10> kAll{K::Title, K::CenteredTitle, K::Subtitle, K::Body,   K::Picture,
                                 K::Chart, K::Table,         K::DateTime, K::Footer, K::SlideNumber};

TEST(PlaceholderGroups, CompatibilityMatrix) {
  // Row and column in kind order, Title to SlideNumber; 1 marks a compatible pair.
  constexpr std::array<std::string_view, 10> matrix{
      "1100000000",  // Title
      "1100000000",  // CenteredTitle
      "0011111000",  // Subtitle
      "0011111000",  // Body
      "0011111000",  // Picture
      "0011111000",  // Chart
      "0011111000",  // Table
      "0000000100",  // DateTime
      "0000000010",  // Footer
      "0000000001",  // SlideNumber
  };
  for (std::size_t a = 0; a < kAll.size(); ++a)
    for (std::size_t b = 0; b < kAll.size(); ++b)
      EXPECT_EQ(layout::compatible(kAll[a], kAll[b]), matrix[a][b] == '1')
          << layout::display_name(kAll[a]) << " / " << layout::display_name(kAll[b]);
}

TEST(PlaceholderGroups, GroupsAndMasterSide) {
  struct Case {
    bool title_class;
    bool content;
    K master;
    TextClass text_class;
  };
  const std::vector<Case> by_kind = {
      {true, true, K::Title, TextClass::Title},          // Title
      {true, true, K::Title, TextClass::Title},          // CenteredTitle
      {false, true, K::Body, TextClass::Body},           // Subtitle
      {false, true, K::Body, TextClass::Body},           // Body
      {false, true, K::Body, TextClass::Body},           // Picture
      {false, true, K::Body, TextClass::Body},           // Chart
      {false, true, K::Body, TextClass::Body},           // Table
      {false, false, K::DateTime, TextClass::Other},     // DateTime
      {false, false, K::Footer, TextClass::Other},       // Footer
      {false, false, K::SlideNumber, TextClass::Other},  // SlideNumber
  };
  for (std::size_t i = 0; i < kAll.size(); ++i) {
    const K kind = kAll[i];
    const auto& c = by_kind[i];
    EXPECT_EQ(layout::is_title_class(kind), c.title_class) << layout::display_name(kind);
    EXPECT_EQ(layout::is_content(kind), c.content) << layout::display_name(kind);
    EXPECT_EQ(layout::is_header_footer(kind), !c.content) << layout::display_name(kind);
    EXPECT_EQ(layout::master_kind(kind), c.master) << layout::display_name(kind);
    EXPECT_EQ(layout::text_class(kind), c.text_class) << layout::display_name(kind);
  }
}

}  // namespace PRISK_UNIQUE_ID
}  // namespace
