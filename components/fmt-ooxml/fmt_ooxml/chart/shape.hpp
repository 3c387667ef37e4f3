#pragma once
// Shape properties of chart elements ("c:spPr"): the simple fill and outline of series, markers
// and points, and the area fill, outline and shadow of the chart area, plot area and up/down bars.
// Only a small part of the drawing markup is kept; the writer emits one fixed, minimal form.
#include <optional>
#include <string_view>
#include <vector>

#include "core_model/chart/fill.hpp"
#include "core_model/chart/line_format.hpp"
#include "core_model/chart/shape_format.hpp"
#include "fmt_ooxml/chart/read_context.hpp"
#include "xml/out.hpp"
#include "xml/tree.hpp"

namespace fmt_ooxml::chart {

// The simple fill of a "c:spPr" or "a:ln": its first fill element decides; a gradient counts as
// its first stop's colour and a pattern as its foreground colour.
std::optional<core_model::chart::Fill> read_fill(const xml::El& parent);

struct SpParts {
  std::optional<core_model::chart::Fill> fill;
  std::optional<core_model::chart::LineFormat> line;
};

// The simple fill and the outline ("a:ln") of a "c:spPr".
SpParts read_sp(const xml::El& sp_pr);

// The area fill, outline and shadow of a "c:spPr". A picture fill is read with empty media and its
// relationship id appended to `pictures` under `slot`.
core_model::chart::ShapeFormat read_shape(const xml::El& sp_pr, std::vector<PictureRef>& pictures, PictureSlot slot);

void write_line(xml::XmlOut& out, const core_model::chart::LineFormat& line);
// A "c:spPr" with a simple fill and a line; nothing when both are absent.
void write_sp(xml::XmlOut& out, const std::optional<core_model::chart::Fill>& fill,
              const std::optional<core_model::chart::LineFormat>& line);
// A "c:spPr" for an area format; nothing for an empty one. A picture is written only with a
// relationship id and bytes, otherwise as no fill.
void write_shape(xml::XmlOut& out, const core_model::chart::ShapeFormat& format,
                 std::optional<std::string_view> picture_rel);

}  // namespace fmt_ooxml::chart
