/*
 * Divides lengths in whole units. The even split works in integers, while the rescale rounds
 * scaled doubles, leaves the remainder to the last entry and falls back on the even split when the
 * old sizes give no usable ratio.
 */
#include "model_prisk/table/sizes.hpp"

#include <algorithm>

#include "base/exact.hpp"

namespace model_prisk::table {

using core_model::units::Emu;

std::vector<Emu> split_evenly(Emu total, std::size_t n) {
  std::vector<Emu> parts;
  if (n == 0) return parts;
  // In 128 bits: q·n can lie below the 64-bit range when total is near its lower end.
  const auto count = static_cast<base::i128>(n);
  const base::i128 q = base::floor_div(static_cast<base::i128>(total), count);
  const base::i128 larger = static_cast<base::i128>(total) - q * count;  // 0 ≤ larger < n
  parts.reserve(n);
  for (std::size_t i = 0; i < n; ++i)
    parts.push_back(static_cast<Emu>(static_cast<base::i128>(i) < larger ? q + 1 : q));
  return parts;
}

void scale_sizes(std::span<Emu> sizes, Emu total) {
  if (sizes.empty()) return;
  base::i128 sum = 0;
  for (Emu s : sizes) sum += s;
  // A sum of 0 would make the factor below a division by zero, and a negative one would flip
  // signs.
  if (sum <= 0) {
    const auto even = split_evenly(total, sizes.size());
    std::copy(even.begin(), even.end(), sizes.begin());
    return;
  }
  const double factor = static_cast<double>(total) / static_cast<double>(sum);
  base::i128 running = 0;
  // Sizes 1, 1, 1 scaled to 100 give 33, 33 and a rest of 34; 1, 1, 1, 1 scaled to 2 round to 1,
  // 1, 1, so the rest is −1 and the last becomes 0.
  for (std::size_t i = 0; i + 1 < sizes.size(); ++i) {
    sizes[i] = base::round_half_away(static_cast<double>(sizes[i]) * factor);
    running += sizes[i];
  }
  const base::i128 rest = static_cast<base::i128>(total) - running;
  sizes.back() = rest < 0 ? 0 : base::saturate_i64(rest);
}

}  // namespace model_prisk::table
