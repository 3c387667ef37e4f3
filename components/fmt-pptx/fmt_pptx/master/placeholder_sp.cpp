#include "fmt_pptx/master/placeholder_sp.hpp"

#include <algorithm>
#include <array>
#include <string>
#include <variant>
#include <vector>

#include "fmt_pptx/drawing/body_pr.hpp"
#include "fmt_pptx/drawing/date_texts.hpp"
#include "fmt_pptx/drawing/text_body_writer.hpp"
#include "fmt_pptx/drawing/xfrm.hpp"
#include "fmt_pptx/master/ph_attrs.hpp"
#include "model_prisk/layout/placeholder_groups.hpp"
#include "model_prisk/text/run_diff.hpp"
#include "model_prisk/text/text_field.hpp"

namespace fmt_pptx::master {

namespace {

using model_prisk::layout::PlaceholderDef;
using model_prisk::layout::PlaceholderKind;
using xml::Attr;
using xml::XmlOut;

constexpr std::string_view kDateFieldId = "{B6F15528-21DE-4FAA-801E-634DDDAF4B2B}";
constexpr std::string_view kSlideNumberFieldId = "{9D3A5A06-5E21-4C21-9D1E-4F8B8A0E2C3D}";

std::string_view placeholder_name(const PlaceholderDef& def) {
  switch (def.kind) {
    case PlaceholderKind::Title:
    case PlaceholderKind::CenteredTitle: return "Title Placeholder";
    case PlaceholderKind::Subtitle: return "Subtitle Placeholder";
    case PlaceholderKind::Body:
      if (def.vertical) return "Vertical Text Placeholder";
      return def.text_only ? "Text Placeholder" : "Content Placeholder";
    case PlaceholderKind::Picture: return "Picture Placeholder";
    case PlaceholderKind::Chart: return "Chart Placeholder";
    case PlaceholderKind::Table: return "Table Placeholder";
    case PlaceholderKind::DateTime: return "Date Placeholder";
    case PlaceholderKind::Footer: return "Footer Placeholder";
    case PlaceholderKind::SlideNumber: return "Slide Number Placeholder";
  }
  return "Placeholder";
}

void field(XmlOut& out, std::string_view id, std::string_view type, std::string_view text) {
  out.start("a:fld", {{"id", id}, {"type", type}});
  out.empty("a:rPr", {{"lang", "en-US"}});
  out.text_el("a:t", {}, text);
  out.end("a:fld");
}

void default_content(XmlOut& out, const PlaceholderDef& def, const model_prisk::master::HeaderFooter& hf) {
  switch (def.kind) {
    case PlaceholderKind::Title:
    case PlaceholderKind::CenteredTitle: text_run(out, "Click to edit Master title style"); return;
    case PlaceholderKind::Subtitle: text_run(out, "Click to edit Master subtitle style"); return;
    case PlaceholderKind::Body: text_run(out, "Click to edit Master text styles"); return;
    case PlaceholderKind::Picture: text_run(out, "Click icon to add picture"); return;
    case PlaceholderKind::Chart: text_run(out, "Click icon to add chart"); return;
    case PlaceholderKind::Table: text_run(out, "Click icon to add table"); return;
    case PlaceholderKind::DateTime:
      if (const auto* automatic = std::get_if<model_prisk::master::HfDateAuto>(&hf.date)) {
        const auto type =
            model_prisk::text::TextField(model_prisk::text::DateTimeField{automatic->format}).ooxml_type();
        field(out, kDateFieldId, type, drawing::date_text(automatic->format).value_or(""));
      } else if (const auto* fixed = std::get_if<model_prisk::master::HfDateFixed>(&hf.date)) {
        text_run(out, fixed->text);
      } else {
        field(out, kDateFieldId, "datetimeFigureOut", "");
      }
      return;
    case PlaceholderKind::Footer:
      if (hf.footer) text_run(out, *hf.footer);
      return;
    case PlaceholderKind::SlideNumber: field(out, kSlideNumberFieldId, "slidenum", "\u2039#\u203A"); return;
  }
}

void prompt_text(XmlOut& out, const PlaceholderDef& def, PromptLevels levels) {
  const std::string_view prompt = *def.prompt;
  std::size_t begin = 0;
  for (std::size_t line = 0;; ++line) {
    const std::size_t end = prompt.find('\n', begin);
    const std::string_view text =
        prompt.substr(begin, end == std::string_view::npos ? std::string_view::npos : end - begin);
    out.start("a:p");
    if (levels == PromptLevels::Yes && def.kind == PlaceholderKind::Body && line >= 1 && line <= 8) {
      const std::string lvl = std::to_string(line);
      out.empty("a:pPr", {{"lvl", lvl}});
    }
    text_run(out, text);
    out.empty("a:endParaRPr", {{"lang", "en-US"}});
    out.end("a:p");
    if (end == std::string_view::npos) break;
    begin = end + 1;
  }
}

}  // namespace

void text_run(XmlOut& out, std::string_view text) {
  if (text.empty()) return;
  out.start("a:r");
  out.empty("a:rPr", {{"lang", "en-US"}});
  out.text_el("a:t", {}, text);
  out.end("a:r");
}

void write_lst_style(XmlOut& out, const model_prisk::text::TextParagraphProps& paragraph,
                     const core_model::run::RunProperties& run,
                     std::span<const model_prisk::master::LevelStyle> levels) {
  const bool levels_empty = std::ranges::all_of(levels, [](const auto& level) { return level.is_empty(); });
  if (paragraph.is_empty() && run.is_empty() && levels_empty) {
    out.empty("a:lstStyle");
    return;
  }
  out.start("a:lstStyle");
  if (!paragraph.is_empty() || !run.is_empty()) {
    const auto attrs = drawing::ppr_attrs(paragraph, drawing::WriteLevel::No);
    std::vector<Attr> view(attrs.begin(), attrs.end());
    out.start("a:lvl1pPr", view);
    drawing::write_ppr_children(out, paragraph);
    if (!run.is_empty()) drawing::write_rpr_link(out, "a:defRPr", run, drawing::ForceRpr::No, std::nullopt);
    out.end("a:lvl1pPr");
  }
  for (std::size_t k = 0; k < levels.size() && k < 8; ++k) {
    const auto& level = levels[k];
    if (level.is_empty()) continue;
    std::vector<std::pair<std::string_view, std::string>> attrs;
    if (level.margin_left) attrs.emplace_back("marL", std::to_string(*level.margin_left));
    if (level.indent) attrs.emplace_back("indent", std::to_string(*level.indent));
    if (level.paragraph.alignment) {
      constexpr std::array<std::string_view, 4> kAlign{"l", "ctr", "r", "just"};
      attrs.emplace_back("algn", kAlign[static_cast<std::size_t>(*level.paragraph.alignment)]);
    }
    const std::string name = "a:lvl" + std::to_string(k + 2) + "pPr";
    std::vector<Attr> view(attrs.begin(), attrs.end());
    out.start(name, view);
    drawing::write_ppr_children(out, level.paragraph);
    if (!level.run.is_empty()) drawing::write_rpr_link(out, "a:defRPr", level.run, drawing::ForceRpr::No, std::nullopt);
    out.end(name);
  }
  out.end("a:lstStyle");
}

void placeholder_sp(XmlOut& out, const PlaceholderSp& args) {
  const auto& def = args.def;
  const std::string id = std::to_string(args.id);
  const std::string name = std::string(placeholder_name(def)) + " " + std::to_string(args.id - 1);
  out.start("p:sp");
  out.start("p:nvSpPr");
  out.empty("p:cNvPr", {{"id", id}, {"name", name}});
  out.start("p:cNvSpPr");
  out.empty("a:spLocks", {{"noGrp", "1"}});
  out.end("p:cNvSpPr");
  out.start("p:nvPr");
  auto ph = ph_attrs(def.kind, def.text_only ? TextOnly::Yes : TextOnly::No,
                     def.vertical ? Vertical::Yes : Vertical::No, def.idx);
  const bool custom_prompt = def.prompt.has_value() && !model_prisk::layout::is_header_footer(def.kind);
  if (custom_prompt) ph.emplace_back("hasCustomPrompt", "1");
  std::vector<Attr> ph_view(ph.begin(), ph.end());
  out.empty("p:ph", ph_view);
  out.end("p:nvPr");
  out.end("p:nvSpPr");
  if (args.write_frame == WriteFrame::Yes) {
    out.start("p:spPr");
    drawing::write_xfrm(out, def.transform, drawing::XfrmOf::Shape);
    out.start("a:prstGeom", {{"prst", "rect"}});
    out.empty("a:avLst");
    out.end("a:prstGeom");
    out.end("p:spPr");
  } else {
    out.empty("p:spPr");
  }
  out.start("p:txBody");
  if (args.body_base == nullptr)
    drawing::write_body_pr_with(out, def.body_defaults,
                                def.vertical ? drawing::ForceEaVert::Yes : drawing::ForceEaVert::No);
  else
    drawing::write_body_pr_against(out, def.body_defaults, *args.body_base,
                                   def.vertical ? drawing::ForceEaVert::Yes : drawing::ForceEaVert::No);
  auto paragraph = def.paragraph_defaults.diff_from(args.paragraph_base);
  paragraph.level = 0;
  write_lst_style(out, paragraph, model_prisk::text::run_diff(def.run_defaults, args.run_base), def.levels);
  if (custom_prompt) {
    prompt_text(out, def, args.prompt_levels);
  } else {
    out.start("a:p");
    default_content(out, def, args.header_footer);
    out.empty("a:endParaRPr", {{"lang", "en-US"}});
    out.end("a:p");
  }
  out.end("p:txBody");
  out.end("p:sp");
}

}  // namespace fmt_pptx::master
