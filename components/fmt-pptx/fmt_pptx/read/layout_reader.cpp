#include "fmt_pptx/read/layout_reader.hpp"

#include <algorithm>
#include <array>
#include <utility>

#include "fmt_pptx/drawing/color_map.hpp"
#include "fmt_pptx/master/clr_map.hpp"
#include "fmt_pptx/master/placeholder_type.hpp"
#include "fmt_pptx/props/p15_guides.hpp"
#include "fmt_pptx/read/background.hpp"
#include "fmt_pptx/read/shape_tree.hpp"
#include "fmt_pptx/read/text_part.hpp"
#include "fmt_pptx/warn/note.hpp"
#include "xml/values.hpp"

namespace fmt_pptx::read {

namespace {

using model_prisk::layout::BuiltinLayout;
using model_prisk::layout::Layout;
using model_prisk::layout::LayoutKind;
using xml::El;

// The kind and the layout's own name (empty where the kind's English name says it all).
std::pair<LayoutKind, std::string> kind_and_name(const El& root, const std::string& name,
                                                 std::span<const Layout> existing) {
  auto candidate = LayoutKind::from_ooxml_type(root.attr("type").value_or("cust"));
  if (candidate && !std::ranges::any_of(existing, [&](const Layout& l) { return l.kind == *candidate; }))
    return {*candidate, name == candidate->display_name() ? std::string() : name};
  const std::string base = name.empty() ? "Custom Layout" : name;
  auto taken = [&](const std::string& n) {
    return std::ranges::any_of(existing, [&](const Layout& l) { return l.kind == LayoutKind::custom(n); });
  };
  std::string custom = base;
  for (std::uint64_t n = 2; taken(custom); ++n) custom = base + " " + std::to_string(n);
  return {LayoutKind::custom(std::move(custom)), std::string()};
}

}  // namespace

std::expected<std::optional<LayoutRead>, Error> read_layout(Reader& reader, const fmt_ooxml::part_name::PartName& part,
                                                            const model_prisk::master::SlideMaster& master,
                                                            std::span<const Layout> existing) {
  const auto* bytes = reader.package.part(part);
  if (!bytes) return std::optional<LayoutRead>();
  reader.consumed.insert(part);
  auto root = parse_text_part(reader.warnings, bytes->data, part, reader.content);
  if (!root) return std::unexpected(Error(root.error()));
  const El* c_sld = root->child("cSld");
  const std::string name(c_sld ? c_sld->attr("name").value_or("") : "");

  LayoutRead out;
  Layout& layout = out.layout;
  std::tie(layout.kind, layout.name) = kind_and_name(*root, name, existing);
  auto show = root->attr("showMasterSp");
  layout.show_master_shapes = (show ? xml::parse_bool(*show) : std::nullopt).value_or(true);
  layout.guides = props::read_p15_guides(*root, "sldGuideLst");
  // A layout may map the scheme names its own way (a dark title layout under a light master): its
  // colours read through that map, and what it inherits from the master's placeholders shows
  // through it too.
  if (const El* over = root->child("clrMapOvr"))
    if (const El* map = over->child("overrideClrMapping")) layout.color_map = master::read_clr_map(map);
  const model_prisk::master::ColorMap in_force = layout.color_map.value_or(master.color_map);
  const drawing::ColorMapGuard color_map(in_force);
  if (const El* bg = c_sld ? c_sld->child("bg") : nullptr) layout.background = read_background(reader, *bg, part);

  const El* sp_tree = c_sld ? c_sld->child("spTree") : nullptr;
  if (sp_tree) {
    const auto title =
        layout.kind == LayoutKind{BuiltinLayout::Title} ? master::TitleLayout::Yes : master::TitleLayout::No;
    for (const El* shape : sp_tree->elements()) {
      if (shape->name != "sp" && shape->name != "pic") continue;
      const El* ph = master::ph_of(*shape);
      if (!ph) continue;
      auto kind = master::kind_of_type(master::ph_type(*ph), title);
      if (!kind) {
        reader.warnings.add(
            warn::Note::create(warn::Code::LayoutPlaceholderType).with("phType", std::string(master::ph_type(*ph))));
        continue;
      }
      if (master::read_as_content(master::ph_type(*ph)))
        reader.warnings.add(
            warn::Note::create(warn::Code::PlaceholderContentType).with("phType", std::string(master::ph_type(*ph))));
      const auto* master_ph = master.placeholder_for(*kind);
      PlaceholderBase base;
      if (master_ph) {
        base = {master_ph->paragraph_defaults, master.color_map.translate(master_ph->run_defaults, in_force),
                master_ph->body_defaults};
      } else {
        auto [paragraph, run] = master.style_defaults(*kind);
        base = {std::move(paragraph), master.color_map.translate(std::move(run), in_force),
                model_prisk::text::BodyProps{}};
      }
      auto read = read_placeholder(*shape, *ph, *kind, base, reader.warnings);
      if (!read.has_frame) {
        if (!master_ph) {
          reader.warnings.add(warn::Note::create(warn::Code::LayoutPlaceholderNoPosition));
          continue;
        }
        read.def.transform = master_ph->transform;
      }
      layout.placeholders.push_back(std::move(read.def));
      if (read.text) out.texts.push_back(std::move(*read.text));
    }
    layout.shapes = read_part_shapes(reader, part, *sp_tree);
  }
  if (const El* hf = root->child("hf")) {
    auto flags = master::hf_flags(hf);
    out.hf_off = !flags.date && !flags.footer && !flags.slide_number;
  }
  return std::optional<LayoutRead>(std::move(out));
}

void collect_ph_types(const El& tree, std::vector<std::string>& out) {
  for (const El* child : tree.elements()) {
    if (child->name == "grpSp") {
      collect_ph_types(*child, out);
    } else if (child->name == "AlternateContent") {
      const El* branch = child->child("Fallback");
      if (!branch) branch = child->child("Choice");
      if (branch) collect_ph_types(*branch, out);
    }
    if (const El* ph = master::ph_of(*child)) out.emplace_back(master::ph_type(*ph));
  }
}

bool is_body_like(std::string_view type) {
  constexpr std::array<std::string_view, 8> kBodyLike{"obj", "pic", "tbl", "dgm", "body", "chart", "media", "clipArt"};
  return std::ranges::find(kBodyLike, type) != kBodyLike.end();
}

}  // namespace fmt_pptx::read
