/*
 * Tests text body properties against fixed ranges and reports the first value outside them.
 */
#include "model_prisk/text/body_props.hpp"

namespace model_prisk::text {

Refusal BodyProps::validate() const {
  if (columns < 1 || columns > 16) return std::to_string(columns) + " text columns (1\u201316)";
  if (column_spacing < 0) return "negative column spacing";
  // 100000 is 100 percent, so the scale may run from 1 to 100 percent, both ends included; 999 is
  // refused.
  if (font_scale < 1000 || font_scale > 100000) return "font scale " + std::to_string(font_scale) + " out of range";
  if (line_reduction > 100000) return "line reduction " + std::to_string(line_reduction) + " out of range";
  return std::nullopt;
}

}  // namespace model_prisk::text

JSON_CODEC_DEFINE(model_prisk::text::Insets)
JSON_CODEC_DEFINE(model_prisk::text::Anchor)
JSON_CODEC_DEFINE(model_prisk::text::Autofit)
JSON_CODEC_DEFINE(model_prisk::text::TextDirection)
JSON_CODEC_DEFINE(model_prisk::text::BodyProps)
