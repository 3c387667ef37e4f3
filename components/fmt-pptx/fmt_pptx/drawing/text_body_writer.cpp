#include "fmt_pptx/drawing/text_body_writer.hpp"

#include <array>
#include <string>
#include <utility>
#include <variant>

#include "fmt_pptx/drawing/color.hpp"
#include "fmt_pptx/drawing/date_texts.hpp"

namespace fmt_pptx::drawing {

namespace {

using model_prisk::text::AutoNumScheme;
using model_prisk::text::TextField;
using xml::Attr;
using xml::XmlOut;

constexpr std::int64_t kCharHanging = 228600;
constexpr std::int64_t kNumberHanging = 342900;
constexpr std::int64_t kLevelIndent = 457200;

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

std::string_view scheme_name(AutoNumScheme scheme) {
  constexpr std::array<std::string_view, 6> kNames{"arabicPeriod",  "arabicParenR",  "alphaLcPeriod",
                                                   "alphaUcPeriod", "romanLcPeriod", "romanUcPeriod"};
  return kNames[static_cast<std::size_t>(scheme)];
}

std::string_view underline_name(core_model::run::Underline u) {
  constexpr std::array<std::string_view, 7> kNames{"none", "sng", "dbl", "dotted", "dash", "wavy", "words"};
  return kNames[static_cast<std::size_t>(u)];
}

std::string typeface_of(const core_model::font::FontFace& face) {
  using core_model::font::ThemeFontSlot;
  if (const auto* named = std::get_if<std::string>(&face)) return *named;
  constexpr std::array<std::pair<ThemeFontSlot, std::string_view>, 6> kSlots{
      {{ThemeFontSlot::MajorLatin, "+mj-lt"},
       {ThemeFontSlot::MinorLatin, "+mn-lt"},
       {ThemeFontSlot::MajorEastAsian, "+mj-ea"},
       {ThemeFontSlot::MinorEastAsian, "+mn-ea"},
       {ThemeFontSlot::MajorComplexScript, "+mj-cs"},
       {ThemeFontSlot::MinorComplexScript, "+mn-cs"}}};
  for (auto [slot, name] : kSlots)
    if (slot == std::get<ThemeFontSlot>(face)) return std::string(name);
  return "+mn-lt";
}

bool written_color(const std::optional<core_model::color::Color>& c) {
  return c && !std::holds_alternative<core_model::color::AutoColor>(*c);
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
  if (props.is_empty() && !any_run) {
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
  out.end("a:p");
}

void write_body_pr_with(XmlOut& out, const model_prisk::text::BodyProps& p, ForceEaVert ea_vert) {
  using model_prisk::text::Anchor;
  using model_prisk::text::TextDirection;
  std::vector<std::pair<std::string, std::string>> attrs;
  if (ea_vert == ForceEaVert::Yes) attrs.emplace_back("vert", "eaVert");
  else if (p.vert == TextDirection::Rotate90) attrs.emplace_back("vert", "vert");
  else if (p.vert == TextDirection::Rotate270) attrs.emplace_back("vert", "vert270");
  else if (p.vert == TextDirection::Stacked) attrs.emplace_back("vert", "wordArtVert");
  attrs.emplace_back("wrap", p.wrap ? "square" : "none");
  attrs.emplace_back("lIns", std::to_string(p.insets.left));
  attrs.emplace_back("tIns", std::to_string(p.insets.top));
  attrs.emplace_back("rIns", std::to_string(p.insets.right));
  attrs.emplace_back("bIns", std::to_string(p.insets.bottom));
  attrs.emplace_back("rtlCol", "0");
  attrs.emplace_back("anchor", p.anchor == Anchor::Top ? "t" : p.anchor == Anchor::Middle ? "ctr" : "b");
  if (p.columns > 1) {
    attrs.emplace_back("numCol", std::to_string(p.columns));
    if (p.column_spacing > 0) attrs.emplace_back("spcCol", std::to_string(p.column_spacing));
  }
  out.start("a:bodyPr", views(attrs));
  write_autofit(out, p);
  out.end("a:bodyPr");
}

void write_autofit(XmlOut& out, const model_prisk::text::BodyProps& p) {
  using model_prisk::text::Autofit;
  if (p.autofit == Autofit::None) return out.empty("a:noAutofit");
  if (p.autofit == Autofit::Resize) return out.empty("a:spAutoFit");
  std::string scale = std::to_string(p.font_scale), reduction = std::to_string(p.line_reduction);
  std::vector<Attr> attrs;
  if (p.font_scale != 100000) attrs.emplace_back("fontScale", scale);
  if (p.line_reduction != 0) attrs.emplace_back("lnSpcReduction", reduction);
  out.empty("a:normAutofit", attrs);
}

std::vector<std::pair<std::string, std::string>> ppr_attrs(const model_prisk::text::TextParagraphProps& p,
                                                           WriteLevel level) {
  std::vector<std::pair<std::string, std::string>> attrs;
  const std::int64_t lvl = std::min<std::int64_t>(p.level, 8);
  std::optional<std::int64_t> hanging;
  if (p.bullet && std::holds_alternative<std::string>(*p.bullet)) hanging = kCharHanging;
  if (p.bullet && std::holds_alternative<AutoNumScheme>(*p.bullet)) hanging = kNumberHanging;
  if (hanging) attrs.emplace_back("marL", std::to_string(*hanging + lvl * kLevelIndent));
  if (level == WriteLevel::Yes && lvl != 0) attrs.emplace_back("lvl", std::to_string(lvl));
  if (hanging) attrs.emplace_back("indent", std::to_string(-*hanging));
  if (p.alignment) {
    constexpr std::array<std::string_view, 4> kAlign{"l", "ctr", "r", "just"};
    attrs.emplace_back("algn", kAlign[static_cast<std::size_t>(*p.alignment)]);
  }
  return attrs;
}

void write_ppr_children(XmlOut& out, const model_prisk::text::TextParagraphProps& p) {
  if (p.line_spacing) write_spacing(out, "a:lnSpc", *p.line_spacing);
  if (p.spacing_before) write_spacing(out, "a:spcBef", *p.spacing_before);
  if (p.spacing_after) write_spacing(out, "a:spcAft", *p.spacing_after);
  if (!p.bullet) return;
  if (std::holds_alternative<model_prisk::text::NoBullet>(*p.bullet)) {
    out.empty("a:buNone");
  } else if (const auto* c = std::get_if<std::string>(&*p.bullet)) {
    out.empty("a:buFont", {{"typeface", "Arial"}});
    out.empty("a:buChar", {{"char", *c}});
  } else if (const auto* scheme = std::get_if<AutoNumScheme>(&*p.bullet)) {
    out.empty("a:buFont", {{"typeface", "+mj-lt"}});
    out.empty("a:buAutoNum", {{"type", scheme_name(*scheme)}});
  }
}

void write_spacing(XmlOut& out, std::string_view name, const model_prisk::text::TextSpacing& spacing) {
  out.start(name);
  if (const auto* pct = std::get_if<model_prisk::text::SpacingPercent>(&spacing))
    out.empty("a:spcPct", {{"val", std::to_string(pct->value)}});
  else if (const auto* pts = std::get_if<model_prisk::text::SpacingPoints>(&spacing))
    out.empty("a:spcPts", {{"val", std::to_string(pts->value)}});
  out.end(name);
}

void write_rpr_link(XmlOut& out, std::string_view name, const core_model::run::RunProperties& r, ForceRpr force,
                    const std::optional<link::LinkXml>& link) {
  if (!link && r.is_empty() && force == ForceRpr::No) return;
  std::vector<std::pair<std::string, std::string>> attrs;
  if (r.size) attrs.emplace_back("sz", std::to_string(*r.size));
  if (r.bold) attrs.emplace_back("b", *r.bold ? "1" : "0");
  if (r.italic) attrs.emplace_back("i", *r.italic ? "1" : "0");
  if (r.underline) attrs.emplace_back("u", underline_name(*r.underline));
  if (r.strike) attrs.emplace_back("strike", *r.strike ? "sngStrike" : "noStrike");
  if (r.vertical_align) {
    using core_model::run::VerticalAlign;
    attrs.emplace_back("baseline", *r.vertical_align == VerticalAlign::Baseline      ? "0"
                                   : *r.vertical_align == VerticalAlign::Superscript ? "30000"
                                                                                     : "-25000");
  }
  const bool children = written_color(r.color) || written_color(r.highlight) || r.font || r.east_asian_font ||
                        r.complex_script_font || link;
  if (!children) return out.empty(name, views(attrs));
  out.start(name, views(attrs));
  if (written_color(r.color)) {
    out.start("a:solidFill");
    write_color_with_alpha(out, *r.color, 1.0);
    out.end("a:solidFill");
  }
  if (written_color(r.highlight)) {
    out.start("a:highlight");
    write_color_with_alpha(out, *r.highlight, 1.0);
    out.end("a:highlight");
  }
  // Each typeface as it was read: a name, or the theme slot it names ("+mn-ea" stays "+mn-ea").
  for (const auto& [element, font] : {std::pair{"a:latin", &r.font}, std::pair{"a:ea", &r.east_asian_font},
                                      std::pair{"a:cs", &r.complex_script_font}})
    if (*font) out.empty(element, {{"typeface", typeface_of(**font)}});
  if (link) link::write_hlink(out, *link);
  out.end(name);
}

}  // namespace fmt_pptx::drawing
