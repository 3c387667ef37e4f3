#pragma once
// FontSize: a font size in hundredths of a point (1800 is 18 pt), as a run's size attribute holds
// it. No range check; its JSON form is an integer from 0 to 4294967295.
#include <cstdint>

namespace core_model::font {

using FontSize = std::uint32_t;

}  // namespace core_model::font
