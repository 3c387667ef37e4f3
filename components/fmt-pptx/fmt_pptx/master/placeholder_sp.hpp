#pragma once
// The placeholders of a master or layout written as shapes: each definition becomes one p:sp with
// its p:ph role, its frame, its body properties and text defaults (as differences from what it
// inherits) and the prompt an editing program shows while the placeholder is empty.

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

#include "core_model/run_properties.hpp"
#include "model_prisk/layout/placeholder_def.hpp"
#include "model_prisk/master/header_footer.hpp"
#include "model_prisk/master/level_style.hpp"
#include "model_prisk/text/body_props.hpp"
#include "model_prisk/text/paragraph_props.hpp"
#include "xml/out.hpp"

namespace fmt_pptx::master {

// Whether p:spPr carries the frame and geometry or is left empty (the frame is inherited).
enum class WriteFrame : bool { No, Yes };
// Whether the second and later prompt lines of a body placeholder get outline levels.
enum class PromptLevels : bool { No, Yes };

struct PlaceholderSp {
  const model_prisk::text::TextParagraphProps& paragraph_base;
  const core_model::run::RunProperties& run_base;
  // None: the full a:bodyPr is written.
  const model_prisk::text::BodyProps* body_base;
  const model_prisk::layout::PlaceholderDef& def;
  const model_prisk::master::HeaderFooter& header_footer;
  std::uint32_t id;
  WriteFrame write_frame;
  PromptLevels prompt_levels;
};

void placeholder_sp(xml::XmlOut& out, const PlaceholderSp& args);
// a:r with an empty English a:rPr and the text; nothing for an empty text.
void text_run(xml::XmlOut& out, std::string_view text);
void write_lst_style(xml::XmlOut& out, const model_prisk::text::TextParagraphProps& paragraph,
                     const core_model::run::RunProperties& run,
                     std::span<const model_prisk::master::LevelStyle> levels);

}  // namespace fmt_pptx::master
