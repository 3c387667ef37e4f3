#include "fmt_pptx/warn/chart_note.hpp"

#include <string>

namespace fmt_pptx::warn {

namespace {
constexpr std::string_view kUnsupportedEnd = " chart is not supported; kept unchanged (read-only)";
constexpr std::string_view kDroppedStart = "chart elements dropped: ";
}  // namespace

Note chart_note(std::string_view text) {
  if (text.size() >= 51 && text.ends_with(kUnsupportedEnd))
    return Note::create(Code::ChartUnsupportedKind)
        .with("kind", std::string(text.substr(0, text.size() - kUnsupportedEnd.size())));
  if (text.starts_with(kDroppedStart))
    return Note::create(Code::ChartElementsDropped).with("names", std::string(text.substr(kDroppedStart.size())));
  if (text == "chart user shapes / external data dropped") return Note::create(Code::ChartUserShapes);
  if (text == "chart without a plot area or chart group") return Note::create(Code::ChartNoPlotArea);
  return Note::create(Code::ChartOther).with("text", std::string(text));
}

}  // namespace fmt_pptx::warn
