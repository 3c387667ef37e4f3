#include "fmt_ooxml/chart/group_kind.hpp"

#include <algorithm>

namespace fmt_ooxml::chart {

using namespace core_model::chart;

namespace {

bool shows_marker(const Series& s) {
  const auto& m = s.marker;
  return !m || m->symbol != MarkerSymbol::None || m->size || m->fill || m->line;
}

bool bare_no_marker(const std::optional<Marker>& m) {
  return m && m->symbol == MarkerSymbol::None && !m->size && !m->fill && !m->line;
}

bool bare_no_line(const std::optional<LineFormat>& l) { return l && l->none && !l->color && !l->width && !l->dash; }

bool smooth_by_default(ScatterStyle s) { return s == ScatterStyle::SmoothMarker || s == ScatterStyle::Smooth; }

void normalize_scatter(ScatterStyle& style, std::vector<Series>& series) {
  if (series.empty()) return;
  ScatterStyle s = style;
  bool lineless =
      s == ScatterStyle::Marker || std::ranges::all_of(series, [](const Series& x) { return bare_no_line(x.line); });
  bool markers = s != ScatterStyle::Line && s != ScatterStyle::Smooth && std::ranges::any_of(series, shows_marker);
  bool all_smooth =
      std::ranges::all_of(series, [&](const Series& x) { return x.smooth.value_or(smooth_by_default(s)); });
  ScatterStyle settled = lineless                ? ScatterStyle::Marker
                         : markers && all_smooth ? ScatterStyle::SmoothMarker
                         : markers               ? ScatterStyle::LineMarker
                         : all_smooth            ? ScatterStyle::Smooth
                                                 : ScatterStyle::Line;
  for (Series& x : series) {
    if (settled == ScatterStyle::Marker && bare_no_line(x.line)) x.line.reset();
    if ((settled == ScatterStyle::Line || settled == ScatterStyle::Smooth) && bare_no_marker(x.marker))
      x.marker.reset();
    if (settled == ScatterStyle::Marker || (x.smooth && *x.smooth == smooth_by_default(settled))) x.smooth.reset();
  }
  style = settled;
}

}  // namespace

void normalize_group_kind(ChartKind& kind, std::vector<Series>& series) {
  if (auto* line = std::get_if<ChartKind::Line>(&kind)) {
    if (!series.empty()) line->markers = line->markers && std::ranges::any_of(series, shows_marker);
    if (!line->markers)
      for (Series& s : series)
        if (bare_no_marker(s.marker)) s.marker.reset();
  } else if (auto* scatter = std::get_if<ChartKind::Scatter>(&kind)) {
    normalize_scatter(scatter->style, series);
  } else {
    for (Series& s : series) s.smooth.reset();
  }
}

}  // namespace fmt_ooxml::chart
