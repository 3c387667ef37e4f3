#pragma once
// What the chart writers share: how a boolean attribute is written and the namespace of the 2012
// chart extensions.
#include <string_view>

namespace fmt_ooxml::chart {

// A boolean attribute value as the chart parts write it.
inline const char* bit(bool v) { return v ? "1" : "0"; }

// The "c15" extensions (label ranges) live in this namespace.
inline constexpr std::string_view kChart2012Namespace = "http://schemas.microsoft.com/office/drawing/2012/chart";

}  // namespace fmt_ooxml::chart
