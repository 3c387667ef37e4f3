#include "fmt_ooxml/chart/read_context.hpp"

#include <algorithm>

namespace fmt_ooxml::chart {

bool is_ignored_chart_element(std::string_view local) {
  return std::ranges::find(IGNORED_CHART_ELEMENTS, local) != IGNORED_CHART_ELEMENTS.end();
}

std::size_t ChartReadContext::take_values(std::size_t wanted) {
  std::size_t granted = std::min(wanted, values_left);
  if (granted < wanted) drop(kBeyondSizeLimit);
  values_left -= granted;
  return granted;
}

}  // namespace fmt_ooxml::chart
