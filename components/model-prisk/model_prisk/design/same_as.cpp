#include "model_prisk/design/design.hpp"

namespace model_prisk::design {

bool Design::same_as(const master::SlideMaster& other, const theme::Theme& other_theme) const {
  return master.name == other.name && theme == other_theme && master.text_styles == other.text_styles &&
         master.background == other.background && master.color_map == other.color_map;
}

}  // namespace model_prisk::design
