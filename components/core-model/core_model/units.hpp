#pragma once
// Emu: a length in English Metric Units, the unit of every position and size in the models and in
// the package parts (914400 per inch, 360000 per centimetre, 12700 per point). Every value is a
// valid length, negative ones included (offsets inside a group). Its JSON form is a plain integer.
#include <cstdint>

namespace core_model::units {

using Emu = std::int64_t;

inline constexpr Emu emu_per_inch = 914400;
inline constexpr Emu emu_per_cm = 360000;
inline constexpr Emu emu_per_point = 12700;

}  // namespace core_model::units
