#pragma once
// The built-in poster: the 320 × 180 PNG image a video clip without a poster of its own is saved
// with, a play symbol on dark grey. The writer stores it; the reader knows it by these very bytes
// and reads a clip that shows it as one without a poster.
#include <string_view>

namespace fmt_pptx::parts {

std::string_view builtin_poster();

}  // namespace fmt_pptx::parts
