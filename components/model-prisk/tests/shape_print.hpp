#pragma once
// Failing comparisons of shapes, kinds and frames print their JSON, not their bytes.
#include <ostream>

#include "json/json.hpp"
#include "model_prisk/shape/shape.hpp"

namespace model_prisk::shape {

inline void PrintTo(const Transform& t, std::ostream* os) { *os << json::to_text(t); }
inline void PrintTo(const ShapeKind& k, std::ostream* os) { *os << json::to_text(k); }
inline void PrintTo(const Shape& s, std::ostream* os) { *os << json::to_text(s); }

}  // namespace model_prisk::shape
