#include "fmt_pptx/warn/chart_note.hpp"

#include <string>

namespace fmt_pptx::warn {

namespace {
constexpr std::string_view kUnsupportedEnd = " chart is not supported; kept unchanged (read-only)";
constexpr std::string_view kDroppedStart = "chart elements dropped: ";
}  // namespace

Note chart_note(std::string_view text) {
  if (text.size() >= 51 && text.ends_with(kUnsupportedEnd))
    return Note::create("pptx.chart.unsupportedKind")
        .with("kind", std::string(text.substr(0, text.size() - kUnsupportedEnd.size())));
  if (text.starts_with(kDroppedStart))
    return Note::create("pptx.chart.elementsDropped").with("names", std::string(text.substr(kDroppedStart.size())));
  if (text == "chart user shapes / external data dropped") return Note::create("pptx.chart.userShapes");
  if (text == "chart without a plot area or chart group") return Note::create("pptx.chart.noPlotArea");
  return Note::create("pptx.chart.other").with("text", std::string(text));
}

}  // namespace fmt_pptx::warn
