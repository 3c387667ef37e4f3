#pragma once
// Failing comparisons of layouts and placeholder definitions print their JSON, not their bytes.
#include <ostream>

#include "json/json.hpp"
#include "model_prisk/layout/layout.hpp"

namespace model_prisk::layout {

inline void PrintTo(const PlaceholderDef& d, std::ostream* os) { *os << json::to_text(d); }
inline void PrintTo(const Layout& l, std::ostream* os) { *os << json::to_text(l); }

}  // namespace model_prisk::layout
