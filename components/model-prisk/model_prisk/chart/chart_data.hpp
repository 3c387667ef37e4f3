#pragma once
// ChartData: the table behind a chart on a slide: category texts and data series, each with one
// optional number per category (none is an empty cell) and an optional number format. The table
// is laid out on one sheet: categories in column A from row 2, series k in the column after A
// counted k + 1, its name in row 1. Nothing is enforced on reading: a table may be ragged or too
// large until it is normalised and validated.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "json/json.hpp"
#include "model_prisk/refusal.hpp"

namespace model_prisk::chart {

// Values compare as doubles: a NaN equals nothing, 0 equals -0.
struct ChartSeriesData {
  std::string name;
  std::vector<std::optional<double>> values;
  // An OOXML number-format code; none when the series has no format of its own.
  std::optional<std::string> format_code;
  bool operator==(const ChartSeriesData&) const = default;
};

struct ChartData {
  // The most series and categories a table may hold (both inclusive).
  static constexpr std::size_t max_series = 255;
  static constexpr std::size_t max_categories = 4096;

  std::vector<std::string> categories;
  std::vector<ChartSeriesData> series;

  // Nothing when the table may be used, else the first broken rule: too many series, too many
  // categories, then the first series holding an infinite or NaN value.
  Refusal validate() const;
  // Gives every series exactly one value per category: surplus values dropped, missing ones empty.
  void normalize();
  // The table of every new chart except scatter charts: four categories, three series.
  static ChartData sample();
  // The table of a new scatter chart: the categories are the x values.
  static ChartData sample_scatter();

  bool operator==(const ChartData&) const = default;
};

}  // namespace model_prisk::chart

// A non-finite value has no JSON number and is written as null (so it reads back empty).
template <>
struct json::Record<model_prisk::chart::ChartSeriesData> {
  using T = model_prisk::chart::ChartSeriesData;
  static constexpr std::string_view name = "ChartSeriesData";
  static constexpr auto members = json::Members{json::required("name", &T::name), json::required("values", &T::values),
                                                json::optional("formatCode", &T::format_code)};
};
JSON_CODEC(model_prisk::chart::ChartSeriesData);

template <>
struct json::Record<model_prisk::chart::ChartData> {
  using T = model_prisk::chart::ChartData;
  static constexpr std::string_view name = "ChartData";
  static constexpr auto members =
      json::Members{json::required("categories", &T::categories), json::required("series", &T::series)};
};
JSON_CODEC(model_prisk::chart::ChartData);
