#include "fmt_pptx/master/write_background.hpp"

#include <algorithm>
#include <cmath>
#include <string>
#include <variant>

#include "fmt_pptx/drawing/color.hpp"
#include "fmt_pptx/write/numbers.hpp"

namespace fmt_pptx::master {

namespace {

using model_prisk::theme::BgGradient;
using model_prisk::theme::GradientShape;
using write::rounded_text;
using xml::XmlOut;

double clamp01(double v) { return std::isnan(v) ? v : std::clamp(v, 0.0, 1.0); }

void write_gradient(XmlOut& out, const BgGradient& gradient) {
  out.start("a:gradFill", {{"flip", "none"}, {"rotWithShape", "1"}});
  out.start("a:gsLst");
  for (const auto& stop : gradient.stops) {
    const std::string pos = rounded_text(clamp01(stop.pos) * 100000);
    out.start("a:gs", {{"pos", pos}});
    drawing::write_color_with_alpha(out, stop.color, 1 - clamp01(stop.transparency));
    out.end("a:gs");
  }
  out.end("a:gsLst");
  if (gradient.shape == GradientShape::Linear) {
    double angle = std::fmod(gradient.angle_deg, 360.0);
    if (angle < 0) angle += 360;
    const std::string ang = rounded_text(angle * 60000);
    out.empty("a:lin", {{"ang", ang}, {"scaled", "1"}});
  } else {
    constexpr std::string_view kPaths[] = {"", "circle", "rect", "shape"};
    out.start("a:path", {{"path", kPaths[static_cast<std::size_t>(gradient.shape)]}});
    out.empty("a:fillToRect", {{"l", "50000"}, {"t", "50000"}, {"r", "50000"}, {"b", "50000"}});
    out.end("a:path");
  }
  out.empty("a:tileRect");
  out.end("a:gradFill");
}

}  // namespace

void write_background(XmlOut& out, const model_prisk::theme::Background& background) {
  out.start("p:bg");
  if (const auto* style = std::get_if<model_prisk::theme::BgStyleRef>(&background)) {
    const std::string idx = std::to_string(style->index);
    out.start("p:bgRef", {{"idx", idx}});
    drawing::write_color_with_alpha(out, style->color, 1);
    out.end("p:bgRef");
    out.end("p:bg");
    return;
  }
  out.start("p:bgPr");
  if (const auto* fill = std::get_if<model_prisk::shape::Fill>(&background)) {
    if (const auto* color = std::get_if<core_model::color::Color>(fill)) {
      out.start("a:solidFill");
      drawing::write_color_with_alpha(out, *color, 1);
      out.end("a:solidFill");
    } else {
      out.empty("a:noFill");
    }
  } else if (const auto* gradient = std::get_if<BgGradient>(&background)) {
    write_gradient(out, *gradient);
  } else if (const auto* pattern = std::get_if<model_prisk::theme::PatternFill>(&background)) {
    out.start("a:pattFill", {{"prst", pattern->preset}});
    out.start("a:fgClr");
    drawing::write_color_with_alpha(out, pattern->fg, 1);
    out.end("a:fgClr");
    out.start("a:bgClr");
    drawing::write_color_with_alpha(out, pattern->bg, 1);
    out.end("a:bgClr");
    out.end("a:pattFill");
  } else {
    out.empty("a:noFill");  // a picture: only the slide writer can relate its image
  }
  out.empty("a:effectLst");
  out.end("p:bgPr");
  out.end("p:bg");
}

}  // namespace fmt_pptx::master
