#include "core_model/color_scheme.hpp"

#include <vector>

namespace core_model::color {

json::Result<SlotColors> SlotColorsCodec::read(json::Source& src) {
  auto list = TRY(json::read_value<std::vector<Rgb>>(src));
  if (list.size() != theme_color_slot_count)
    return std::unexpected(src.fail(json::Error::invalid_length(list.size(), "an array of length 12")));
  SlotColors out;
  for (std::size_t i = 0; i < out.size(); ++i) out[i] = list[i];
  return out;
}

void SlotColorsCodec::write(json::Writer& w, const SlotColors& colors) {
  w.begin_array();
  for (const Rgb& c : colors) json::write_value(w, c);
  w.end_array();
}

}  // namespace core_model::color

JSON_CODEC_DEFINE(core_model::color::ColorScheme)
