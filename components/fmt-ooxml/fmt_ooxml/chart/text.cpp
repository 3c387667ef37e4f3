#include "fmt_ooxml/chart/text.hpp"

#include <algorithm>
#include <cmath>
#include <vector>

#include "base/exact.hpp"
#include "fmt_ooxml/chart/color.hpp"
#include "xml/values.hpp"

namespace fmt_ooxml::chart {

using core_model::chart::TextFormat;

std::optional<TextFormat> read_text_format(const xml::El& body) {
  TextFormat format;
  if (const xml::El* pr = body.child("bodyPr")) {
    auto rot_text = pr->attr("rot");
    auto rot = rot_text ? xml::parse_i64(*rot_text) : std::nullopt;
    if (rot && *rot != 0 && *rot >= -5400000 && *rot <= 5400000)
      format.rotation = static_cast<std::int32_t>(base::round_half_away(static_cast<double>(*rot) / 60000));
  }
  if (const xml::El* p = body.child("p")) {
    if (const xml::El* ppr = p->child("pPr"))
      if (const xml::El* def = ppr->child("defRPr")) read_rpr(*def, format);
    if (const xml::El* r = p->child("r"))
      if (const xml::El* rpr = r->child("rPr")) read_rpr(*rpr, format);
  }
  if (format.is_empty()) return std::nullopt;
  return format;
}

void read_rpr(const xml::El& rpr, TextFormat& format) {
  if (auto sz_text = rpr.attr("sz"))
    if (auto sz = xml::parse_i64(*sz_text); sz && *sz > 0) format.size = static_cast<double>(*sz) / 100;
  if (auto b = rpr.attr("b"))
    if (auto v = xml::parse_bool(*b)) format.bold = *v;
  if (auto i = rpr.attr("i"))
    if (auto v = xml::parse_bool(*i)) format.italic = *v;
  if (const xml::El* fill = rpr.child("solidFill"))
    if (auto c = read_color(*fill)) format.color = *c;
  if (const xml::El* latin = rpr.child("latin"))
    if (auto face = latin->attr("typeface"); face && !face->empty() && !face->starts_with('+'))
      format.font = std::string(*face);
}

std::string rich_text(const xml::El& rich) {
  std::string out;
  bool first = true;
  for (const xml::El* p : rich.elements()) {
    if (p->name != "p") continue;
    if (!first) out += '\n';
    first = false;
    for (const xml::El* piece : p->elements()) {
      if (piece->name == "r" || piece->name == "fld") {
        if (const xml::El* t = piece->child("t")) out += t->text();
      } else if (piece->name == "br") {
        out += '\n';
      }
    }
  }
  return out;
}

void body_pr(xml::XmlOut& out, std::optional<std::int32_t> rotation, Vertical vertical) {
  if (!rotation && vertical == Vertical::No) {
    out.empty("a:bodyPr");
    return;
  }
  std::int64_t rot = rotation ? std::int64_t{std::clamp(*rotation, -90, 90)} * 60000 : -5400000;
  out.empty("a:bodyPr", {{"rot", std::to_string(rot)}, {"vert", "horz"}});
}

void write_rpr(xml::XmlOut& out, std::string_view name, const TextFormat& format, std::optional<xml::Attr> extra) {
  std::vector<xml::Attr> attrs;
  if (extra) attrs.push_back(*extra);
  std::string sz;
  if (format.size) {
    sz = std::to_string(std::clamp<std::int64_t>(base::round_half_away(*format.size * 100), 100, 400000));
    attrs.emplace_back("sz", sz);
  }
  if (format.bold) attrs.emplace_back("b", *format.bold ? "1" : "0");
  if (format.italic) attrs.emplace_back("i", *format.italic ? "1" : "0");
  if (!format.color && !format.font) {
    out.empty(name, attrs);
    return;
  }
  out.start(name, attrs);
  if (format.color) {
    out.start("a:solidFill");
    write_color(out, *format.color);
    out.end("a:solidFill");
  }
  if (format.font) out.empty("a:latin", {{"typeface", *format.font}});
  out.end(name);
}

void write_text_format(xml::XmlOut& out, const TextFormat& format, Vertical vertical) {
  out.start("c:txPr");
  body_pr(out, format.rotation, vertical);
  out.empty("a:lstStyle");
  out.start("a:p");
  out.start("a:pPr");
  write_rpr(out, "a:defRPr", format, std::nullopt);
  out.end("a:pPr");
  out.empty("a:endParaRPr", {{"lang", "en-US"}});
  out.end("a:p");
  out.end("c:txPr");
}

}  // namespace fmt_ooxml::chart
