#pragma once
// read_series_text: the text of a "tx" element (a series name, a title given by reference or as
// a value): a cell reference with the text it cached, or the text itself.
#include <optional>
#include <string_view>

#include "core_model/chart/text_source.hpp"
#include "xml/out.hpp"
#include "xml/tree.hpp"

namespace fmt_ooxml::chart {

// A "strRef" gives its trimmed formula (none without "f") and its cached point texts joined with
// spaces in document order (none without "strCache"); else a "v" gives its text, else a "rich"
// its plain text; else none.
std::optional<core_model::chart::TextSource> read_series_text(const xml::El& tx);

// "c:strRef" with the formula and, when there is a text, a one-point "c:strCache" holding it.
void write_text_ref(xml::XmlOut& out, std::string_view formula, const std::optional<std::string>& text);

}  // namespace fmt_ooxml::chart
