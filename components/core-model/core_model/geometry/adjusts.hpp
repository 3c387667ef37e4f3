#pragma once
// The adjust values a shape keeps: adjust name to integer, in name order. Lookups take a
// string_view so evaluation can query names sliced from the definition table without copying.
#include <cstdint>
#include <functional>
#include <map>
#include <string>

namespace core_model::geometry {

using Adjusts = std::map<std::string, std::int64_t, std::less<>>;

}  // namespace core_model::geometry
