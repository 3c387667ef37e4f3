#include "fmt_pptx/master/background.hpp"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "fmt_pptx/drawing/color.hpp"
#include "fmt_pptx/drawing/fill_line.hpp"
#include "fmt_pptx/warn/note.hpp"
#include "model_prisk/theme/pattern_fill.hpp"
#include "xml/values.hpp"

namespace fmt_pptx::master {

namespace {

using model_prisk::theme::Background;
using model_prisk::theme::BgGradient;
using model_prisk::theme::BgStop;
using model_prisk::theme::GradientShape;
using xml::El;

// A gradient keeps this many stops at most, those of smallest position.
constexpr std::size_t kMaxStops = 10;

std::int64_t i64_attr(const El& el, std::string_view name) {
  auto v = el.attr(name);
  return v ? xml::parse_i64(*v).value_or(0) : 0;
}

// None with fewer than two readable stops: the element is then read as an ordinary fill.
std::optional<BgGradient> read_bg_gradient(const El& grad, warn::Warnings& warnings) {
  BgGradient gradient;
  if (const El* list = grad.child("gsLst"))
    for (const El* gs : list->elements()) {
      if (gs->name != "gs") continue;
      auto color = drawing::color_and_alpha(*gs, warnings);
      if (!color) continue;
      double pos = std::clamp(static_cast<double>(i64_attr(*gs, "pos")) / 100000.0, 0.0, 1.0);
      gradient.stops.push_back(BgStop{pos, color->color, std::clamp(1.0 - color->alpha, 0.0, 1.0)});
    }
  if (gradient.stops.size() < 2) return std::nullopt;
  std::ranges::stable_sort(gradient.stops,
                           [](const BgStop& a, const BgStop& b) { return std::strong_order(a.pos, b.pos) < 0; });
  if (gradient.stops.size() > kMaxStops) gradient.stops.resize(kMaxStops);
  const El* path = grad.child("path");
  if (auto kind = path ? path->attr("path") : std::nullopt) {
    gradient.shape = *kind == "circle" ? GradientShape::Circle
                     : *kind == "rect" ? GradientShape::Rect
                                       : GradientShape::Shape;
  } else if (const El* lin = grad.child("lin")) {
    gradient.angle_deg = static_cast<double>(i64_attr(*lin, "ang")) / 60000.0;
  }
  return gradient;
}

model_prisk::theme::PatternFill read_pattern(const El& patt, warn::Warnings& warnings) {
  model_prisk::theme::PatternFill pattern;
  pattern.preset = std::string(patt.attr("prst").value_or("pct5"));
  if (!model_prisk::theme::is_pattern_preset(pattern.preset))
    warnings.add(warn::Note::create(warn::Code::BackgroundPattern).with("preset", pattern.preset));
  auto color_in = [&](std::string_view name, core_model::color::Rgb fallback) {
    const El* holder = patt.child(name);
    auto color = holder ? drawing::read_color(*holder, warnings) : std::nullopt;
    return color ? *color : core_model::color::Color(fallback);
  };
  pattern.fg = color_in("fgClr", core_model::color::Rgb{0, 0, 0});
  pattern.bg = color_in("bgClr", core_model::color::Rgb{255, 255, 255});
  return pattern;
}

}  // namespace

std::optional<Background> read_background(const El& bg, warn::Warnings& warnings) {
  if (const El* props = bg.child("bgPr")) {
    if (const El* grad = props->child("gradFill"))
      if (auto gradient = read_bg_gradient(*grad, warnings)) return Background(*std::move(gradient));
    if (const El* patt = props->child("pattFill")) return Background(read_pattern(*patt, warnings));
    if (auto fill = drawing::read_fill(*props, warnings)) return Background(*std::move(fill));
    return std::nullopt;
  }
  if (const El* ref = bg.child("bgRef")) {
    auto idx = ref->attr("idx");
    std::uint32_t index = idx ? xml::parse_u32(*idx).value_or(1001) : 1001;
    auto color = drawing::read_color(*ref, warnings);
    if (!color) return std::nullopt;
    return Background(model_prisk::theme::BgStyleRef{index, *color});
  }
  return std::nullopt;
}

}  // namespace fmt_pptx::master
