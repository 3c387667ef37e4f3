// Shape trees: groups and their frames, auto shapes, lines and connectors, graphic frames (tables,
// charts, everything else), alternate content, and the shapes of masters and layouts.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <regex>
#include <string>
#include <utility>
#include <vector>

#include "drawing_fixture.hpp"
#include "fmt_ooxml/chart/chart_reader.hpp"
#include "fmt_ooxml/package_entries.hpp"
#include "fmt_ooxml/zip_archive.hpp"
#include "fmt_pptx/chart/shape_from_chart.hpp"
#include "fmt_pptx/chart/workbook_xlsx.hpp"
#include "fmt_pptx/read/shape_tree.hpp"
#include "model_prisk/shape/group_depth.hpp"
#include "reader_fixture.hpp"
#include "stored_zip.hpp"
#include "xml_testing/xml.hpp"

namespace {
namespace PRISK_UNIQUE_ID {

using fmt_pptx_testing::el;
using fmt_pptx_testing::pn;
using model_prisk::layout::PlaceholderKind;
using model_prisk::shape::Shape;
using model_prisk::shape::Transform;

constexpr const char* kSlide = "/ppt/slides/slide1.xml";

Transform box(std::int64_t x, std::int64_t y, std::int64_t w, std::int64_t h) {
  Transform t;
  t.x = x, t.y = y, t.w = w, t.h = h;
  return t;
}

std::string xfrm(int x, int y, int cx, int cy) {
  return "a:xfrm/(a:off{x=" + std::to_string(x) + ",y=" + std::to_string(y) + "},a:ext{cx=" + std::to_string(cx) +
         ",cy=" + std::to_string(cy) + "})";
}

struct TreeFixture : fmt_pptx_testing::ReaderFixture {
  fmt_pptx::read::SlideCtx ctx = fmt_pptx::read::SlideCtx::for_part(pn(kSlide));
  std::vector<Shape> read(const std::string& children) {
    return fmt_pptx::read::read_tree(reader(), el("p:spTree/(" + children + ")"), {}, ctx);
  }
};

TEST(ShapeTree, GroupsMapTheirChildrenIntoTheGroupFrame) {
  TreeFixture f;
  auto shapes = f.read(
      "p:grpSp/(p:nvGrpSpPr/p:cNvPr{id=2,name=G},p:grpSpPr/a:xfrm/(a:off{x=1000,y=1000},a:ext{cx=2000,cy=2000},"
      "a:chOff{x=0,y=0},a:chExt{cx=4000,cy=4000}),p:sp/(p:nvSpPr/p:cNvPr{id=3},p:spPr/" +
      xfrm(2000, 0, 4000, 2000) + ")),p:grpSp");
  ASSERT_EQ(shapes.size(), 2u) << "a group without frame or children is kept";
  EXPECT_EQ(shapes[0].transform, box(1000, 1000, 2000, 2000));
  const auto& group = std::get<model_prisk::shape::GroupShape>(shapes[0].kind);
  ASSERT_EQ(group.children.size(), 1u);
  EXPECT_EQ(group.children[0].transform, box(1000, 0, 2000, 1000));
  EXPECT_EQ(group.children[0].id.value, 3u);
}

// Groups nested deeper than a document may hold give their members to the group around them, each
// drawn where it was: turned and mirrored groups among them.
TEST(ShapeTree, GroupsNestedTooDeepMergeIntoTheGroupAroundThem) {
  const std::size_t deepest = model_prisk::shape::max_group_depth;
  const std::size_t levels = deepest + 8;
  const auto turn = [&](std::size_t level) { return level == 3 || level == deepest + 2 ? 90.0 : 0.0; };
  const auto mirrored = [&](std::size_t level) { return level == deepest + 4; };
  // Each group 10 EMU into the one around it, its children in its own frame.
  std::string tree = "p:sp/(p:nvSpPr/p:cNvPr{id=999},p:spPr/" + xfrm(5, 7, 50, 30) + ")";
  for (std::size_t level = levels; level >= 1; --level) {
    std::string attrs =
        "{rot=" + std::to_string(static_cast<int>(turn(level) * 60000)) + (mirrored(level) ? ",flipH=1}" : "}");
    tree = "p:grpSp/(p:grpSpPr/a:xfrm" + attrs +
           "/(a:off{x=10,y=10},a:ext{cx=1000,cy=800},a:chOff{x=0,y=0},a:chExt{cx=1000,cy=800})," + tree + ")";
  }
  TreeFixture f;
  const auto shapes = f.read(tree);
  ASSERT_EQ(shapes.size(), 1u);
  EXPECT_EQ(model_prisk::shape::group_depth(shapes[0]), deepest);
  EXPECT_EQ(f.lines(), (std::vector<std::string>{"groups nested more than " + std::to_string(deepest) +
                                                 " deep merged into the group around them (8x)"}))
      << "one for each group merged";

  // Where the shape lies on the slide, read through the groups that hold it.
  Transform read = shapes[0].transform;
  const Shape* at = &shapes[0];
  while (const auto* group = std::get_if<model_prisk::shape::GroupShape>(&at->kind)) {
    ASSERT_EQ(group->children.size(), 1u);
    at = &group->children[0];
    read = at->absolute_transform(read);
  }
  EXPECT_EQ(at->id.value, 999u);
  // Where the file puts it: every group kept.
  Transform drawn;
  for (std::size_t level = 1; level <= levels + 1; ++level) {
    Shape step;
    step.transform = level <= levels ? box(10, 10, 1000, 800) : box(5, 7, 50, 30);
    if (level <= levels) {
      step.transform.rotation_deg = turn(level);
      step.transform.flip_h = mirrored(level);
    }
    drawn = level == 1 ? step.transform : step.absolute_transform(drawn);
  }
  EXPECT_EQ(read, drawn);
}

// A placeholder in a group that takes its frame from the layout gets it relative to the group,
// as every group child is, not in slide coordinates.
TEST(ShapeTree, AnInheritedFrameInAGroupIsRelativeToTheGroup) {
  TreeFixture f;
  model_prisk::layout::PlaceholderDef title;
  title.kind = PlaceholderKind::Title;
  title.transform = box(1500, 1200, 800, 300);
  f.ctx.layout.placeholders.push_back(title);
  auto shapes = f.read(
      "p:grpSp/(p:grpSpPr/a:xfrm/(a:off{x=500,y=500},a:ext{cx=10,cy=10}),"
      "p:grpSp/(p:grpSpPr/a:xfrm/(a:off{x=1000,y=1000},a:ext{cx=4000,cy=4000}),"
      "p:sp/(p:nvSpPr/(p:cNvPr,p:nvPr/p:ph{type=title}),p:spPr))),"
      "p:sp/(p:nvSpPr/(p:cNvPr,p:nvPr/p:ph{type=title}),p:spPr)");
  ASSERT_EQ(shapes.size(), 2u);
  const auto& outer = std::get<model_prisk::shape::GroupShape>(shapes[0].kind);
  const auto& inner = std::get<model_prisk::shape::GroupShape>(outer.children.at(0).kind);
  const Shape& nested = inner.children.at(0);
  Transform on_slide = nested.absolute_transform(outer.children[0].absolute_transform(shapes[0].transform));
  EXPECT_EQ(on_slide, box(1500, 1200, 800, 300));
  EXPECT_EQ(shapes[1].transform, box(1500, 1200, 800, 300)) << "at the top level the frame is the slide's";
  EXPECT_EQ(nested.placeholder, PlaceholderKind::Title);
}

TEST(ShapeTree, LinesConnectorsAndArrowheads) {
  using model_prisk::connector::Connector;
  const std::string tail = "a:ln/a:tailEnd{type=triangle}";
  struct Case {
    const char* what;
    std::string element;
    bool connector;
    std::vector<std::string> warnings;
  };
  const std::vector<Case> cases{
      {"a line with an arrow becomes a connector",
       "p:sp/(p:spPr/(" + xfrm(0, 0, 10, 10) + ",a:prstGeom{prst=line}," + tail + "))",
       true,
       {}},
      {"with text it stays a line and loses the arrow",
       "p:sp/(p:spPr/(" + xfrm(0, 0, 10, 10) + ",a:prstGeom{prst=line}," + tail +
           "),p:txBody/(a:bodyPr,a:p/a:r/a:t\"x\"))",
       false,
       {"arrowheads dropped"}},
      {"a plain cxnSp line is a line shape",
       "p:cxnSp/p:spPr/(" + xfrm(0, 0, 10, 10) + ",a:prstGeom{prst=line})",
       false,
       {}},
      {"attached, it is a connector",
       "p:cxnSp/(p:nvCxnSpPr/p:cNvCxnSpPr/p:stCxn{id=5,idx=2},p:spPr/(" + xfrm(0, 0, 10, 10) +
           ",a:prstGeom{prst=line}))",
       true,
       {}},
      {"an unknown kind reads as straight",
       "p:cxnSp/p:spPr/(" + xfrm(0, 0, 10, 10) + ",a:prstGeom{prst=bentConnector9}," + tail + ")",
       true,
       {"connector bentConnector9 read as a straight line"}},
      {"custom geometry",
       "p:cxnSp/p:spPr/(" + xfrm(0, 0, 10, 10) + ",a:custGeom," + tail + ")",
       true,
       {"custom connector geometry read as a straight line"}},
  };
  for (const auto& c : cases) {
    TreeFixture f;
    auto shapes = f.read(c.element);
    ASSERT_EQ(shapes.size(), 1u) << c.what;
    const auto* connector = std::get_if<Connector>(&shapes[0].kind);
    EXPECT_EQ(connector != nullptr, c.connector) << c.what;
    EXPECT_EQ(f.lines(), c.warnings) << c.what;
    if (connector) {
      EXPECT_EQ(connector->kind, core_model::geometry::ConnectorKind::Straight) << c.what;
      EXPECT_EQ(connector->bends, 2) << c.what;
    }
  }
  TreeFixture f;
  auto attached = f.read("p:cxnSp/(p:nvCxnSpPr/p:cNvCxnSpPr/p:stCxn{id=5,idx=2},p:spPr/" + xfrm(0, 0, 1, 1) + ")");
  const auto& connector = std::get<Connector>(attached.at(0).kind);
  EXPECT_EQ(connector.start, (model_prisk::connector::Attach{model_prisk::NodeId{5}, 2})) << "still the file id";
  EXPECT_FALSE(connector.end);
}

TEST(ShapeTree, ElementsKeptAndDropped) {
  struct Case {
    const char* what;
    std::string children;
    std::size_t shapes;
    std::vector<std::string> warnings;
  };
  const std::string sp = "p:sp/p:spPr/" + xfrm(0, 0, 10, 10);
  const std::vector<Case> cases{
      {"alternate content: only the fallback",
       "mc:AlternateContent/(mc:Choice/(" + sp + "," + sp + "),mc:Fallback/" + sp + ")",
       1,
       {}},
      {"alternate content without a fallback: the choice",
       "mc:AlternateContent/mc:Choice/(" + sp + "," + sp + ")",
       2,
       {}},
      {"a diagram",
       "p:graphicFrame/(p:xfrm,a:graphic/a:graphicData{uri=http://schemas.openxmlformats.org/drawingml/2006/diagram})",
       0,
       {"graphic frames (diagrams, embedded objects) dropped"}},
      {"ink", "p:contentPart", 0, {"ink (content parts) dropped"}},
      {"unknown elements by their qualified name",
       "p14:thing,other",
       0,
       {"shape element p14:thing dropped", "shape element other dropped"}},
      {"silently skipped", "p:extLst,p:nvGrpSpPr,p:grpSpPr", 0, {}},
      {"no position", "p:sp/p:spPr,p:cxnSp/p:spPr", 0, {"shape without position dropped (2x)"}},
  };
  for (const auto& c : cases) {
    TreeFixture f;
    EXPECT_EQ(f.read(c.children).size(), c.shapes) << c.what;
    EXPECT_EQ(f.lines(), c.warnings) << c.what;
  }
}

TEST(ShapeTree, StyleFillsAndTableFrames) {
  struct Case {
    const char* what;
    std::string sp;
    model_prisk::shape::Fill fill;
  };
  const auto red = model_prisk::shape::Fill(core_model::color::Color(core_model::color::Rgb{255, 0, 0}));
  const std::string style_ref =
      "p:style/(a:lnRef{idx=0},a:fillRef{idx=IDX}/a:srgbClr{val=FF0000},a:effectRef{idx=0},a:fontRef{idx=minor})";
  auto with_idx = [&](const char* idx, const std::string& sp_pr_extra) {
    std::string s = style_ref;
    s.replace(s.find("IDX"), 3, idx);
    return "p:sp/(p:spPr/(" + xfrm(0, 0, 10, 10) + sp_pr_extra + ")," + s + ")";
  };
  const std::vector<Case> cases{
      {"fillRef idx 0 gives no fill", with_idx("0", ""), model_prisk::shape::Fill{}},
      {"idx 1 gives its colour", with_idx("1", ""), red},
      {"noFill wins", with_idx("1", ",a:noFill"), model_prisk::shape::Fill{}},
  };
  for (const auto& c : cases) {
    TreeFixture f;
    auto shapes = f.read(c.sp);
    ASSERT_EQ(shapes.size(), 1u) << c.what;
    EXPECT_EQ(shapes[0].fill, c.fill) << c.what;
  }
  TreeFixture f;
  auto tables = f.read(
      "p:graphicFrame/(p:nvGraphicFramePr/p:cNvPr{id=9,name=T},p:xfrm{rot=5400000}/"
      "(a:off{x=1,y=2},a:ext{cx=300,cy=200}),"
      "a:graphic/a:graphicData{uri=http://schemas.openxmlformats.org/drawingml/2006/table}/a:tbl/"
      "(a:tblGrid/a:gridCol{w=300},a:tr{h=200}/a:tc/a:txBody/(a:bodyPr,a:p))),"
      "p:graphicFrame/(p:xfrm/(a:off,a:ext),a:graphic/a:graphicData{uri=http://schemas.openxmlformats.org/drawingml/"
      "2006/table})");
  ASSERT_EQ(tables.size(), 1u) << "a frame without a table is dropped";
  EXPECT_TRUE(std::holds_alternative<model_prisk::table::Table>(tables[0].kind));
  EXPECT_EQ(tables[0].transform, box(1, 2, 300, 200)) << "no rotation";
  EXPECT_EQ(tables[0].name, "T");
  EXPECT_EQ(f.lines(), std::vector<std::string>{"table rotation and flips dropped"});
}

TEST(ShapeTree, PartShapesLeaveTopLevelPlaceholdersOut) {
  TreeFixture f;
  auto tree =
      el("p:spTree/(p:sp/(p:nvSpPr/(p:cNvPr{id=2},p:nvPr/p:ph{type=title}),p:spPr/" + xfrm(0, 0, 1, 1) +
         "),p:sp/(p:nvSpPr/(p:cNvPr{id=3},p:nvPr),p:spPr/" + xfrm(0, 0, 1, 1) +
         "),p:cxnSp/(p:nvCxnSpPr/p:cNvCxnSpPr/(p:stCxn{id=3},p:endCxn{id=2}),p:spPr/" + xfrm(0, 0, 1, 1) + "))");
  auto shapes = fmt_pptx::read::read_part_shapes(f.reader(), pn("/ppt/slideLayouts/slideLayout1.xml"), tree);
  ASSERT_EQ(shapes.size(), 2u);
  const auto& connector = std::get<model_prisk::connector::Connector>(shapes[1].kind);
  ASSERT_TRUE(connector.start);
  EXPECT_EQ(connector.start->shape, shapes[0].id) << "file ids become node ids";
  EXPECT_FALSE(connector.end) << "the placeholder it named is not among the shapes";
  EXPECT_FALSE(shapes[0].name.empty());
  EXPECT_EQ(f.lines(), std::vector<std::string>{"connector attachments to missing shapes dropped"});
}

const std::string kChart = xml_testing::part(
    "c:chartSpace/(c:chart/c:plotArea/(c:barChart/(c:barDir{val=col},c:grouping{val=clustered},"
    "c:ser/(c:idx{val=0},c:order{val=0},c:tx/c:strRef/(c:f\"Sheet1!$B$1\",c:strCache/(c:ptCount{val=1},c:pt{idx=0}/"
    "c:v\"S\")),"
    "c:cat/c:strRef/(c:f\"Sheet1!$A$2\",c:strCache/(c:ptCount{val=1},c:pt{idx=0}/c:v\"a\")),"
    "c:val/c:numRef/(c:f\"Sheet1!$B$2\",c:numCache/(c:ptCount{val=1},c:pt{idx=0}/c:v\"3\"))),"
    "c:axId{val=1},c:axId{val=2}),c:catAx/(c:axId{val=1},c:crossAx{val=2}),c:valAx/(c:axId{val=2},c:crossAx{val=1})),"
    "c:externalData{r:id=rId1})");

std::string chart_frame(const std::string& xfrm_attrs = "") {
  return "p:graphicFrame/(p:nvGraphicFramePr/p:cNvPr{id=6,name=C},p:xfrm" + xfrm_attrs +
         "/(a:off{x=1,y=2},a:ext{cx=30,cy=20}),a:graphic/a:graphicData{uri=http://schemas.openxmlformats.org/drawingml/"
         "2006/chart}/c:chart{r:id=rId7})";
}

// A workbook is the chart's own when its entries equal those built from the chart's data, however
// they are zipped; any other workbook is kept beside the chart as it stands.
TEST(ChartFrame, TheWorkbookIsKeptOnlyWhenItHoldsMore) {
  auto read = fmt_ooxml::chart::read_chart_ext(kChart, "/ppt/charts/chart1.xml");
  ASSERT_TRUE(read);
  const auto data = fmt_pptx::chart::shape_from_chart(read->chart, std::nullopt, read->value_formats).data;
  auto generated = fmt_pptx::chart::workbook_xlsx(data);
  ASSERT_TRUE(generated);
  auto package = fmt_pptx::chart::workbook_package(data);
  ASSERT_TRUE(package);
  auto list = fmt_ooxml::package::PackageEntries::of(*package);
  ASSERT_TRUE(list);
  using Entries = std::vector<fmt_ooxml::package::ZipOut>;
  const Entries own(list->entries().begin(), list->entries().end());
  ASSERT_EQ(own.at(4).name, "xl/worksheets/sheet1.xml");
  const std::string sheet(own[4].data);
  const std::string edited_sheet = std::regex_replace(sheet, std::regex("<v>3</v>"), "<v>4</v>");
  ASSERT_NE(edited_sheet, sheet);
  auto zipped = [](const Entries& entries) { return fmt_ooxml::package::write_zip(entries).value(); };
  Entries one_cell = own, extra = own, reordered = own;
  one_cell[4].data = edited_sheet;  // the same size: only the contents tell
  extra.push_back({"xl/theme/theme1.xml", "<a:theme/>"});
  std::swap(reordered[4], reordered[5]);

  const std::string kXlsx = "application/vnd.openxmlformats-officedocument.spreadsheetml.sheet";
  struct Case {
    const char* what;
    std::string content_type, bytes;
    bool workbook;
    std::vector<std::string> warnings;
  };
  const std::vector<Case> cases{
      {"the chart's own data", kXlsx, *generated, false, {}},
      {"the same entries stored", kXlsx, fmt_pptx_testing::stored_zip(own), false, {}},
      {"one cell changed", kXlsx, zipped(one_cell), true, {}},
      {"an extra entry", kXlsx, zipped(extra), true, {}},
      {"the entries in another order", kXlsx, zipped(reordered), true, {}},
      {"no archive", kXlsx, "PK\x03\x04 but no archive", true, {}},
      {"an OLE object",
       "application/vnd.openxmlformats-officedocument.oleObject",
       "OLE",
       false,
       {"chart data embedded as an OLE object dropped (the chart keeps its data)"}},
  };
  ASSERT_NE(cases[1].bytes, *generated);
  for (const auto& c : cases) {
    TreeFixture f;
    f.part("/ppt/charts/chart1.xml", "application/vnd.openxmlformats-officedocument.drawingml.chart+xml", kChart);
    f.part("/ppt/embeddings/book1.xlsx", c.content_type, c.bytes);
    f.rel(kSlide, "rId7", "chart", "../charts/chart1.xml");
    f.rel("/ppt/charts/chart1.xml", "rId1", "package", "../embeddings/book1.xlsx");
    auto shapes = f.read(chart_frame(c.workbook ? "{flipH=1}" : ""));
    ASSERT_EQ(shapes.size(), 1u) << c.what;
    const auto& chart = *std::get<model_prisk::shape::ShapeKind::Chart>(shapes[0].kind);
    EXPECT_EQ(chart.workbook.has_value(), c.workbook) << c.what;
    if (chart.workbook) {
      const auto* media = f.presentation.media.get(*chart.workbook);
      EXPECT_EQ(media->content_type, kXlsx) << c.what;
      EXPECT_TRUE(std::ranges::equal(media->data.span(), c.bytes, {}, {}, [](char b) { return std::uint8_t(b); }))
          << c.what << ": kept as it stands";
      EXPECT_FALSE(shapes[0].transform.flip_h) << c.what;
    }
    const auto& known = f.reader().workbooks;
    bool recognised = !c.workbook && c.content_type == kXlsx;
    ASSERT_EQ(known.size(), recognised ? 1u : 0u) << c.what;
    if (recognised) {
      EXPECT_EQ(known[0].data, chart.data) << c.what;
      EXPECT_TRUE(std::ranges::equal(known[0].bytes.span(), c.bytes, {}, {}, [](char b) { return std::uint8_t(b); }))
          << c.what << ": the bytes as the file held them";
    }
    EXPECT_EQ(f.consumed.size(), 2u) << c.what << ": the chart part and the workbook or OLE part";
    auto expected = c.warnings;
    if (c.workbook) expected.insert(expected.begin(), "chart rotation and flips dropped");
    EXPECT_EQ(f.lines(), expected) << c.what;
    EXPECT_EQ(shapes[0].name, "C") << c.what;
  }
}

TEST(ChartFrame, DanglingAndUnreadableCharts) {
  struct Case {
    const char* what;
    std::string target;
    fmt_ooxml::relationships::TargetMode mode;
    std::string data;
    std::vector<std::string> warnings;
    std::size_t consumed;
  };
  using fmt_ooxml::relationships::TargetMode;
  const std::vector<Case> cases{
      {"external",
       "http://example.com/c.xml",
       TargetMode::External,
       kChart,
       {"chart with a dangling relationship dropped"},
       0},
      {"missing part", "../charts/none.xml", TargetMode::Internal, kChart, {}, 0},
      {"not XML", "../charts/chart1.xml", TargetMode::Internal, "<c:chartSpace>", {}, 1},
  };
  for (const auto& c : cases) {
    TreeFixture f;
    f.part("/ppt/charts/chart1.xml", "application/xml", c.data);
    f.rel(kSlide, "rId7", "chart", c.target, c.mode);
    EXPECT_TRUE(f.read(chart_frame()).empty()) << c.what;
    auto lines = f.lines();
    if (c.data == kChart) EXPECT_EQ(lines, c.warnings) << c.what;
    else EXPECT_TRUE(lines.size() == 1 && lines[0].starts_with("unreadable chart dropped (")) << c.what;
    EXPECT_EQ(f.consumed.size(), c.consumed) << c.what;
  }
}

}  // namespace PRISK_UNIQUE_ID
}  // namespace
