#pragma once
// Data labels ("c:dLbls" with per-point "c:dLbl"): what the labels of a group or a series show,
// where, in which number and text format, with the overrides of single points. A custom label
// text is not kept (reported as "custom data label text"); the label range is read and written
// with the series.
#include <optional>
#include <string>

#include "core_model/chart/data_labels.hpp"
#include "fmt_ooxml/chart/read_context.hpp"
#include "xml/out.hpp"
#include "xml/tree.hpp"

namespace fmt_ooxml::chart {

// The labels; deleted ones ("c:delete" not read as false) show nothing but keep their points.
core_model::chart::DataLabels read_labels(const xml::El& d_lbls, ChartReadContext& ctx);

// The format code of the first "numFmt" child, unless it follows the source ("sourceLinked").
std::optional<std::string> label_number_format(const xml::El& parent);

void write_labels(xml::XmlOut& out, const core_model::chart::DataLabels& labels);

}  // namespace fmt_ooxml::chart
