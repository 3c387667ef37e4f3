#include "fmt_pptx/drawing/fill_line.hpp"

#include <algorithm>
#include <array>
#include <string>
#include <utility>

#include "fmt_pptx/drawing/color.hpp"
#include "xml/values.hpp"

namespace fmt_pptx::drawing {

namespace {

using model_prisk::connector::ArrowKind;
using model_prisk::connector::ArrowSize;
using model_prisk::shape::LineCompound;
using model_prisk::shape::LineDash;
using model_prisk::shape::NoFill;
using xml::El;

constexpr std::array<std::pair<ArrowKind, std::string_view>, 6> kArrowKinds{{
    {ArrowKind::None, "none"},
    {ArrowKind::Triangle, "triangle"},
    {ArrowKind::Stealth, "stealth"},
    {ArrowKind::Diamond, "diamond"},
    {ArrowKind::Oval, "oval"},
    {ArrowKind::Arrow, "arrow"},
}};

constexpr std::array<std::pair<LineCompound, std::string_view>, 5> kCompounds{{
    {LineCompound::Single, "sng"},
    {LineCompound::Double, "dbl"},
    {LineCompound::ThickThin, "thickThin"},
    {LineCompound::ThinThick, "thinThick"},
    {LineCompound::Triple, "tri"},
}};

// The dash presets the model keeps apart; every other preset reads as dashed with a warning.
constexpr std::array<std::pair<std::string_view, LineDash>, 6> kDashes{{
    {"solid", LineDash::Solid},
    {"dash", LineDash::Dash},
    {"lgDash", LineDash::Dash},
    {"sysDash", LineDash::Dash},
    {"dot", LineDash::Dot},
    {"sysDot", LineDash::Dot},
}};

Fill solid_or_none(std::optional<core_model::color::Color> color) {
  if (color) return Fill{*color};
  return Fill{NoFill{}};
}

ArrowEnd read_end(const El* end, warn::Warnings& warnings) {
  ArrowEnd out;
  if (!end) return out;
  std::string_view type = end->attr("type").value_or("none");
  auto kind = std::ranges::find(kArrowKinds, type, &std::pair<ArrowKind, std::string_view>::second);
  if (kind != kArrowKinds.end()) {
    out.kind = kind->first;
  } else {
    out.kind = ArrowKind::Triangle;
    warnings.add(warn::Note::create(warn::Code::LineArrowhead).with("kind", std::string(type)));
  }
  auto size = [&](std::string_view attr) {
    auto v = end->attr(attr);
    if (v == "sm") return ArrowSize::Small;
    if (v == "lg") return ArrowSize::Large;
    return ArrowSize::Medium;
  };
  out.width = size("w");
  out.length = size("len");
  return out;
}

std::string_view size_name(ArrowSize size) { return size == ArrowSize::Small ? "sm" : "lg"; }

void write_end(xml::XmlOut& out, std::string_view name, const ArrowEnd& end) {
  if (end.kind == ArrowKind::None) return;
  std::vector<xml::Attr> attrs;
  attrs.emplace_back("type",
                     std::ranges::find(kArrowKinds, end.kind, &std::pair<ArrowKind, std::string_view>::first)->second);
  if (end.width != ArrowSize::Medium) attrs.emplace_back("w", size_name(end.width));
  if (end.length != ArrowSize::Medium) attrs.emplace_back("len", size_name(end.length));
  out.empty(name, attrs);
}

}  // namespace

std::optional<Fill> read_fill(const El& el, warn::Warnings& warnings) {
  for (const El* child : el.elements()) {
    const std::string& n = child->name;
    if (n == "noFill") return Fill{NoFill{}};
    if (n == "solidFill") return solid_or_none(read_color(*child, warnings));
    if (n == "gradFill") {
      const El* gs = child->find("gs");
      warnings.add(warn::Note::create(gs ? warn::Code::FillGradient : warn::Code::FillGradientNoStops));
      return solid_or_none(gs ? read_color(*gs, warnings) : std::nullopt);
    }
    if (n == "pattFill") {
      warnings.add(warn::Note::create(warn::Code::FillPattern));
      const El* fg = child->child("fgClr");
      return solid_or_none(fg ? read_color(*fg, warnings) : std::nullopt);
    }
    if (n == "blipFill") {
      warnings.add(warn::Note::create(warn::Code::FillPicture));
      return Fill{NoFill{}};
    }
    if (n == "grpFill") {
      warnings.add(warn::Note::create(warn::Code::FillGroup));
      return Fill{NoFill{}};
    }
  }
  return std::nullopt;
}

Line read_line(const El* ln, const std::optional<Line>& inherited, warn::Warnings& warnings) {
  Line line = inherited.value_or(Line{Fill{NoFill{}}});
  if (!ln) return line;
  if (auto w = ln->attr("w"))
    if (auto n = xml::parse_i64(*w)) line.width = std::max<std::int64_t>(*n, 0);
  if (auto fill = read_fill(*ln, warnings)) line.fill = *fill;
  if (const El* dash = ln->child("prstDash")) {
    std::string_view v = dash->val().value_or("solid");
    auto known = std::ranges::find(kDashes, v, &std::pair<std::string_view, LineDash>::first);
    if (known != kDashes.end()) {
      line.dash = known->second;
    } else {
      line.dash = LineDash::Dash;
      warnings.add(warn::Note::create(warn::Code::LineDash).with("value", std::string(v)));
    }
  } else if (ln->child("custDash")) {
    line.dash = LineDash::Dash;
    warnings.add(warn::Note::create(warn::Code::LineCustomDash));
  }
  if (auto cmpd = ln->attr("cmpd")) {
    auto known = std::ranges::find(kCompounds, *cmpd, &std::pair<LineCompound, std::string_view>::second);
    if (known != kCompounds.end()) {
      line.compound = known->first;
    } else {
      line.compound = LineCompound::Single;
      warnings.add(warn::Note::create(warn::Code::LineCompound).with("value", std::string(*cmpd)));
    }
  }
  return line;
}

Arrows read_arrows(const El* ln, warn::Warnings& warnings) {
  if (!ln) return {};
  // Head first, so that warnings come in that order.
  ArrowEnd head = read_end(ln->child("headEnd"), warnings);
  ArrowEnd tail = read_end(ln->child("tailEnd"), warnings);
  return {head, tail};
}

void write_fill(xml::XmlOut& out, const Fill& fill) {
  if (const auto* color = std::get_if<core_model::color::Color>(&fill)) {
    out.start("a:solidFill");
    write_color_with_alpha(out, *color, 1);
    out.end("a:solidFill");
  } else {
    out.empty("a:noFill");
  }
}

void write_line_with_ends(xml::XmlOut& out, std::string_view name, const Line& line, const ArrowEnd& head,
                          const ArrowEnd& tail) {
  std::string w = std::to_string(std::max<std::int64_t>(line.width, 0));
  std::vector<xml::Attr> attrs{{"w", w}};
  if (line.compound != LineCompound::Single)
    attrs.emplace_back(
        "cmpd",
        std::ranges::find(kCompounds, line.compound, &std::pair<LineCompound, std::string_view>::first)->second);
  out.start(name, attrs);
  write_fill(out, line.fill);
  std::string_view dash = line.dash == LineDash::Solid ? "solid" : line.dash == LineDash::Dash ? "dash" : "sysDot";
  out.empty("a:prstDash", {{"val", dash}});
  write_end(out, "a:headEnd", head);
  write_end(out, "a:tailEnd", tail);
  out.end(name);
}

}  // namespace fmt_pptx::drawing
