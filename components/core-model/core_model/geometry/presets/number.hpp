#pragma once
// Decimal numbers of the definition table's tokens: an optional sign, digits, and for floats an
// optional fraction and exponent. The whole token must be the number; nothing is allocated.
#include <cstdint>
#include <optional>
#include <string_view>

namespace core_model::geometry::presets {

std::optional<double> read_float(std::string_view token);
std::optional<std::int64_t> read_int(std::string_view token);

}  // namespace core_model::geometry::presets
