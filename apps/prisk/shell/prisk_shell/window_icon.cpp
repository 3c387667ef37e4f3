/*
 * Draws the icon by testing points against simple shapes. default_window_icon takes 16 points per
 * pixel, and sample lays the shapes over one another in an Rgba for each point. The shape tests
 * answer only inside or outside, so the smooth edges come from the averaging alone. Colours stay
 * premultiplied until the average is done and are divided by alpha when the bytes are written.
 */
#include "prisk_shell/window_icon.hpp"

#include <algorithm>
#include <cmath>

namespace app_prisk_lib {

namespace {

// The figure on a 1024-unit canvas: a deep orange rounded square, a lighter screen on a stand and
// a white play triangle with a round-joined outline.
struct RoundRect {
  double x, y, w, h, r;
  bool contains(double px, double py) const {
    if (px < x || py < y || px > x + w || py > y + h) return false;
    // The nearest point of the rectangle shrunk by r on each side; the point is inside when it
    // lies within r of that. With r = 225 the corner (0, 0) gives (225, 225), and 2 * 225² exceeds
    // 225², so it is outside. r must not exceed half of w or h, or the clamp bounds cross.
    double cx = std::clamp(px, x + r, x + w - r), cy = std::clamp(py, y + r, y + h - r);
    return (px - cx) * (px - cx) + (py - cy) * (py - cy) <= r * r;
  }
};

constexpr double tri[3][2] = {{462, 338}, {590, 418}, {462, 498}};
constexpr double outline_half = 16;  // the 32-unit outline, half on each side of the edge

double segment_distance(double px, double py, const double* a, const double* b) {
  double dx = b[0] - a[0], dy = b[1] - a[1];
  // The position of the nearest point along the segment, 0 at a and 1 at b. The clamp measures
  // from the end points beyond them, which rounds the outline's joins. a and b must differ, or
  // this divides by zero.
  double t = std::clamp(((px - a[0]) * dx + (py - a[1]) * dy) / (dx * dx + dy * dy), 0.0, 1.0);
  double ex = a[0] + t * dx - px, ey = a[1] + t * dy - py;
  return std::sqrt(ex * ex + ey * ey);
}

bool in_triangle(double px, double py) {
  // The sign tells on which side of the edge from i to j the point lies. For (505, 418) the three
  // values are 6800, 6800 and 6880: equal signs, so inside. Accepting both signs makes the corner
  // order irrelevant.
  auto side = [&](int i, int j) {
    return (tri[j][0] - tri[i][0]) * (py - tri[i][1]) - (tri[j][1] - tri[i][1]) * (px - tri[i][0]);
  };
  double a = side(0, 1), b = side(1, 2), c = side(2, 0);
  bool inside = (a >= 0 && b >= 0 && c >= 0) || (a <= 0 && b <= 0 && c <= 0);
  if (inside) return true;
  for (int i = 0; i < 3; ++i)
    if (segment_distance(px, py, tri[i], tri[(i + 1) % 3]) <= outline_half) return true;
  return false;
}

struct Rgba {
  double r = 0, g = 0, b = 0, a = 0;  // premultiplied
  // Takes a straight colour and lays it on top. White at 0.55 over a channel of 0.255 gives 0.55 +
  // 0.255 * 0.45, about 0.665.
  void over(double cr, double cg, double cb, double ca) {
    r = cr * ca + r * (1 - ca);
    g = cg * ca + g * (1 - ca);
    b = cb * ca + b * (1 - ca);
    a = ca + a * (1 - ca);
  }
};

Rgba sample(double x, double y) {
  static constexpr RoundRect square{0, 0, 1024, 1024, 225}, screen{224, 256, 576, 324, 40}, stand{488, 580, 48, 96, 0},
      base{368, 676, 288, 56, 28};
  Rgba c;
  // Painted back to front; another order would change the colours, as over is not symmetric.
  if (square.contains(x, y)) c.over(0xC2 / 255.0, 0x41 / 255.0, 0x0C / 255.0, 1);
  if (screen.contains(x, y)) c.over(1, 1, 1, 0.55);
  if (stand.contains(x, y)) c.over(1, 1, 1, 0.55);
  if (base.contains(x, y)) c.over(1, 1, 1, 0.55);
  if (in_triangle(x, y)) c.over(1, 1, 1, 1);
  return c;
}

}  // namespace

Icon default_window_icon() {
  constexpr std::uint32_t size = 32;
  constexpr int grid = 4;  // samples per pixel along each axis
  constexpr double scale = 1024.0 / size;
  Icon icon{size, size, std::vector<std::uint8_t>(size * size * 4)};
  for (std::uint32_t py = 0; py < size; ++py) {
    for (std::uint32_t px = 0; px < size; ++px) {
      Rgba sum;
      for (int sy = 0; sy < grid; ++sy)
        for (int sx = 0; sx < grid; ++sx) {
          // Points sit at the centres of a 4 x 4 grid: a pixel spans 32 units, so pixel 0 is
          // sampled at 4, 12, 20 and 28.
          Rgba s = sample((px + (sx + 0.5) / grid) * scale, (py + (sy + 0.5) / grid) * scale);
          sum.r += s.r, sum.g += s.g, sum.b += s.b, sum.a += s.a;
        }
      constexpr double n = grid * grid;
      double a = sum.a / n;
      // Back to straight alpha: a pixel half covered by white has sum 8, and 8 / 16 / 0.5 gives
      // 255, not a darkened 128. Zero alpha is caught before the division.
      auto channel = [&](double premultiplied) {
        return static_cast<std::uint8_t>(a > 0 ? std::lround(std::clamp(premultiplied / n / a, 0.0, 1.0) * 255) : 0);
      };
      std::uint8_t* out = &icon.rgba[(py * size + px) * 4];
      out[0] = channel(sum.r);
      out[1] = channel(sum.g);
      out[2] = channel(sum.b);
      out[3] = static_cast<std::uint8_t>(std::lround(a * 255));
    }
  }
  return icon;
}

}  // namespace app_prisk_lib
