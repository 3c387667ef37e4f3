#pragma once
// workbook_xlsx: the spreadsheet package embedded beside a chart part, so that an office suite can
// edit the chart's data: one workbook with the sheet "Sheet1", cells holding inline texts and
// numbers, one style sheet. Layout: categories in column A from row 2, series k (from 1) in the
// k-th column after A with its name in row 1 and its values below. A category is a number cell
// only when its text is exactly how that number is written ("2020", not "007"). A series with a
// number format gives its value cells that format.
//
// The bytes depend on the table alone, so a workbook this program wrote for an unchanged table is
// recognised by comparing bytes. The only error is the package layer's.
#include <expected>
#include <string>

#include "fmt_ooxml/error.hpp"
#include "model_prisk/chart/chart_data.hpp"

namespace fmt_pptx::chart {

std::expected<std::string, fmt_ooxml::error::Error> workbook_xlsx(const model_prisk::chart::ChartData& data);

}  // namespace fmt_pptx::chart
