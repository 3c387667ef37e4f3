// Titles, data labels, layouts, markers and axes of chart parts, read and written.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "chart_fixture.hpp"
#include "fmt_ooxml/chart/axis.hpp"
#include "fmt_ooxml/chart/labels.hpp"
#include "fmt_ooxml/chart/layout.hpp"
#include "fmt_ooxml/chart/title.hpp"

namespace {
namespace PRISK_UNIQUE_ID {

using namespace fmt_ooxml::chart;
using namespace core_model::chart;
using chart_fixture::el;
using chart_fixture::written;
using xml_testing::cxml;
using xml_testing::xml_equal;

using Dropped = std::set<std::string, std::less<>>;

// Answers one formula with fixed cells.
class OneRef final : public ChartData {
 public:
  OneRef(std::string formula, RefData data) : formula_(std::move(formula)), data_(std::move(data)) {}
  // The formula must match exactly. Any other one gets nullopt, the answer on which the title
  // writer falls back to the cache in the model. The cells are returned as a copy, so one object
  // can answer repeatedly.
  std::optional<RefData> resolve(std::string_view formula) const override {
    return formula == formula_ ? std::optional<RefData>(data_) : std::nullopt;
  }

 private:
  std::string formula_;
  RefData data_;
};

TEST(ChartTitle, ReadAndWritten) {
  ChartReadContext ctx;
  // The two paragraphs become one text joined by a newline, and the bold comes from the first
  // paragraph's a:defRPr. A c:overlay without a val counts as true.
  ChartTitle title = read_title(el("c:title/(c:tx/c:rich/(a:bodyPr,a:p/(a:pPr/a:defRPr{b=1},a:r/a:t\"Sales\"),"
                                   "a:p/a:r/a:t\"2024\"),c:overlay,c:spPr/a:noFill,c:extra)"),
                                ctx);
  TextFormat bold;
  bold.bold = true;
  EXPECT_EQ(title, (ChartTitle{TextSource{TextSource::Literal{"Sales\n2024"}}, true, bold, std::nullopt}));
  // The title's c:spPr is not kept by the model, yet it is not reported either; just the unknown
  // element is, by its name without the prefix.
  EXPECT_EQ(ctx.dropped, Dropped{"extra"});
  // The newline splits the text into two paragraphs again. The format is repeated in the a:defRPr
  // and the a:rPr of both, so the second comes out bold although the source gave bold on the first
  // alone.
  EXPECT_TRUE(xml_equal(written([&](auto& out) { write_title(out, title, Vertical::No, NoChartData{}); }),
                        cxml("c:title/(c:tx/c:rich/(a:bodyPr,a:lstStyle,"
                             "a:p/(a:pPr/a:defRPr{b=1},a:r/(a:rPr{lang=en-US,b=1},a:t\"Sales\")),"
                             "a:p/(a:pPr/a:defRPr{b=1},a:r/(a:rPr{lang=en-US,b=1},a:t\"2024\"))),"
                             "c:overlay{val=1})")));

  // A reference caches what the data gives, else the model's cache, else nothing.
  ChartTitle ref{TextSource{TextSource::Ref{"Sheet1!$A$1", "old"}}, false, std::nullopt, std::nullopt};
  // The data answers "new" while the model's cache holds "old", so the cached text in the output
  // tells which of the two was used.
  OneRef data("Sheet1!$A$1", RefData{{{std::string("new"), "new"}}, std::nullopt});
  auto with_cache = [](const char* text) {
    return "c:title/(c:tx/c:strRef/(c:f\"Sheet1!$A$1\",c:strCache/(c:ptCount{val=1},c:pt{idx=0}/c:v\"" +
           std::string(text) + "\")),c:overlay{val=0})";
  };
  // The reference resolves here, so the fresh text replaces the cached one.
  EXPECT_TRUE(
      xml_equal(written([&](auto& out) { write_title(out, ref, Vertical::No, data); }), cxml(with_cache("new"))));
  // Nothing resolves here, so the cache in the model is written back and the title keeps its text.
  EXPECT_TRUE(xml_equal(written([&](auto& out) { write_title(out, ref, Vertical::No, NoChartData{}); }),
                        cxml(with_cache("old"))));

  // Without text on a vertical axis the quarter turn goes into a "c:txPr".
  EXPECT_TRUE(xml_equal(written([&](auto& out) { write_title(out, ChartTitle{}, Vertical::Yes, NoChartData{}); }),
                        cxml("c:title/(c:overlay{val=0},c:txPr/(a:bodyPr{rot=-5400000,vert=horz},a:lstStyle,"
                             "a:p/(a:pPr/a:defRPr,a:endParaRPr{lang=en-US})))")));
}

TEST(ChartLabels, PointIndexes) {
  struct Case {
    const char* idx;
    // nullopt means that the index does not read and the whole c:dLbl is passed over.
    std::optional<std::uint32_t> point;
  };
  // A leading plus is accepted, a leading space or a minus is not. 4294967296 is 2^32, one more
  // than a 32-bit index can hold, and must be refused rather than wrap to 0.
  const Case cases[] = {{"+3", 3}, {"3", 3}, {"-1", std::nullopt}, {" 3", std::nullopt}, {"4294967296", std::nullopt}};
  for (const Case& c : cases) {
    ChartReadContext ctx;
    DataLabels labels = read_labels(el("c:dLbls/c:dLbl/(c:idx{val=\"" + std::string(c.idx) + "\"},c:showVal)"), ctx);
    // The size is an ASSERT because `points[0]` is read below when a point is expected.
    ASSERT_EQ(labels.points.size(), c.point ? 1u : 0u) << c.idx;
    if (c.point) {
      EXPECT_EQ(labels.points[0].idx, *c.point);
      // The c:showVal in the input has no val, which counts as true.
      EXPECT_TRUE(labels.points[0].show_value);
    }
  }
}

TEST(ChartLabels, ReadAndWritten) {
  ChartReadContext ctx;
  DataLabels labels =
      read_labels(el("c:dLbls/(c:dLbl/(c:idx{val=1},c:tx/c:v\"a\",c:dLblPos{val=outEnd}),c:dLbl/(c:idx{val=2},c:layout/"
                     "c:manualLayout/(c:x{val=-0.05},c:y{val=0.03}),c:tx/c:v\"b\"),"
                     "c:numFmt{formatCode=0%,sourceLinked=0},c:showVal{val=1},c:showPercent{val=0},c:showLeaderLines,"
                     "c:extLst/c:ext/c15:showDataLabelsRange,c:bogus)"),
                  ctx);
  // The texts of both points end up as one entry, since the names form a set. The position entry
  // comes from the second point, whose c:manualLayout gives x and y without an edge mode. The
  // c:extLst is not reported, and its c15:showDataLabelsRange is read into `show_range`.
  EXPECT_EQ(ctx.dropped, (Dropped{"bogus", "custom data label text", "data label position"}));
  ASSERT_EQ(labels.points.size(), 2u);
  // The position belongs to the point that carries it; it is read although the same point's custom
  // text is dropped.
  EXPECT_EQ(labels.points[0].position, LabelPosition::OutsideEnd);
  EXPECT_TRUE(labels.show_value);
  EXPECT_FALSE(labels.show_percent);
  // The flag element stands without a val and so counts as true, unlike c:showPercent above it,
  // whose val is 0.
  EXPECT_TRUE(labels.leader_lines);
  EXPECT_TRUE(labels.show_range);
  // The format is kept because sourceLinked is 0; the axis test below has a linked format, which
  // reads as none.
  EXPECT_EQ(labels.number_format, "0%");

  // Deleted labels show nothing but keep their points.
  DataLabels deleted = read_labels(el("c:dLbls/(c:dLbl/(c:idx{val=0},c:delete),c:delete,c:showVal{val=1})"), ctx);
  // c:delete on the group wins over the c:showVal{val=1} that follows it.
  EXPECT_FALSE(deleted.show_value);
  ASSERT_EQ(deleted.points.size(), 1u);
  EXPECT_TRUE(deleted.points[0].delete_);

  DataLabels out;
  out.show_value = true;
  out.position = LabelPosition::Center;
  // `deleted_point` never gets an index and is written with idx 0, the default.
  PointLabel deleted_point, category_point;
  deleted_point.delete_ = true;
  category_point.idx = 4;
  category_point.show_category = true;
  out.points = {deleted_point, category_point};
  // A deleted point is written as its index and c:delete alone. The other point writes every flag,
  // with 0 for those not set: its showVal is 0 although the group shows values, so a point does
  // not take over the group's flags. It also gets an empty c:layout, which the group does not.
  EXPECT_TRUE(xml_equal(written([&](auto& o) { write_labels(o, out); }),
                        cxml("c:dLbls/(c:dLbl/(c:idx{val=0},c:delete{val=1}),"
                             "c:dLbl/(c:idx{val=4},c:layout,c:showLegendKey{val=0},c:showVal{val=0},"
                             "c:showCatName{val=1},c:showSerName{val=0},c:showPercent{val=0},c:showBubbleSize{val=0}),"
                             "c:dLblPos{val=ctr},c:showLegendKey{val=0},c:showVal{val=1},c:showCatName{val=0},"
                             "c:showSerName{val=0},c:showPercent{val=0},c:showBubbleSize{val=0})")));
}

TEST(ChartLayout, ReadAndWritten) {
  struct Case {
    const char* layout;
    // nullopt stands for a layout the model does not hold: x and y must both be present and both
    // in edge mode.
    std::optional<ManualLayout> expected;
  };
  // Without a mode (or in factor mode) w and h are a width and a height; the model keeps edges.
  const Case cases[] = {
      {"c:layout/c:manualLayout/(c:xMode{val=edge},c:yMode{val=edge},c:wMode{val=edge},c:x{val=1.2},c:y{val=-0.1},"
       "c:w{val=0.5})",
       ManualLayout{1, 0, 0.5, std::nullopt}},
      {"c:layout/c:manualLayout/(c:xMode{val=edge},c:yMode{val=edge},c:x{val=0.044},c:y{val=0.1},c:w{val=0.946},"
       "c:h{val=0.7})",
       ManualLayout{0.044, 0.1, 0.99, 0.8}},
      {"c:layout/c:manualLayout/(c:xMode{val=edge},c:yMode{val=edge},c:wMode{val=factor},c:hMode,c:x{val=0.6},"
       "c:y{val=0.2},c:w{val=0.5},c:h{val=0.3})",
       ManualLayout{0.6, 0.2, 1, 0.5}},
      {"c:layout/c:manualLayout/(c:xMode{val=edge},c:yMode{val=edge},c:wMode{val=other},c:x{val=0.1},"
       "c:y{val=0.2},c:w{val=0.5})",
       ManualLayout{0.1, 0.2, std::nullopt, std::nullopt}},
      {"c:layout/c:manualLayout/(c:xMode{val=factor},c:yMode{val=edge},c:x{val=0.1},c:y{val=0.2})", std::nullopt},
      {"c:layout/c:manualLayout/(c:xMode{val=edge},c:yMode{val=edge},c:x{val=0.1})", std::nullopt},
      {"c:layout", std::nullopt},
      // Fractions are read to the six decimals a save writes.
      {"c:layout/c:manualLayout/(c:xMode{val=edge},c:yMode{val=edge},c:x{val=0.04439511653718091},"
       "c:y{val=0.2500004},c:h{val=0.7000004})",
       ManualLayout{0.044395, 0.25, std::nullopt, 0.95}},
  };
  for (const Case& c : cases) {
    const auto read = read_layout(el(c.layout));
    // Edges are clamped to 0..1: x 1.2 gives 1 and y -0.1 gives 0. A width becomes x + w, so 0.044
    // + 0.946 = 0.99, and 0.6 + 0.5 = 1.1 is clamped to 1. An unknown wMode leaves out that edge
    // but keeps the position. Fractions are rounded before they are added: 0.25 + 0.7 gives 0.95,
    // where the raw sum 0.9500008 would round to 0.950001.
    EXPECT_EQ(read, c.expected) << c.layout;
    // The round trip also runs for the cases that read as nullopt: what the writer gives for them
    // must still parse and must read as nullopt again.
    auto again = xml::parse(written([&](auto& out) { write_layout(out, read, LayoutTarget::Outer); }), "/chart.xml");
    ASSERT_TRUE(again);
    EXPECT_EQ(read_layout(*again), read) << c.layout << " reads back different";
  }

  // A position in factor mode is an offset the model cannot hold: its element's name is reported.
  ChartReadContext ctx;
  // This overload takes a context and the name to report. With no xMode or yMode the position
  // counts as factor mode, so the result is nullopt and the name goes into `dropped`.
  EXPECT_EQ(read_layout(el("c:layout/c:manualLayout/(c:x{val=-0.05},c:y{val=0.03})"), ctx, "data label position"),
            std::nullopt);
  // An empty c:layout asks for nothing, so nothing is lost and "title position" must not appear in
  // the set checked next.
  EXPECT_EQ(read_layout(el("c:layout"), ctx, "title position"), std::nullopt);
  EXPECT_EQ(ctx.dropped, Dropped{"data label position"});

  // A width read without a mode is written as its edge, and that reads back unchanged.
  const auto factor =
      read_layout(el("c:layout/c:manualLayout/(c:xMode{val=edge},c:yMode{val=edge},c:x{val=0.044},"
                     "c:y{val=0.1},c:w{val=0.946})"));
  // The source had no wMode; the output has wMode edge and 0.99 in place of the width 0.946. The
  // outer target writes no c:layoutTarget, while the inner one further down does.
  const std::string edge = written([&](auto& out) { write_layout(out, factor, LayoutTarget::Outer); });
  EXPECT_TRUE(xml_equal(edge, cxml("c:layout/c:manualLayout/(c:xMode{val=edge},c:yMode{val=edge},c:wMode{val=edge},"
                                   "c:x{val=0.044},c:y{val=0.1},c:w{val=0.99})")));
  auto again = xml::parse(edge, "/chart.xml");
  ASSERT_TRUE(again);
  // Had the edge been taken for a width on this second read, it would become 0.044 + 0.99 and be
  // clamped to 1, and each save would widen the layout.
  EXPECT_EQ(read_layout(*again), factor);

  // The 0 is a right edge and is written as c:w{val=0}; nullopt is what leaves out c:h. The x
  // value is rounded to six decimals, 0.123457.
  ManualLayout layout{0.1234567, 1, 0, std::nullopt};
  EXPECT_TRUE(xml_equal(written([&](auto& out) { write_layout(out, layout, LayoutTarget::Inner); }),
                        cxml("c:layout/c:manualLayout/(c:layoutTarget{val=inner},c:xMode{val=edge},c:yMode{val=edge},"
                             "c:wMode{val=edge},c:x{val=0.123457},c:y{val=1},c:w{val=0})")));
}

TEST(ChartMarker, ReadAndWritten) {
  struct Case {
    const char* marker;
    Marker expected;
  };
  // Sizes are clamped to 2..72, so 1 gives 2 and 100 gives 72, and a fraction is cut off, not
  // rounded: 5.9 gives 5. A symbol the model does not know and a missing one both read as Auto.
  const Case cases[] = {
      {"c:marker/(c:symbol{val=diamond},c:size{val=1})", Marker{MarkerSymbol::Diamond, 2, std::nullopt, std::nullopt}},
      {"c:marker/(c:symbol{val=picture},c:size{val=100})", Marker{MarkerSymbol::Auto, 72, std::nullopt, std::nullopt}},
      {"c:marker/(c:size{val=5.9},c:spPr/a:noFill)", Marker{MarkerSymbol::Auto, 5, Fill{Fill::None{}}, std::nullopt}},
  };
  for (const Case& c : cases) EXPECT_EQ(read_marker(el(c.marker)), c.expected) << c.marker;
  // The writer clamps as well, since a model can hold a size that never went through the reader:
  // 80 is written as 72.
  EXPECT_TRUE(xml_equal(written([](auto& out) { write_marker(out, Marker{MarkerSymbol::None, 80, {}, {}}); }),
                        cxml("c:marker/(c:symbol{val=none},c:size{val=72})")));
}

TEST(ChartAxis, Read) {
  struct Case {
    const char* axis;
    Crosses crosses;
  };
  // A c:crossesAt that reads as a number wins over c:crosses. If it does not read, c:crosses
  // decides, and an unknown word there gives AutoZero.
  const Case cases[] = {
      {"c:valAx/(c:crossesAt{val=3.5},c:crosses{val=max})", Crosses{Crosses::At{3.5}}},
      {"c:valAx/(c:crossesAt{val=abc},c:crosses{val=max})", Crosses{Crosses::Max{}}},
      {"c:valAx/c:crosses{val=min}", Crosses{Crosses::Min{}}},
      {"c:valAx/c:crosses{val=weird}", Crosses{Crosses::AutoZero{}}},
  };
  for (const Case& c : cases) {
    ChartReadContext ctx;
    EXPECT_EQ(read_axis(el(c.axis), ctx).crosses, c.crosses) << c.axis;
  }

  ChartReadContext ctx;
  // One axis with many children at once, to show which are read, which are passed over silently
  // (such as c:lblOffset and c:extLst) and which one is reported.
  Axis axis = read_axis(
      el("c:valAx/(c:axId{val=2},c:scaling/(c:logBase{val=10},c:orientation{val=maxMin},c:max{val=250}),c:delete,"
         "c:axPos{val=l},c:majorGridlines/c:spPr,c:title/c:txPr/a:bodyPr{rot=-5400000},"
         "c:numFmt{formatCode=General,sourceLinked=1},c:majorTickMark{val=out},c:tickLblPos{val=low},"
         "c:majorUnit{val=-1},c:dispUnits/c:builtInUnit{val=thousands},c:lblOffset{val=100},c:extLst)"),
      ctx);
  EXPECT_EQ(ctx.dropped, Dropped{"dispUnits"});
  EXPECT_EQ(axis.log_base, 10);
  EXPECT_TRUE(axis.reverse);
  EXPECT_EQ(axis.max, 250);
  // c:delete has no val here, which counts as true.
  EXPECT_TRUE(axis.delete_);
  // The element's presence turns the gridlines on; its c:spPr is empty and adds nothing.
  EXPECT_TRUE(axis.major_gridlines);
  EXPECT_FALSE(axis.minor_gridlines);
  // sourceLinked is 1, so the format follows the source data and the model keeps none of its own.
  EXPECT_EQ(axis.number_format, std::nullopt);
  EXPECT_EQ(axis.tick_labels, TickLabels::Low);
  // The reader does not check the range of a unit: -1 arrives in the model unchanged.
  EXPECT_EQ(axis.major_unit, -1);
  // A vertical axis title's quarter turn is its normal state, not a format.
  ASSERT_TRUE(axis.title);
  // DrawingML counts angles in 60000ths of a degree, so -5400000 is -90 degrees. Were it kept as a
  // format, a plain vertical title would look as if it had been formatted.
  EXPECT_EQ(axis.title->text_format, std::nullopt);
}

// Tick marks and the gridlines' own line come back as the file had them.
TEST(ChartAxis, TickMarksAndGridlineLines) {
  // The file's lumMod 15000 with lumOff 85000 on tx1 is held as Dark1 with 0.85, and must be
  // written back as the same pair. The width is in EMU, 12700 to the point, so 9525 is 0.75 pt.
  // The leading false means that the line is not switched off.
  const LineFormat grey{
      false, core_model::color::Color{core_model::color::ThemeColor{core_model::color::ThemeColorSlot::Dark1, 0.85}},
      9525, std::nullopt};
  // A dash alone is a format too: colour and width stay nullopt and are left out when written.
  const LineFormat dashed{false, std::nullopt, std::nullopt, LineDash::Dash};
  // What an axis without tick mark elements is written with: out for major, none for minor.
  const char* default_marks = "c:majorTickMark{val=out},c:minorTickMark{val=none}";
  struct Case {
    const char* children;
    // A missing element and one without a val differ: no c:majorTickMark reads as Out, a bare one
    // as Cross. The unknown word "sideways" reads as None for the minor marks.
    TickMark major, minor;
    // nullopt means that the gridlines have no line format of their own. It does not tell whether
    // they are shown: the bare c:majorGridlines case has them on with no line.
    std::optional<LineFormat> major_line, minor_line;
    // Each run is searched for as one piece of text, so its elements must stand next to each other
    // and in this order; the rest of the axis is not compared.
    std::vector<const char*> written;  // runs of elements written back
  };
  const Case cases[] = {
      {"c:majorTickMark{val=none},c:minorTickMark{val=in}",
       TickMark::None,
       TickMark::In,
       std::nullopt,
       std::nullopt,
       {"c:majorTickMark{val=none},c:minorTickMark{val=in}"}},
      {"c:majorTickMark,c:minorTickMark{val=sideways}",
       TickMark::Cross,
       TickMark::None,
       std::nullopt,
       std::nullopt,
       {"c:majorTickMark{val=cross},c:minorTickMark{val=none}"}},
      {"c:axPos{val=l}", TickMark::Out, TickMark::None, std::nullopt, std::nullopt, {default_marks}},
      {"c:majorGridlines/c:spPr/(a:ln{w=9525}/a:solidFill/a:schemeClr{val=tx1}/(a:lumMod{val=15000},"
       "a:lumOff{val=85000}),a:effectLst),c:minorGridlines/c:spPr/a:ln/a:prstDash{val=dash}",
       TickMark::Out,
       TickMark::None,
       grey,
       dashed,
       {"c:majorGridlines/c:spPr/a:ln{w=9525}/a:solidFill/a:schemeClr{val=tx1}/(a:lumMod{val=15000},"
        "a:lumOff{val=85000}),c:minorGridlines/c:spPr/a:ln/a:prstDash{val=dash}",
        default_marks}},
      {"c:majorGridlines",
       TickMark::Out,
       TickMark::None,
       std::nullopt,
       std::nullopt,
       {"c:axPos{val=l},c:majorGridlines,c:numFmt{formatCode=General,sourceLinked=1}"}},
  };
  AxisSpec def{"c:valAx", "2", "1", "l", "between", Vertical::Yes};
  for (const Case& c : cases) {
    ChartReadContext ctx;
    Axis axis = read_axis(el(std::string("c:valAx/(") + c.children + ")"), ctx);
    EXPECT_EQ(axis.major_tick_mark, c.major) << c.children;
    EXPECT_EQ(axis.minor_tick_mark, c.minor) << c.children;
    EXPECT_EQ(axis.major_gridlines_line, c.major_line) << c.children;
    EXPECT_EQ(axis.minor_gridlines_line, c.minor_line) << c.children;
    // This holds for the a:effectLst case too: the effect list is neither reported nor written
    // back, as the expected run shows.
    EXPECT_TRUE(ctx.dropped.empty()) << c.children;
    std::string xml = written([&](auto& out) { write_axis(out, axis, def, NoChartData{}); });
    for (const char* run : c.written) {
      // The run may hold several sibling elements, so it is wrapped in a single root x for `cxml`.
      // The next two lines cut off that root's tags, "<x>" being 3 characters long, and leave the
      // siblings as they should stand in the output.
      std::string wanted = cxml(std::string("x/(") + run + ")");
      wanted = wanted.substr(wanted.find("<x>") + 3);
      wanted = wanted.substr(0, wanted.rfind("</x>"));
      EXPECT_NE(xml.find(wanted), std::string::npos) << c.children << "\n" << xml;
    }
  }
}

TEST(ChartAxis, Written) {
  Axis axis;
  // A logarithm base of 1 is of no use for a scale; the writer raises it to 2.
  axis.log_base = 1;
  // Large numbers are written in plain digits without an exponent, here a 1 with twenty zeros.
  axis.max = 1e20;
  axis.min = 0.1;
  axis.major_unit = 2.5;
  // A unit of 0 is left out of the output, while the 2.5 above is written.
  axis.minor_unit = 0;
  // Negative zero must come out as "0", not "-0".
  axis.crosses = Crosses::At{-0.0};
  axis.number_format = "0%";
  // The two ids are the axis's own and that of the axis it crosses, written as c:axId and
  // c:crossAx. Without a crossBetween value a value axis gets midCat.
  AxisSpec val{"c:valAx", "500000002", "500000001", "l", std::nullopt, Vertical::Yes};
  EXPECT_TRUE(xml_equal(written([&](auto& out) { write_axis(out, axis, val, NoChartData{}); }),
                        cxml("c:valAx/(c:axId{val=500000002},c:scaling/(c:logBase{val=2},c:orientation{val=minMax},"
                             "c:max{val=100000000000000000000},c:min{val=0.1}),c:delete{val=0},c:axPos{val=l},"
                             "c:numFmt{formatCode=0%,sourceLinked=0},c:majorTickMark{val=out},"
                             "c:minorTickMark{val=none},c:tickLblPos{val=nextTo},c:crossAx{val=500000001},"
                             "c:crossesAt{val=0},c:crossBetween{val=midCat},c:majorUnit{val=2.5})")));
  // A category axis has no units and the fixed label settings.
  Axis cat;
  // Set to show that it is ignored: the expected c:catAx has no c:majorUnit.
  cat.major_unit = 3;
  // The leading true switches the line off and is written as a:ln/a:noFill.
  cat.line = LineFormat{true, std::nullopt, std::nullopt, std::nullopt};
  AxisSpec def{"c:catAx", "500000001", "500000002", "b", std::nullopt, Vertical::No};
  // `crosses` was left alone and comes out as autoZero. With no number format set the axis gets
  // General with sourceLinked 1, where the "0%" above was written with 0.
  EXPECT_TRUE(xml_equal(written([&](auto& out) { write_axis(out, cat, def, NoChartData{}); }),
                        cxml("c:catAx/(c:axId{val=500000001},c:scaling/c:orientation{val=minMax},c:delete{val=0},"
                             "c:axPos{val=b},c:numFmt{formatCode=General,sourceLinked=1},c:majorTickMark{val=out},"
                             "c:minorTickMark{val=none},c:tickLblPos{val=nextTo},c:spPr/a:ln/a:noFill,"
                             "c:crossAx{val=500000002},c:crosses{val=autoZero},c:auto{val=1},c:lblAlgn{val=ctr},"
                             "c:lblOffset{val=100},c:noMultiLvlLbl{val=0})")));
}

}  // namespace PRISK_UNIQUE_ID
}  // namespace
