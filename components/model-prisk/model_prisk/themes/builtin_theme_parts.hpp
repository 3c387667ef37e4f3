#pragma once
// The parts a generated catalogue entry is built from: its font scheme, its format scheme and its
// colours.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "core_model/font_scheme.hpp"
#include "core_model/rgb.hpp"
#include "core_model/units.hpp"
#include "model_prisk/theme/format_scheme.hpp"

namespace model_prisk::themes {

// A font scheme named `name` with the heading and body Latin faces, the East Asian and
// complex-script faces empty.
core_model::font::FontScheme fonts(std::string_view name, std::string_view heading, std::string_view body);

// The format scheme of a generated entry, three entries per list, derived from the tint, the
// shade, the three line widths and the shadow alpha (modifier values in thousandths of a
// percent).
theme::FormatScheme scheme(std::string_view name, std::int32_t tint, std::int32_t shade,
                           const std::array<core_model::units::Emu, 3>& widths, std::int32_t alpha);

// A table colour text read as Rgb::from_hex reads it; black for a text that does not read.
core_model::color::Rgb hex(std::string_view text);

}  // namespace model_prisk::themes
