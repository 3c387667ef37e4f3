/*
 * Writes a series as "c:ser", child by child in the fixed order the OOXML schema sets, so moving a
 * block can make the part invalid. write_series lets the group's kind decide which children apply
 * and hands data sources to write_data. For names, data and label ranges, ChartData is asked first
 * for current cells, and the model's cache is used when it can't resolve the formula; with
 * neither, the formula goes out alone. Cells pair a value with its display text: numeric output
 * uses the first, text output the second.
 */
#include "fmt_ooxml/chart/series_writer.hpp"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "fmt_ooxml/chart/color.hpp"
#include "fmt_ooxml/chart/labels.hpp"
#include "fmt_ooxml/chart/layout.hpp"
#include "fmt_ooxml/chart/series_text.hpp"
#include "fmt_ooxml/chart/shape.hpp"
#include "fmt_ooxml/chart/write_values.hpp"
#include "fmt_ooxml/number_text.hpp"

namespace fmt_ooxml::chart {

using namespace core_model::chart;

namespace {

constexpr std::string_view kLabelRangeUri = "{02D57815-91ED-43cb-92C2-25804820EDAC}";
using Cells = std::vector<std::pair<ChartValue, std::string>>;

// A value that is neither number nor text gives an empty text, which write_label_range leaves out
// as a gap.
std::string value_text(const ChartValue& v) {
  if (auto* d = std::get_if<double>(&v)) return number_text(*d);
  if (auto* s = std::get_if<std::string>(&v)) return *s;
  return {};
}

Cells cells_of(const std::vector<ChartValue>& values) {
  Cells cells;
  cells.reserve(values.size());
  for (const ChartValue& v : values) cells.emplace_back(v, value_text(v));
  return cells;
}

bool smooth_style(ScatterStyle s) { return s == ScatterStyle::SmoothMarker || s == ScatterStyle::Smooth; }

void bool_el(xml::XmlOut& out, std::string_view name, bool v) { out.empty(name, {{"val", bit(v)}}); }

// Positions carry the meaning: "c:ptCount" counts the gaps too, and "idx" is the place in the
// list. Numeric 4, blank, 7 gives a count of 3 with points 0 and 2.
void write_points(xml::XmlOut& out, const Cells& cells, const std::optional<std::string>& format, bool numeric) {
  if (numeric) out.text_el("c:formatCode", {}, format.value_or("General"));
  out.empty("c:ptCount", {{"val", std::to_string(cells.size())}});
  for (std::size_t k = 0; k < cells.size(); ++k) {
    const auto& [value, text] = cells[k];
    const double* number = std::get_if<double>(&value);
    // The numeric form skips whatever is not a double, text included. The text form skips just a
    // Blank without display text, so an empty string still gets a point.
    if (numeric ? !number : std::holds_alternative<Blank>(value) && text.empty()) continue;
    out.start("c:pt", {{"idx", std::to_string(k)}});
    out.text_el("c:v", {}, numeric ? number_text(*number) : text);
    out.end("c:pt");
  }
}

void write_name(xml::XmlOut& out, const TextSource& name, const ChartData& data) {
  out.start("c:tx");
  if (auto* literal = std::get_if<TextSource::Literal>(&name)) {
    out.text_el("c:v", {}, literal->text);
    out.end("c:tx");
    return;
  }
  const auto& ref = std::get<TextSource::Ref>(name);
  std::optional<std::string> text;
  if (auto resolved = data.resolve(ref.formula)) {
    // Set before the loop, so a resolved range without any text gives an empty cached text, not an
    // absent one. Empty cells add no space: "North", "" and "2024" give "North 2024".
    text.emplace();
    for (const auto& [value, cell] : resolved->values) {
      if (cell.empty()) continue;
      if (!text->empty()) *text += ' ';
      *text += cell;
    }
  } else {
    text = ref.cache;
  }
  write_text_ref(out, ref.formula, text);
  out.end("c:tx");
}

// std::get throws for a group that is neither line nor scatter, so write_series checks the kind
// before it calls this.
bool markers_on(const ChartKind& group) {
  if (auto* line = std::get_if<ChartKind::Line>(&group)) return line->markers;
  auto style = std::get<ChartKind::Scatter>(group).style;
  return style != ScatterStyle::Line && style != ScatterStyle::Smooth;
}

void write_point(xml::XmlOut& out, const DataPoint& p, const ChartKind& group) {
  out.start("c:dPt");
  out.empty("c:idx", {{"val", std::to_string(p.idx)}});
  if (std::holds_alternative<ChartKind::Bar>(group)) bool_el(out, "c:invertIfNegative", false);
  bool line_like = std::holds_alternative<ChartKind::Line>(group) || std::holds_alternative<ChartKind::Scatter>(group);
  if (line_like && p.marker) write_marker(out, *p.marker);
  if (std::holds_alternative<ChartKind::Pie>(group) || std::holds_alternative<ChartKind::Doughnut>(group))
    bool_el(out, "c:bubble3D", false);
  write_sp(out, p.fill, p.line);
  out.end("c:dPt");
}

void write_trendline(xml::XmlOut& out, const Trendline& t) {
  out.start("c:trendline");
  if (t.name) out.text_el("c:name", {}, *t.name);
  if (t.line) {
    out.start("c:spPr");
    write_line(out, *t.line);
    out.end("c:spPr");
  }
  std::visit(
      [&](const auto& k) {
        using K = std::decay_t<decltype(k)>;
        if constexpr (std::is_same_v<K, TrendlineKind::Linear>) out.empty("c:trendlineType", {{"val", "linear"}});
        else if constexpr (std::is_same_v<K, TrendlineKind::Exponential>)
          out.empty("c:trendlineType", {{"val", "exp"}});
        else if constexpr (std::is_same_v<K, TrendlineKind::Logarithmic>)
          out.empty("c:trendlineType", {{"val", "log"}});
        else if constexpr (std::is_same_v<K, TrendlineKind::Power>) out.empty("c:trendlineType", {{"val", "power"}});
        else if constexpr (std::is_same_v<K, TrendlineKind::Polynomial>) {
          out.empty("c:trendlineType", {{"val", "poly"}});
          // The reader's clamp does not cover a model built in another way, so the limits are
          // applied here too: an order of 9 is written as 6.
          out.empty("c:order", {{"val", std::to_string(std::clamp<int>(k.order, 2, 6))}});
        } else {
          out.empty("c:trendlineType", {{"val", "movingAvg"}});
          out.empty("c:period", {{"val", std::to_string(std::clamp<std::uint32_t>(k.period, 2, 255))}});
        }
      },
      t.kind);
  bool_el(out, "c:dispRSqr", t.display_r_squared);
  bool_el(out, "c:dispEq", t.display_equation);
  out.end("c:trendline");
}

void write_error_bars(xml::XmlOut& out, const ErrorBars& bars, bool scatter, const ChartData& data) {
  out.start("c:errBars");
  if (scatter) out.empty("c:errDir", {{"val", bars.direction == ErrorBarDirection::X ? "x" : "y"}});
  out.empty("c:errBarType", {{"val", bars.bar_type == ErrorBarType::Plus    ? "plus"
                                     : bars.bar_type == ErrorBarType::Minus ? "minus"
                                                                            : "both"}});
  // Indexed by the variant's position, so this list has to keep the order of ErrorAmount's
  // alternatives: Fixed, Percentage, StdDev, StdErr, Custom. Reordering one of the two would write
  // wrong types without a compile error.
  static constexpr std::string_view kTypes[] = {"fixedVal", "percentage", "stdDev", "stdErr", "cust"};
  out.empty("c:errValType", {{"val", kTypes[bars.amount.index()]}});
  bool_el(out, "c:noEndCap", bars.no_end_cap);
  // Stays empty for StdErr and Custom, which then get no "c:val".
  std::optional<double> value;
  if (auto* custom = std::get_if<ErrorAmount::Custom>(&bars.amount)) {
    for (auto [name, side] : {std::pair{"c:plus", &custom->plus}, std::pair{"c:minus", &custom->minus}}) {
      if (!*side) continue;
      out.start(name);
      write_data(out, **side, data, Numeric::Yes);
      out.end(name);
    }
  } else if (auto* fixed = std::get_if<ErrorAmount::Fixed>(&bars.amount)) {
    value = fixed->value;
  } else if (auto* pct = std::get_if<ErrorAmount::Percentage>(&bars.amount)) {
    value = pct->value;
  } else if (auto* dev = std::get_if<ErrorAmount::StdDev>(&bars.amount)) {
    value = dev->value;
  }
  if (value) out.empty("c:val", {{"val", number_text(*value)}});
  if (bars.line) {
    out.start("c:spPr");
    write_line(out, *bars.line);
    out.end("c:spPr");
  }
  out.end("c:errBars");
}

void write_label_range(xml::XmlOut& out, const DataRef::Ref& range, const ChartData& data) {
  std::optional<std::vector<std::string>> texts;
  if (auto resolved = data.resolve(range.formula)) {
    texts.emplace();
    for (auto& [value, text] : resolved->values) texts->push_back(text);
  } else if (range.cache) {
    texts.emplace();
    for (const ChartValue& v : *range.cache) texts->push_back(value_text(v));
  }
  out.start("c:extLst");
  out.start("c:ext", {{"uri", kLabelRangeUri}, {"xmlns:c15", kChart2012Namespace}});
  out.start("c15:datalabelsRange");
  out.text_el("c15:f", {}, range.formula);
  if (texts) {
    out.start("c15:dlblRangeCache");
    out.empty("c:ptCount", {{"val", std::to_string(texts->size())}});
    for (std::size_t k = 0; k < texts->size(); ++k) {
      if ((*texts)[k].empty()) continue;
      out.start("c:pt", {{"idx", std::to_string(k)}});
      out.text_el("c:v", {}, (*texts)[k]);
      out.end("c:pt");
    }
    out.end("c15:dlblRangeCache");
  }
  out.end("c15:datalabelsRange");
  out.end("c:ext");
  out.end("c:extLst");
}

}  // namespace

void write_data(xml::XmlOut& out, const DataRef& ref, const ChartData& data, Numeric numeric) {
  std::optional<Cells> cells;
  std::optional<std::string> format;
  const auto* literal = std::get_if<DataRef::Literal>(&ref);
  if (literal) {
    cells = cells_of(literal->values);
  } else {
    const auto& r = std::get<DataRef::Ref>(ref);
    if (auto resolved = data.resolve(r.formula)) {
      cells = std::move(resolved->values);
      // A format code comes just from resolved cells; for literals and the model's cache it stays
      // unset, and write_points puts "General" in the numeric form.
      format = std::move(resolved->format_code);
    } else if (r.cache) {
      cells = cells_of(*r.cache);
    }
  }
  bool numeric_form = numeric == Numeric::Yes;
  // Without Numeric::Yes the content picks the form: 2019, blank, 2021 goes out as numbers, 2019
  // and "Q1" as text, and blanks alone as text. With Numeric::Yes the form is fixed, and text
  // cells turn into gaps in write_points.
  if (!numeric_form && cells) {
    bool any_text =
        std::ranges::any_of(*cells, [](const auto& c) { return std::holds_alternative<std::string>(c.first); });
    bool any_number =
        std::ranges::any_of(*cells, [](const auto& c) { return std::holds_alternative<double>(c.first); });
    numeric_form = !any_text && any_number;
  }
  if (literal) {
    std::string_view name = numeric_form ? "c:numLit" : "c:strLit";
    out.start(name);
    write_points(out, *cells, format, numeric_form);
    out.end(name);
    return;
  }
  std::string_view name = numeric_form ? "c:numRef" : "c:strRef";
  out.start(name);
  out.text_el("c:f", {}, std::get<DataRef::Ref>(ref).formula);
  if (cells) {
    std::string_view cache = numeric_form ? "c:numCache" : "c:strCache";
    out.start(cache);
    write_points(out, *cells, format, numeric_form);
    out.end(cache);
  }
  out.end(name);
}

std::vector<std::uint32_t> series_numbers(const std::vector<Series>& series) {
  // The first pass gives each held number to its first holder, so that no position can take it.
  // With idx none, none, 0 the third series keeps 0, the first finds 0 taken and gets 1, and the
  // second then finds 1 taken and gets 2.
  std::set<std::uint32_t> taken;
  std::vector<bool> own(series.size(), false);
  for (std::size_t i = 0; i < series.size(); ++i)
    if (series[i].idx) own[i] = taken.insert(*series[i].idx).second;
  std::vector<std::uint32_t> numbers(series.size(), 0);
  // Moves just upwards, which is enough because numbers are added to the set and not removed.
  std::uint32_t free = 0;
  for (std::size_t i = 0; i < series.size(); ++i) {
    if (own[i]) {
      numbers[i] = *series[i].idx;
      continue;
    }
    // The range test has to come before the cast, which would wrap a larger position to a small
    // number.
    if (i <= UINT32_MAX && taken.insert(static_cast<std::uint32_t>(i)).second) {
      numbers[i] = static_cast<std::uint32_t>(i);
      continue;
    }
    while (taken.contains(free)) ++free;
    taken.insert(free);
    numbers[i] = free;
  }
  return numbers;
}

void write_series(xml::XmlOut& out, const Chart& chart, const ChartKind& group, std::size_t index,
                  const ChartData& data, std::optional<std::uint32_t> number) {
  const Series& s = chart.series[index];
  bool bar = std::holds_alternative<ChartKind::Bar>(group);
  bool line = std::holds_alternative<ChartKind::Line>(group);
  const auto* scatter = std::get_if<ChartKind::Scatter>(&group);
  bool round = std::holds_alternative<ChartKind::Pie>(group) || std::holds_alternative<ChartKind::Doughnut>(group);
  bool marker_style = scatter && scatter->style == ScatterStyle::Marker;

  out.start("c:ser");
  // Numbers the chart's whole series list on each call that brings no number; a caller that writes
  // several series can compute the list once and pass the entries.
  if (!number) number = series_numbers(chart.series)[index];
  out.empty("c:idx", {{"val", std::to_string(*number)}});
  out.empty("c:order", {{"val", std::to_string(index)}});
  if (s.name) write_name(out, *s.name, data);
  std::optional<LineFormat> series_line = s.line;
  // In a markers-only scatter group an omitted line would be left automatic, so a series without a
  // line of its own gets an explicit "none".
  if (marker_style && !series_line) series_line = LineFormat{.none = true, .color = {}, .width = {}, .dash = {}};
  write_sp(out, s.fill, series_line);
  if (bar) bool_el(out, "c:invertIfNegative", false);
  if (line || scatter) {
    // The series' own marker wins. Without one, an explicit "none" symbol is written when the
    // group shows no markers; otherwise nothing is, which leaves the marker automatic.
    if (s.marker) write_marker(out, *s.marker);
    else if (!markers_on(group)) write_marker(out, Marker{MarkerSymbol::None, {}, {}, {}});
  }
  for (const DataPoint& p : s.data_points) write_point(out, p, group);
  if (s.data_labels) write_labels(out, *s.data_labels);
  if (!round) {
    if (s.trendline) write_trendline(out, *s.trendline);
    // Scatter bars carry a direction, so two can stand side by side. Other kinds have no
    // "c:errDir" to tell them apart and get just the first Y entry.
    if (scatter) {
      for (std::size_t k = 0; k < s.error_bars.size() && k < 2; ++k) write_error_bars(out, s.error_bars[k], true, data);
    } else if (auto y = std::ranges::find(s.error_bars, ErrorBarDirection::Y, &ErrorBars::direction);
               y != s.error_bars.end()) {
      write_error_bars(out, *y, false, data);
    }
  }
  // The series' own categories win over the chart's; with neither, the element is left out.
  if (const auto& cats = s.categories ? s.categories : chart.categories) {
    std::string_view name = scatter ? "c:xVal" : "c:cat";
    out.start(name);
    write_data(out, *cats, data, Numeric::No);
    out.end(name);
  }
  std::string_view values = scatter ? "c:yVal" : "c:val";
  out.start(values);
  write_data(out, s.values, data, Numeric::Yes);
  out.end(values);
  if (line) {
    bool_el(out, "c:smooth", s.smooth.value_or(false));
  } else if (scatter) {
    // The markers-only style turns smoothing off even when the series says on; in the other styles
    // the series' own value wins over the group's.
    bool smooth = !marker_style && s.smooth.value_or(smooth_style(scatter->style));
    bool_el(out, "c:smooth", smooth);
  }
  // A literal range has no formula to write, so it is passed over. The block stands last because
  // "c:extLst" closes the series in the schema.
  if (s.data_labels && s.data_labels->range)
    if (auto* range = std::get_if<DataRef::Ref>(&*s.data_labels->range)) write_label_range(out, *range, data);
  out.end("c:ser");
}

}  // namespace fmt_ooxml::chart
