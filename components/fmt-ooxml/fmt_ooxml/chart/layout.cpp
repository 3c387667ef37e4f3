#include "fmt_ooxml/chart/layout.hpp"

#include <algorithm>
#include <cmath>
#include <string>

#include "core_model/chart/marker_symbol.hpp"
#include "fmt_ooxml/chart/read_values.hpp"
#include "fmt_ooxml/chart/shape.hpp"
#include "fmt_ooxml/number_text.hpp"
#include "json/json.hpp"

namespace fmt_ooxml::chart {

using namespace core_model::chart;

namespace {

bool edge(const xml::El* mode) { return val_of(mode) == "edge"; }

// A fraction as the writer keeps it: within 0..1 and to six decimals. The reader takes every
// fraction in this form too, so that a layout read back after a save equals the one first read.
double six_places(double v) { return std::round(std::clamp(v, 0.0, 1.0) * 1000000) / 1000000; }

std::optional<double> fraction(const xml::El& manual, std::string_view name) {
  auto v = number_of(manual.child(name));
  return v ? std::optional<double>(six_places(*v)) : std::nullopt;
}

// The far edge (right or bottom) of an element that starts at `origin`. In edge mode the value is
// that edge; in factor mode, the schema's default when the mode or its value is missing, it is
// the width or height, so the edge is the origin plus it. Any other mode drops the size.
std::optional<double> extent(const xml::El& manual, std::string_view name, std::string_view mode_name, double origin) {
  const xml::El* mode = manual.child(mode_name);
  const auto mode_value = mode ? mode->val() : std::nullopt;
  if (mode_value == "edge") return fraction(manual, name);
  if (mode_value && *mode_value != "factor") return std::nullopt;
  auto size = number_of(manual.child(name));
  if (!size) return std::nullopt;
  return six_places(origin + *size);
}

std::string layout_text(double v) { return number_text(six_places(v)); }

std::string_view symbol_name(MarkerSymbol symbol) {
  for (const auto& [value, name] : json::Enum<MarkerSymbol>::names)
    if (value == symbol) return name;
  return "auto";
}

}  // namespace

std::optional<ManualLayout> read_layout(const xml::El& layout) {
  const xml::El* manual = layout.child("manualLayout");
  if (!manual || !edge(manual->child("xMode")) || !edge(manual->child("yMode"))) return std::nullopt;
  auto x = fraction(*manual, "x");
  auto y = fraction(*manual, "y");
  if (!x || !y) return std::nullopt;
  return ManualLayout{*x, *y, extent(*manual, "w", "wMode", *x), extent(*manual, "h", "hMode", *y)};
}

std::optional<ManualLayout> read_layout(const xml::El& layout, ChartReadContext& ctx, std::string_view what) {
  auto read = read_layout(layout);
  if (!read && layout.child("manualLayout")) ctx.drop(what);
  return read;
}

void write_layout(xml::XmlOut& out, const std::optional<ManualLayout>& layout, LayoutTarget target) {
  if (!layout) {
    out.empty("c:layout");
    return;
  }
  out.start("c:layout");
  out.start("c:manualLayout");
  if (target == LayoutTarget::Inner) out.empty("c:layoutTarget", {{"val", "inner"}});
  out.empty("c:xMode", {{"val", "edge"}});
  out.empty("c:yMode", {{"val", "edge"}});
  if (layout->w) out.empty("c:wMode", {{"val", "edge"}});
  if (layout->h) out.empty("c:hMode", {{"val", "edge"}});
  out.empty("c:x", {{"val", layout_text(layout->x)}});
  out.empty("c:y", {{"val", layout_text(layout->y)}});
  if (layout->w) out.empty("c:w", {{"val", layout_text(*layout->w)}});
  if (layout->h) out.empty("c:h", {{"val", layout_text(*layout->h)}});
  out.end("c:manualLayout");
  out.end("c:layout");
}

Marker read_marker(const xml::El& el) {
  Marker marker;
  if (const xml::El* sp = el.child("spPr")) {
    SpParts parts = read_sp(*sp);
    marker.fill = parts.fill;
    marker.line = parts.line;
  }
  auto name = val_of(el.child("symbol"));
  marker.symbol = (name ? marker_symbol_from_name(*name) : std::nullopt).value_or(MarkerSymbol::Auto);
  if (auto size = number_of(el.child("size"))) marker.size = static_cast<std::uint8_t>(std::clamp(*size, 2.0, 72.0));
  return marker;
}

void write_marker(xml::XmlOut& out, const Marker& marker) {
  out.start("c:marker");
  out.empty("c:symbol", {{"val", symbol_name(marker.symbol)}});
  if (marker.size) out.empty("c:size", {{"val", std::to_string(std::clamp<int>(*marker.size, 2, 72))}});
  write_sp(out, marker.fill, marker.line);
  out.end("c:marker");
}

}  // namespace fmt_ooxml::chart
