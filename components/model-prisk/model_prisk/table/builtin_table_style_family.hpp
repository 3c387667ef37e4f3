#pragma once
// Family: the eleven families of built-in table styles. A built-in style is its family's plain
// style (accent 0) or one of its accent styles (1 to 6).
#include <cstdint>

namespace model_prisk::tablestyle {

enum class Family : std::uint8_t {
  ThemedStyle1,
  ThemedStyle2,
  LightStyle1,
  LightStyle2,
  LightStyle3,
  MediumStyle1,
  MediumStyle2,
  MediumStyle3,
  MediumStyle4,
  DarkStyle1,
  DarkStyle2,
};

}  // namespace model_prisk::tablestyle
