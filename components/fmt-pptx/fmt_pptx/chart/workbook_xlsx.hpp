#pragma once
// workbook_xlsx: the spreadsheet package embedded beside a chart part, so that an office suite can
// edit the chart's data: one workbook with the sheet "Sheet1", cells holding inline texts and
// numbers, one style sheet. Layout: categories in column A from row 2, series k (from 1) in the
// k-th column after A with its name in row 1 and its values below. A category is a number cell
// only when its text is exactly how that number is written ("2020", not "007"). A series with a
// number format gives its value cells that format.
//
// The entries depend on the table alone, so a workbook holding nothing but an unchanged table is
// recognised by its entries, whatever program zipped them. The only error is the package layer's.
#include <expected>
#include <string>
#include <string_view>

#include "fmt_ooxml/error.hpp"
#include "fmt_ooxml/package.hpp"
#include "model_prisk/chart/chart_data.hpp"

namespace fmt_pptx::chart {

// The workbook's package before zipping: `workbook_xlsx` writes exactly this.
std::expected<fmt_ooxml::package::Package, fmt_ooxml::error::Error> workbook_package(
    const model_prisk::chart::ChartData& data);

std::expected<std::string, fmt_ooxml::error::Error> workbook_xlsx(const model_prisk::chart::ChartData& data);

// Whether `bytes` is an archive of exactly the entries `workbook_xlsx` zips for `data`: the same
// names in the same order with the same contents, however they are compressed. Bytes that are no
// archive, or an unreadable one, are not.
bool is_workbook_of(std::string_view bytes, const model_prisk::chart::ChartData& data);

}  // namespace fmt_pptx::chart
