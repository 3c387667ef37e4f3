#pragma once
// read_chart_ext: one chart part ("c:chartSpace") into the chart model, with the note texts of
// what it could not represent, the picture fills still to be resolved against the part's
// relationships, and the relationship id of the embedded workbook. A part holding a chart group
// outside the model is kept whole as read-only XML. Reading never fails on content: only XML that
// does not parse and a part without a "chart" element are errors.
#include <cstddef>
#include <expected>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core_model/chart/chart.hpp"
#include "fmt_ooxml/chart/read_context.hpp"
#include "fmt_ooxml/error.hpp"

namespace fmt_ooxml::chart {

struct ChartRead {
  core_model::chart::Chart chart;
  std::vector<std::string> notes;  // in the order they arose
  std::vector<PictureRef> pictures;
  std::optional<std::string> workbook_rel;  // never for a read-only chart
  // The format code of each series' values cache, by position in `chart.series`.
  std::vector<std::optional<std::string>> value_formats;
  // Cached values the part holds: what a caller reading many parts takes off its budget.
  std::size_t values_kept = 0;
};

struct ChartReadOptions {
  // What is left of the caller's budget of cached values; a part never holds more than 2^22.
  std::size_t value_budget = kPartValueLimit;
  // The elements the part's tree may hold; the default but in tests, which show it small.
  std::size_t element_budget = kPartElementLimit;
};

std::expected<ChartRead, error::Error> read_chart_ext(std::string_view data, std::string_view part,
                                                      const ChartReadOptions& options = {});

}  // namespace fmt_ooxml::chart
