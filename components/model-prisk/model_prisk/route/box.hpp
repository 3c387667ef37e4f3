#pragma once
// Points and axis-aligned boxes in slide coordinates as floating point (EMU, x to the right, y
// downwards): what the connector router works on, before anything is rounded to whole EMU.

namespace model_prisk::route {

struct Point {
  double x = 0;
  double y = 0;

  bool operator==(const Point&) const = default;
};

// By its four edges (right and bottom are edges, not sizes).
struct Box {
  double left = 0;
  double top = 0;
  double right = 0;
  double bottom = 0;

  bool operator==(const Box&) const = default;
};

}  // namespace model_prisk::route
