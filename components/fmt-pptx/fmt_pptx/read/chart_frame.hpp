#pragma once
// A chart frame (p:graphicFrame whose graphic data is a chart): the chart part read into a chart
// shape with its data table, the reader's remarks as coded warnings, and the embedded workbook
// kept only when it holds more than the chart's own data.
#include <optional>

#include "fmt_pptx/read/child_frame.hpp"
#include "fmt_pptx/read/reader.hpp"
#include "model_prisk/shape/shape.hpp"
#include "xml/tree.hpp"

namespace fmt_pptx::read {

// `part` holds the frame. The shape keeps its file id; none when the frame is dropped.
std::optional<model_prisk::shape::Shape> read_chart_frame(Reader& reader, const xml::El& frame_el,
                                                          const ChildFrame& frame,
                                                          const fmt_ooxml::part_name::PartName& part);

}  // namespace fmt_pptx::read
