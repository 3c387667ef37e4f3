#pragma once
// The texts and numbers of chart cells, as the chart caches and the embedded workbook hold them.
// A cached value is written by the one number rule of chart parts (3, -12, 2.5, 1e15 as
// "1000000000000000", never an exponent); a text reads as a number when, trimmed of white space,
// it is a finite decimal (" 12 " and "1e3" do, "1,000", "12%" and "inf" do not).
#include <optional>
#include <string>
#include <string_view>

#include "core_model/chart/chart_value.hpp"

namespace fmt_pptx::chart {

// A number by the number rule, a text as it is, a blank as the empty text.
std::string value_text(const core_model::chart::ChartValue& value);

// The number a cached text stands for, or none.
std::optional<double> read_number(std::string_view text);

// The number a category text stands for: only a text that is exactly how that number is written
// ("2020", "2021.5"), so that writing the category as a number loses nothing. "007", "2.50",
// " 7 " and "1e3" stay texts.
std::optional<double> category_number(std::string_view text);

}  // namespace fmt_pptx::chart
