#pragma once
// Manual layouts ("c:layout") and series markers ("c:marker"). Only a layout whose position is in
// edge mode is kept, in fractions 0..1 of the chart, its size as right and bottom edges; marker
// sizes are 2..72 points.
#include <optional>

#include "core_model/chart/manual_layout.hpp"
#include "core_model/chart/marker.hpp"
#include "fmt_ooxml/chart/read_context.hpp"
#include "xml/out.hpp"
#include "xml/tree.hpp"

namespace fmt_ooxml::chart {

// The manual layout of a "c:layout" whose x and y are edges; none for any other form. A width or
// height (factor mode, also when the mode is missing) becomes the edge it reaches.
std::optional<core_model::chart::ManualLayout> read_layout(const xml::El& layout);
// The same, and a manual layout that the model cannot hold (its position in factor mode, offsets
// from where the chart would place the element) goes to the part's dropped names as `what`, so the
// element's move is reported rather than lost in silence.
std::optional<core_model::chart::ManualLayout> read_layout(const xml::El& layout, ChartReadContext& ctx,
                                                           std::string_view what);

// For the plot area: the layout positions the inner plot rectangle.
enum class LayoutTarget : bool { Outer, Inner };
// A "c:layout", empty without a layout; values clamped to 0..1 and rounded to six decimals.
void write_layout(xml::XmlOut& out, const std::optional<core_model::chart::ManualLayout>& layout, LayoutTarget target);

core_model::chart::Marker read_marker(const xml::El& marker);
void write_marker(xml::XmlOut& out, const core_model::chart::Marker& marker);

}  // namespace fmt_ooxml::chart
