#include "fmt_ooxml/chart/labels.hpp"

#include <algorithm>
#include <array>
#include <string_view>

#include "core_model/chart/label_position.hpp"
#include "fmt_ooxml/chart/layout.hpp"
#include "fmt_ooxml/chart/read_values.hpp"
#include "fmt_ooxml/chart/text.hpp"
#include "fmt_ooxml/chart/write_values.hpp"
#include "xml/values.hpp"

namespace fmt_ooxml::chart {

using namespace core_model::chart;

namespace {

constexpr std::string_view kShowRangeUri = "{CE6537A1-D6FC-4f65-9D91-7224C49458BB}";

// In LabelPosition order.
constexpr std::array<std::string_view, 9> kPositionNames{"bestFit", "b",      "ctr", "inBase", "inEnd",
                                                         "l",       "outEnd", "r",   "t"};

constexpr std::array<std::string_view, 11> kLabelChildrenHandled{
    "txPr",        "numFmt",      "delete",      "extLst",        "dLblPos",        "showVal",
    "showCatName", "showSerName", "showPercent", "showLegendKey", "showLeaderLines"};

std::optional<LabelPosition> position_of(const xml::El& parent) {
  auto name = val_of(parent.child("dLblPos"));
  return name ? label_position_from_ooxml_name(*name) : std::nullopt;
}

// "showDataLabelsRange" anywhere inside the first "extLst", unless its "val" reads as false.
bool shows_range(const xml::El& parent) {
  const xml::El* ext = parent.child("extLst");
  const xml::El* flag = ext ? ext->find("showDataLabelsRange") : nullptr;
  if (!flag) return false;
  auto v = flag->val();
  return v ? xml::parse_bool(*v).value_or(true) : true;
}

std::optional<TextFormat> text_format_of(const xml::El& parent) {
  const xml::El* tx_pr = parent.child("txPr");
  return tx_pr ? read_text_format(*tx_pr) : std::nullopt;
}

std::optional<PointLabel> read_point_label(const xml::El& el, ChartReadContext& ctx) {
  auto idx = unsigned_val<std::uint32_t>(el.child("idx"));
  if (!idx) return std::nullopt;
  PointLabel p;
  p.idx = *idx;
  p.delete_ = flag_of(el, "delete");
  p.show_value = flag_of(el, "showVal");
  p.show_percent = flag_of(el, "showPercent");
  p.show_category = flag_of(el, "showCatName");
  p.show_series = flag_of(el, "showSerName");
  p.show_range = shows_range(el);
  p.position = position_of(el);
  p.number_format = label_number_format(el);
  p.text_format = text_format_of(el);
  if (const xml::El* layout = el.child("layout")) p.layout = read_layout(*layout, ctx, "data label position");
  for (const xml::El* child : el.elements())
    if (child->name == "tx") ctx.drop("custom data label text");
  return p;
}

void write_show_range(xml::XmlOut& out) {
  out.start("c:extLst");
  out.start("c:ext", {{"uri", kShowRangeUri}, {"xmlns:c15", kChart2012Namespace}});
  out.empty("c15:showDataLabelsRange", {{"val", "1"}});
  out.end("c:ext");
  out.end("c:extLst");
}

void write_number_format(xml::XmlOut& out, const std::optional<std::string>& format) {
  if (format) out.empty("c:numFmt", {{"formatCode", *format}, {"sourceLinked", "0"}});
}

void write_position(xml::XmlOut& out, const std::optional<LabelPosition>& position) {
  if (position) out.empty("c:dLblPos", {{"val", kPositionNames[static_cast<std::size_t>(*position)]}});
}

void write_point(xml::XmlOut& out, const PointLabel& p) {
  out.start("c:dLbl");
  out.empty("c:idx", {{"val", std::to_string(p.idx)}});
  if (p.delete_) {
    out.empty("c:delete", {{"val", "1"}});
    out.end("c:dLbl");
    return;
  }
  write_layout(out, p.layout, LayoutTarget::Outer);
  write_number_format(out, p.number_format);
  if (p.text_format) write_text_format(out, *p.text_format, Vertical::No);
  write_position(out, p.position);
  out.empty("c:showLegendKey", {{"val", "0"}});
  out.empty("c:showVal", {{"val", bit(p.show_value)}});
  out.empty("c:showCatName", {{"val", bit(p.show_category)}});
  out.empty("c:showSerName", {{"val", bit(p.show_series)}});
  out.empty("c:showPercent", {{"val", bit(p.show_percent)}});
  out.empty("c:showBubbleSize", {{"val", "0"}});
  if (p.show_range) write_show_range(out);
  out.end("c:dLbl");
}

}  // namespace

std::optional<std::string> label_number_format(const xml::El& parent) {
  const xml::El* fmt = parent.child("numFmt");
  if (!fmt) return std::nullopt;
  if (auto linked = fmt->attr("sourceLinked"); linked && xml::parse_bool(*linked) == true) return std::nullopt;
  auto code = fmt->attr("formatCode");
  return code ? std::optional<std::string>(*code) : std::nullopt;
}

DataLabels read_labels(const xml::El& el, ChartReadContext& ctx) {
  DataLabels labels;
  for (const xml::El* child : el.elements()) {
    if (child->name == "dLbl") {
      if (auto p = read_point_label(*child, ctx)) labels.points.push_back(std::move(*p));
    } else if (std::ranges::find(kLabelChildrenHandled, child->name) == kLabelChildrenHandled.end()) {
      ctx.unknown(*child);
    }
  }
  if (const xml::El* del = el.child("delete")) {
    auto v = del->val();
    if (!v || xml::parse_bool(*v) != false) return labels;
  }
  labels.show_value = flag_of(el, "showVal");
  labels.show_percent = flag_of(el, "showPercent");
  labels.show_category = flag_of(el, "showCatName");
  labels.show_series = flag_of(el, "showSerName");
  labels.show_legend_key = flag_of(el, "showLegendKey");
  labels.leader_lines = flag_of(el, "showLeaderLines");
  labels.position = position_of(el);
  labels.number_format = label_number_format(el);
  labels.show_range = shows_range(el);
  labels.text_format = text_format_of(el);
  return labels;
}

void write_labels(xml::XmlOut& out, const DataLabels& labels) {
  out.start("c:dLbls");
  for (const PointLabel& p : labels.points) write_point(out, p);
  write_number_format(out, labels.number_format);
  if (labels.text_format) write_text_format(out, *labels.text_format, Vertical::No);
  write_position(out, labels.position);
  out.empty("c:showLegendKey", {{"val", bit(labels.show_legend_key)}});
  out.empty("c:showVal", {{"val", bit(labels.show_value)}});
  out.empty("c:showCatName", {{"val", bit(labels.show_category)}});
  out.empty("c:showSerName", {{"val", bit(labels.show_series)}});
  out.empty("c:showPercent", {{"val", bit(labels.show_percent)}});
  out.empty("c:showBubbleSize", {{"val", "0"}});
  if (labels.leader_lines) out.empty("c:showLeaderLines", {{"val", "1"}});
  if (labels.show_range) write_show_range(out);
  out.end("c:dLbls");
}

}  // namespace fmt_ooxml::chart
