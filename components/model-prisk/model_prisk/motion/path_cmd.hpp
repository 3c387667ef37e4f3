#pragma once
// PathCmd: one command of a motion path, with absolute coordinates (relative commands are resolved
// while parsing). The coordinates are plain numbers, in the presets fractions of the slide; they are
// neither scaled nor range-checked here. The end mark "E" of the text has no command of its own.
#include <variant>

namespace model_prisk::motion {

struct MoveTo {
  double x = 0;
  double y = 0;
  bool operator==(const MoveTo&) const = default;
};

struct LineTo {
  double x = 0;
  double y = 0;
  bool operator==(const LineTo&) const = default;
};

// A cubic Bezier curve with control points (x1, y1) and (x2, y2), ending at (x, y).
struct CurveTo {
  double x1 = 0;
  double y1 = 0;
  double x2 = 0;
  double y2 = 0;
  double x = 0;
  double y = 0;
  bool operator==(const CurveTo&) const = default;
};

struct Close {
  bool operator==(const Close&) const = default;
};

using PathCmd = std::variant<MoveTo, LineTo, CurveTo, Close>;

}  // namespace model_prisk::motion
