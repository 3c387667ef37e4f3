/*
 * Converts a chart axis between its XML element and the model's Axis. read_axis looks children up
 * by name, so their order in the input does not matter, and it reports unlisted ones to the
 * context. write_axis emits elements in the fixed sequence the chart schema asks for, taking ids,
 * position and the linked number format from AxisSpec and the rest from the model. The small
 * helpers map enum values to XML names and back, using the JSON name tables for tick marks and
 * tick labels.
 */
#include "fmt_ooxml/chart/axis.hpp"

#include <algorithm>
#include <array>
#include <string>

#include "fmt_ooxml/chart/labels.hpp"
#include "fmt_ooxml/chart/read_values.hpp"
#include "fmt_ooxml/chart/shape.hpp"
#include "fmt_ooxml/chart/title.hpp"
#include "fmt_ooxml/number_text.hpp"
#include "json/json.hpp"
#include "xml/values.hpp"

namespace fmt_ooxml::chart {

using namespace core_model::chart;

namespace {

// Children that read_axis does not pass to ctx.unknown. Being listed does not mean being kept:
// tickLblSkip, tickMarkSkip and the time units are skipped without a report.
constexpr std::array<std::string_view, 18> kAxisChildrenHandled{
    "txPr",         "spPr",         "title",         "delete",        "numFmt",         "scaling",
    "crosses",      "crossesAt",    "majorUnit",     "minorUnit",     "tickLblPos",     "tickLblSkip",
    "baseTimeUnit", "tickMarkSkip", "majorTimeUnit", "minorTimeUnit", "majorGridlines", "minorGridlines"};

// A readable crossesAt wins over crosses. A missing or unrecognised crosses value gives AutoZero.
Crosses read_crosses(const xml::El& el) {
  if (auto at = number_of(el.child("crossesAt"))) return Crosses{Crosses::At{*at}};
  auto v = val_of(el.child("crosses"));
  if (v == "min") return Crosses{Crosses::Min{}};
  if (v == "max") return Crosses{Crosses::Max{}};
  return Crosses{Crosses::AutoZero{}};
}

// Searches the JSON names of the enum, so renaming a value there also changes the XML written
// here.
std::string_view tick_name(TickLabels t) {
  for (const auto& [value, name] : json::Enum<TickLabels>::names)
    if (value == t) return name;
  return "nextTo";
}

// A tick-mark element's value; an element without one crosses the axis (the attribute's default),
// and no element leaves the model's default.
TickMark tick_mark_of(const xml::El* el, TickMark fallback) {
  if (!el) return fallback;
  auto v = el->val();
  if (!v) return TickMark::Cross;
  for (const auto& [value, name] : json::Enum<TickMark>::names)
    if (name == *v) return value;
  return fallback;
}

std::string_view tick_mark_name(TickMark t) {
  for (const auto& [value, name] : json::Enum<TickMark>::names)
    if (value == t) return name;
  return "out";
}

// The gridlines' own line, from their "c:spPr".
std::optional<LineFormat> gridlines_line(const xml::El* gridlines) {
  const xml::El* sp = gridlines ? gridlines->child("spPr") : nullptr;
  return sp ? read_sp(*sp).line : std::nullopt;
}

// Without a line the element is still written, empty: its presence is what turns the gridlines on
// when read back.
void gridlines_el(xml::XmlOut& out, std::string_view name, const std::optional<LineFormat>& line) {
  if (!line) {
    out.empty(name);
    return;
  }
  out.start(name);
  out.start("c:spPr");
  write_line(out, *line);
  out.end("c:spPr");
  out.end(name);
}

void number_el(xml::XmlOut& out, std::string_view name, const std::optional<double>& v) {
  if (v) out.empty(name, {{"val", number_text(*v)}});
}

}  // namespace

Axis read_axis(const xml::El& el, ChartReadContext& ctx) {
  Axis axis;
  axis.crosses = read_crosses(el);
  for (const xml::El* child : el.elements())
    if (std::ranges::find(kAxisChildrenHandled, child->name) == kAxisChildrenHandled.end()) ctx.unknown(*child);
  auto pos = val_of(el.child("axPos"));
  bool vertical = pos == "l" || pos == "r";
  if (const xml::El* title = el.child("title")) {
    axis.title = read_title(*title, ctx);
    auto& tf = axis.title->text_format;
    // A vertical axis has its title turned by the writer through AxisSpec::vertical, so a rotation
    // of -90 is the normal state and is not kept as the title's own. If nothing else was set, the
    // whole format goes too. On a horizontal axis -90 is a real setting and stays.
    if (vertical && tf && tf->rotation == -90) {
      tf->rotation.reset();
      if (tf->is_empty()) tf.reset();
    }
  }
  if (const xml::El* scaling = el.child("scaling")) {
    axis.min = number_of(scaling->child("min"));
    axis.max = number_of(scaling->child("max"));
    axis.log_base = number_of(scaling->child("logBase"));
    // A missing or unknown orientation counts as not reversed.
    axis.reverse = val_of(scaling->child("orientation")) == "maxMin";
  }
  axis.major_unit = number_of(el.child("majorUnit"));
  axis.minor_unit = number_of(el.child("minorUnit"));
  axis.number_format = label_number_format(el);
  axis.major_gridlines = el.child("majorGridlines") != nullptr;
  axis.minor_gridlines = el.child("minorGridlines") != nullptr;
  axis.major_gridlines_line = gridlines_line(el.child("majorGridlines"));
  axis.minor_gridlines_line = gridlines_line(el.child("minorGridlines"));
  // The field's current value is still the model's default here and serves as the fallback.
  axis.major_tick_mark = tick_mark_of(el.child("majorTickMark"), axis.major_tick_mark);
  axis.minor_tick_mark = tick_mark_of(el.child("minorTickMark"), axis.minor_tick_mark);
  auto tick = val_of(el.child("tickLblPos"));
  axis.tick_labels = tick == "high"   ? TickLabels::High
                     : tick == "low"  ? TickLabels::Low
                     : tick == "none" ? TickLabels::None
                                      : TickLabels::NextTo;
  axis.delete_ = flag_of(el, "delete");
  if (const xml::El* tx_pr = el.child("txPr")) axis.text_format = read_text_format(*tx_pr);
  if (const xml::El* sp = el.child("spPr")) axis.line = read_sp(*sp).line;
  return axis;
}

void write_axis(xml::XmlOut& out, const Axis& axis, const AxisSpec& def, const ChartData& data) {
  out.start(def.element);
  out.empty("c:axId", {{"val", def.id}});
  out.start("c:scaling");
  // A logarithm base outside 2 to 1000 is moved to the nearer end, so 1 is written as 2.
  if (axis.log_base) number_el(out, "c:logBase", std::clamp(*axis.log_base, 2.0, 1000.0));
  out.empty("c:orientation", {{"val", axis.reverse ? "maxMin" : "minMax"}});
  number_el(out, "c:max", axis.max);
  number_el(out, "c:min", axis.min);
  out.end("c:scaling");
  out.empty("c:delete", {{"val", axis.delete_ ? "1" : "0"}});
  out.empty("c:axPos", {{"val", def.position}});
  if (axis.major_gridlines) gridlines_el(out, "c:majorGridlines", axis.major_gridlines_line);
  if (axis.minor_gridlines) gridlines_el(out, "c:minorGridlines", axis.minor_gridlines_line);
  if (axis.title) write_title(out, *axis.title, def.vertical, data);
  // A format of the axis's own is written as not linked; otherwise the format of the source data
  // is written and marked as linked to it.
  if (axis.number_format) out.empty("c:numFmt", {{"formatCode", *axis.number_format}, {"sourceLinked", "0"}});
  else out.empty("c:numFmt", {{"formatCode", def.linked_format}, {"sourceLinked", "1"}});
  out.empty("c:majorTickMark", {{"val", tick_mark_name(axis.major_tick_mark)}});
  out.empty("c:minorTickMark", {{"val", tick_mark_name(axis.minor_tick_mark)}});
  out.empty("c:tickLblPos", {{"val", tick_name(axis.tick_labels)}});
  if (axis.line) {
    out.start("c:spPr");
    write_line(out, *axis.line);
    out.end("c:spPr");
  }
  if (axis.text_format) write_text_format(out, *axis.text_format, Vertical::No);
  out.empty("c:crossAx", {{"val", def.cross_id}});
  // Exactly one of crossesAt and crosses is written, since the schema makes them alternatives.
  if (auto* at = std::get_if<Crosses::At>(&axis.crosses)) out.empty("c:crossesAt", {{"val", number_text(at->value)}});
  else if (std::holds_alternative<Crosses::Min>(axis.crosses)) out.empty("c:crosses", {{"val", "min"}});
  else if (std::holds_alternative<Crosses::Max>(axis.crosses)) out.empty("c:crosses", {{"val", "max"}});
  else out.empty("c:crosses", {{"val", "autoZero"}});
  std::optional<std::string_view> between = def.cross_between;
  // A value axis needs crossBetween, so midCat fills in when the caller gives none. From here on
  // an empty value means a category axis, which takes the label settings below and no units.
  if (!between && def.element == "c:valAx") between = "midCat";
  if (!between) {
    out.empty("c:auto", {{"val", "1"}});
    out.empty("c:lblAlgn", {{"val", "ctr"}});
    out.empty("c:lblOffset", {{"val", "100"}});
    out.empty("c:noMultiLvlLbl", {{"val", "0"}});
  } else {
    out.empty("c:crossBetween", {{"val", *between}});
    // Zero and negative units are left out, since the schema allows positive values only.
    if (axis.major_unit && *axis.major_unit > 0) number_el(out, "c:majorUnit", axis.major_unit);
    if (axis.minor_unit && *axis.minor_unit > 0) number_el(out, "c:minorUnit", axis.minor_unit);
  }
  out.end(def.element);
}

}  // namespace fmt_ooxml::chart
