#include "fmt_pptx/props/guide_pos.hpp"

#include "base/exact.hpp"

namespace fmt_pptx::props {

namespace {

// n / d rounded half away from zero, for d > 0.
base::i128 round_div(base::i128 n, base::i128 d) {
  base::i128 magnitude = n < 0 ? -n : n;
  base::i128 q = (magnitude * 2 + d) / (d * 2);
  return n < 0 ? -q : q;
}

}  // namespace

std::int64_t guide_pos_to_file(std::int64_t emu) { return base::saturate_i64(round_div(base::i128{emu} * 2, 3175)); }

std::int64_t guide_pos_from_file(std::int64_t pos) { return base::saturate_i64(round_div(base::i128{pos} * 3175, 2)); }

}  // namespace fmt_pptx::props
