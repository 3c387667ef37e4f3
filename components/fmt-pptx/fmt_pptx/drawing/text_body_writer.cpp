#include "fmt_pptx/drawing/text_body_writer.hpp"

#include <array>
#include <string>
#include <utility>
#include <variant>

#include "fmt_pptx/drawing/color.hpp"
#include "fmt_pptx/drawing/date_texts.hpp"

namespace fmt_pptx::drawing {

namespace {

using model_prisk::text::TextField;
using xml::Attr;
using xml::XmlOut;

std::vector<Attr> views(const std::vector<std::pair<std::string, std::string>>& attrs) {
  return std::vector<Attr>(attrs.begin(), attrs.end());
}

std::string_view field_id(const TextField& field) {
  if (std::holds_alternative<model_prisk::text::SlideNumberField>(field))
    return "{9D3A5A06-5E21-4C21-9D1E-4F8B8A0E2C3D}";
  if (std::holds_alternative<model_prisk::text::DateTimeField>(field)) return "{B6F15528-21DE-4FAA-801E-634DDDAF4B2B}";
  return "{3A7E6C1D-2B8F-4E59-9C1A-6D0F5B2E8A47}";
}

std::string without_controls(std::string_view text) {
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    auto c = static_cast<unsigned char>(text[i]);
    if (c < 0x20 || c == 0x7F) continue;
    // U+0080 to U+009F are C2 80 to C2 9F in UTF-8.
    if (c == 0xC2 && i + 1 < text.size() && static_cast<unsigned char>(text[i + 1]) >= 0x80 &&
        static_cast<unsigned char>(text[i + 1]) <= 0x9F) {
      ++i;
      continue;
    }
    out += text[i];
  }
  return out;
}

void write_run_text(XmlOut& out, const model_prisk::text::TextRun& run, const std::optional<link::LinkXml>& link) {
  const bool plain_break = run.props.is_empty() && !link;
  std::string piece;
  auto flush = [&] {
    if (piece.empty()) return;
    out.start("a:r");
    write_rpr_link(out, "a:rPr", run.props, ForceRpr::No, link);
    out.text_el("a:t", {}, piece);
    out.end("a:r");
    piece.clear();
  };
  for (char c : run.text) {
    if (c == '\r') continue;
    if (c == '\n' || c == '\v') {
      flush();
      if (plain_break) {
        out.empty("a:br");
      } else {
        out.start("a:br");
        write_rpr_link(out, "a:rPr", run.props, ForceRpr::No, link);
        out.end("a:br");
      }
      continue;
    }
    piece += c;
  }
  flush();
}

void write_field(XmlOut& out, const model_prisk::text::TextRun& run, const TextField& field,
                 const std::optional<link::LinkXml>& link) {
  std::string type = field.ooxml_type();
  out.start("a:fld", {{"id", field_id(field)}, {"type", type}});
  write_rpr_link(out, "a:rPr", run.props, ForceRpr::Yes, link);
  std::string text = run.text;
  if (const auto* date = std::get_if<model_prisk::text::DateTimeField>(&field))
    if (auto installed = date_text(date->format)) text = *installed;
  out.text_el("a:t", {}, without_controls(text));
  out.end("a:fld");
}

}  // namespace

void write_text_body(XmlOut& out, std::string_view name, const model_prisk::text::TextBody& body,
                     link::LinkSink& links) {
  out.start(name);
  write_body_pr_with(out, body.props, ForceEaVert::No);
  out.empty("a:lstStyle");
  for (const auto& paragraph : body.paragraphs) write_paragraph(out, paragraph, links);
  if (body.paragraphs.empty()) out.empty("a:p");
  out.end(name);
}

void write_paragraph(XmlOut& out, const model_prisk::text::TextParagraph& paragraph, link::LinkSink& links) {
  const auto& props = paragraph.props;
  bool any_run = false;
  for (const auto& run : paragraph.runs) any_run = any_run || !run.text.empty() || run.field;
  if (props.is_empty() && !any_run && paragraph.end_props.is_empty()) {
    out.empty("a:p");
    return;
  }
  out.start("a:p");
  if (!props.is_empty()) {
    auto attrs = ppr_attrs(props, WriteLevel::Yes);
    if (!props.bullet && !props.line_spacing && !props.spacing_before && !props.spacing_after) {
      out.empty("a:pPr", views(attrs));
    } else {
      out.start("a:pPr", views(attrs));
      write_ppr_children(out, props);
      out.end("a:pPr");
    }
  }
  for (const auto& run : paragraph.runs) {
    std::optional<link::LinkXml> link = run.hyperlink ? links.link(*run.hyperlink) : std::nullopt;
    if (run.field) write_field(out, run, *run.field, link);
    else write_run_text(out, run, link);
  }
  write_rpr_link(out, "a:endParaRPr", paragraph.end_props, ForceRpr::No, std::nullopt);
  out.end("a:p");
}

void write_spacing(XmlOut& out, std::string_view name, const model_prisk::text::TextSpacing& spacing) {
  out.start(name);
  if (const auto* pct = std::get_if<model_prisk::text::SpacingPercent>(&spacing))
    out.empty("a:spcPct", {{"val", std::to_string(pct->value)}});
  else if (const auto* pts = std::get_if<model_prisk::text::SpacingPoints>(&spacing))
    out.empty("a:spcPts", {{"val", std::to_string(pts->value)}});
  out.end(name);
}

}  // namespace fmt_pptx::drawing
