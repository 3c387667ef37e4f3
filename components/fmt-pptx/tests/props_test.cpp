// The presentation and view properties parts and the p15 guide lists: exact written forms where
// the format fixes them, tolerant reading of what other programs write, and round trips.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "drawing_fixture.hpp"
#include "fmt_pptx/props/guide_pos.hpp"
#include "fmt_pptx/props/p15_guides.hpp"
#include "fmt_pptx/props/pres_props.hpp"
#include "fmt_pptx/props/view_props.hpp"
#include "xml/out.hpp"
#include "xml_testing/xml.hpp"

namespace {
namespace PRISK_UNIQUE_ID {

using fmt_pptx_testing::el;
using model_prisk::view::Guide;
using model_prisk::view::GuideOrient;
using model_prisk::view::ShowSettings;
using model_prisk::view::ShowType;
using model_prisk::view::SlideRange;
using model_prisk::view::ViewKind;
using model_prisk::view::ViewProps;
using xml_testing::cxml;
using xml_testing::xml_equal;
namespace props = fmt_pptx::props;

const std::string kRootNs =
    "xmlns:a=http://schemas.openxmlformats.org/drawingml/2006/main,"
    "xmlns:r=http://schemas.openxmlformats.org/officeDocument/2006/relationships,"
    "xmlns:p=http://schemas.openxmlformats.org/presentationml/2006/main";

// The declaration and a root element carrying the three namespace declarations.
std::string part_with_ns(const std::string& root, const std::string& rest) {
  return std::string(xml::kDeclaration) + cxml(root + "{" + kRootNs + rest);
}

ShowSettings settings(auto&& change) {
  ShowSettings s;
  change(s);
  return s;
}

ViewProps view(auto&& change) {
  ViewProps v;
  change(v);
  return v;
}

TEST(PresProps, WrittenForms) {
  struct Case {
    const char* what;
    ShowSettings settings;
    std::string expected;                             // after the root's name and namespaces
    std::optional<ShowSettings> read = std::nullopt;  // what reads back, when not the settings
  };
  const std::vector<Case> cases{
      {"defaults", {}, "}"},
      {"loop alone", settings([](auto& s) { s.loop = true; }), "}/p:showPr{loop=1}/(p:present,p:sldAll)"},
      {"every flag off its default, a window without scrollbar", settings([](auto& s) {
         s.without_narration = s.without_animation = true;
         s.use_timings = false;
         s.show_type = ShowType::Window;
         s.show_scrollbar = false;
       }),
       "}/p:showPr{showNarration=0,showAnimation=0,useTimings=0}/(p:browse{showScrollbar=0},p:sldAll)"},
      {"a custom show wins over a range", settings([](auto& s) {
         s.custom_show = 7;
         s.range = SlideRange{2, 4};
       }),
       "}/p:showPr/(p:present,p:custShow{id=7})", settings([](auto& s) { s.custom_show = 7; })},
      {"kiosk with a range, a lower-case pen colour and no media controls", settings([](auto& s) {
         s.show_type = ShowType::Kiosk;
         s.range = SlideRange{2, 4};
         s.pen_color = "ff0000";
         s.show_media_controls = false;
       }),
       "}/p:showPr/(p:kiosk,p:sldRg{st=2,end=4},p:penClr/a:srgbClr{val=ff0000},"
       "p:extLst/p:ext{uri=\"{2FDB2607-1784-4EEB-B798-7EB5836EED8A}\"}/"
       "p14:showMediaCtrls{xmlns:p14=http://schemas.microsoft.com/office/powerpoint/2010/main,val=0})",
       settings([](auto& s) {
         s.show_type = ShowType::Kiosk;
         s.range = SlideRange{2, 4};
         s.pen_color = "FF0000";
         s.show_media_controls = false;
       })},
  };
  for (const auto& c : cases) {
    std::string written = props::pres_props_xml(c.settings);
    EXPECT_TRUE(xml_equal(written, part_with_ns("p:presentationPr", c.expected))) << c.what;
    auto back = xml::parse(written, "/ppt/presProps.xml");
    ASSERT_TRUE(back) << c.what;
    EXPECT_EQ(props::read_pres_props(*back), c.read.value_or(c.settings)) << c.what;
  }
}

TEST(PresProps, ReadsWhatOtherProgramsWrite) {
  struct Case {
    const char* xml;
    ShowSettings expected;
  };
  const std::vector<Case> cases{
      {"p:presentationPr", {}},
      {"p:presentationPr/p:showPr{loop=yes,showNarration=1,useTimings=x}", {}},
      {"p:presentationPr/p:showPr/p:sldRg{st=0,end=5}", {}},
      {"p:presentationPr/p:showPr/p:sldRg{st=6,end=5}", {}},
      {"p:presentationPr/p:showPr/p:sldRg{st=5,end=5}", settings([](auto& s) { s.range = SlideRange{5, 5}; })},
      {"p:presentationPr/p:showPr/(p:browse{showScrollbar=0},p:kiosk)", settings([](auto& s) {
         s.show_type = ShowType::Kiosk;
         s.show_scrollbar = false;
       })},
      {"p:presentationPr/p:showPr/p:penClr/a:srgbClr{val=ff00aa}", settings([](auto& s) { s.pen_color = "FF00AA"; })},
      {"p:presentationPr/p:showPr/p:penClr/a:srgbClr{val=#ff00aa}", {}},
      {"p:presentationPr/p:showPr/p:penClr/a:prstClr{val=green}", settings([](auto& s) { s.pen_color = "008000"; })},
      {"p:presentationPr/p:showPr/p:penClr/a:prstClr{val=orange}", {}},
      {"p:presentationPr/p:showPr/p:custShow{id=-1}", {}},
      {"p:presentationPr/p:showPr/p:extLst/(p:ext/p14:showMediaCtrls{val=maybe},p:ext/p14:showMediaCtrls{val=0})",
       settings([](auto& s) { s.show_media_controls = false; })},
  };
  for (const auto& c : cases) EXPECT_EQ(props::read_pres_props(el(c.xml)), c.expected) << c.xml;
}

TEST(GuidePos, RoundsHalfAwayAndSaturates) {
  struct Case {
    std::int64_t emu, file;
  };
  // 1587.5 EMU per unit: 793.75 rounds up to 0.5 → 1, -2381.25 is -1.5 → -2.
  for (auto c : std::vector<Case>{{1000000, 630}, {793, 0}, {794, 1}, {-2381, -1}, {-2382, -2}, {0, 0}})
    EXPECT_EQ(props::guide_pos_to_file(c.emu), c.file) << c.emu;
  struct Back {
    std::int64_t file, emu;
  };
  for (auto c : std::vector<Back>{{630, 1000125},
                                  {1, 1588},
                                  {-1, -1588},
                                  {2, 3175},
                                  {std::numeric_limits<std::int64_t>::max(), std::numeric_limits<std::int64_t>::max()},
                                  {std::numeric_limits<std::int64_t>::min(), std::numeric_limits<std::int64_t>::min()}})
    EXPECT_EQ(props::guide_pos_from_file(c.file), c.emu) << c.file;
}

TEST(ViewProps, WrittenForm) {
  ViewProps v = view([](auto& v) {
    v.last_view = ViewKind::Reading;
    v.zoom = 55;
    v.show_guides = true;
    v.snap_to_grid = true;
    v.guides = {Guide{GuideOrient::Horizontal, 1000000, "FF0000"}, Guide{GuideOrient::Vertical, 0, std::nullopt},
                Guide{GuideOrient::Vertical, 3175, "00FF00"}};
  });
  std::string expected =
      ",lastView=sldView}/(p:normalViewPr/(p:restoredLeft{sz=15620},p:restoredTop{sz=100000}),"
      "p:slideViewPr/p:cSldViewPr{snapToGrid=1,showGuides=1}/("
      "p:cViewPr/(p:scale/(a:sx{n=55,d=100},a:sy{n=55,d=100}),p:origin{x=0,y=0}),"
      "p:guideLst/(p:guide{orient=horz,pos=630},p:guide{pos=0},p:guide{pos=2})),"
      "p:sorterViewPr/p:cViewPr/(p:scale/(a:sx{n=90,d=100},a:sy{n=90,d=100}),p:origin{x=0,y=0}),"
      "p:gridSpacing{cx=76200,cy=76200},"
      "p:extLst/p:ext{uri=\"{6F1B7E4C-2A35-4C8E-9D3B-5E2A7C1D4F90}\"}/"
      "vk:view{xmlns:vk=urn:velkora:prisk:view,showGrid=0,showRuler=0,smartGuides=1,lastView=reading}/"
      "(vk:guideClr{idx=0,val=FF0000},vk:guideClr{idx=2,val=00FF00}))";
  EXPECT_TRUE(xml_equal(props::view_props_xml(v), part_with_ns("p:viewPr", expected)));
}

TEST(ViewProps, RoundTrips) {
  struct Case {
    const char* what;
    ViewProps written;
    std::optional<ViewProps> read = std::nullopt;  // what reads back, when not what was written
  };
  const std::vector<Case> cases{
      {"defaults (snapping to the grid is written, so it survives)", {}},
      {"a guide at 1000000 EMU comes back at 1000125",
       view([](auto& v) { v.guides = {Guide{GuideOrient::Vertical, 1000000, "ABCDEF"}}; }),
       view([](auto& v) { v.guides = {Guide{GuideOrient::Vertical, 1000125, "ABCDEF"}}; })},
      {"the reading view", view([](auto& v) { v.last_view = ViewKind::Reading; })},
      {"every other field", view([](auto& v) {
         v.last_view = ViewKind::NotesPage;
         v.zoom = 55;
         v.sorter_zoom = 120;
         v.grid_spacing = 38100;
         v.snap_to_grid = v.show_grid = v.show_ruler = v.show_guides = true;
         v.snap_to_shapes = false;
         v.restored_left = 20000;
         v.restored_top = 80000;
       })},
      {"notes guides are not part of this part", view([](auto& v) { v.notes_guides = {Guide{}}; }), ViewProps{}},
  };
  for (const auto& c : cases) {
    auto back = xml::parse(props::view_props_xml(c.written), "/ppt/viewProps.xml");
    ASSERT_TRUE(back) << c.what;
    EXPECT_EQ(props::read_view_props(*back), c.read.value_or(c.written)) << c.what;
  }
}

TEST(ViewProps, ReadsWhatOtherProgramsWrite) {
  struct Case {
    const char* xml;
    ViewProps expected;
  };
  const std::vector<Case> cases{
      {"p:viewPr{lastView=sldView}", {}},
      {"p:viewPr{lastView=sldThumbnailView}", view([](auto& v) { v.last_view = ViewKind::SlideSorter; })},
      {"p:viewPr/p:normalViewPr/(p:restoredLeft{sz=-5},p:restoredTop{sz=250000})", view([](auto& v) {
         v.restored_left = 0;
         v.restored_top = 100000;
       })},
      {"p:viewPr/p:slideViewPr/p:cSldViewPr", view([](auto& v) { v.snap_to_grid = true; })},
      {"p:viewPr/p:slideViewPr/p:cSldViewPr{snapToGrid=0}/(p:cViewPr{varScale=1}/p:scale/a:sx{n=55,d=100},"
       "p:guideLst/(p:guide{orient=horz,pos=630},p:guide{orient=vert,pos=x}))",
       view([](auto& v) {
         v.guides = {Guide{GuideOrient::Horizontal, 1000125, std::nullopt},
                     Guide{GuideOrient::Vertical, 0, std::nullopt}};
       })},
      {"p:viewPr/p:gridSpacing{cx=5}", view([](auto& v) { v.grid_spacing = 18000; })},
      {"p:viewPr/p:gridSpacing{cx=99999999}", view([](auto& v) { v.grid_spacing = 1828800; })},
      {"p:viewPr/p:gridSpacing{cx=1828800}", view([](auto& v) { v.grid_spacing = 1828800; })},
      {"p:viewPr{lastView=sldView}/p:extLst/p:ext{uri=other}/vk:view{lastView=reading}", {}},
      {"p:viewPr/(p:slideViewPr/p:cSldViewPr{snapToGrid=0}/p:guideLst/(p:guide{pos=1},p:guide{pos=2}),"
       "p:extLst/(p:ext{uri=\"{6F1B7E4C-2A35-4C8E-9D3B-5E2A7C1D4F90}\"}/vk:view{smartGuides=0,showGrid=1}/"
       "(vk:guideClr{idx=1,val=aabbcc},vk:guideClr{idx=2,val=112233},vk:guideClr{idx=0,val=FFF}),"
       "p:ext{uri=\"{6F1B7E4C-2A35-4C8E-9D3B-5E2A7C1D4F90}\"}/vk:view{showRuler=1}))",
       view([](auto& v) {
         v.guides = {Guide{GuideOrient::Vertical, 1588, std::nullopt}, Guide{GuideOrient::Vertical, 3175, "aabbcc"}};
         v.snap_to_shapes = false;
         v.show_grid = true;
       })},
  };
  for (const auto& c : cases) EXPECT_EQ(props::read_view_props(el(c.xml)), c.expected) << c.xml;
}

TEST(ViewProps, ReadScale) {
  struct Case {
    std::string sx;
    std::optional<std::uint32_t> zoom;
  };
  const std::vector<Case> cases{
      {"a:sx{n=55,d=100}", 55},
      {"a:sx{n=1,d=3}", 33},
      {"a:sx{n=1000,d=1}", 400},
      {"a:sx{n=5,d=100}", 10},
      {"a:sx{n=-7,d=1}", 10},
      // n × 100 lies beyond 64 bits.
      {"a:sx{n=2305843009213693953,d=1}", 400},
      {"a:sx{n=9223372036854775807,d=9223372036854775807}", 100},
      {"a:sx{n=5,d=0}", std::nullopt},
      {"a:sx{n=5}", std::nullopt},
      {"a:sx{n=x,d=100}", std::nullopt},
  };
  for (const auto& c : cases) {
    auto c_view_pr = el("p:cViewPr/p:scale/" + c.sx);
    EXPECT_EQ(props::read_scale(&c_view_pr), c.zoom) << c.sx;
  }
  EXPECT_EQ(props::read_scale(nullptr), std::nullopt);
}

TEST(P15Guides, WrittenFormAndRoundTrip) {
  const std::vector<Guide> guides{Guide{GuideOrient::Horizontal, 1000000, std::nullopt},
                                  Guide{GuideOrient::Vertical, 3175, "FBAE40"},
                                  Guide{GuideOrient::Vertical, 0, "12ab34"}};
  std::string body = fmt_pptx_testing::written([&](auto& out) {
    props::write_p15_guides(out, "{27BBF7A9-308A-43DC-89C8-2F10F3537804}", "p15:sldGuideLst", guides);
  });
  EXPECT_TRUE(
      xml_equal(body, cxml("p:ext{uri=\"{27BBF7A9-308A-43DC-89C8-2F10F3537804}\"}/"
                           "p15:sldGuideLst{xmlns:p15=http://schemas.microsoft.com/office/powerpoint/2012/main}/("
                           "p15:guide{id=1,orient=horz,pos=630,userDrawn=1}/p15:clr/a:srgbClr{val=FBAE40},"
                           "p15:guide{id=2,pos=2,userDrawn=1}/p15:clr/a:srgbClr{val=FBAE40},"
                           "p15:guide{id=3,pos=0,userDrawn=1}/p15:clr/a:srgbClr{val=12ab34})")));
  auto owner = el("p:sldMaster/p:extLst/(p:ext/other,p:ext/p15:notesGuideLst/p15:guide{pos=1})");
  EXPECT_TRUE(props::read_p15_guides(owner, "sldGuideLst").empty());
  EXPECT_EQ(props::read_p15_guides(owner, "notesGuideLst"),
            (std::vector<Guide>{Guide{GuideOrient::Vertical, 1588, std::nullopt}}));

  auto wrapped = xml::parse("<p:sldMaster><p:extLst>" + body + "</p:extLst></p:sldMaster>", "/m.xml");
  ASSERT_TRUE(wrapped);
  EXPECT_EQ(props::read_p15_guides(*wrapped, "sldGuideLst"),
            (std::vector<Guide>{Guide{GuideOrient::Horizontal, 1000125, std::nullopt},
                                Guide{GuideOrient::Vertical, 3175, std::nullopt},
                                Guide{GuideOrient::Vertical, 0, "12AB34"}}));
  std::string nothing =
      fmt_pptx_testing::written([&](auto& out) { props::write_p15_guides(out, "{u}", "p15:sldGuideLst", {}); });
  EXPECT_EQ(nothing, "");
}

}  // namespace PRISK_UNIQUE_ID
}  // namespace
