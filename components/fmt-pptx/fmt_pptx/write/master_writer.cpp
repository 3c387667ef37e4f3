#include "fmt_pptx/write/master_writer.hpp"

#include <array>
#include <string>
#include <variant>

#include "base/try.hpp"
#include "fmt_pptx/drawing/color_map.hpp"
#include "fmt_pptx/master/placeholder_sp.hpp"
#include "fmt_pptx/master/write_master_styles.hpp"
#include "fmt_pptx/parts/presentation_parts.hpp"
#include "fmt_pptx/props/namespaces.hpp"
#include "fmt_pptx/props/p15_guides.hpp"
#include "fmt_pptx/write/slide_writer.hpp"
#include "model_prisk/layout/placeholder_groups.hpp"

namespace fmt_pptx::write {

namespace {

using fmt_ooxml::relationships::TargetMode;
using xml::Attr;

constexpr std::string_view kLayoutRelType =
    "http://schemas.openxmlformats.org/officeDocument/2006/relationships/slideLayout";
constexpr std::string_view kThemeRelType = "http://schemas.openxmlformats.org/officeDocument/2006/relationships/theme";
constexpr std::string_view kMasterRelType =
    "http://schemas.openxmlformats.org/officeDocument/2006/relationships/slideMaster";
constexpr std::string_view kMasterGuidesUri = "{27BBF7A9-308A-43DC-89C8-2F10F3537804}";
constexpr std::string_view kLayoutGuidesUri = "{DCECCB84-F9BA-43D5-87BE-67443E8EF086}";

std::string_view layout_type(const model_prisk::layout::LayoutKind& kind) {
  constexpr std::array<std::string_view, 11> kTypes{"title", "obj",   "secHead", "twoObj", "twoTxTwoObj",   "titleOnly",
                                                    "blank", "objTx", "picTx",   "vertTx", "vertTitleAndTx"};
  const auto builtin = kind.builtin();
  return builtin ? kTypes[static_cast<std::size_t>(*builtin)] : "cust";
}

std::expected<void, Error> write_shapes(SlideWriter& writer, std::span<const model_prisk::shape::Shape> shapes) {
  parts::sp_tree_start(writer.out);
  for (const auto& shape : shapes) TRY(writer.shape(shape));
  return {};
}

}  // namespace

std::expected<PartOut, Error> write_master(const model_prisk::presentation::Presentation& presentation,
                                           const DesignOut& design, MediaParts& media_parts) {
  const auto& master = *design.master;
  const std::size_t n = design.layouts.size();
  fmt_ooxml::relationships::Relationships rels;
  for (std::size_t i = 1; i <= n; ++i)
    rels.add_with_mode(std::string(kLayoutRelType),
                       "../slideLayouts/slideLayout" + std::to_string(design.layouts_before + i) + ".xml",
                       TargetMode::Internal);
  rels.add_with_mode(std::string(kThemeRelType), "../theme/theme" + std::to_string(design.index) + ".xml",
                     TargetMode::Internal);
  auto writer = SlideWriter::create(presentation, std::move(rels), media_parts, master.shapes);
  auto& out = writer.out;
  out.start(
      "p:sldMaster",
      {{"xmlns:a", props::kDrawingNs}, {"xmlns:r", props::kRelationshipsNs}, {"xmlns:p", props::kPresentationNs}});
  if (master.name.empty()) out.start("p:cSld");
  else out.start("p:cSld", {{"name", master.name}});
  TRY(writer.background(master.background));
  TRY(write_shapes(writer, master.shapes));
  for (const auto& def : master.placeholders) {
    const auto base = master.text_styles.level(model_prisk::layout::text_class(def.kind), 0);
    master::placeholder_sp(out, {base.paragraph, base.run, nullptr, def, master.header_footer, writer.next_id++,
                                 master::WriteFrame::Yes, master::PromptLevels::Yes});
  }
  out.end("p:spTree");
  out.end("p:cSld");
  master::write_clr_map(out, master.color_map);
  out.start("p:sldLayoutIdLst");
  for (std::size_t i = 1; i <= n; ++i) {
    const std::string id = std::to_string(design.id_base + i), rid = "rId" + std::to_string(i);
    out.empty("p:sldLayoutId", {{"id", id}, {"r:id", rid}});
  }
  out.end("p:sldLayoutIdLst");
  const auto& hf = master.header_footer;
  const bool date_off = std::holds_alternative<model_prisk::master::HfDateOff>(hf.date);
  out.empty("p:hf", {{"sldNum", hf.slide_number ? "1" : "0"},
                     {"hdr", "0"},
                     {"ftr", hf.footer ? "1" : "0"},
                     {"dt", date_off ? "0" : "1"}});
  master::write_text_styles(out, master.text_styles);
  if (!master.guides.empty()) {
    out.start("p:extLst");
    props::write_p15_guides(out, kMasterGuidesUri, "p15:sldGuideLst", master.guides);
    out.end("p:extLst");
  }
  out.end("p:sldMaster");
  return PartOut{std::move(writer.out).finish(), std::move(writer.rels)};
}

std::expected<PartOut, Error> write_layout(const model_prisk::presentation::Presentation& presentation,
                                           const DesignOut& design, const model_prisk::layout::Layout& layout,
                                           MediaParts& media_parts) {
  const auto& master = *design.master;
  fmt_ooxml::relationships::Relationships rels;
  rels.add_with_mode(std::string(kMasterRelType), "../slideMasters/slideMaster" + std::to_string(design.index) + ".xml",
                     TargetMode::Internal);
  // The layout's colours are held through its own map where it has one; what it inherits from the
  // master's placeholders is compared in that map too.
  const model_prisk::master::ColorMap in_force = layout.color_map.value_or(master.color_map);
  const drawing::ColorMapGuard colors(in_force);
  auto writer = SlideWriter::create(presentation, std::move(rels), media_parts, layout.shapes);
  auto& out = writer.out;
  std::vector<Attr> root{{"xmlns:a", props::kDrawingNs},
                         {"xmlns:r", props::kRelationshipsNs},
                         {"xmlns:p", props::kPresentationNs},
                         {"type", layout_type(layout.kind)},
                         {"preserve", "1"}};
  if (!layout.show_master_shapes) root.emplace_back("showMasterSp", "0");
  out.start("p:sldLayout", root);
  out.start("p:cSld", {{"name", layout.display_name()}});
  if (layout.background) TRY(writer.background(*layout.background));
  TRY(write_shapes(writer, layout.shapes));
  const model_prisk::text::BodyProps default_body;
  for (const auto& def : layout.placeholders) {
    const auto* inherited = master.placeholder_for(def.kind);
    const std::uint32_t id = writer.next_id++;
    if (inherited != nullptr) {
      const bool moved = def.transform != inherited->transform;
      const auto run = master.color_map.translate(inherited->run_defaults, in_force);
      master::placeholder_sp(
          out, {inherited->paragraph_defaults, run, &inherited->body_defaults, def, master.header_footer, id,
                moved ? master::WriteFrame::Yes : master::WriteFrame::No, master::PromptLevels::No});
    } else {
      const auto [paragraph, styled] = master.style_defaults(def.kind);
      const auto run = master.color_map.translate(styled, in_force);
      master::placeholder_sp(out, {paragraph, run, &default_body, def, master.header_footer, id,
                                   master::WriteFrame::Yes, master::PromptLevels::No});
    }
  }
  out.end("p:spTree");
  out.end("p:cSld");
  master::write_clr_map_ovr(out, layout.color_map);
  const bool title_layout = layout.kind == model_prisk::layout::LayoutKind(model_prisk::layout::BuiltinLayout::Title);
  if (title_layout && master.header_footer.not_on_title)
    out.empty("p:hf", {{"sldNum", "0"}, {"hdr", "0"}, {"ftr", "0"}, {"dt", "0"}});
  if (!layout.guides.empty()) {
    out.start("p:extLst");
    props::write_p15_guides(out, kLayoutGuidesUri, "p15:sldGuideLst", layout.guides);
    out.end("p:extLst");
  }
  out.end("p:sldLayout");
  return PartOut{std::move(writer.out).finish(), std::move(writer.rels)};
}

}  // namespace fmt_pptx::write
