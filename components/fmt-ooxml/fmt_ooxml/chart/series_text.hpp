#pragma once
// read_series_text: the text of a "tx" element (a series name, a title given by reference or as
// a value): a cell reference with the text it cached, or the text itself.
#include <optional>

#include "core_model/chart/text_source.hpp"
#include "fmt_ooxml/xml/tree.hpp"

namespace fmt_ooxml::chart {

// A "strRef" gives its trimmed formula (none without "f") and its cached point texts joined with
// spaces in document order (none without "strCache"); else a "v" gives its text, else a "rich"
// its plain text; else none.
std::optional<core_model::chart::TextSource> read_series_text(const xml::El& tx);

}  // namespace fmt_ooxml::chart
