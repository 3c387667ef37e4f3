#pragma once
// EdgeLine: the line one edge of a cell takes from its style layers, with the precedence of the
// layer that set it (0 and no line when no layer did). Edges shared by two cells are settled by
// comparing the precedences of both sides.
#include <cstdint>
#include <optional>

#include "model_prisk/shape/line.hpp"

namespace model_prisk::table {

struct EdgeLine {
  std::uint64_t precedence = 0;
  std::optional<shape::Line> line;  // absent exactly when precedence is 0
  bool operator==(const EdgeLine&) const = default;
};

}  // namespace model_prisk::table
