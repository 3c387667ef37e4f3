#pragma once
// The Unicode White_Space property and trimming by it (as names and labels are trimmed).
#include <string_view>

namespace base {

bool is_white_space(char32_t cp);

// `text` without leading and trailing White_Space scalars (text must be well-formed UTF-8).
std::string_view trim(std::string_view text);

}  // namespace base
