/*
 * Turns a "ser" element into the model's Series in two rounds. read_series first fetches by name
 * the children that hold one value each, then walks the rest in document order for points, label
 * range, trendline and error bars. read_data serves values, categories and custom error amounts
 * alike, so one rule covers formula and cache. What the model can't hold is reported to the
 * ChartReadContext, through drop or unknown, and reading carries on.
 */
#include "fmt_ooxml/chart/series_reader.hpp"

#include <algorithm>
#include <array>
#include <string_view>

#include "base/white_space.hpp"
#include "fmt_ooxml/chart/cache.hpp"
#include "fmt_ooxml/chart/labels.hpp"
#include "fmt_ooxml/chart/layout.hpp"
#include "fmt_ooxml/chart/read_values.hpp"
#include "fmt_ooxml/chart/series_text.hpp"
#include "fmt_ooxml/chart/shape.hpp"
#include "xml/values.hpp"

namespace fmt_ooxml::chart {

using namespace core_model::chart;

namespace {

bool is_scatter(const ChartKind& kind) { return std::holds_alternative<ChartKind::Scatter>(kind); }

// An "explosion" of 0 says nothing; any other is a feature the model lacks.
bool zero_explosion(const xml::El& el) {
  // A missing or unparsable "val" is not zero, so the callers report it as unknown.
  auto v = el.val();
  return v && xml::parse_i64(*v) == 0;
}

std::optional<LineFormat> line_of(const xml::El& parent) {
  const xml::El* sp = parent.child("spPr");
  return sp ? read_sp(*sp).line : std::nullopt;
}

// The number is clamped before the cast, so it fits the target type, and its fraction is cut off:
// with bounds 2 and 6, 9 gives 6, 3.7 gives 3 and a missing element gives 2.
std::uint32_t clamped_u32(const xml::El* el, double lo, double hi) {
  auto v = number_of(el);
  return v ? static_cast<std::uint32_t>(std::clamp(*v, lo, hi)) : static_cast<std::uint32_t>(lo);
}

std::optional<Trendline> read_trendline(const xml::El& el, ChartReadContext& ctx) {
  auto type = val_of(el.child("trendlineType"));
  if (!type) return std::nullopt;
  Trendline t;
  if (*type == "linear") t.kind = TrendlineKind::Linear{};
  else if (*type == "exp") t.kind = TrendlineKind::Exponential{};
  else if (*type == "log") t.kind = TrendlineKind::Logarithmic{};
  else if (*type == "power") t.kind = TrendlineKind::Power{};
  else if (*type == "poly")
    t.kind = TrendlineKind::Polynomial{static_cast<std::uint8_t>(clamped_u32(el.child("order"), 2, 6))};
  else if (*type == "movingAvg") t.kind = TrendlineKind::MovingAverage{clamped_u32(el.child("period"), 2, 255)};
  else return std::nullopt;
  static constexpr std::array<std::string_view, 7> kKnown{"name",  "spPr",     "period",       "dispEq",
                                                          "order", "dispRSqr", "trendlineType"};
  // Children outside the list, such as "forward" or "intercept", are reported but the trendline is
  // still kept. "order" and "period" count as known whatever the type is.
  for (const xml::El* child : el.elements())
    if (std::ranges::find(kKnown, child->name) == kKnown.end()) ctx.unknown(*child);
  if (const xml::El* name = el.child("name")) t.name = name->text();
  t.display_equation = flag_of(el, "dispEq");
  t.display_r_squared = flag_of(el, "dispRSqr");
  t.line = line_of(el);
  return t;
}

std::optional<ErrorBars> read_error_bars(const xml::El& el, ChartReadContext& ctx) {
  // A missing "val" counts as 1.0. The number is read up front but used just by the first three
  // types.
  double value = number_of(el.child("val")).value_or(1.0);
  // An absent type compares unequal to each name below, so it ends in the last branch like an
  // unlisted one.
  auto type = val_of(el.child("errValType"));
  ErrorBars bars;
  if (type == "fixedVal") {
    bars.amount = ErrorAmount::Fixed{value};
  } else if (type == "percentage") {
    bars.amount = ErrorAmount::Percentage{value};
  } else if (type == "stdDev") {
    bars.amount = ErrorAmount::StdDev{value};
  } else if (type == "stdErr") {
    bars.amount = ErrorAmount::StdErr{};
  } else if (type == "cust") {
    ErrorAmount::Custom custom;
    if (const xml::El* plus = el.child("plus")) custom.plus = read_data(*plus, ctx);
    if (const xml::El* minus = el.child("minus")) custom.minus = read_data(*minus, ctx);
    bars.amount = std::move(custom);
  } else {
    ctx.drop("errBars");
    return std::nullopt;
  }
  // An absent "errDir" means Y, which suits groups other than scatter: write_error_bars leaves the
  // element out for them.
  bars.direction = val_of(el.child("errDir")) == "x" ? ErrorBarDirection::X : ErrorBarDirection::Y;
  auto bar_type = val_of(el.child("errBarType"));
  bars.bar_type = bar_type == "plus"    ? ErrorBarType::Plus
                  : bar_type == "minus" ? ErrorBarType::Minus
                                        : ErrorBarType::Both;
  bars.no_end_cap = flag_of(el, "noEndCap");
  bars.line = line_of(el);
  return bars;
}

std::optional<DataPoint> read_data_point(const xml::El& el, ChartReadContext& ctx) {
  auto idx = unsigned_val<std::uint32_t>(el.child("idx"));
  if (!idx) return std::nullopt;
  DataPoint point;
  point.idx = *idx;
  if (const xml::El* sp = el.child("spPr")) {
    SpParts parts = read_sp(*sp);
    point.fill = parts.fill;
    point.line = parts.line;
  }
  if (const xml::El* marker = el.child("marker")) point.marker = read_marker(*marker);
  for (const xml::El* child : el.elements()) {
    // "bubble3D" is skipped without a report; write_point puts a fixed value back for pie and
    // doughnut groups.
    if (child->name == "idx" || child->name == "spPr" || child->name == "marker" || child->name == "bubble3D") continue;
    if (child->name == "explosion" && zero_explosion(*child)) continue;
    ctx.unknown(*child);
  }
  return point;
}

// Takes the whole "extLst", where the range sits inside an "ext", hence find and not child. It has
// to run after "dLbls" is read, because read_series assigns data_labels as a whole there and would
// wipe the range.
void read_label_range(const xml::El& ext, Series& series, ChartReadContext& ctx) {
  const xml::El* range = ext.find("datalabelsRange");
  const xml::El* f = range ? range->child("f") : nullptr;
  if (!f) return;
  DataRef::Ref ref{std::string(base::trim(f->text())), std::nullopt};
  if (const xml::El* cache = range->child("dlblRangeCache")) ref.cache = cache_values(*cache, Numeric::No, ctx);
  if (!series.data_labels) series.data_labels = DataLabels{};
  series.data_labels->range = DataRef{std::move(ref)};
}

}  // namespace

std::optional<DataRef> read_data(const xml::El& source, ChartReadContext& ctx) {
  const xml::El* el = first_child_of(source, {"numRef", "strRef", "numLit", "strLit", "multiLvlStrRef"});
  if (!el) return std::nullopt;
  if (el->name == "numLit" || el->name == "strLit")
    return DataRef{DataRef::Literal{cache_values(*el, el->name == "numLit" ? Numeric::Yes : Numeric::No, ctx)}};
  // The levels are reported as lost but reading goes on: the formula is kept, without a cache
  // unless a plain "numCache" or "strCache" is present.
  if (el->name == "multiLvlStrRef") ctx.drop("multi-level categories");
  const xml::El* f = el->child("f");
  if (!f) return std::nullopt;
  DataRef::Ref ref{std::string(base::trim(f->text())), std::nullopt};
  if (const xml::El* cache = first_child_of(*el, {"numCache", "strCache"}))
    ref.cache = cache_values(*cache, cache->name == "numCache" ? Numeric::Yes : Numeric::No, ctx);
  return DataRef{std::move(ref)};
}

std::optional<std::string> values_format_code(const xml::El& ser, const ChartKind& kind) {
  const xml::El* source = ser.child(is_scatter(kind) ? "yVal" : "val");
  const xml::El* el =
      source ? first_child_of(*source, {"numRef", "strRef", "numLit", "strLit", "multiLvlStrRef"}) : nullptr;
  if (!el) return std::nullopt;
  // A literal carries its "formatCode" itself; a reference carries it one level down, in the
  // cache.
  const xml::El* cache = el->name.ends_with("Lit") ? el : first_child_of(*el, {"numCache", "strCache"});
  const xml::El* code = cache ? cache->child("formatCode") : nullptr;
  return code ? std::optional<std::string>(code->text()) : std::nullopt;
}

Series read_series(const xml::El& ser, const ChartKind& kind, ChartReadContext& ctx) {
  bool scatter = is_scatter(kind);
  Series series;
  // Values are not optional in the model, so an empty literal is set first and stays when the
  // source is missing or read_data gives none.
  series.values = DataRef{DataRef::Literal{}};
  if (const xml::El* v = ser.child(scatter ? "yVal" : "val"))
    if (auto data = read_data(*v, ctx)) series.values = std::move(*data);
  if (const xml::El* c = ser.child(scatter ? "xVal" : "cat")) series.categories = read_data(*c, ctx);
  if (const xml::El* tx = ser.child("tx")) series.name = read_series_text(*tx);
  if (const xml::El* sp = ser.child("spPr")) {
    SpParts parts = read_sp(*sp);
    series.fill = parts.fill;
    series.line = parts.line;
  }
  if (const xml::El* marker = ser.child("marker")) series.marker = read_marker(*marker);
  if (const xml::El* labels = ser.child("dLbls")) series.data_labels = read_labels(*labels, ctx);
  if (const xml::El* smooth = ser.child("smooth")) {
    auto v = smooth->val();
    bool on = v ? xml::parse_bool(*v).value_or(true) : true;
    // An "off" is stored for scatter alone: there an unset value makes the writer fall back on the
    // group's style, while for a line group unset already means off. An element without a readable
    // "val" counts as on.
    if (scatter || on) series.smooth = on;
  }
  static constexpr std::array<std::string_view, 9> kFirstRound{"tx",   "spPr",   "val",    "cat",  "xVal",
                                                               "yVal", "marker", "smooth", "dLbls"};
  for (const xml::El* child : ser.elements()) {
    std::string_view name = child->name;
    if (std::ranges::find(kFirstRound, name) != kFirstRound.end()) continue;
    if (name == "dPt") {
      if (auto point = read_data_point(*child, ctx)) series.data_points.push_back(std::move(*point));
    } else if (name == "extLst") {
      read_label_range(*child, series, ctx);
    } else if (name == "trendline") {
      // A trendline that read as none leaves the slot free, so the next one is still tried.
      if (series.trendline) ctx.drop("trendline");
      else series.trendline = read_trendline(*child, ctx);
    } else if (name == "explosion") {
      if (!zero_explosion(*child)) ctx.unknown(*child);
    } else if (name == "errBars") {
      // Two are kept at most, enough for one in X and one in Y; bars that could not be read do not
      // count.
      if (series.error_bars.size() >= 2) {
        ctx.drop("errBars");
      } else if (auto bars = read_error_bars(*child, ctx)) {
        series.error_bars.push_back(std::move(*bars));
      }
    } else {
      ctx.unknown(*child);
    }
  }
  return series;
}

}  // namespace fmt_ooxml::chart
