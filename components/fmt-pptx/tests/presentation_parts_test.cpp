// The presentation-level parts: presentation.xml's lists and sizes, the document properties and
// the shape-tree opening.
#include "fmt_pptx/parts/presentation_parts.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "drawing_fixture.hpp"
#include "fmt_pptx/parts/notes_parts.hpp"
#include "xml_testing/xml.hpp"

namespace {
namespace PRISK_UNIQUE_ID {

using fmt_pptx::parts::presentation_xml;
using model_prisk::NodeId;
using model_prisk::presentation::Presentation;
using testing::HasSubstr;
using testing::Not;
using xml_testing::cxml;
using xml_testing::xml_equal;

Presentation with_slides(std::size_t n) {
  auto p = Presentation::empty(9144000, 5143500);
  p.slides.resize(n);
  for (std::size_t i = 0; i < n; ++i) p.slides[i].id = NodeId(100 + i);
  return p;
}

const std::vector<fmt_pptx::parts::MasterRef> kMasters{{"2147483648", "rId1"}};

TEST(PresentationXml, ListsAndSizes) {
  auto empty = with_slides(0);
  empty.slide_size = {0, 0};
  const auto bare = presentation_xml(empty, {}, std::nullopt);
  EXPECT_THAT(bare, HasSubstr("<p:sldMasterIdLst></p:sldMasterIdLst>"));
  EXPECT_THAT(bare, Not(HasSubstr("sldIdLst")));
  EXPECT_THAT(bare, Not(HasSubstr("notesMasterIdLst")));
  EXPECT_THAT(bare, Not(HasSubstr("p:extLst")));
  EXPECT_THAT(bare, HasSubstr("<p:sldSz cx=\"914400\" cy=\"914400\"/><p:notesSz cx=\"6858000\" cy=\"9144000\"/>"));

  auto many = with_slides(300);
  many.slide_size = {60000000, 5000000};
  const auto xml = presentation_xml(many, kMasters, "rId302");
  EXPECT_THAT(xml, HasSubstr("<p:sldMasterIdLst><p:sldMasterId id=\"2147483648\" r:id=\"rId1\"/></p:sldMasterIdLst>"
                             "<p:notesMasterIdLst><p:notesMasterId r:id=\"rId302\"/></p:notesMasterIdLst>"
                             "<p:sldIdLst><p:sldId id=\"256\" r:id=\"rId2\"/>"));
  EXPECT_THAT(xml, HasSubstr("<p:sldId id=\"555\" r:id=\"rId301\"/></p:sldIdLst>"));
  EXPECT_THAT(xml, HasSubstr("<p:sldSz cx=\"51206400\" cy=\"5000000\"/>"));
  EXPECT_EQ(many.slide_size.width, 60000000);  // the model keeps its own size
}

TEST(PresentationXml, CustomShowsSectionsAndNotesGuides) {
  auto p = with_slides(3);
  p.custom_shows = {{7, "Short", {NodeId(102), NodeId(999), NodeId(100)}}, {8, "Gone", {NodeId(999)}}};
  p.sections = {{"Intro", {NodeId(100)}}, {"Rest", {NodeId(101), NodeId(102)}}, {"Stale", {NodeId(5)}}};
  const auto xml = presentation_xml(p, kMasters, std::nullopt);
  EXPECT_THAT(xml, HasSubstr("<p:custShowLst><p:custShow name=\"Short\" id=\"7\"><p:sldLst><p:sld r:id=\"rId4\"/>"
                             "<p:sld r:id=\"rId2\"/></p:sldLst></p:custShow><p:custShow name=\"Gone\" id=\"8\">"
                             "<p:sldLst></p:sldLst></p:custShow></p:custShowLst>"));
  EXPECT_THAT(xml, HasSubstr("<p14:section name=\"Intro\" id=\"{5EC71000-5EC7-4E1D-8A3B-000000000001}\">"
                             "<p14:sldIdLst><p14:sldId id=\"256\"/></p14:sldIdLst></p14:section>"
                             "<p14:section name=\"Rest\" id=\"{5EC71001-5EC7-4E1D-8A3B-000000000002}\">"));
  EXPECT_THAT(xml, HasSubstr("<p14:section name=\"Stale\" id=\"{5EC71002-5EC7-4E1D-8A3B-000000000003}\">"
                             "<p14:sldIdLst></p14:sldIdLst>"));
  EXPECT_THAT(xml, Not(HasSubstr("notesGuideLst")));

  auto guides_only = with_slides(1);
  guides_only.view.notes_guides.push_back({});
  const auto with_guides = presentation_xml(guides_only, kMasters, std::nullopt);
  EXPECT_THAT(with_guides, HasSubstr("<p:extLst><p:ext uri=\"{2D200454-40CA-4A62-9FC3-DE9A4176ACB9}\">"));
  EXPECT_THAT(with_guides, Not(HasSubstr("sectionLst")));
}

TEST(PresentationParts, DocumentPropertiesAndTreeStart) {
  const auto strip = [](std::string s) { return s.substr(xml::kDeclaration.size()); };
  EXPECT_EQ(strip(fmt_pptx::parts::app_xml(3)),
            "<Properties xmlns=\"http://schemas.openxmlformats.org/officeDocument/2006/extended-properties\">"
            "<Application>Velkora</Application><Slides>3</Slides></Properties>");
  EXPECT_THAT(fmt_pptx::parts::core_xml(), HasSubstr("<cp:coreProperties xmlns:cp="));
  EXPECT_TRUE(
      xml_equal(fmt_pptx_testing::written([](auto& out) {
                  fmt_pptx::parts::sp_tree_start(out);
                  out.end("p:spTree");
                }),
                cxml("p:spTree/(p:nvGrpSpPr/(p:cNvPr{id=1,name=\"\"},p:cNvGrpSpPr,p:nvPr),"
                     "p:grpSpPr/a:xfrm/(a:off{x=0,y=0},a:ext{cx=0,cy=0},a:chOff{x=0,y=0},a:chExt{cx=0,cy=0}))")));
}

TEST(NotesParts, NotesTextBecomesParagraphs) {
  const auto body = [](std::optional<std::string> text) {
    const auto xml = fmt_pptx::parts::notes_slide_xml(text);
    const auto begin = xml.find("<a:lstStyle/>") + 13;
    return xml.substr(begin, xml.find("</p:txBody>") - begin);
  };
  const std::string run = "<a:r><a:rPr lang=\"en-US\" dirty=\"0\"/>";
  const std::vector<std::pair<std::optional<std::string>, std::string>> cases{
      {"one\ntwo", "<a:p>" + run + "<a:t>one</a:t></a:r></a:p><a:p>" + run + "<a:t>two</a:t></a:r></a:p>"},
      {"one\n", "<a:p>" + run + "<a:t>one</a:t></a:r></a:p><a:p/>"},
      {"a\n\nb", "<a:p>" + run + "<a:t>a</a:t></a:r></a:p><a:p/><a:p>" + run + "<a:t>b</a:t></a:r></a:p>"},
      {"cr\r\nx", "<a:p>" + run + "<a:t>cr&#13;</a:t></a:r></a:p><a:p>" + run + "<a:t>x</a:t></a:r></a:p>"},
      {"", "<a:p/>"},
      {std::nullopt, "<a:p/>"},
  };
  for (const auto& [text, expected] : cases) EXPECT_EQ(body(text), expected) << text.value_or("(none)");
  const auto slide = fmt_pptx::parts::notes_slide_xml("x");
  EXPECT_THAT(slide, HasSubstr("<p:cNvPr id=\"2\" name=\"Slide Image Placeholder 1\"/><p:cNvSpPr><a:spLocks "
                               "noGrp=\"1\" noRot=\"1\" noChangeAspect=\"1\"/></p:cNvSpPr><p:nvPr><p:ph "
                               "type=\"sldImg\"/></p:nvPr></p:nvSpPr><p:spPr/></p:sp>"));
  const auto master = fmt_pptx::parts::notes_master_xml();
  EXPECT_THAT(master, HasSubstr("<a:off x=\"685800\" y=\"4400550\"/><a:ext cx=\"5486400\" cy=\"3600450\"/>"));
  EXPECT_THAT(master, HasSubstr("<a:lstStyle/><a:p/></p:txBody>"));
}

}  // namespace PRISK_UNIQUE_ID
}  // namespace
