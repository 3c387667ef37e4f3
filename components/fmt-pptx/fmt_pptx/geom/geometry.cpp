#include "fmt_pptx/geom/geometry.hpp"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "base/exact.hpp"
#include "fmt_pptx/geom/guides.hpp"
#include "xml/values.hpp"

namespace fmt_pptx::geom {

namespace {

using core_model::geometry::ArcTo;
using core_model::geometry::Close;
using core_model::geometry::CubicTo;
using core_model::geometry::CustomPreset;
using core_model::geometry::GeomPath;
using core_model::geometry::LineTo;
using core_model::geometry::MoveTo;
using core_model::geometry::NamedPreset;
using core_model::geometry::PathCmd;
using core_model::geometry::QuadTo;
using xml::El;

struct Point {
  double x, y;
};

// A path value as a save writes it: a whole number (the file form has no fractions). Guides may
// give fractions, and a value kept with one would read back different after a save. A value that
// is not finite stays as it is, for its command to be dropped.
double whole(double v) { return std::isfinite(v) ? static_cast<double>(base::round_half_away(v)) : v; }

std::vector<Point> points(const El& cmd, const Guides& guides, warn::Warnings& warnings) {
  std::vector<Point> out;
  for (const El* pt : cmd.elements()) {
    if (pt->name != "pt") continue;
    out.push_back({whole(guides.val(pt->attr("x").value_or("0"), warnings)),
                   whole(guides.val(pt->attr("y").value_or("0"), warnings))});
  }
  return out;
}

bool all_finite(const PathCmd& cmd) {
  return std::visit(
      [](const auto& c) {
        using C = std::decay_t<decltype(c)>;
        if constexpr (std::is_same_v<C, MoveTo> || std::is_same_v<C, LineTo>)
          return std::isfinite(c.x) && std::isfinite(c.y);
        else if constexpr (std::is_same_v<C, ArcTo>)
          return std::isfinite(c.wr) && std::isfinite(c.hr) && std::isfinite(c.start_deg) && std::isfinite(c.sweep_deg);
        else if constexpr (std::is_same_v<C, QuadTo>)
          return std::isfinite(c.x1) && std::isfinite(c.y1) && std::isfinite(c.x) && std::isfinite(c.y);
        else if constexpr (std::is_same_v<C, CubicTo>)
          return std::isfinite(c.x1) && std::isfinite(c.y1) && std::isfinite(c.x2) && std::isfinite(c.y2) &&
                 std::isfinite(c.x) && std::isfinite(c.y);
        else return true;
      },
      cmd);
}

// The command of one child of a:path; none when it is dropped (silently for a malformed one, with
// a warning for an unknown element).
std::optional<PathCmd> command(const El& el, const Guides& guides, warn::Warnings& warnings) {
  const std::string& n = el.name;
  if (n == "moveTo" || n == "lnTo") {
    auto pts = points(el, guides, warnings);
    if (pts.empty()) return std::nullopt;
    if (n == "moveTo") return MoveTo{pts[0].x, pts[0].y};
    return LineTo{pts[0].x, pts[0].y};
  }
  if (n == "arcTo") {
    auto v = [&](std::string_view attr) { return whole(guides.val(el.attr(attr).value_or("0"), warnings)); };
    double wr = v("wR"), hr = v("hR"), st = v("stAng"), sw = v("swAng");
    return ArcTo{wr, hr, st / 60000, sw / 60000};
  }
  if (n == "quadBezTo") {
    auto pts = points(el, guides, warnings);
    if (pts.size() != 2) return std::nullopt;
    return QuadTo{pts[0].x, pts[0].y, pts[1].x, pts[1].y};
  }
  if (n == "cubicBezTo") {
    auto pts = points(el, guides, warnings);
    if (pts.size() != 3) return std::nullopt;
    return CubicTo{pts[0].x, pts[0].y, pts[1].x, pts[1].y, pts[2].x, pts[2].y};
  }
  if (n == "close") return Close{};
  warnings.add(warn::Note::create(warn::Code::GeomCommand).with("command", n));
  return std::nullopt;
}

GeomPath path(const El& el, const Guides& guides, warn::Warnings& warnings, double w, double h) {
  GeomPath out;
  auto size = [&](std::string_view attr) -> std::optional<double> {
    auto v = el.attr(attr);
    return v ? parse_number(*v) : std::nullopt;
  };
  auto pw = size("w"), ph = size("h");
  bool own = pw && ph && (*pw > 0 || *ph > 0) && std::isfinite(*pw) && std::isfinite(*ph);
  out.w = whole(own ? *pw : w);
  out.h = whole(own ? *ph : h);
  out.fill = el.attr("fill") != "none";
  auto stroke = el.attr("stroke");
  out.stroke = !(stroke == "false" || stroke == "0");
  for (const El* child : el.elements()) {
    auto cmd = command(*child, guides, warnings);
    if (!cmd) continue;
    if (!all_finite(*cmd)) {
      warnings.add(warn::Note::create(warn::Code::GeomCommand).with("command", child->name));
      continue;
    }
    out.commands.push_back(*cmd);
  }
  return out;
}

Geometry custom(const El& cust, warn::Warnings& warnings, double w, double h) {
  Guides guides(w, h);
  guides.define(cust.child("avLst"), warnings);
  guides.define(cust.child("gdLst"), warnings);
  CustomPreset preset;
  if (const El* list = cust.child("pathLst"))
    for (const El* p : list->elements())
      if (p->name == "path") preset.paths.push_back(path(*p, guides, warnings, w, h));
  if (preset.paths.empty()) {
    warnings.add(warn::Note::create(warn::Code::GeomNoPaths));
    return {NamedPreset::Rect, {}};
  }
  return {std::move(preset), {}};
}

std::string rounded(double v) { return std::to_string(base::round_half_away(v)); }

}  // namespace

Adjusts read_adjust(const El& prst_geom, std::span<const core_model::geometry::presets::AdjustDefault> allowed,
                    std::string_view shape, warn::Warnings& warnings) {
  Adjusts out;
  const El* list = prst_geom.child("avLst");
  if (!list) return out;
  for (const El* gd : list->elements()) {
    if (gd->name != "gd") continue;
    std::string name(gd->attr("name").value_or(""));
    std::string_view fmla = gd->attr("fmla").value_or("");
    std::optional<std::int64_t> value;
    if (fmla.starts_with("val ")) value = xml::parse_i64(fmla.substr(4));
    bool known = std::ranges::any_of(allowed, [&](const auto& a) { return a.name == name; });
    if (value && known) {
      out.insert_or_assign(name, *value);
      continue;
    }
    warnings.add(warn::Note::create(warn::Code::GeomAdjust).with("name", name).with("shape", std::string(shape)));
  }
  return out;
}

Geometry read_geometry(const El* sp_pr, warn::Warnings& warnings, double w, double h) {
  if (!sp_pr) return {NamedPreset::Rect, {}};
  if (const El* prst = sp_pr->child("prstGeom")) {
    std::string_view name = prst->attr("prst").value_or("rect");
    auto preset = Preset::from_prst(name);
    if (!preset) {
      warnings.add(warn::Note::create(warn::Code::GeomPreset).with("preset", std::string(name)));
      return {NamedPreset::Rect, {}};
    }
    Adjusts adjusts = read_adjust(*prst, preset->adjust_defaults(), name, warnings);
    return {std::move(*preset), std::move(adjusts)};
  }
  if (const El* cust = sp_pr->child("custGeom")) return custom(*cust, warnings, w, h);
  return {NamedPreset::Rect, {}};
}

void write_av_lst(xml::XmlOut& out, const Adjusts& adjusts) {
  if (adjusts.empty()) {
    out.empty("a:avLst");
    return;
  }
  out.start("a:avLst");
  for (const auto& [name, value] : adjusts) {
    std::string fmla = "val " + std::to_string(value);
    out.empty("a:gd", {{"name", name}, {"fmla", fmla}});
  }
  out.end("a:avLst");
}

void write_geometry(xml::XmlOut& out, const Preset& preset, const Adjusts& adjusts) {
  const auto* custom_preset = std::get_if<CustomPreset>(&preset);
  if (!custom_preset) {
    out.start("a:prstGeom", {{"prst", preset.prst()}});
    write_av_lst(out, adjusts);
    out.end("a:prstGeom");
    return;
  }
  out.start("a:custGeom");
  out.empty("a:avLst");
  out.empty("a:gdLst");
  out.empty("a:ahLst");
  out.empty("a:cxnLst");
  out.empty("a:rect", {{"l", "l"}, {"t", "t"}, {"r", "r"}, {"b", "b"}});
  out.start("a:pathLst");
  for (const GeomPath& p : custom_preset->paths) {
    std::string w = rounded(p.w), h = rounded(p.h);
    std::vector<xml::Attr> attrs{{"w", w}, {"h", h}};
    if (!p.fill) attrs.emplace_back("fill", "none");
    if (!p.stroke) attrs.emplace_back("stroke", "0");
    out.start("a:path", attrs);
    auto pt = [&](double x, double y) {
      std::string xs = rounded(x), ys = rounded(y);
      out.empty("a:pt", {{"x", xs}, {"y", ys}});
    };
    for (const PathCmd& cmd : p.commands) {
      std::visit(
          [&](const auto& c) {
            using C = std::decay_t<decltype(c)>;
            if constexpr (std::is_same_v<C, MoveTo> || std::is_same_v<C, LineTo>) {
              std::string_view name = std::is_same_v<C, MoveTo> ? "a:moveTo" : "a:lnTo";
              out.start(name);
              pt(c.x, c.y);
              out.end(name);
            } else if constexpr (std::is_same_v<C, ArcTo>) {
              std::string wr = rounded(c.wr), hr = rounded(c.hr), st = rounded(c.start_deg * 60000),
                          sw = rounded(c.sweep_deg * 60000);
              out.empty("a:arcTo", {{"wR", wr}, {"hR", hr}, {"stAng", st}, {"swAng", sw}});
            } else if constexpr (std::is_same_v<C, QuadTo>) {
              out.start("a:quadBezTo");
              pt(c.x1, c.y1);
              pt(c.x, c.y);
              out.end("a:quadBezTo");
            } else if constexpr (std::is_same_v<C, CubicTo>) {
              out.start("a:cubicBezTo");
              pt(c.x1, c.y1);
              pt(c.x2, c.y2);
              pt(c.x, c.y);
              out.end("a:cubicBezTo");
            } else {
              out.empty("a:close");
            }
          },
          cmd);
    }
    out.end("a:path");
  }
  out.end("a:pathLst");
  out.end("a:custGeom");
}

}  // namespace fmt_pptx::geom
