#pragma once
// The theme references of a shape's p:style: a fill colour, a line, a text colour and an effect
// style index.
#include <cstdint>
#include <optional>

#include "core_model/color.hpp"
#include "fmt_pptx/warn/warnings.hpp"
#include "model_prisk/shape/line.hpp"
#include "xml/tree.hpp"

namespace fmt_pptx::read {

struct StyleRefs {
  std::optional<core_model::color::Color> fill;
  std::uint32_t fill_index = 0;  // the fillRef's idx, with `fill`
  std::optional<core_model::color::Color> text;
  std::optional<model_prisk::shape::Line> line;
  std::uint8_t effect = 0;  // 0 to 3
  bool operator==(const StyleRefs&) const = default;
};

// Everything empty without a p:style. A fillRef or lnRef of idx 0 (or none readable) gives
// nothing; the lnRef's idx picks the width: 1 thin, 2 medium, 3 and above thick.
StyleRefs read_style(const xml::El* style, warn::Warnings& warnings);

}  // namespace fmt_pptx::read
