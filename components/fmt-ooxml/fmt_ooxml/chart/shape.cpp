/*
 * Converts fills, lines and shadows between "spPr" elements and the model, at two depths: read_sp
 * and write_sp know a solid fill or none, while read_shape and write_shape also keep gradients and
 * pictures. Pictures take two steps: read_shape records the relationship id with its slot, and
 * write_shape gets the id to write from its caller. An unset fill or line means that nothing was
 * said, which differs from an explicit "noFill".
 */
#include "fmt_ooxml/chart/shape.hpp"

#include <algorithm>
#include <cmath>
#include <compare>
#include <string>

#include "base/exact.hpp"
#include "core_model/chart/line_dash.hpp"
#include "fmt_ooxml/chart/color.hpp"
#include "fmt_ooxml/chart/read_values.hpp"
#include "json/json.hpp"
#include "xml/values.hpp"

namespace fmt_ooxml::chart {

using namespace core_model::chart;

namespace {

std::optional<std::int64_t> i64_attr(const xml::El& el, std::string_view name) {
  auto text = el.attr(name);
  return text ? xml::parse_i64(*text) : std::nullopt;
}

std::optional<core_model::color::Color> color_in(const xml::El* el) { return el ? read_color(*el) : std::nullopt; }

std::optional<AreaFill> gradient(const xml::El& grad) {
  const xml::El* list = grad.child("gsLst");
  if (!list) return std::nullopt;
  AreaFill::Gradient g;
  for (const xml::El* gs : list->elements()) {
    if (gs->name != "gs") continue;
    auto c = read_color(*gs);
    if (!c) continue;
    // Positions are in 100000ths, so 25000 becomes 0.25, and a missing one counts as 0;
    // fraction_text does the reverse.
    g.stops.push_back({static_cast<double>(i64_attr(*gs, "pos").value_or(0)) / 100000, *c});
  }
  if (g.stops.empty()) return std::nullopt;
  // The sort is stable so that stops at one position keep their order, which makes a hard colour
  // edge. strong_order gives doubles the total order a sort needs.
  std::ranges::stable_sort(
      g.stops, [](const GradientStop& a, const GradientStop& b) { return std::strong_order(a.pos, b.pos) < 0; });
  // Angles are in 60000ths of a degree: 5400000 becomes 90. fmod keeps the sign, so a negative
  // angle stays negative here and write_area_fill turns it positive.
  if (const xml::El* lin = grad.child("lin"))
    if (auto ang = i64_attr(*lin, "ang")) g.angle = std::fmod(static_cast<double>(*ang) / 60000, 360);
  g.radial = grad.child("path") != nullptr;
  return AreaFill{std::move(g)};
}

std::string_view dash_name(LineDash dash) {
  for (const auto& [value, name] : json::Enum<LineDash>::names)
    if (value == dash) return name;
  return "solid";
}

void write_fill_choice(xml::XmlOut& out, const Fill& fill) {
  if (auto* solid = std::get_if<Fill::Solid>(&fill)) {
    out.start("a:solidFill");
    write_color(out, solid->color);
    out.end("a:solidFill");
  } else {
    out.empty("a:noFill");
  }
}

// Rounds instead of cutting off, so a product that lands just under a whole number still gives
// that number.
std::string fraction_text(double v) { return std::to_string(base::round_half_away(v * 100000)); }

void write_area_fill(xml::XmlOut& out, const AreaFill& fill, std::optional<std::string_view> picture_rel) {
  if (auto* solid = std::get_if<AreaFill::Solid>(&fill)) {
    write_fill_choice(out, Fill{Fill::Solid{solid->color}});
  } else if (auto* g = std::get_if<AreaFill::Gradient>(&fill)) {
    out.start("a:gradFill", {{"rotWithShape", "1"}});
    out.start("a:gsLst");
    for (const GradientStop& stop : g->stops) {
      out.start("a:gs", {{"pos", fraction_text(std::clamp(stop.pos, 0.0, 1.0))}});
      write_color(out, stop.color);
      out.end("a:gs");
    }
    out.end("a:gsLst");
    // A radial gradient is written without its angle; 50000 on each side shrinks the inner
    // rectangle to the centre point.
    if (g->radial) {
      out.start("a:path", {{"path", "circle"}});
      out.empty("a:fillToRect", {{"l", "50000"}, {"t", "50000"}, {"r", "50000"}, {"b", "50000"}});
      out.end("a:path");
    } else {
      double a = std::fmod(g->angle, 360);
      // Brings a negative remainder into the positive range: -90 becomes 270 and is written as
      // 16200000.
      if (a < 0) a += 360;
      out.empty("a:lin", {{"ang", std::to_string(base::round_half_away(a * 60000))}, {"scaled", "1"}});
    }
    out.end("a:gradFill");
  } else if (auto* pic = std::get_if<AreaFill::Picture>(&fill); pic && picture_rel && !pic->media.data.empty()) {
    // Reached just with both a relationship id and picture bytes; if either is absent the fill
    // goes out as "a:noFill".
    out.start("a:blipFill");
    out.empty("a:blip", {{"r:embed", *picture_rel}});
    if (pic->tile) {
      out.empty("a:tile");
    } else {
      out.start("a:stretch");
      out.empty("a:fillRect");
      out.end("a:stretch");
    }
    out.end("a:blipFill");
  } else {
    out.empty("a:noFill");
  }
}

}  // namespace

// Reduces richer fills to one colour: a gradient to the first "gs" found, without sorting by
// position, and a pattern to its foreground. A colour that can't be read gives no fill at all, not
// Fill::None.
std::optional<Fill> read_fill(const xml::El& parent) {
  const xml::El* el = first_child_of(parent, {"noFill", "solidFill", "gradFill", "pattFill"});
  if (!el) return std::nullopt;
  std::optional<core_model::color::Color> c;
  if (el->name == "noFill") return Fill{Fill::None{}};
  if (el->name == "solidFill") c = read_color(*el);
  else if (el->name == "gradFill") c = color_in(el->find("gs"));
  else c = color_in(el->child("fgClr"));
  if (!c) return std::nullopt;
  return Fill{Fill::Solid{*c}};
}

SpParts read_sp(const xml::El& sp_pr) {
  SpParts parts{read_fill(sp_pr), std::nullopt};
  const xml::El* ln = sp_pr.child("ln");
  if (!ln) return parts;
  LineFormat line;
  // A negative width is ignored and leaves the width unset.
  if (auto w = i64_attr(*ln, "w"); w && *w >= 0) line.width = *w;
  if (const xml::El* dash = ln->child("prstDash"))
    if (auto name = dash->val()) line.dash = line_dash_from_name(*name);
  // An "ln" without a readable fill leaves both colour and none unset, but it still gives a
  // LineFormat, so its width and dash are kept.
  if (auto fill = read_fill(*ln)) {
    if (auto* solid = std::get_if<Fill::Solid>(&*fill)) line.color = solid->color;
    else line.none = true;
  }
  parts.line = line;
  return parts;
}

ShapeFormat read_shape(const xml::El& sp_pr, std::vector<PictureRef>& pictures, PictureSlot slot) {
  ShapeFormat format;
  format.line = read_sp(sp_pr).line;
  if (const xml::El* el = first_child_of(sp_pr, {"noFill", "solidFill", "gradFill", "pattFill", "blipFill"})) {
    if (el->name == "noFill") {
      format.fill = AreaFill{AreaFill::None{}};
    } else if (el->name == "solidFill" || el->name == "pattFill") {
      auto c = el->name == "solidFill" ? read_color(*el) : color_in(el->child("fgClr"));
      if (c) format.fill = AreaFill{AreaFill::Solid{*c}};
    } else if (el->name == "gradFill") {
      format.fill = gradient(*el);
    } else if (const xml::El* blip = el->child("blip")) {
      if (auto embed = blip->attr("embed")) {
        // The Picture made here holds no data. The caller has to load it through the id and slot,
        // since write_area_fill writes a picture without data as "a:noFill".
        pictures.push_back({slot, std::string(*embed)});
        format.fill = AreaFill{AreaFill::Picture{{}, el->child("tile") != nullptr}};
      }
    }
  }
  const xml::El* effects = sp_pr.child("effectLst");
  format.shadow = effects && effects->child("outerShdw");
  return format;
}

void write_line(xml::XmlOut& out, const LineFormat& line) {
  std::string width = line.width ? std::to_string(std::max<std::int64_t>(*line.width, 0)) : std::string();
  if (line.width) out.start("a:ln", {{"w", width}});
  else out.start("a:ln");
  // None wins over a colour; with neither set, no fill is written and the line's colour stays
  // automatic.
  if (line.none) out.empty("a:noFill");
  else if (line.color) write_fill_choice(out, Fill{Fill::Solid{*line.color}});
  if (line.dash) out.empty("a:prstDash", {{"val", dash_name(*line.dash)}});
  out.end("a:ln");
}

void write_sp(xml::XmlOut& out, const std::optional<Fill>& fill, const std::optional<LineFormat>& line) {
  if (!fill && !line) return;
  out.start("c:spPr");
  if (fill) write_fill_choice(out, *fill);
  if (line) write_line(out, *line);
  out.end("c:spPr");
}

void write_shape(xml::XmlOut& out, const ShapeFormat& format, std::optional<std::string_view> picture_rel) {
  if (format.is_empty()) return;
  out.start("c:spPr");
  if (format.fill) write_area_fill(out, *format.fill, picture_rel);
  if (format.line) write_line(out, *format.line);
  // The model holds just whether there is a shadow, so its look is fixed here; the direction
  // 2700000 is 45 degrees in 60000ths.
  if (format.shadow) {
    out.start("a:effectLst");
    out.start("a:outerShdw",
              {{"blurRad", "50800"}, {"dist", "38100"}, {"dir", "2700000"}, {"algn", "tl"}, {"rotWithShape", "0"}});
    out.start("a:prstClr", {{"val", "black"}});
    out.empty("a:alpha", {{"val", "40000"}});
    out.end("a:prstClr");
    out.end("a:outerShdw");
    out.end("a:effectLst");
  }
  out.end("c:spPr");
}

}  // namespace fmt_ooxml::chart
