// Crafted slides against the content limits, shown at small sizes: a run too long, too much text,
// too many elements, too many shapes. Each opens with what fits and one warning naming the part
// and the limit; a slide within every limit raises none of them.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "deck_fixture.hpp"
#include "fmt_pptx/read/read_pptx.hpp"

namespace {
namespace PRISK_UNIQUE_ID {

using fmt_pptx::read::ContentLimits;
using model_prisk::shape::Shape;

std::string text_box(int id, const std::string& text) {
  return "<p:sp><p:nvSpPr><p:cNvPr id=\"" + std::to_string(id) +
         "\" name=\"T\"/><p:cNvSpPr/><p:nvPr/></p:nvSpPr><p:spPr><a:xfrm><a:off x=\"0\" y=\"0\"/>"
         "<a:ext cx=\"10\" cy=\"10\"/></a:xfrm></p:spPr><p:txBody><a:bodyPr/><a:p><a:r><a:t>" +
         text + "</a:t></a:r></a:p></p:txBody></p:sp>";
}

std::string slide(const std::string& shapes, const std::string& after_tree = "") {
  return "<p:sld xmlns:p=\"p\" xmlns:a=\"a\"><p:cSld><p:spTree><p:nvGrpSpPr/><p:grpSpPr/>" + shapes + "</p:spTree>" +
         after_tree + "</p:cSld></p:sld>";
}

std::string repeated(const std::string& piece, int times) {
  std::string out;
  for (int i = 0; i < times; ++i) out += piece;
  return out;
}

// The texts of the slide's shapes, one per shape ("-" for none; a group gives its shapes' texts
// joined by "+").
std::string texts(const std::vector<Shape>& shapes) {
  std::string out;
  for (const Shape& shape : shapes) {
    if (!out.empty()) out += " ";
    if (const auto* box = std::get_if<model_prisk::shape::AutoShape>(&shape.kind)) {
      std::string text;
      for (const auto& paragraph : box->text->paragraphs)
        for (const auto& run : paragraph.runs) text += run.text;
      out += text.empty() ? "-" : text;
    } else if (const auto* group = std::get_if<model_prisk::shape::GroupShape>(&shape.kind)) {
      std::string inner = texts(group->children);
      std::ranges::replace(inner, ' ', '+');
      out += "[" + inner + "]";
    }
  }
  return out;
}

TEST(ContentLimits, ACraftedSlideOpensWithWhatFitsAndAWarning) {
  const std::string group =
      "<p:grpSp><p:nvGrpSpPr><p:cNvPr id=\"20\" name=\"G\"/><p:cNvGrpSpPr/><p:nvPr/>"
      "</p:nvGrpSpPr><p:grpSpPr/>" +
      text_box(21, "g1") + text_box(22, "g2") + "</p:grpSp>";
  struct Case {
    const char* what;
    std::string slide;
    ContentLimits limits;
    std::string texts;
    std::string warning;  // empty: none of the limits' warnings
  } cases[] = {
      {"within every limit", slide(text_box(2, "abcdefgh") + text_box(3, "ij")), {256, 8, 10, 2}, "abcdefgh ij", ""},
      {"a run too long",
       slide(text_box(2, "abcdefghij") + text_box(3, "k\xC3\xA9")),
       {256, 8, 100, 10},
       "abcdefgh k\xC3\xA9",
       "text runs of /ppt/slides/slide1.xml longer than 8 bytes cut short"},
      {"a run cut at a character",
       slide(text_box(2, "abcdefg\xC3\xA9")),
       {256, 8, 100, 10},
       "abcdefg",
       "text runs of /ppt/slides/slide1.xml longer than 8 bytes cut short"},
      {"too much text",
       slide(text_box(2, "abcd") + text_box(3, "efgh") + text_box(4, "ij")),
       {256, 100, 6, 10},
       "abcd ef -",
       "text of /ppt/slides/slide1.xml past the first 6 bytes dropped"},
      {"too many elements",
       slide(text_box(2, "a"), "<p:extLst><p:ext>" + repeated("<x/>", 100) + "</p:ext></p:extLst>"),
       {40, 100, 100, 10},
       "a",
       "/ppt/slides/slide1.xml holds more than 40 elements: the rest dropped"},
      {"too many shapes",
       slide(text_box(2, "a") + group + text_box(3, "b") + text_box(4, "c")),
       {256, 100, 100, 5},
       "a [g1+g2] b",
       "shapes of /ppt/slides/slide1.xml past the first 5 dropped"},
  };
  const std::vector<std::string> theirs{"cut short", "past the first", "elements: the rest dropped"};
  for (const auto& c : cases) {
    fmt_pptx_testing::Deck d;
    d.part("/ppt/presentation.xml", "presentation.main+xml",
           "p:presentation/(p:sldIdLst/p:sldId{id=256,r:id=rId1},p:sldSz{cx=9144000,cy=6858000})");
    d.rel("/ppt/presentation.xml", "rId1", "slide", "slides/slide1.xml");
    d.raw("/ppt/slides/slide1.xml", fmt_pptx_testing::kPml + "slide+xml", c.slide);
    auto read = fmt_pptx::read::read_with_context(d.bytes(), fmt_pptx::read::ReadFor::Open, {}, c.limits);
    ASSERT_TRUE(read) << c.what << ": " << read.error().text();
    ASSERT_EQ(read->presentation.slides.size(), 1u) << c.what;
    EXPECT_EQ(texts(read->presentation.slides[0].shapes), c.texts) << c.what;
    std::vector<std::string> limit_lines;
    for (const std::string& line : read->lines)
      if (std::ranges::any_of(theirs, [&](const std::string& t) { return line.find(t) != std::string::npos; }))
        limit_lines.push_back(line);
    EXPECT_EQ(limit_lines, c.warning.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.warning})
        << c.what;
  }
}

}  // namespace PRISK_UNIQUE_ID
}  // namespace
