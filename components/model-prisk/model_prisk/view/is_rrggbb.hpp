#pragma once
// The colour-text test shared by guide colours, the pen colour and the PPTX reader: exactly six
// ASCII hexadecimal digits, either case, with no "#", no alpha pair and no surrounding space.
#include <string_view>

namespace model_prisk::view {

bool is_rrggbb(std::string_view text);

}  // namespace model_prisk::view
