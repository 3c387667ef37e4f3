// The slide writer: shape ids and names, the form each shape kind takes, connections, frames,
// charts with their workbooks, and the text targets handed to the animation writer.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fmt_ooxml/chart/chart_reader.hpp"
#include "fmt_pptx/master/ph_attrs.hpp"
#include "write_fixture.hpp"

namespace {
namespace PRISK_UNIQUE_ID {

using fmt_pptx::write::MediaParts;
using fmt_pptx_testing::shape_of;
using fmt_pptx_testing::tree;
using fmt_pptx_testing::write_shapes;
using model_prisk::NodeId;
using model_prisk::shape::AutoShape;
using model_prisk::shape::GroupShape;
using model_prisk::shape::Shape;
using testing::HasSubstr;
using testing::Not;
using NamedPreset = core_model::geometry::NamedPreset;

model_prisk::presentation::Presentation deck() {
  return model_prisk::presentation::Presentation::empty(9144000, 5143500);
}

Shape auto_of(std::uint64_t id, NamedPreset preset, std::optional<std::string> text = std::nullopt) {
  AutoShape a;
  a.geometry = preset;
  if (text) {
    a.text = model_prisk::text::TextBody{};
    a.text->paragraphs.push_back(model_prisk::text::TextParagraph::plain(*text));
  }
  return shape_of(id, a);
}

std::string written(const std::vector<Shape>& shapes) {
  auto p = deck();
  MediaParts parts;
  auto w = write_shapes(p, parts, shapes);
  EXPECT_TRUE(w) << (w ? "" : w.error().text());
  return w ? w->xml : std::string();
}

// The (id, name) of every p:cNvPr in document order.
void collect(const xml::El& el, std::vector<std::pair<std::string, std::string>>& out) {
  for (const auto* child : el.elements()) {
    if (child->qname() == "p:cNvPr")
      out.emplace_back(std::string(child->attr("id").value_or("")), std::string(child->attr("name").value_or("")));
    collect(*child, out);
  }
}

std::vector<std::pair<std::string, std::string>> ids_and_names(const std::string& xml) {
  std::vector<std::pair<std::string, std::string>> out;
  collect(tree(xml), out);
  return out;
}

TEST(SlideWriter, IdsFollowTheTreeAndUnnamedShapesGetTheirDefaultName) {
  // rect(2), group(3) holding oval(4) and group(5) holding rect(6), then the oval after the group(7).
  Shape inner = shape_of(50, GroupShape{{auto_of(51, NamedPreset::Rect)}});
  Shape outer = shape_of(30, GroupShape{{auto_of(31, NamedPreset::Ellipse), inner}});
  Shape named = auto_of(2, NamedPreset::Rect);
  named.name = "Logo";
  const auto xml = written({named, outer, auto_of(70, NamedPreset::Ellipse)});
  const std::vector<std::pair<std::string, std::string>> expected{
      {"2", "Logo"}, {"3", "Group 2"}, {"4", "Oval 3"}, {"5", "Group 4"}, {"6", "Rectangle 5"}, {"7", "Oval 6"}};
  EXPECT_EQ(ids_and_names(xml), expected);
}

TEST(SlideWriter, LineShapesAndTextBoxes) {
  struct Case {
    const char* name;
    Shape shape;
    std::vector<std::string> present;
    std::vector<std::string> absent;
  };
  Shape line = auto_of(2, NamedPreset::Line);
  std::get<AutoShape>(line.kind).adjust["adj"] = 5;
  Shape line_text = auto_of(2, NamedPreset::Line, "go");
  Shape line_ph = auto_of(2, NamedPreset::Line);
  line_ph.placeholder = model_prisk::layout::PlaceholderKind::Body;
  Shape text_box = auto_of(2, NamedPreset::Rect, "hello");
  Shape filled_box = text_box;
  filled_box.fill = core_model::color::Color(core_model::color::Rgb{1, 2, 3});
  Shape ph_box = text_box;
  ph_box.placeholder = model_prisk::layout::PlaceholderKind::Title;
  Shape effect = auto_of(2, NamedPreset::Rect);
  effect.effect_ref = 5;
  const std::vector<Case> cases{
      {"empty line", line, {"<p:cxnSp>", "<a:prstGeom prst=\"line\"><a:avLst/></a:prstGeom>"}, {"<p:sp>", "p:style"}},
      {"line with text", line_text, {"<p:sp>", "prst=\"line\"", "<p:txBody>"}, {"<p:cxnSp>"}},
      {"line placeholder", line_ph, {"<p:sp>", "<p:ph/>"}, {"<p:cxnSp>"}},
      {"text box", text_box, {"<p:cNvSpPr txBox=\"1\"/>"}, {}},
      {"filled box", filled_box, {"<p:cNvSpPr/>", "<a:solidFill><a:srgbClr val=\"010203\"/>"}, {"txBox"}},
      {"placeholder box",
       ph_box,
       {"<p:cNvSpPr><a:spLocks noGrp=\"1\"/></p:cNvSpPr>", "<p:ph type=\"title\"/>"},
       {"txBox"}},
      {"effect 5",
       effect,
       {"<a:effectRef idx=\"3\"><a:schemeClr val=\"accent1\"/></a:effectRef>", "<a:fontRef idx=\"minor\"/>",
        "<a:noFill/>"},
       {"tx1"}},
  };
  for (const auto& c : cases) {
    const auto xml = written({c.shape});
    for (const auto& s : c.present) EXPECT_THAT(xml, HasSubstr(s)) << c.name;
    for (const auto& s : c.absent) EXPECT_THAT(xml, Not(HasSubstr(s))) << c.name;
  }
}

TEST(SlideWriter, ConnectorsNameOnlyShapesOfThePart) {
  model_prisk::connector::Connector c;
  c.start = model_prisk::connector::Attach{NodeId(5), 2};
  c.end = model_prisk::connector::Attach{NodeId(99), 1};  // on another slide
  c.head.kind = model_prisk::connector::ArrowKind::Triangle;
  Shape target = auto_of(5, NamedPreset::Rect);
  // The connector comes first and still names the shape written after it.
  const auto xml = written({shape_of(4, c), target});
  EXPECT_THAT(xml, HasSubstr("<p:cNvCxnSpPr><a:stCxn id=\"3\" idx=\"2\"/></p:cNvCxnSpPr>"));
  EXPECT_THAT(xml, Not(HasSubstr("a:endCxn")));
  EXPECT_THAT(xml, HasSubstr("<a:headEnd type=\"triangle\"/>"));
}

TEST(SlideWriter, FramesAreUnrotatedAndNeverNegative) {
  Shape table = shape_of(2, model_prisk::shape::Shape::table(1, 1, {.x = 0, .y = 0, .w = 100, .h = 100}).kind);
  table.transform = {.x = 5, .y = 6, .w = -40, .h = 70, .rotation_deg = 30, .flip_h = true};
  table.lock_aspect = true;
  const auto xml = written({table});
  EXPECT_THAT(xml, HasSubstr("<p:cNvGraphicFramePr><a:graphicFrameLocks noGrp=\"1\" noChangeAspect=\"1\"/>"
                             "</p:cNvGraphicFramePr><p:nvPr/></p:nvGraphicFramePr>"
                             "<p:xfrm><a:off x=\"5\" y=\"6\"/><a:ext cx=\"0\" cy=\"70\"/></p:xfrm>"));
  EXPECT_THAT(xml, HasSubstr("<a:graphicData uri=\"http://schemas.openxmlformats.org/drawingml/2006/table\"><a:tbl>"));
}

TEST(SlideWriter, ChartsAreNumberedOverThePackageWithTheirWorkbooks) {
  auto p = deck();
  MediaParts parts;
  auto chart = [](std::uint64_t id) {
    return shape_of(id, model_prisk::shape::ShapeKind::Chart(
                            model_prisk::chart::ChartShape::sample(core_model::chart::ChartKind::Bar{})));
  };
  auto first = write_shapes(p, parts, {chart(2)});
  auto second = write_shapes(p, parts, {chart(3)});
  ASSERT_TRUE(first && second);
  ASSERT_EQ(parts.charts.size(), 2U);
  for (std::size_t i = 0; i < 2; ++i) {
    const auto n = std::to_string(i + 1);
    const auto& out = parts.charts[i];
    EXPECT_EQ(out.name, "charts/chart" + n + ".xml");
    ASSERT_TRUE(out.workbook);
    EXPECT_EQ(out.workbook->name, "embeddings/Microsoft_Excel_Worksheet" + n + ".xlsx");
    ASSERT_EQ(out.rels.size(), 1U);
    EXPECT_EQ(out.rels.list()[0].target, "../embeddings/Microsoft_Excel_Worksheet" + n + ".xlsx");
    // The chart part names its workbook by that relationship.
    EXPECT_THAT(out.bytes, HasSubstr("<c:externalData r:id=\"rId1\">"));
  }
  EXPECT_EQ(first->rels.list().at(0).target, "../charts/chart1.xml");
  EXPECT_EQ(second->rels.list().at(0).target, "../charts/chart2.xml");
  EXPECT_THAT(second->xml, HasSubstr("<c:chart xmlns:c=\"http://schemas.openxmlformats.org/drawingml/2006/chart\" "
                                     "xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\" "
                                     "r:id=\"rId1\"/>"));
}

TEST(SlideWriter, TextTargetsRecordParagraphsWithContent) {
  Shape s = auto_of(8, NamedPreset::Rect, "one");
  auto& body = *std::get<AutoShape>(s.kind).text;
  body.paragraphs.push_back(model_prisk::text::TextParagraph::plain(""));
  body.paragraphs.push_back(model_prisk::text::TextParagraph::plain("three"));
  body.paragraphs.back().props.level = 2;
  s.placeholder = model_prisk::layout::PlaceholderKind::Body;
  auto p = deck();
  MediaParts parts;
  auto w = write_shapes(p, parts, {auto_of(7, NamedPreset::Rect), s});
  ASSERT_TRUE(w);
  const auto& plain = w->targets.at(NodeId(7));
  EXPECT_EQ(plain.spid, 2U);
  EXPECT_FALSE(plain.has_text);
  const auto& target = w->targets.at(NodeId(8));
  EXPECT_EQ(target.spid, 3U);
  EXPECT_TRUE(target.has_text);
  EXPECT_TRUE(target.placeholder);
  ASSERT_EQ(target.paragraphs.size(), 3U);
  EXPECT_TRUE(target.paragraphs[0].non_empty);
  EXPECT_FALSE(target.paragraphs[1].non_empty);
  EXPECT_EQ(target.paragraphs[2].level, 2);
}

TEST(SlideWriter, PlaceholderAttributes) {
  using fmt_pptx::master::TextOnly;
  using fmt_pptx::master::Vertical;
  using Kind = model_prisk::layout::PlaceholderKind;
  using Attrs = std::vector<std::pair<std::string_view, std::string>>;
  struct Case {
    Kind kind;
    TextOnly text_only;
    Vertical vertical;
    std::uint32_t idx;
    Attrs expected;
  };
  const std::vector<Case> cases{
      {Kind::CenteredTitle, TextOnly::No, Vertical::No, 0, {{"type", "ctrTitle"}}},
      {Kind::Body, TextOnly::No, Vertical::No, 1, {{"idx", "1"}}},  // a content placeholder has no type
      {Kind::Body, TextOnly::Yes, Vertical::Yes, 2, {{"type", "body"}, {"orient", "vert"}, {"idx", "2"}}},
      {Kind::Picture, TextOnly::Yes, Vertical::No, 0, {{"type", "pic"}}},
      {Kind::SlideNumber, TextOnly::No, Vertical::No, 12, {{"type", "sldNum"}, {"idx", "12"}}},
  };
  for (const auto& c : cases) EXPECT_EQ(fmt_pptx::master::ph_attrs(c.kind, c.text_only, c.vertical, c.idx), c.expected);

  // On a slide the layout's placeholder of the kind and index decides text-only (same kind only)
  // and orientation.
  auto p = deck();
  MediaParts parts;
  Shape body = auto_of(2, NamedPreset::Rect, "x");
  body.placeholder = Kind::Body;
  Shape title = auto_of(3, NamedPreset::Rect, "t");
  title.placeholder = Kind::Title;
  auto writer = fmt_pptx::write::SlideWriter::create(p, {}, parts, std::vector<Shape>{body, title});
  model_prisk::layout::Layout layout;
  model_prisk::layout::PlaceholderDef def;
  def.kind = Kind::Body;
  def.idx = 1;
  def.text_only = true;
  def.vertical = true;
  layout.placeholders.push_back(def);
  writer.layout = layout;
  writer.placeholder_indexes[NodeId(2)] = 1;
  ASSERT_TRUE(writer.shape(body));
  ASSERT_TRUE(writer.shape(title));
  const auto xml = std::move(writer.out).finish();
  EXPECT_THAT(xml, HasSubstr("<p:ph type=\"body\" orient=\"vert\" idx=\"1\"/>"));
  EXPECT_THAT(xml, HasSubstr("<p:ph type=\"title\"/>"));
}

}  // namespace PRISK_UNIQUE_ID
}  // namespace
