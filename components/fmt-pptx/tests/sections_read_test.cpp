// Sections and custom shows of the presentation part, read once the slides are.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "drawing_fixture.hpp"
#include "fmt_pptx/read/sections.hpp"
#include "reader_fixture.hpp"

namespace {
namespace PRISK_UNIQUE_ID {

using fmt_pptx_testing::el;
using model_prisk::NodeId;

const std::string kUri = "{521415D9-36F7-43E2-AB2F-B90AF26B5E84}";

TEST(Sections, ReadAndRepaired) {
  struct Case {
    const char* what;
    std::string sections;
    std::vector<std::vector<std::uint64_t>> expected;
    std::vector<std::string> warnings;
  };
  auto sec = [](const std::string& name, const std::string& ids) {
    std::string list;
    for (char c : ids) list += std::string(list.empty() ? "" : ",") + "p14:sldId{id=25" + c + "}";
    return "p14:section{name=" + name + "}/p14:sldIdLst" + (list.empty() ? "" : "/(" + list + ")");
  };
  const std::vector<Case> cases{
      {"in order", sec("A", "67") + "," + sec("B", "8"), {{1, 2}, {3}}, {}},
      {"out of order",
       sec("A", "7") + "," + sec("B", "6"),
       {{}, {1, 2, 3}},
       {"sections out of slide order rearranged"}},
      {"a slide in two sections stays in the first", sec("A", "67") + "," + sec("B", "78"), {{1, 2}, {3}}, {}},
      {"unlisted slides join the one before them",
       sec("A", "7") + "," + sec("B", "x"),
       {{1, 2, 3}, {}},
       {"sections out of slide order rearranged"}},
  };
  const fmt_pptx::read::SlidesByNumber slides{{256, NodeId{1}}, {257, NodeId{2}}, {258, NodeId{3}}};
  for (const auto& c : cases) {
    auto presentation = model_prisk::presentation::Presentation::empty(100, 100);
    for (const auto& [number, id] : slides) {
      model_prisk::slide::Slide slide;
      slide.id = id;
      presentation.slides.push_back(slide);
    }
    fmt_pptx::warn::Warnings w;
    fmt_pptx::read::read_sections(el("p:presentation/(p:extLst/(p:ext{uri=other}/p14:sectionLst/" + sec("Z", "6") +
                                     ",p:ext{uri=\"" + kUri + "\"}/p14:sectionLst/(" + c.sections + ")))"),
                                  slides, presentation, w);
    std::vector<std::vector<std::uint64_t>> got;
    for (const auto& s : presentation.sections) {
      got.emplace_back();
      for (auto id : s.slide_ids) got.back().push_back(id.value);
    }
    EXPECT_EQ(got, c.expected) << c.what;
    EXPECT_EQ(fmt_pptx_testing::lines(w), c.warnings) << c.what;
  }
}

TEST(CustomShows, NamesIdsAndSlides) {
  fmt_pptx_testing::ReaderFixture f;
  f.rel("/ppt/presentation.xml", "rId2", "slide", "slides/slide1.xml");
  f.rel("/ppt/presentation.xml", "rId3", "slide", "slides/gone.xml");
  const fmt_pptx::read::SlidesByPart slides{{"/ppt/slides/slide1.xml", NodeId{7}}};
  auto presentation = model_prisk::presentation::Presentation::empty(100, 100);
  fmt_pptx::warn::Warnings w;
  fmt_pptx::read::read_custom_shows(
      el("p:presentation/p:custShowLst/(p:custShow{name=\" Tour \",id=0}/p:sldLst/(p:sld{r:id=rId2},p:sld{r:id=rId3},"
         "p:sld{r:id=rId2}),p:custShow{name=TOUR,id=1},p:custShow{name=Other,id=0},p:custShow{name=X,id=x},"
         "p:custShow{name=\"  \",id=5})"),
      f.package, fmt_pptx_testing::pn("/ppt/presentation.xml"), slides, presentation, w);
  ASSERT_EQ(presentation.custom_shows.size(), 1u);
  EXPECT_EQ(presentation.custom_shows[0].name, "Tour");
  EXPECT_EQ(presentation.custom_shows[0].slide_ids, (std::vector<NodeId>{NodeId{7}, NodeId{7}}));
  const std::vector<std::string> expected{
      "custom show \"Tour\": a slide that is not in the presentation dropped",
      "custom show \"TOUR\" dropped (no or a duplicate name or id)",
      "custom show \"Other\" dropped (no or a duplicate name or id)",
      "custom show without id dropped",
      "custom show \"\" dropped (no or a duplicate name or id)",
  };
  EXPECT_EQ(fmt_pptx_testing::lines(w), expected);
}

}  // namespace PRISK_UNIQUE_ID
}  // namespace
