// Layouts and slides that map the scheme names their own way (a dark title layout under a light
// master): their colours read through the map in force on them, the maps stay with them, and a
// save writes them back, so that nothing turns from dark to light.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "round_trip_fixture.hpp"

namespace {
namespace PRISK_UNIQUE_ID {

using core_model::color::ThemeColor;
using core_model::color::ThemeColorSlot;
using fmt_pptx_testing::one_slide_deck;
using fmt_pptx_testing::OneSlide;
using fmt_pptx_testing::part_of;
using fmt_pptx_testing::round_trip;
using model_prisk::master::ColorMap;

const std::string kDark = "a:overrideClrMapping{bg1=dk1,tx1=lt1,bg2=dk2,tx2=lt2}";
const std::string kLight = "a:overrideClrMapping{bg1=lt1,tx1=dk1,bg2=lt2,tx2=dk2}";
const ColorMap kDarkMap{ThemeColorSlot::Dark1, ThemeColorSlot::Light1, ThemeColorSlot::Dark2, ThemeColorSlot::Light2};

std::string clr_map_ovr(const std::string& override_map) {
  return "p:clrMapOvr/" + (override_map.empty() ? std::string("a:masterClrMapping") : override_map);
}

std::optional<ThemeColorSlot> slot_of(const std::optional<core_model::color::Color>& color) {
  const auto* theme = color ? std::get_if<ThemeColor>(&*color) : nullptr;
  if (!theme) return std::nullopt;
  return theme->slot;
}

std::optional<ThemeColorSlot> background_slot(const std::optional<model_prisk::theme::Background>& background) {
  const auto* fill = background ? std::get_if<model_prisk::shape::Fill>(&*background) : nullptr;
  const auto* solid = fill ? std::get_if<core_model::color::Color>(fill) : nullptr;
  return solid ? slot_of(*solid) : std::nullopt;
}

TEST(ColorMapOverride, LayoutsAndSlidesKeepWhatTheyShowThroughSaves) {
  struct Case {
    const char* what;
    std::string layout_type, layout_map, slide_map;
    std::optional<ColorMap> layout_kept, slide_kept;
    ThemeColorSlot background, text;  // of the slide, both given as bg1 and tx1
  };
  const Case cases[] = {
      {"a dark layout, the slide following it", "blank", kDark, "", kDarkMap, std::nullopt, ThemeColorSlot::Dark1,
       ThemeColorSlot::Light1},
      {"a slide of its own under a plain layout", "blank", "", kDark, std::nullopt, kDarkMap, ThemeColorSlot::Dark1,
       ThemeColorSlot::Light1},
      {"a light slide on a dark layout", "blank", kDark, kLight, kDarkMap, ColorMap{}, ThemeColorSlot::Light1,
       ThemeColorSlot::Dark1},
      // A subtitle placeholder that its content layout of a title alone lacks: the slide stays on
      // that dark layout and follows its map.
      {"a slide with a placeholder its dark layout lacks", "obj", kDark, "", kDarkMap, std::nullopt,
       ThemeColorSlot::Dark1, ThemeColorSlot::Light1},
  };
  for (const auto& c : cases) {
    OneSlide s;
    s.layout = "p:sldLayout{type=" + c.layout_type +
               "}/(p:cSld/(p:bg/p:bgPr/a:solidFill/a:schemeClr{val=bg1},p:spTree/(p:nvGrpSpPr,p:grpSpPr,"
               "p:sp/(p:nvSpPr/(p:cNvPr{id=2,name=Title},p:cNvSpPr,p:nvPr/p:ph{type=title}),p:spPr)))," +
               clr_map_ovr(c.layout_map) + ")";
    auto deck = one_slide_deck(s);
    const std::string title =
        c.layout_type == "obj" ? ",p:sp/(p:nvSpPr/(p:cNvPr{id=3,name=T},p:cNvSpPr,p:nvPr/p:ph{type=subTitle}),p:spPr)"
                               : "";
    deck.part("/ppt/slides/slide1.xml", "slide+xml",
              "p:sld/(p:cSld/(p:bg/p:bgPr/a:solidFill/a:schemeClr{val=bg1},p:spTree/(p:nvGrpSpPr,p:grpSpPr" + title +
                  ",p:sp/(p:nvSpPr/(p:cNvPr{id=4,name=Box},p:cNvSpPr,p:nvPr),p:spPr/(a:xfrm/(a:off{x=0,y=0},"
                  "a:ext{cx=3000,cy=2000}),a:prstGeom{prst=rect}),p:txBody/(a:bodyPr,a:p/a:r/(a:rPr/a:solidFill/"
                  "a:schemeClr{val=tx1},a:t\"Hi\")))))," +
                  clr_map_ovr(c.slide_map) + ")");
    const auto r = round_trip(deck.bytes());
    ASSERT_TRUE(r.first && r.second) << c.what;
    for (const auto* read : {&*r.first, &*r.second}) {
      const auto& p = read->presentation;
      const auto& layout = p.layouts.at(0);
      EXPECT_EQ(layout.color_map, c.layout_kept) << c.what;
      const auto layout_bg = c.layout_map == kDark ? ThemeColorSlot::Dark1 : ThemeColorSlot::Light1;
      EXPECT_EQ(background_slot(layout.background), layout_bg) << c.what;
      ASSERT_FALSE(layout.placeholders.empty()) << c.what;
      // The master's title text is tx1: on a dark layout it shows in light1.
      const auto title_text = c.layout_map == kDark ? ThemeColorSlot::Light1 : ThemeColorSlot::Dark1;
      EXPECT_EQ(slot_of(layout.placeholders[0].run_defaults.color), title_text) << c.what;
      const auto& slide = p.slides.at(0);
      EXPECT_EQ(slide.color_map, c.slide_kept) << c.what;
      EXPECT_EQ(background_slot(slide.background), c.background) << c.what;
      const auto* box = std::get_if<model_prisk::shape::AutoShape>(&slide.shapes.back().kind);
      ASSERT_TRUE(box && box->text) << c.what;
      EXPECT_EQ(slot_of(box->text->paragraphs.at(0).runs.at(0).props.color), c.text) << c.what;
    }
    EXPECT_EQ(r.second->presentation, r.first->presentation) << c.what;
    EXPECT_TRUE(r.saved_again == r.saved) << c.what << ": the second save differs";
    const auto layout_xml = part_of(r.saved, "/ppt/slideLayouts/slideLayout1.xml");
    EXPECT_EQ(layout_xml.find("a:overrideClrMapping bg1=\"dk1\" tx1=\"lt1\"") != std::string::npos,
              c.layout_kept.has_value())
        << c.what;
    EXPECT_EQ(part_of(r.saved, "/ppt/slides/slide1.xml").find("a:masterClrMapping") != std::string::npos,
              !c.slide_kept.has_value())
        << c.what;
  }
}

}  // namespace PRISK_UNIQUE_ID
}  // namespace
