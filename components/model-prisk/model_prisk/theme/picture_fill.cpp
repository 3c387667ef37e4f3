/*
 * Compares picture fill values exactly with their defaults, so that the JSON writer can omit them;
 * -0 counts as zero.
 */
#include "model_prisk/theme/picture_fill.hpp"

#include <algorithm>

namespace model_prisk::theme {

bool is_zero4(const Offsets4& v) {
  return std::ranges::all_of(v, [](double x) { return x == 0; });
}

bool is_zero2(const Pair2& v) { return v[0] == 0 && v[1] == 0; }

bool is_unit2(const Pair2& v) { return v[0] == 1 && v[1] == 1; }

}  // namespace model_prisk::theme

JSON_CODEC_DEFINE(model_prisk::theme::PictureFill)
