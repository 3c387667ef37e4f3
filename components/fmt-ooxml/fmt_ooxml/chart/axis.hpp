#pragma once
// Chart axes ("c:catAx", "c:valAx"; on reading also "dateAx" and "serAx"): scaling, number format,
// crossing, gridlines with their line, tick marks, tick-label position, deletion, title, text
// format and line. Label alignment and offset, skipping, time units and display units are not
// kept; the writer gives label alignment fixed values.
#include <optional>
#include <string_view>

#include "core_model/chart/axis.hpp"
#include "fmt_ooxml/chart/chart_data.hpp"
#include "fmt_ooxml/chart/read_context.hpp"
#include "fmt_ooxml/chart/text.hpp"
#include "xml/out.hpp"
#include "xml/tree.hpp"

namespace fmt_ooxml::chart {

core_model::chart::Axis read_axis(const xml::El& axis, ChartReadContext& ctx);

// What the part writer says about one axis besides its model value.
struct AxisSpec {
  std::string_view element;   // "c:catAx" or "c:valAx"
  std::string_view id;        // "c:axId"
  std::string_view cross_id;  // "c:crossAx"
  std::string_view position;  // "c:axPos": "b", "l", "t" or "r"
  std::optional<std::string_view> cross_between;
  Vertical vertical = Vertical::No;  // the axis runs vertically: its title is turned
  // What an axis without a number format of its own shows, linked to its source: the format code
  // of its data, or "0%" on a 100 % stacked axis.
  std::string_view linked_format = "General";
};

void write_axis(xml::XmlOut& out, const core_model::chart::Axis& axis, const AxisSpec& def, const ChartData& data);

}  // namespace fmt_ooxml::chart
