#include "fmt_pptx/drawing/text_body.hpp"

#include <string>

#include "fmt_pptx/drawing/paragraph_pr.hpp"
#include "fmt_pptx/drawing/text_props.hpp"
#include "fmt_pptx/link/read_hlink.hpp"
#include "model_prisk/text/text_body.hpp"

namespace fmt_pptx::drawing {

namespace {

using model_prisk::text::TextParagraph;
using xml::El;

struct RunParts {
  core_model::run::RunProperties props;
  std::optional<model_prisk::link::Hyperlink> hyperlink;
  std::string text;
};

RunParts run_parts(const El& run, warn::Warnings& w) {
  RunParts parts;
  if (const El* rpr = run.child("rPr")) {
    parts.props = read_rpr(*rpr, w);
    if (const El* click = rpr->child("hlinkClick")) parts.hyperlink = link::read_hlink(*click, w);
  }
  if (const El* t = run.child("t")) parts.text = t->text();
  // A file can hold NUL and its kin only by being malformed; they would be lost at the next save.
  if (model_prisk::text::drop_unkept_characters(parts.text)) w.add(warn::Note::create(warn::Code::TextControlDropped));
  return parts;
}

TextParagraph read_paragraph(const El& p, warn::Warnings& w) {
  TextParagraph paragraph;
  for (const El* child : p.elements()) {
    const std::string& n = child->name;
    if (n == "pPr") {
      paragraph.props = read_ppr(*child, w);
      warn_dropped_indents(*child, paragraph.props, w);
    } else if (n == "r") {
      RunParts parts = run_parts(*child, w);
      push_run(paragraph, parts.props, parts.text, parts.hyperlink);
    } else if (n == "br") {
      RunParts parts = run_parts(*child, w);
      push_run(paragraph, parts.props, "\n", parts.hyperlink);
    } else if (n == "fld") {
      RunParts parts = run_parts(*child, w);
      paragraph.runs.push_back(model_prisk::text::TextRun{
          std::move(parts.props), std::move(parts.text),
          model_prisk::text::TextField::from_ooxml(child->attr("type").value_or("")), std::move(parts.hyperlink)});
    } else if (n == "endParaRPr") {
      paragraph.end_props = read_rpr(*child, w);
    } else if (n == "extLst") {
    } else if (n == "AlternateContent") {
      w.add(warn::Note::create(warn::Code::TextEquations));
    } else {
      w.add(warn::Note::create(warn::Code::TextContentDropped).with("name", child->qname()));
    }
  }
  return paragraph;
}

}  // namespace

void push_run(TextParagraph& paragraph, const core_model::run::RunProperties& props, std::string_view text,
              const std::optional<model_prisk::link::Hyperlink>& hyperlink) {
  if (text.empty()) return;
  if (!paragraph.runs.empty()) {
    auto& last = paragraph.runs.back();
    if (!last.field && last.props == props && last.hyperlink == hyperlink) {
      last.text += text;
      return;
    }
  }
  paragraph.runs.push_back(model_prisk::text::TextRun{props, std::string(text), std::nullopt, hyperlink});
}

model_prisk::text::TextBody read_text_body(const El& tx_body, const model_prisk::text::BodyProps& base,
                                           warn::Warnings& w) {
  model_prisk::text::TextBody body;
  body.props = base;
  // A body's list styles are reported once, however many a:lstStyle it holds.
  bool list_styles = false;
  for (const El* child : tx_body.elements()) {
    if (child->name == "bodyPr") {
      read_body_pr(*child, body.props, w);
    } else if (child->name == "lstStyle") {
      if (!child->elements().empty() && !list_styles) w.add(warn::Note::create(warn::Code::TextListStyles));
      list_styles = list_styles || !child->elements().empty();
    } else if (child->name == "p") {
      body.paragraphs.push_back(read_paragraph(*child, w));
    }
  }
  return body;
}

}  // namespace fmt_pptx::drawing
