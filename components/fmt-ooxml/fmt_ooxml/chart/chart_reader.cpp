/*
 * Reads a chart part into the chart model, with notes on what could not be kept. read_chart_ext
 * parses the XML and first decides whether the chart can be modelled: one unsupported group makes
 * the whole chart a read-only copy of its XML. Otherwise Reader walks the tree from the root
 * through the chart element to the groups, series and axes, writing into the ChartRead it refers
 * to. A shared context collects dropped element names and picture fills and holds the remaining
 * value budget; it is turned into notes and totals after the walk.
 */
#include "fmt_ooxml/chart/chart_reader.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <utility>

#include "fmt_ooxml/chart/axis.hpp"
#include "fmt_ooxml/chart/group_kind.hpp"
#include "fmt_ooxml/chart/labels.hpp"
#include "fmt_ooxml/chart/layout.hpp"
#include "fmt_ooxml/chart/read_only_copy.hpp"
#include "fmt_ooxml/chart/read_values.hpp"
#include "fmt_ooxml/chart/series_reader.hpp"
#include "fmt_ooxml/chart/shape.hpp"
#include "fmt_ooxml/chart/text.hpp"
#include "fmt_ooxml/chart/title.hpp"
#include "xml/tree.hpp"
#include "xml/values.hpp"

namespace fmt_ooxml::chart {

using namespace core_model::chart;

namespace {

constexpr std::string_view kUserShapesNote = "chart user shapes / external data dropped";
constexpr std::string_view kNoPlotAreaNote = "chart without a plot area or chart group";
// Kept XML loses what named the part's relationships, which a read-only chart is saved without.
constexpr std::string_view kRelationshipRefsNote = "chart relationship references dropped";

// These names must also stand in kGroups, which is the list used to find groups. kind_of has to
// know each of them, since its last branch takes whatever is left as a scatter chart.
constexpr std::array<std::string_view, 6> kSupportedGroups{"barChart", "lineChart",     "areaChart",
                                                           "pieChart", "doughnutChart", "scatterChart"};
constexpr std::array<std::string_view, 16> kGroups{"barChart",      "lineChart",    "areaChart",      "pieChart",
                                                   "doughnutChart", "scatterChart", "bar3DChart",     "line3DChart",
                                                   "area3DChart",   "pie3DChart",   "ofPieChart",     "stockChart",
                                                   "radarChart",    "surfaceChart", "surface3DChart", "bubbleChart"};
constexpr std::array<std::string_view, 4> kAxes{"catAx", "valAx", "dateAx", "serAx"};

template <std::size_t N>
bool in(const std::array<std::string_view, N>& names, std::string_view name) {
  return std::ranges::find(names, name) != names.end();
}

// A line switched off that still carries a colour, width or dash does not count, because treating
// it as the default would lose those settings.
bool bare_no_line(const LineFormat& l) { return l.none && !l.color && !l.width && !l.dash; }

// The form the writer gives a chart without a chart-area format: no fill, no line.
bool transparent_area(const ShapeFormat& f) {
  return !f.shadow && f.fill && std::holds_alternative<AreaFill::None>(*f.fill) && f.line && bare_no_line(*f.line);
}

// Clamps a number into [lo, hi] and truncates it toward zero.
template <class T>
std::optional<T> clamped(const xml::El* el, double lo, double hi) {
  auto v = number_of(el);
  return v ? std::optional<T>(static_cast<T>(std::clamp(*v, lo, hi))) : std::nullopt;
}

// Both a missing and an unrecognised grouping give the fallback, which differs by chart type.
Grouping grouping_of(const xml::El& group, Grouping fallback) {
  auto v = val_of(group.child("grouping"));
  if (v == "standard") return Grouping::Standard;
  if (v == "clustered") return Grouping::Clustered;
  if (v == "stacked") return Grouping::Stacked;
  if (v == "percentStacked") return Grouping::PercentStacked;
  return fallback;
}

ChartKind kind_of(const xml::El& group) {
  std::string_view name = group.name;
  if (name == "lineChart" || name == "areaChart") {
    Grouping g = grouping_of(group, Grouping::Standard);
    // Line and area charts have no clustered form, so it is read as standard; bar charts below do
    // the reverse and read standard as clustered.
    if (g == Grouping::Clustered) g = Grouping::Standard;
    if (name == "areaChart") return ChartKind::Area{g};
    const xml::El* marker = group.child("marker");
    // A line chart without a marker element counts as having markers.
    return ChartKind::Line{g, marker ? flag_of(group, "marker") : true};
  }
  if (name == "barChart") {
    Grouping g = grouping_of(group, Grouping::Clustered);
    if (g == Grouping::Standard) g = Grouping::Clustered;
    return ChartKind::Bar{val_of(group.child("barDir")) == "bar" ? BarDirection::Bar : BarDirection::Column, g};
  }
  if (name == "pieChart") return ChartKind::Pie{};
  if (name == "doughnutChart") return ChartKind::Doughnut{};
  // Only scatter charts reach this point, since read_chart_ext has already turned away unsupported
  // groups. An absent or unknown style becomes LineMarker.
  auto style = val_of(group.child("scatterStyle"));
  ScatterStyle s = style == "marker"         ? ScatterStyle::Marker
                   : style == "line"         ? ScatterStyle::Line
                   : style == "smoothMarker" ? ScatterStyle::SmoothMarker
                   : style == "smooth"       ? ScatterStyle::Smooth
                                             : ScatterStyle::LineMarker;
  return ChartKind::Scatter{s};
}

// The line of a group's "serLines", "dropLines" or "hiLowLines", from its first "spPr".
std::optional<LineFormat> group_line(const xml::El& el) {
  const xml::El* sp = el.child("spPr");
  return sp ? read_sp(*sp).line : std::nullopt;
}

// Absent bars, bars without spPr and an empty format all give no format.
std::optional<ShapeFormat> bars_format(const xml::El* bars, ChartReadContext& ctx) {
  const xml::El* sp = bars ? bars->child("spPr") : nullptr;
  if (!sp) return std::nullopt;
  ShapeFormat f = read_shape(*sp, ctx.pictures, PictureSlot::PlotArea);
  return f.is_empty() ? std::nullopt : std::optional<ShapeFormat>(f);
}

// Holds references only, and chart refers to the chart inside out, so root, out and ctx must
// outlive it. Start with read_space; it calls the other steps in the order they depend on each
// other.
struct Reader {
  const xml::El& root;
  ChartRead& out;
  ChartReadContext& ctx;
  Chart& chart;

  // Step through one chart group at position g.
  void read_group(const xml::El& group, std::size_t g, AxisGroup axis) {
    ChartKind kind = kind_of(group);
    // The model has one gap width, overlap, hole size and the like for the whole chart; they come
    // from the first group, and later groups do not overwrite them.
    bool first = g == 0;
    std::string_view name = group.name;
    if (first && name == "barChart") {
      // Out-of-range numbers are moved to the limit and not refused: a gap width of 600 becomes
      // 500.
      chart.gap_width = clamped<std::uint16_t>(group.child("gapWidth"), 0, 500);
      chart.overlap = clamped<std::int8_t>(group.child("overlap"), -100, 100);
    }
    if (first && name == "doughnutChart") {
      auto hole = clamped<std::uint8_t>(group.child("holeSize"), 10, 90);
      // A hole of 50 is left unset. An absent hole size also passes this test and simply assigns
      // an empty value.
      if (hole != 50) chart.hole_size = hole;
    }
    if (first) {
      chart.vary_colors = flag_of(group, "varyColors");
      if (name == "pieChart" || name == "doughnutChart")
        if (auto angle = clamped<std::uint16_t>(group.child("firstSliceAng"), 0, 360))
          chart.first_slice_angle = static_cast<std::uint16_t>(*angle % 360);
    }
    static constexpr std::array<std::string_view, 12> kSkipped{
        "ser",      "dLbls",    "barDir",   "marker",     "smooth",       "overlap",
        "grouping", "gapWidth", "holeSize", "varyColors", "scatterStyle", "firstSliceAng"};
    for (const xml::El* child : group.elements()) {
      std::string_view c = child->name;
      if (in(kSkipped, c)) continue;
      if (c == "serLines" || c == "dropLines" || c == "hiLowLines") {
        auto line = group_line(*child);
        // A line that is switched off draws nothing, so leaving it out needs no note.
        if (line && line->none) continue;
        // The element alone turns the lines on, so without a format of its own it is stored as a
        // default LineFormat and not as absent.
        if (c == "hiLowLines" && first && name == "lineChart") chart.high_low_lines = line.value_or(LineFormat{});
        else ctx.unknown(*child);
      } else if (c == "upDownBars" && first && name == "lineChart") {
        chart.up_down_bars =
            UpDownBars{clamped<std::uint16_t>(child->child("gapWidth"), 0, 500),
                       bars_format(child->child("upBars"), ctx), bars_format(child->child("downBars"), ctx)};
      } else {
        ctx.unknown(*child);
      }
    }
    std::optional<DataLabels> labels;
    if (const xml::El* d = group.child("dLbls")) labels = read_labels(*d, ctx);

    // Keeps a series together with its number format while sorting, so the two cannot get out of
    // step.
    struct Entry {
      std::uint32_t order;
      Series series;
      std::optional<std::string> format;
    };
    std::vector<Entry> entries;
    for (const xml::El* ser : group.elements()) {
      if (ser->name != "ser") continue;
      // Series without a readable order get the largest value and so sort to the end.
      auto order = unsigned_val<std::uint32_t>(ser->child("order")).value_or(UINT32_MAX);
      // Reading takes place before sorting, so whatever read_series draws from the context is
      // drawn in document order.
      entries.push_back({order, read_series(*ser, kind, ctx), values_format_code(*ser, kind)});
      entries.back().series.idx = unsigned_val<std::uint32_t>(ser->child("idx"));
    }
    // Orders 2, none and 0 come out as 0, 2, none. The sort is stable, so series with equal orders
    // keep their document order.
    std::ranges::stable_sort(entries, {}, &Entry::order);
    std::vector<Series> series;
    // Only the series are moved out; the formats stay in entries and are fetched by the same index
    // at the end, so series must keep its order and length until then.
    for (Entry& e : entries) series.push_back(std::move(e.series));
    // Must run before kind is copied to the chart and the series below.
    normalize_group_kind(kind, series);

    if (first) {
      // Chart-wide labels that show nothing are no labels: the writer and the model's JSON both
      // leave them out, whatever else (leader lines, a position) they hold.
      if (labels && !shows_nothing(*labels)) chart.data_labels = *labels;
      chart.kind = kind;
    }
    for (Series& s : series) {
      s.axis = axis;
      // The chart holds the labels of the first group only. A later group's differing labels are
      // therefore given to those of its series that have none of their own.
      if (!first && labels && *labels != chart.data_labels && !s.data_labels) s.data_labels = labels;
      s.kind = kind;
    }
    for (std::size_t i = 0; i < series.size(); ++i) {
      chart.series.push_back(std::move(series[i]));
      // Appended together with the series, which keeps value_formats parallel to chart.series by
      // index.
      out.value_formats.push_back(std::move(entries[i].format));
    }
  }

  void read_groups(const xml::El& plot, const std::vector<const xml::El*>& groups) {
    std::vector<std::vector<std::string_view>> ids;
    for (const xml::El* group : groups) {
      // Adds a list even for a group without axis ids, so ids and groups share their indexes.
      ids.emplace_back();
      for (const xml::El* child : group->elements())
        if (child->name == "axId")
          if (auto v = child->val()) ids.back().push_back(*v);
    }
    // The first group with two ids sets the primary pair, category id first and value id second.
    // With groups on 1, 2 and 3, 4, the second group becomes Secondary and secondary is 4. Any
    // further value axis also counts as Secondary, but its id is not remembered.
    std::optional<std::pair<std::string_view, std::string_view>> primary;
    std::optional<std::string_view> secondary;
    std::vector<AxisGroup> axis(groups.size(), AxisGroup::Primary);
    for (std::size_t g = 0; g < groups.size(); ++g) {
      // Groups without two axes, such as pies, stay on the primary group.
      if (ids[g].size() < 2) continue;
      if (!primary) {
        primary = {ids[g][0], ids[g][1]};
      } else if (ids[g][1] != primary->second) {
        axis[g] = AxisGroup::Secondary;
        if (!secondary) secondary = ids[g][1];
      }
    }
    for (std::size_t g = 0; g < groups.size(); ++g) read_group(*groups[g], g, axis[g]);
    // Several groups make a combo chart, whose series keep their own kinds. With one group the
    // kind on the chart says it all, so the series' copies are cleared.
    if (groups.size() > 1) chart.kind = ChartKind::Combo{};
    else
      for (Series& s : chart.series) s.kind.reset();
    share_categories();
    // A series numbered as it stands needs no number of its own.
    for (std::size_t i = 0; i < chart.series.size(); ++i)
      if (chart.series[i].idx == i) chart.series[i].idx.reset();
    read_axes(plot, primary, secondary);
  }

  // Moves the categories up to the chart when the series all use the same reference. One differing
  // series, or categories that are not a reference, leaves them where they are.
  void share_categories() {
    if (chart.series.empty()) return;
    const auto& first = chart.series.front().categories;
    if (!first || !std::holds_alternative<DataRef::Ref>(*first)) return;
    for (const Series& s : chart.series)
      if (s.categories != first) return;
    // Copy before clearing: first refers to the front series' own field, which the next loop
    // empties.
    chart.categories = first;
    for (Series& s : chart.series) s.categories.reset();
  }

  // Matches axis elements to roles by id, not by element name or position. The first match fills a
  // role and later axes with the same id do not replace it. Of the secondary group only the value
  // axis is kept.
  void read_axes(const xml::El& plot, const std::optional<std::pair<std::string_view, std::string_view>>& primary,
                 const std::optional<std::string_view>& secondary) {
    bool cat = false, val = false, second = false;
    for (const xml::El* el : plot.elements()) {
      if (!in(kAxes, el->name)) continue;
      if (el->name == "serAx") ctx.drop("serAx");
      auto id = val_of(el->child("axId"));
      // An axis without an id cannot be tied to a group.
      if (!id) continue;
      // A date axis spaces its categories by date and shows them as dates; the model's category
      // axis spaces them evenly and shows them as they are stored.
      bool used = primary && (*id == primary->first || *id == primary->second);
      if (el->name == "dateAx" && (used || (secondary && *id == *secondary))) ctx.drop("date axis");
      if (primary && !cat && *id == primary->first) {
        chart.axes.cat = read_axis(*el, ctx);
        cat = true;
      }
      if (primary && !val && *id == primary->second) {
        chart.axes.val = read_axis(*el, ctx);
        val = true;
      }
      if (secondary && !second && *id == *secondary) {
        chart.axes.second_val = read_axis(*el, ctx);
        second = true;
      }
    }
  }

  // Groups and axes are passed over here because read_groups deals with them; other unlisted
  // children are reported.
  void read_plot_area(const xml::El& plot) {
    for (const xml::El* el : plot.elements()) {
      std::string_view name = el->name;
      if (name == "spPr") {
        ShapeFormat f = read_shape(*el, ctx.pictures, PictureSlot::PlotArea);
        if (!f.is_empty()) chart.plot_area = f;
      } else if (name == "dTable") {
        const xml::El* tx_pr = el->child("txPr");
        chart.data_table =
            DataTable{flag_of(*el, "showHorzBorder"), flag_of(*el, "showVertBorder"), flag_of(*el, "showOutline"),
                      flag_of(*el, "showKeys"), tx_pr ? read_text_format(*tx_pr) : std::nullopt};
      } else if (name == "layout") {
        chart.plot_layout = read_layout(*el, ctx, "plot area position");
      } else if (!in(kGroups, name) && !in(kAxes, name)) {
        ctx.unknown(*el);
      }
    }
  }

  // A missing or unknown position means right. Children other than the four read here are
  // reported.
  void read_legend(const xml::El& el) {
    auto pos = val_of(el.child("legendPos"));
    LegendPosition p = pos == "b"    ? LegendPosition::Bottom
                       : pos == "l"  ? LegendPosition::Left
                       : pos == "t"  ? LegendPosition::Top
                       : pos == "tr" ? LegendPosition::TopRight
                                     : LegendPosition::Right;
    chart.legend = Legend{p, flag_of(el, "overlay")};
    const xml::El* tx_pr = el.child("txPr");
    chart.legend_text_format = tx_pr ? read_text_format(*tx_pr) : std::nullopt;
    const xml::El* layout = el.child("layout");
    chart.legend_layout = layout ? read_layout(*layout, ctx, "legend position") : std::nullopt;
    for (const xml::El* child : el.elements())
      if (child->name != "txPr" && child->name != "layout" && child->name != "overlay" && child->name != "legendPos")
        ctx.unknown(*child);
  }

  void read_chart(const xml::El& el) {
    const xml::El* plot = el.child("plotArea");
    std::vector<const xml::El*> groups;
    if (plot)
      for (const xml::El* child : plot->elements())
        if (in(kGroups, child->name)) groups.push_back(child);
    // Without a group the chart stays the default bar chart and gets a note. The groups are read
    // ahead of the remaining children because the title rule at the end counts the series.
    if (!plot || groups.empty()) out.notes.emplace_back(kNoPlotAreaNote);
    else read_groups(*plot, groups);
    if (plot) read_plot_area(*plot);
    bool auto_title_deleted = false;
    for (const xml::El* child : el.elements()) {
      std::string_view name = child->name;
      if (name == "title") chart.title = read_title(*child, ctx);
      else if (name == "autoTitleDeleted") auto_title_deleted = flag_of(el, "autoTitleDeleted");
      else if (name == "legend") read_legend(*child);
      else if (name == "plotVisOnly") chart.plot_visible_only = flag_of(el, "plotVisOnly");
      else if (name == "dispBlanksAs") {
        auto v = child->val();
        chart.display_blanks_as = v == "zero"   ? DisplayBlanks::Zero
                                  : v == "span" ? DisplayBlanks::Span
                                                : DisplayBlanks::Gap;
      } else if (name != "floor" && name != "plotArea" && name != "sideWall" && name != "backWall") {
        ctx.unknown(*child);
      }
    }
    // A chart with one series shows an automatic title unless that was deleted; an empty
    // ChartTitle records it. With two or more series nothing is added. This has to wait for the
    // loop, as the deletion mark may follow other children.
    if (!chart.title && !auto_title_deleted && chart.series.size() == 1) chart.title = ChartTitle{};
  }

  void read_style_fallback(const xml::El& alternate) {
    // A plain style element wins wherever it stands among the root's children, so the alternate is
    // not consulted.
    if (root.child("style")) return;
    const xml::El* fallback = alternate.child("Fallback");
    if (auto v = unsigned_val<std::uint8_t>(fallback ? fallback->child("style") : nullptr)) {
      chart.style = *v;
      return;
    }
    const xml::El* choice = alternate.child("Choice");
    if (auto v = unsigned_val<std::uint16_t>(choice ? choice->child("style") : nullptr)) {
      // The Choice form counts from 101, so 102 means style 2. The number is read as 16 bits, and
      // a result too large for the 8-bit field is ignored: 400 would give 300.
      unsigned s = *v >= 101 ? *v - 100u : *v;
      if (s <= 255) chart.style = static_cast<std::uint8_t>(s);
    }
  }

  void read_space(const xml::El& chart_el) {
    for (const xml::El* el : root.elements()) {
      std::string_view name = el->name;
      if (name == "spPr") {
        ShapeFormat f = read_shape(*el, ctx.pictures, PictureSlot::ChartArea);
        // A transparent area is what the writer emits for a chart without a format, so storing it
        // would make an unset format look set after a round trip.
        if (!f.is_empty() && !transparent_area(f)) chart.chart_area = f;
      } else if (name == "txPr") {
        chart.text_format = read_text_format(*el);
      } else if (el == &chart_el) {
        read_chart(*el);
      } else if (name == "chart") {
        continue;
      } else if (name == "style") {
        if (auto v = unsigned_val<std::uint8_t>(el)) chart.style = *v;
      } else if (name == "userShapes") {
        out.notes.emplace_back(kUserShapesNote);
      } else if (name == "externalData") {
        // Its id has already been taken in read_chart_ext.
        continue;
      } else if (name == "date1904") {
        auto v = el->val();
        // An element without a value means true here, whereas rounded corners below take the same
        // form as false. Unreadable values are false in both.
        chart.date1904 = !v || xml::parse_bool(*v).value_or(false);
      } else if (name == "roundedCorners") {
        auto v = el->val();
        chart.rounded_corners = v ? xml::parse_bool(*v).value_or(false) : false;
      } else if (name == "AlternateContent") {
        read_style_fallback(*el);
      } else {
        ctx.unknown(*el);
      }
    }
    // Styles run from 1 to 48; anything outside, such as 0 or 60, becomes 2. The check comes last
    // because two different elements can set the style.
    if (chart.style == 0 || chart.style > 48) chart.style = 2;
  }
};

// Starting point for a normal read, and the whole model apart from its kind for a read-only chart.
Chart default_chart() {
  Chart chart;
  chart.kind = ChartKind::Bar{};
  chart.axes = Axes{};
  return chart;
}

// Works from the raw part text, not from the parsed tree, so the XML can be carried in the
// Unsupported kind. Anything the copy had to leave out is noted.
ChartRead read_only(std::string_view data, std::string_view group) {
  ChartRead read;
  read.notes.push_back(std::string(group) + " chart is not supported; kept unchanged (read-only)");
  ReadOnlyCopy copy = read_only_copy(data);
  if (copy.dropped_elements) read.notes.emplace_back(kUserShapesNote);
  if (copy.dropped_relationship_refs) read.notes.emplace_back(kRelationshipRefsNote);
  read.chart = default_chart();
  read.chart.kind = ChartKind::Unsupported{std::string(group), std::move(copy.xml)};
  return read;
}

}  // namespace

// Fails only when the XML does not parse or has no chart element. Lesser losses are reported in
// the notes of a successful result.
std::expected<ChartRead, error::Error> read_chart_ext(std::string_view data, std::string_view part,
                                                      const ChartReadOptions& options) {
  xml::ParseCounts counts;
  auto parsed = xml::parse(data, part, xml::ParseLimits{options.element_budget}, counts);
  if (!parsed) return std::unexpected(parsed.error());
  const xml::El& root = *parsed;
  const xml::El* chart_el = root.child("chart");
  ChartRead out;
  if (const xml::El* external = root.child("externalData"))
    if (auto id = external->attr("id")) out.workbook_rel = std::string(*id);
  if (!chart_el)
    return std::unexpected(error::Error{error::Error::Malformed{std::string(part), "chartSpace without chart"}});
  // Checked before any reading, so a bar chart combined with a radar chart is kept read-only as a
  // whole and not half converted.
  if (const xml::El* plot = chart_el->child("plotArea"))
    for (const xml::El* child : plot->elements())
      if (in(kGroups, child->name) && !in(kSupportedGroups, child->name)) return read_only(data, child->name);

  ChartReadContext ctx;
  // The parser passed over elements beyond its budget, so the tree is incomplete and the reader
  // should be told.
  if (counts.passed_over > 0) ctx.drop(kBeyondSizeLimit);
  // The caller can lower the limit for the part but not raise it.
  ctx.values_left = std::min(options.value_budget, kPartValueLimit);
  std::size_t budget = ctx.values_left;
  out.chart = default_chart();
  // Binds to out.chart, so the default must be in place first; assigning it later would wipe what
  // was read.
  Reader reader{root, out, ctx, out.chart};
  reader.read_space(*chart_el);
  // Has to come before the note is put together, and before the pictures are moved out of the
  // context.
  if (!ctx.pictures.empty()) ctx.drop("picture fills");
  if (!ctx.dropped.empty()) {
    std::string note = "chart elements dropped: ";
    bool first = true;
    for (const std::string& name : ctx.dropped) {
      if (!first) note += ", ";
      first = false;
      note += name;
    }
    out.notes.push_back(std::move(note));
  }
  out.pictures = std::move(ctx.pictures);
  // What was taken from the budget: starting at 1000 with 400 left gives 600.
  out.values_kept = budget - ctx.values_left;
  return out;
}

}  // namespace fmt_ooxml::chart
