#pragma once
// The spelling of places on a chart's data sheet "Sheet1": spreadsheet column letters and absolute
// references to one cell or to a range within one column.
#include <cstddef>
#include <string>

namespace model_prisk::chart {

// The letters of the zero-based column index: 0 "A", 25 "Z", 26 "AA", 702 "AAA".
std::string col_letters(std::size_t col);

// "Sheet1!$B$1" when the one-based rows agree, else "Sheet1!$A$2:$A$5" (rows not otherwise
// compared: a first row after the last still gives a range).
std::string sheet_ref(std::size_t col, std::size_t first_row, std::size_t last_row);

}  // namespace model_prisk::chart
