#include "model_prisk/motion/format_path.hpp"

#include <array>
#include <charconv>
#include <cmath>
#include <type_traits>

namespace model_prisk::motion {

std::string num(double v) {
  // Rounded half away from zero to five decimals, through the value scaled by 1e5 while that
  // product is exact to a small fraction of a unit. From 2^50 on it is not: its own rounding could
  // make a tie, and a written number would read back and be written as another. Such a number is
  // rounded once, correctly, by to_chars below (and beyond about 1e303 it has no decimals left).
  const double scaled = v * 100000.0;
  const double r = std::fabs(scaled) < 0x1p50 ? std::round(scaled) / 100000.0 : v;
  if (r == 0) return "0";
  // Fixed notation with five decimals (up to 309 digits before the point); to_chars does not
  // depend on the locale.
  std::array<char, 400> buf{};
  auto [end, ec] = std::to_chars(buf.data(), buf.data() + buf.size(), r, std::chars_format::fixed, 5);
  std::string out = ec == std::errc() ? std::string(buf.data(), end) : std::string("0");
  while (!out.empty() && out.back() == '0') out.pop_back();
  if (!out.empty() && out.back() == '.') out.pop_back();
  return out;
}

std::string format_path(std::span<const PathCmd> commands) {
  std::string out;
  for (const PathCmd& cmd : commands) {
    if (!out.empty()) out += ' ';
    std::visit(
        [&out]<class C>(const C& c) {
          auto pair = [&out](double x, double y) { out += ' ' + num(x) + ' ' + num(y); };
          if constexpr (std::is_same_v<C, MoveTo>) {
            out += 'M';
            pair(c.x, c.y);
          } else if constexpr (std::is_same_v<C, LineTo>) {
            out += 'L';
            pair(c.x, c.y);
          } else if constexpr (std::is_same_v<C, CurveTo>) {
            out += 'C';
            pair(c.x1, c.y1);
            pair(c.x2, c.y2);
            pair(c.x, c.y);
          } else {
            out += 'Z';
          }
        },
        cmd);
  }
  out += " E";
  return out;
}

}  // namespace model_prisk::motion
