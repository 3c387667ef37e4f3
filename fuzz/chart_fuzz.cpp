// The chart part reader and writer over arbitrary bytes: reading must never crash nor hold more
// cached values than its budget; whatever it reads must write to a part that reads again, and the
// writer's output must be a fixed point: read and written once more it gives the same bytes. (A
// first round may settle what a part leaves open, such as a numeric cache holding a text, which is
// then written as text.)
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "fmt_ooxml/chart/chart_reader.hpp"
#include "fmt_ooxml/chart/chart_writer.hpp"

namespace {

// Control characters that XML forbids reach the tree as text, and the writer removes them, so
// such inputs cannot read back the same.
bool has_forbidden_controls(std::string_view input) {
  for (unsigned char c : input)
    if (c < 0x20 && c != '\t' && c != '\n' && c != '\r') return true;
  return input.find("\xEF\xBF\xBE") != std::string_view::npos || input.find("\xEF\xBF\xBF") != std::string_view::npos;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace fmt_ooxml::chart;
  std::string_view input(reinterpret_cast<const char*>(data), size);
  if (has_forbidden_controls(input)) return 0;
  // A small budget keeps a huge "ptCount" from costing each run hundreds of megabytes.
  const ChartReadOptions options{std::size_t{1} << 16};
  auto first = read_chart_ext(input, "/ppt/charts/chart1.xml", options);
  if (!first) return 0;
  if (first->values_kept > options.value_budget) std::abort();
  std::string written = write_chart_with(first->chart, NoChartData{}, ChartPartOptions{"rId1", true});
  auto second = read_chart_ext(written, "/ppt/charts/chart1.xml", options);
  if (!second) std::abort();
  if (write_chart_with(second->chart, NoChartData{}, ChartPartOptions{"rId1", true}) != written) std::abort();
  return 0;
}
