#include "fmt_ooxml/chart/chart_writer.hpp"

#include <algorithm>
#include <string>
#include <string_view>

#include "fmt_ooxml/chart/axis.hpp"
#include "fmt_ooxml/chart/labels.hpp"
#include "fmt_ooxml/chart/layout.hpp"
#include "fmt_ooxml/chart/series_writer.hpp"
#include "fmt_ooxml/chart/shape.hpp"
#include "fmt_ooxml/chart/text.hpp"
#include "fmt_ooxml/chart/title.hpp"
#include "fmt_ooxml/chart/write_values.hpp"
#include "xml/out.hpp"

namespace fmt_ooxml::chart {

using namespace core_model::chart;

namespace {

constexpr std::string_view kChartNamespace = "http://schemas.openxmlformats.org/drawingml/2006/chart";
constexpr std::string_view kMainNamespace = "http://schemas.openxmlformats.org/drawingml/2006/main";
constexpr std::string_view kRelationshipsNamespace =
    "http://schemas.openxmlformats.org/officeDocument/2006/relationships";

constexpr std::string_view kCatId = "500000001", kValId = "500000002", kCat2Id = "500000003", kVal2Id = "500000004";

bool is_round(const ChartKind& k) {
  return std::holds_alternative<ChartKind::Pie>(k) || std::holds_alternative<ChartKind::Doughnut>(k);
}

ChartKind writable(const ChartKind& k) {
  if (std::holds_alternative<ChartKind::Combo>(k) || std::holds_alternative<ChartKind::Unsupported>(k))
    return ChartKind::Bar{};
  return k;
}

std::string_view grouping_name(Grouping g, bool bar) {
  switch (g) {
    case Grouping::Stacked: return "stacked";
    case Grouping::PercentStacked: return "percentStacked";
    default: return bar ? "clustered" : "standard";
  }
}

std::optional<std::string_view> picture_for(std::span<const PictureRef> pictures, bool chart_area) {
  for (const PictureRef& p : pictures)
    if ((p.slot == PictureSlot::ChartArea) == chart_area) return p.rel_id;
  return std::nullopt;
}

struct Writer {
  xml::XmlOut& out;
  const Chart& chart;
  const ChartData& data;
  std::vector<std::uint32_t> numbers = series_numbers(chart.series);

  void series_and_labels(const Group& group) {
    out.empty("c:varyColors", {{"val", bit(chart.vary_colors)}});
    for (std::size_t i : group.series) write_series(out, chart, group.kind, i, data, numbers[i]);
    if (!shows_nothing(chart.data_labels)) write_labels(out, chart.data_labels);
  }

  void ax_ids(const Group& group) {
    bool secondary = group.axis == AxisGroup::Secondary;
    out.empty("c:axId", {{"val", secondary ? kCat2Id : kCatId}});
    out.empty("c:axId", {{"val", secondary ? kVal2Id : kValId}});
  }

  void bars_el(std::string_view name, const std::optional<ShapeFormat>& format) {
    if (format && !format->is_empty()) {
      out.start(name);
      write_shape(out, *format, std::nullopt);
      out.end(name);
    } else {
      out.empty(name);
    }
  }

  void write_group(const Group& group, bool first_line) {
    const ChartKind& k = group.kind;
    if (auto* bar = std::get_if<ChartKind::Bar>(&k)) {
      out.start("c:barChart");
      out.empty("c:barDir", {{"val", bar->direction == BarDirection::Bar ? "bar" : "col"}});
      out.empty("c:grouping", {{"val", grouping_name(bar->grouping, true)}});
      series_and_labels(group);
      if (chart.gap_width)
        out.empty("c:gapWidth", {{"val", std::to_string(std::min<unsigned>(*chart.gap_width, 500))}});
      if (chart.overlap) out.empty("c:overlap", {{"val", std::to_string(std::clamp<int>(*chart.overlap, -100, 100))}});
      else if (bar->grouping == Grouping::Stacked || bar->grouping == Grouping::PercentStacked)
        out.empty("c:overlap", {{"val", "100"}});
      ax_ids(group);
      out.end("c:barChart");
    } else if (auto* line = std::get_if<ChartKind::Line>(&k)) {
      out.start("c:lineChart");
      out.empty("c:grouping", {{"val", grouping_name(line->grouping, false)}});
      series_and_labels(group);
      if (first_line && chart.high_low_lines) {
        out.start("c:hiLowLines");
        write_sp(out, std::nullopt, chart.high_low_lines);
        out.end("c:hiLowLines");
      }
      if (first_line && chart.up_down_bars) {
        const UpDownBars& bars = *chart.up_down_bars;
        out.start("c:upDownBars");
        out.empty("c:gapWidth",
                  {{"val", bars.gap_width ? std::to_string(std::min<unsigned>(*bars.gap_width, 500)) : "150"}});
        bars_el("c:upBars", bars.up);
        bars_el("c:downBars", bars.down);
        out.end("c:upDownBars");
      }
      out.empty("c:marker", {{"val", "1"}});
      ax_ids(group);
      out.end("c:lineChart");
    } else if (auto* area = std::get_if<ChartKind::Area>(&k)) {
      out.start("c:areaChart");
      out.empty("c:grouping", {{"val", grouping_name(area->grouping, false)}});
      series_and_labels(group);
      ax_ids(group);
      out.end("c:areaChart");
    } else if (auto* scatter = std::get_if<ChartKind::Scatter>(&k)) {
      out.start("c:scatterChart");
      bool smooth = scatter->style == ScatterStyle::SmoothMarker || scatter->style == ScatterStyle::Smooth;
      out.empty("c:scatterStyle", {{"val", smooth ? "smoothMarker" : "lineMarker"}});
      series_and_labels(group);
      ax_ids(group);
      out.end("c:scatterChart");
    } else {
      bool doughnut = std::holds_alternative<ChartKind::Doughnut>(k);
      std::string_view name = doughnut ? "c:doughnutChart" : "c:pieChart";
      out.start(name);
      series_and_labels(group);
      if (chart.first_slice_angle)
        out.empty("c:firstSliceAng", {{"val", std::to_string(std::min<unsigned>(*chart.first_slice_angle, 360))}});
      if (doughnut)
        out.empty("c:holeSize",
                  {{"val", chart.hole_size ? std::to_string(std::clamp<unsigned>(*chart.hole_size, 10, 90)) : "50"}});
      out.end(name);
    }
  }

  // The format a value axis linked to its source shows: percentages on a 100 % stacked axis, else
  // the format code of the first of its series' values that has one.
  std::string linked_format(const std::vector<Group>& plan, AxisGroup axis) const {
    for (const Group& g : plan) {
      if (is_round(g.kind) || g.axis != axis) continue;
      const ChartKind& k = g.kind;
      Grouping grouping = Grouping::Standard;
      if (auto* bar = std::get_if<ChartKind::Bar>(&k)) grouping = bar->grouping;
      else if (auto* line = std::get_if<ChartKind::Line>(&k)) grouping = line->grouping;
      else if (auto* area = std::get_if<ChartKind::Area>(&k)) grouping = area->grouping;
      if (grouping == Grouping::PercentStacked) return "0%";
    }
    for (const Group& g : plan) {
      if (is_round(g.kind) || g.axis != axis) continue;
      for (std::size_t i : g.series) {
        auto* ref = std::get_if<DataRef::Ref>(&chart.series[i].values);
        auto cells = ref ? data.resolve(ref->formula) : std::nullopt;
        if (cells && cells->format_code && !cells->format_code->empty()) return *cells->format_code;
      }
    }
    return "General";
  }

  void write_axes(const std::vector<Group>& plan, bool horizontal, bool secondary) {
    // The first group with axes decides their form; pie and doughnut groups have none.
    auto with_axes = std::ranges::find_if(plan, [](const Group& g) { return !is_round(g.kind); });
    if (with_axes == plan.end()) return;
    const ChartKind& k = with_axes->kind;
    bool scatter = std::holds_alternative<ChartKind::Scatter>(k);
    std::string_view cat_el = scatter ? "c:valAx" : "c:catAx";
    bool between = std::holds_alternative<ChartKind::Bar>(k) || std::holds_alternative<ChartKind::Line>(k);
    std::string_view cross_between = between ? "between" : "midCat";
    Vertical cat_vertical = horizontal ? Vertical::Yes : Vertical::No;
    Vertical val_vertical = horizontal ? Vertical::No : Vertical::Yes;
    write_axis(out, chart.axes.cat, {cat_el, kCatId, kValId, horizontal ? "l" : "b", std::nullopt, cat_vertical}, data);
    std::string val_format = linked_format(plan, AxisGroup::Primary);
    write_axis(out, chart.axes.val,
               {"c:valAx", kValId, kCatId, horizontal ? "b" : "l", cross_between, val_vertical, val_format}, data);
    if (!secondary) return;
    Axis hidden;
    hidden.delete_ = true;
    write_axis(out, hidden, {cat_el, kCat2Id, kVal2Id, horizontal ? "l" : "b", std::nullopt, cat_vertical}, data);
    Axis second;
    second.crosses = Crosses::Max{};
    std::string second_format = linked_format(plan, AxisGroup::Secondary);
    write_axis(out, chart.axes.second_val.value_or(second),
               {"c:valAx", kVal2Id, kCat2Id, horizontal ? "t" : "r", cross_between, val_vertical, second_format}, data);
  }

  void write_plot_area(std::span<const PictureRef> pictures) {
    out.start("c:plotArea");
    write_layout(out, chart.plot_layout, LayoutTarget::Inner);
    std::vector<Group> plan = plan_groups(chart);
    bool horizontal = std::ranges::any_of(plan, [](const Group& g) {
      auto* bar = std::get_if<ChartKind::Bar>(&g.kind);
      return bar && bar->direction == BarDirection::Bar;
    });
    bool secondary =
        std::ranges::any_of(plan, [](const Group& g) { return !is_round(g.kind) && g.axis == AxisGroup::Secondary; });
    bool line_seen = false;
    for (const Group& g : plan) {
      bool first_line = std::holds_alternative<ChartKind::Line>(g.kind) && !line_seen;
      line_seen = line_seen || first_line;
      write_group(g, first_line);
    }
    write_axes(plan, horizontal, secondary);
    if (const auto& table = chart.data_table) {
      out.start("c:dTable");
      out.empty("c:showHorzBorder", {{"val", bit(table->horizontal)}});
      out.empty("c:showVertBorder", {{"val", bit(table->vertical)}});
      out.empty("c:showOutline", {{"val", bit(table->outline)}});
      out.empty("c:showKeys", {{"val", bit(table->keys)}});
      if (table->text_format) write_text_format(out, *table->text_format, Vertical::No);
      out.end("c:dTable");
    }
    if (chart.plot_area) write_shape(out, *chart.plot_area, picture_for(pictures, false));
    out.end("c:plotArea");
  }

  void write_legend() {
    static constexpr std::string_view kPositions[] = {"t", "b", "l", "r", "tr"};
    out.start("c:legend");
    out.empty("c:legendPos", {{"val", kPositions[static_cast<std::size_t>(chart.legend->position)]}});
    if (chart.legend_layout) write_layout(out, chart.legend_layout, LayoutTarget::Outer);
    out.empty("c:overlay", {{"val", bit(chart.legend->overlay)}});
    if (chart.legend_text_format) write_text_format(out, *chart.legend_text_format, Vertical::No);
    out.end("c:legend");
  }
};

}  // namespace

std::vector<Group> plan_groups(const Chart& chart) {
  std::vector<Group> plan;
  bool combo = std::holds_alternative<ChartKind::Combo>(chart.kind);
  for (std::size_t i = 0; i < chart.series.size(); ++i) {
    const Series& s = chart.series[i];
    ChartKind kind = writable(combo ? s.kind.value_or(ChartKind::Combo{}) : chart.kind);
    AxisGroup axis = is_round(kind) ? AxisGroup::Primary : s.axis;
    auto group = std::ranges::find_if(plan, [&](const Group& g) { return g.kind == kind && g.axis == axis; });
    if (group == plan.end()) plan.push_back(Group{{i}, kind, axis});
    else group->series.push_back(i);
  }
  if (plan.empty()) plan.push_back(Group{{}, writable(chart.kind), AxisGroup::Primary});
  return plan;
}

std::string write_chart_with(const Chart& chart, const ChartData& data, const ChartPartOptions& options) {
  return write_chart_full(chart, data, options, {});
}

std::string write_chart_full(const Chart& chart, const ChartData& data, const ChartPartOptions& options,
                             std::span<const PictureRef> pictures) {
  if (auto* kept = std::get_if<ChartKind::Unsupported>(&chart.kind)) return kept->xml;
  auto out = xml::XmlOut::create();
  Writer w{out, chart, data};
  out.start("c:chartSpace",
            {{"xmlns:c", kChartNamespace}, {"xmlns:a", kMainNamespace}, {"xmlns:r", kRelationshipsNamespace}});
  out.empty("c:date1904", {{"val", bit(chart.date1904)}});
  out.empty("c:roundedCorners", {{"val", bit(chart.rounded_corners)}});
  out.empty("c:style", {{"val", std::to_string(std::clamp<unsigned>(chart.style, 1, 48))}});
  out.start("c:chart");
  if (chart.title) write_title(out, *chart.title, Vertical::No, data);
  out.empty("c:autoTitleDeleted", {{"val", chart.title ? "0" : "1"}});
  w.write_plot_area(pictures);
  if (chart.legend) w.write_legend();
  out.empty("c:plotVisOnly", {{"val", bit(chart.plot_visible_only)}});
  static constexpr std::string_view kBlanks[] = {"gap", "zero", "span"};
  out.empty("c:dispBlanksAs", {{"val", kBlanks[static_cast<std::size_t>(chart.display_blanks_as)]}});
  out.end("c:chart");
  if (chart.chart_area) {
    write_shape(out, *chart.chart_area, picture_for(pictures, true));
  } else if (options.transparent_chart_area) {
    out.start("c:spPr");
    out.empty("a:noFill");
    out.start("a:ln");
    out.empty("a:noFill");
    out.end("a:ln");
    out.end("c:spPr");
  }
  if (chart.text_format) write_text_format(out, *chart.text_format, Vertical::No);
  if (options.workbook_rel_id) {
    out.start("c:externalData", {{"r:id", *options.workbook_rel_id}});
    out.empty("c:autoUpdate", {{"val", "0"}});
    out.end("c:externalData");
  }
  out.end("c:chartSpace");
  return std::move(out).finish();
}

}  // namespace fmt_ooxml::chart
