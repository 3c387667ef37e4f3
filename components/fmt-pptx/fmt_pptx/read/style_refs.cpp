/*
 * Resolves the references in a p:style to plain values: colours through drawing::read_color, and
 * the line width from a fixed table, without looking up the theme's own line styles. Each
 * reference is read independently, so a missing one leaves its field at the default.
 */
#include "fmt_pptx/read/style_refs.hpp"

#include <algorithm>

#include "fmt_pptx/drawing/color.hpp"
#include "xml/values.hpp"

namespace fmt_pptx::read {

namespace {

using xml::El;

std::int64_t idx_of(const El& ref) {
  auto idx = ref.attr("idx");
  return idx ? xml::parse_i64(*idx).value_or(0) : 0;
}

// Widths are in EMU, 12700 to the point: idx 1 gives 0.5 pt, 2 gives 1 pt and higher ones 1.5 pt.
core_model::units::Emu line_width(std::int64_t idx) {
  if (idx == 1) return 6350;
  if (idx == 2) return 12700;
  return 19050;
}

}  // namespace

StyleRefs read_style(const El* style, warn::Warnings& warnings) {
  StyleRefs refs;
  if (!style) return refs;
  if (const El* fill = style->child("fillRef"); fill && idx_of(*fill) > 0) {
    refs.fill = drawing::read_color(*fill, warnings);
    if (refs.fill) refs.fill_index = static_cast<std::uint32_t>(std::min<std::int64_t>(idx_of(*fill), UINT32_MAX));
  }
  if (const El* ln = style->child("lnRef")) {
    const std::int64_t idx = idx_of(*ln);
    if (idx > 0)
      if (auto color = drawing::read_color(*ln, warnings)) {
        model_prisk::shape::Line line;
        line.fill = model_prisk::shape::Fill{*color};
        line.width = line_width(idx);
        refs.line = line;
      }
  }
  if (const El* font = style->child("fontRef")) refs.text = drawing::read_color(*font, warnings);
  // Clamped before narrowing: idx 7 becomes 3.
  if (const El* effect = style->child("effectRef"))
    refs.effect = static_cast<std::uint8_t>(std::clamp<std::int64_t>(idx_of(*effect), 0, 3));
  return refs;
}

}  // namespace fmt_pptx::read
