#include "fmt_ooxml/theme.hpp"

#include <gtest/gtest.h>

#include <string>

#include "xml_testing/xml.hpp"

namespace {
namespace PRISK_UNIQUE_ID {

using core_model::color::Rgb;
using core_model::color::ThemeColorSlot;
using core_model::theme::Theme;
using xml_testing::part;

Theme parsed(std::string_view notation) {
  auto theme = fmt_ooxml::theme::parse_theme(part(notation), "/ppt/theme/theme1.xml");
  EXPECT_TRUE(theme) << notation;
  return theme ? *theme : Theme{};
}

TEST(Theme, ANameAloneKeepsTheDefaultSchemes) {
  Theme expected;
  expected.name = "X";
  EXPECT_EQ(parsed("a:theme{name=X}"), expected);
  EXPECT_EQ(parsed("a:theme/a:themeElements"), Theme{});
  // The root's own name is not checked.
  EXPECT_EQ(parsed("p:other{name=Y}").name, "Y");
}

TEST(Theme, ColourSlots) {
  struct Case {
    std::string_view slot;  // the children of the a:clrScheme
    ThemeColorSlot at;
    Rgb rgb;
  };
  const core_model::color::ColorScheme defaults;
  const Case cases[] = {
      {"a:dk1/a:sysClr{val=windowText,lastClr=102030}", ThemeColorSlot::Dark1, {0x10, 0x20, 0x30}},
      {"a:dk1/a:sysClr{val=windowText}", ThemeColorSlot::Dark1, defaults.at(ThemeColorSlot::Dark1)},
      {"a:accent1/a:srgbClr{val=4472C4}/a:lumMod{val=75000}", ThemeColorSlot::Accent1, {0x44, 0x72, 0xC4}},
      {"a:accent2/a:srgbClr{val=zz0000}", ThemeColorSlot::Accent2, defaults.at(ThemeColorSlot::Accent2)},
      {"a:accent2/(a:srgbClr{val=zz0000},a:srgbClr{val=010203})", ThemeColorSlot::Accent2,
       defaults.at(ThemeColorSlot::Accent2)},
      {"a:accent3/(a:schemeClr{val=accent1},a:srgbClr,a:srgbClr{val=#80FF0000})",
       ThemeColorSlot::Accent3,
       {0xFF, 0, 0}},
      {"a:tx2/a:srgbClr{val=ABCDEF}", ThemeColorSlot::Dark2, {0xAB, 0xCD, 0xEF}},
      {"a:folHlink/a:srgbClr{val=111111},a:folHlink/a:srgbClr{val=222222}",
       ThemeColorSlot::FollowedHyperlink,
       {0x22, 0x22, 0x22}},
      {"a:Accent4/a:srgbClr{val=111111}", ThemeColorSlot::Accent4, defaults.at(ThemeColorSlot::Accent4)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.slot);
    Theme theme = parsed("a:theme/a:themeElements/a:clrScheme/(" + std::string(c.slot) + ")");
    EXPECT_EQ(theme.colors.name, "Office");
    EXPECT_EQ(theme.colors.at(c.at), c.rgb);
  }
}

TEST(Theme, FontScheme) {
  Theme theme = parsed(
      "a:theme/a:themeElements/a:fontScheme{name=Mine}/(a:majorFont/(a:latin{typeface=\"Display "
      "Face\"},a:font{script=Jpan,"
      "typeface=X}),a:minorFont/(a:latin{typeface=\"\"},a:ea{typeface=E},a:cs{typeface=C}))");
  EXPECT_EQ(theme.fonts.name, "Mine");
  EXPECT_EQ(theme.fonts.major_latin, "Display Face");
  EXPECT_EQ(theme.fonts.major_east_asian, "");
  EXPECT_EQ(theme.fonts.major_complex_script, "");
  EXPECT_EQ(theme.fonts.minor_latin, "");
  EXPECT_EQ(theme.fonts.minor_east_asian, "E");
  EXPECT_EQ(theme.fonts.minor_complex_script, "C");
}

TEST(Theme, OnlyTheXmlCanFail) {
  auto bad = fmt_ooxml::theme::parse_theme("<a:theme><a:themeElements></a:theme>", "/ppt/theme/theme2.xml");
  ASSERT_FALSE(bad);
  EXPECT_TRUE(bad.error().text().starts_with("xml error in /ppt/theme/theme2.xml: ")) << bad.error().text();
  auto empty = fmt_ooxml::theme::parse_theme("", "/t.xml");
  ASSERT_FALSE(empty);
  EXPECT_EQ(empty.error().text(), "malformed /t.xml: no root element");
}

}  // namespace PRISK_UNIQUE_ID
}  // namespace
