#pragma once
// chart_note: the coded note for one note text of the chart XML reader, which reports in plain
// English. Known texts get their own codes; any other text becomes Code::ChartOther, whose
// template is the text itself, so the rendered warning reads as the chart reader wrote it.
#include <string_view>

#include "fmt_pptx/warn/note.hpp"

namespace fmt_pptx::warn {

Note chart_note(std::string_view text);

}  // namespace fmt_pptx::warn
