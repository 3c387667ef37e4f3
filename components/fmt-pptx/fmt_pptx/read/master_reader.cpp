#include "fmt_pptx/read/master_reader.hpp"

#include <algorithm>
#include <tuple>
#include <utility>
#include <vector>

#include "fmt_ooxml/relationships.hpp"
#include "fmt_pptx/drawing/color_map.hpp"
#include "fmt_pptx/master/clr_map.hpp"
#include "fmt_pptx/master/header_footer.hpp"
#include "fmt_pptx/master/placeholder_type.hpp"
#include "fmt_pptx/master/text_styles.hpp"
#include "fmt_pptx/props/p15_guides.hpp"
#include "fmt_pptx/read/background.hpp"
#include "fmt_pptx/read/layout_reader.hpp"
#include "fmt_pptx/read/lookups.hpp"
#include "fmt_pptx/read/media_import.hpp"
#include "fmt_pptx/read/shape_tree.hpp"
#include "fmt_pptx/read/text_part.hpp"
#include "fmt_pptx/warn/note.hpp"
#include "model_prisk/presentation/presentation.hpp"

namespace fmt_pptx::read {

namespace {

using fmt_ooxml::part_name::PartName;
using model_prisk::layout::BuiltinLayout;
using model_prisk::layout::Layout;
using model_prisk::layout::LayoutKind;
using model_prisk::master::SlideMaster;
using xml::El;

// The master's placeholders; the texts of its date, footer and slide-number ones go to `texts`.
void read_placeholders(Reader& reader, const El& sp_tree, const SlideMaster& builtin, SlideMaster& master,
                       std::vector<PlaceholderText>& texts) {
  for (const El* shape : sp_tree.elements()) {
    if (shape->name != "sp") continue;
    const El* ph = master::ph_of(*shape);
    if (!ph) continue;
    const std::string_view type = ph->attr("type").value_or("obj");
    auto kind = master::kind_of_type(type, master::TitleLayout::No);
    if (!kind) {
      reader.warnings.add(warn::Note::create(warn::Code::MasterPlaceholderType).with("phType", std::string(type)));
      continue;
    }
    if (master::read_as_content(type))
      reader.warnings.add(warn::Note::create(warn::Code::PlaceholderContentType).with("phType", std::string(type)));
    auto [paragraph, run] = master.style_defaults(*kind);
    auto read = read_placeholder(*shape, *ph, *kind, {std::move(paragraph), std::move(run), {}}, reader.warnings);
    if (!read.has_frame) {
      const auto* fallback = builtin.placeholder_for(*kind);
      read.def.transform = fallback ? fallback->transform : model_prisk::shape::Transform{};
    }
    master.placeholders.push_back(std::move(read.def));
    if (read.text) texts.push_back(std::move(*read.text));
  }
}

// The built-in placeholders of kinds the file lacks: their frames, with the file's text styles and
// plain body properties. The deck shows these kinds in its own style (a slide number of the otherStyle,
// not the built-in master's small grey one): the layouts and slides that inherit from them, here and
// in the written file, look as they did without a master placeholder.
void add_missing_placeholders(const SlideMaster& builtin, SlideMaster& master) {
  const std::size_t read_count = master.placeholders.size();
  for (const auto& b : builtin.placeholders) {
    auto first = master.placeholders.begin();
    auto last = first + static_cast<std::ptrdiff_t>(read_count);
    if (std::any_of(first, last, [&](const auto& p) { return p.kind == b.kind; })) continue;
    auto def = b;
    std::tie(def.paragraph_defaults, def.run_defaults) = master.style_defaults(b.kind);
    def.body_defaults = model_prisk::text::BodyProps{};
    master.placeholders.push_back(std::move(def));
  }
}

// The layout parts of the master: its sldLayoutIdLst, then layout relationships not listed.
std::vector<PartName> layout_parts(const Reader& reader, const PartName& part, const El& root) {
  auto parts = id_list_parts(reader.package, part, root.child("sldLayoutIdLst"), "sldLayoutId");
  if (const auto* rels = reader.package.relationships(part))
    for (const auto& rel : *rels) {
      if (rel_type_name(rel.rel_type) != "slideLayout") continue;
      auto target = internal_rel_target(reader.package, part, rel.id);
      if (target && std::ranges::find(parts, *target) == parts.end()) parts.push_back(*std::move(target));
    }
  return parts;
}

constexpr std::array<BuiltinLayout, model_prisk::layout::builtin_layout_count> kBuiltinKinds{
    BuiltinLayout::Title,        BuiltinLayout::TitleContent,       BuiltinLayout::SectionHeader,
    BuiltinLayout::TwoContent,   BuiltinLayout::Comparison,         BuiltinLayout::TitleOnly,
    BuiltinLayout::Blank,        BuiltinLayout::ContentWithCaption, BuiltinLayout::PictureWithCaption,
    BuiltinLayout::VerticalText, BuiltinLayout::VerticalTitleText};

}  // namespace

std::expected<void, Error> read_master(Reader& reader, const PartName& part) {
  const auto* bytes = reader.package.part(part);
  if (!bytes) return {};
  reader.consumed.insert(part);
  auto root = parse_text_part(reader.warnings, bytes->data, part, reader.content);
  if (!root) return std::unexpected(Error(root.error()));
  auto& presentation = reader.presentation;
  const auto width = presentation.slide_size.width, height = presentation.slide_size.height;
  const SlideMaster builtin = SlideMaster::builtin(width, height);

  SlideMaster master;
  master.color_map = master::read_clr_map(root->child("clrMap"));
  const drawing::ColorMapGuard color_map(master.color_map);
  const El* c_sld = root->child("cSld");
  const El* bg = c_sld ? c_sld->child("bg") : nullptr;
  if (auto background = bg ? read_background(reader, *bg, part) : std::nullopt) master.background = *background;
  master.name = std::string(c_sld ? c_sld->attr("name").value_or("") : "");
  master.text_styles = master::read_text_styles(root->child("txStyles"), reader.warnings);
  master.guides = props::read_p15_guides(*root, "sldGuideLst");

  std::vector<PlaceholderText> texts;
  const El* sp_tree = c_sld ? c_sld->child("spTree") : nullptr;
  if (sp_tree) {
    read_placeholders(reader, *sp_tree, builtin, master, texts);
    master.shapes = read_part_shapes(reader, part, *sp_tree);
  }
  add_missing_placeholders(builtin, master);
  presentation.master = master;

  std::vector<Layout> layouts;
  auto title_hides = master::TitleHides::No;
  for (const PartName& layout_part : layout_parts(reader, part, *root)) {
    auto read = read_layout(reader, layout_part, master, layouts);
    if (!read) return std::unexpected(std::move(read.error()));
    if (!*read) continue;
    auto& [layout, layout_texts, hf_off] = **read;
    texts.insert(texts.end(), layout_texts.begin(), layout_texts.end());
    reader.layouts.insert_or_assign(layout_part, ReadLayout{reader.design, layout.kind});
    if (hf_off && layout.kind == LayoutKind{BuiltinLayout::Title}) title_hides = master::TitleHides::Yes;
    layouts.push_back(std::move(layout));
  }
  for (BuiltinLayout kind : kBuiltinKinds) {
    if (std::ranges::any_of(layouts, [&](const Layout& l) { return l.kind == LayoutKind{kind}; })) continue;
    reader.generated_kinds.insert(kind);
    layouts.push_back(Layout::from_master(kind, master, width, height));
  }
  master.header_footer = master::header_footer_of(root->child("hf"), texts, title_hides);
  presentation.master = std::move(master);
  presentation.layouts = std::move(layouts);
  return {};
}

}  // namespace fmt_pptx::read
