// Reading one series: data sources, smoothing, points, trendlines, error bars, label ranges; and
// how a group's kind settles against its series.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "chart_fixture.hpp"
#include "fmt_ooxml/chart/group_kind.hpp"
#include "fmt_ooxml/chart/series_reader.hpp"

namespace {
namespace PRISK_UNIQUE_ID {

using namespace fmt_ooxml::chart;
using namespace core_model::chart;
using chart_fixture::el;

using Dropped = std::set<std::string, std::less<>>;

// These are named constants, not temporaries, because the cases in the smoothing test hold
// pointers to them.
const ChartKind kLine = ChartKind::Line{};
const ChartKind kScatter = ChartKind::Scatter{ScatterStyle::LineMarker};

TEST(ChartSeriesReader, DataSources) {
  ChartReadContext ctx;
  Series s = read_series(el("c:ser/(c:val/c:numRef/c:numCache/c:ptCount{val=2},"
                            "c:cat/c:multiLvlStrRef/(c:f\" S!$A$2:$B$3 \",c:multiLvlStrCache/c:ptCount{val=2}))"),
                         kLine, ctx);
  EXPECT_EQ(s.values, DataRef{DataRef::Literal{}});  // a reference without formula is no source
  // The formula loses its surrounding spaces, and the reference carries no cached values although
  // the file has a cache with a point count of 2.
  EXPECT_EQ(s.categories, DataRef{(DataRef::Ref{"S!$A$2:$B$3", std::nullopt})});
  EXPECT_EQ(ctx.dropped, Dropped{"multi-level categories"});

  // For a scatter series, xVal fills the categories and yVal the values. The cache element decides
  // the type of a point: "5" in a strLit or strCache stays text, even under a numRef.
  Series scatter =
      read_series(el("c:ser/(c:xVal/c:strLit/(c:ptCount{val=1},c:pt{idx=0}/c:v\"5\"),"
                     "c:yVal/c:numRef/(c:f\"S!$C$2\",c:strCache/(c:ptCount{val=1},c:pt{idx=0}/c:v\"5\")))"),
                  kScatter, ctx);
  EXPECT_EQ(scatter.categories, DataRef{DataRef::Literal{{std::string("5")}}});
  EXPECT_EQ(scatter.values, DataRef{(DataRef::Ref{"S!$C$2", std::vector<ChartValue>{std::string("5")}})});
}

TEST(ChartSeriesReader, Smoothing) {
  struct Case {
    const char* ser;
    const ChartKind* kind;
    std::optional<bool> smooth;
  };
  // A smooth element without val means true. On a line series an explicit 0 reads the same as no
  // element, while a scatter series keeps false apart from unset, so the two kinds need separate
  // cases.
  const Case cases[] = {
      {"c:ser/c:smooth{val=0}", &kLine, std::nullopt},
      {"c:ser/c:smooth", &kLine, true},
      {"c:ser/c:smooth{val=0}", &kScatter, false},
      {"c:ser/c:smooth", &kScatter, true},
      {"c:ser", &kScatter, std::nullopt},
  };
  for (const Case& c : cases) {
    ChartReadContext ctx;
    EXPECT_EQ(read_series(el(c.ser), *c.kind, ctx).smooth, c.smooth) << c.ser;
  }
}

TEST(ChartSeriesReader, Annotations) {
  ChartReadContext ctx;
  Series s =
      read_series(el("c:ser/(c:dPt/(c:idx{val=1},c:explosion{val=0},c:spPr/a:noFill),c:dPt/c:spPr,c:dPt/c:idx{val=1},"
                     "c:trendline/c:trendlineType{val=spline},c:trendline/"
                     "(c:trendlineType{val=poly},c:order{val=9},c:name\" fit \"),"
                     "c:trendline/c:trendlineType{val=movingAvg},"
                     "c:errBars/(c:errValType{val=cust},c:errDir{val=x}),c:errBars/c:errValType{val=weird},"
                     "c:errBars/(c:errValType{val=percentage},c:val{val=5}),c:errBars/c:errValType{val=stdErr},"
                     "c:explosion{val=25},c:bubble3D,c:invertIfNegative,"
                     "c:extLst/c:ext/c15:datalabelsRange/(c15:f\"S!$D$2:$D$3\",c15:dlblRangeCache/"
                     "(c:ptCount{val=2},c:pt{idx=1}/c:v\"b\")))"),
                  kLine, ctx);
  // Three dPt elements give two points: the one without an idx is skipped, and the two that share
  // idx 1 both stay, in file order, without being merged.
  ASSERT_EQ(s.data_points.size(), 2u);
  EXPECT_EQ(s.data_points[0].fill, Fill{Fill::None{}});
  EXPECT_EQ(s.data_points[1].idx, 1u);
  // The unknown spline type is passed over, so the polynomial is the trendline kept and movingAvg
  // is lost. Its order 9 comes down to 6, and its name keeps its spaces, unlike a formula.
  EXPECT_EQ(s.trendline, (Trendline{TrendlineKind::Polynomial{6}, " fit ", false, false, std::nullopt}));
  // Of four errBars, the custom and percentage ones remain; the unknown type takes no place in the
  // list.
  ASSERT_EQ(s.error_bars.size(), 2u);
  EXPECT_EQ(s.error_bars[0].amount, ErrorAmount{ErrorAmount::Custom{}});
  EXPECT_EQ(s.error_bars[0].direction, ErrorBarDirection::X);
  EXPECT_EQ(s.error_bars[1].amount, ErrorAmount{ErrorAmount::Percentage{5}});
  // The series has no dLbls, so the label range in the extension list is enough to create data
  // labels. The cache counts two points but holds only idx 1, so position 0 becomes a blank and
  // "b" keeps its place.
  ASSERT_TRUE(s.data_labels);
  EXPECT_EQ(s.data_labels->range,
            DataRef{(DataRef::Ref{"S!$D$2:$D$3", std::vector<ChartValue>{Blank{}, std::string("b")}})});
  // Each name appears once however many elements were lost, and invertIfNegative is not reported.
  EXPECT_EQ(ctx.dropped, (Dropped{"bubble3D", "errBars", "explosion", "trendline"}));
}

TEST(ChartSeriesReader, GroupKindSettles) {
  auto series = [](const char* ser, const ChartKind& kind) {
    ChartReadContext ctx;
    return read_series(el(ser), kind, ctx);
  };
  // Every line switched off: a scatter of markers, without those lines and smoothing.
  ChartKind scatter = kScatter;
  std::vector<Series> lineless{series("c:ser/(c:spPr/a:ln/a:noFill,c:smooth)", kScatter),
                               series("c:ser/c:spPr/a:ln/a:noFill", kScatter)};
  // The call changes both the group's kind and its series. Once the Marker style says that no
  // lines are drawn, the series' own noFill lines are redundant and are cleared.
  normalize_group_kind(scatter, lineless);
  EXPECT_EQ(scatter, ChartKind{ChartKind::Scatter{ScatterStyle::Marker}});
  EXPECT_EQ(lineless[0].line, std::nullopt);
  EXPECT_EQ(lineless[0].smooth, std::nullopt);

  // One visible marker keeps a line group's markers, and the bare no-markers of the others.
  ChartKind line = ChartKind::Line{Grouping::Stacked, true};
  std::vector<Series> mixed{series("c:ser/c:marker/c:symbol{val=none}", kLine),
                            series("c:ser/c:marker/c:symbol{val=circle}", kLine)};
  normalize_group_kind(line, mixed);
  EXPECT_EQ(line, ChartKind{(ChartKind::Line{Grouping::Stacked, true})});
  EXPECT_TRUE(mixed[0].marker);
  // Removing the circle series leaves only the one with symbol none, so the second call turns the
  // group's markers off and clears that series' marker. This relies on the first call having left
  // both untouched.
  mixed.pop_back();
  normalize_group_kind(line, mixed);
  EXPECT_EQ(line, ChartKind{(ChartKind::Line{Grouping::Stacked, false})});
  EXPECT_EQ(mixed[0].marker, std::nullopt);
}

}  // namespace PRISK_UNIQUE_ID
}  // namespace
