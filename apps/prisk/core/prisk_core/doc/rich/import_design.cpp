// "importDesign": the first design of a theme file, template or presentation replaces the primary
// design, the extra designs go, the media the new master and layouts show are copied into the
// store, and every slide moves to the new design, re-fitted to its layout of the slide's kind.
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "base/base64.hpp"
#include "fmt_pptx/read/design_file.hpp"
#include "prisk_core/doc/arms.hpp"
#include "prisk_core/doc/ids.hpp"
#include "prisk_core/doc/rich/design_ids.hpp"
#include "prisk_core/doc/rich/imports.hpp"
#include "prisk_core/doc/rich/infer_layout.hpp"
#include "prisk_core/doc/rich/remap_media.hpp"
#include "prisk_core/doc/slide_size.hpp"

namespace prisk_core::doc {

using core_model::media::MediaId;
using model_prisk::layout::Layout;
using model_prisk::layout::LayoutKind;
using model_prisk::presentation::Presentation;

namespace {

// A theme file's design is made for this size; templates and presentations bring their own.
constexpr core_model::units::Emu kDesignWidth = 12192000;
constexpr core_model::units::Emu kDesignHeight = 6858000;

// The media the read master and layouts show, each copied once into this presentation's store:
// the master's shapes and background first, then each layout's. Ids the read store lacks are
// skipped (they stay as they are).
void copy_media(const Presentation& read, Presentation& p, rich::MediaMap& map, std::vector<MediaId>& added) {
  const auto copy = [&](MediaId id) {
    if (map.contains(id)) return;
    const auto* item = read.media.get(id);
    if (!item) return;
    const auto count = p.media.size();
    const MediaId stored = p.media.insert(item->content_type, item->data);
    if (p.media.size() > count) added.push_back(stored);
    map.emplace(id, stored);
  };
  const auto copy_of = [&](std::span<const model_prisk::shape::Shape> shapes,
                           const model_prisk::theme::Background* background) {
    for (MediaId id : Presentation::media_of(shapes)) copy(id);
    if (background)
      if (auto id = rich::background_media(*background)) copy(*id);
  };
  copy_of(read.master.shapes, &read.master.background);
  for (const Layout& layout : read.layouts) copy_of(layout.shapes, layout.background ? &*layout.background : nullptr);
}

// The read master and layouts renumbered from this presentation's counter and aimed at its media.
Result<void> adopt(Presentation& p, Presentation& read, const rich::MediaMap& map) {
  if (auto numbered = rich::renumber_design_shapes(p, read.master.shapes); !numbered) return numbered;
  rich::remap_media(read.master.shapes, map);
  rich::remap_background(read.master.background, map);
  for (Layout& layout : read.layouts) {
    if (auto numbered = rich::renumber_design_shapes(p, layout.shapes); !numbered) return numbered;
    rich::remap_media(layout.shapes, map);
    if (layout.background) rich::remap_background(*layout.background, map);
  }
  return {};
}

}  // namespace

namespace rich {

Result<> import_design(PriskDocument& document, std::string_view bytes_base64, Changes& changes) {
  Presentation& p = document.presentation;
  auto bytes = base::base64_decode(bytes_base64);
  if (!bytes) return std::unexpected(PriskError{PriskError::BadRequest{"invalid base64: " + bytes.error().message()}});
  const std::string_view file(reinterpret_cast<const char*>(bytes->data()), bytes->size());
  auto read = fmt_pptx::read_design_file(file, kDesignWidth, kDesignHeight);
  if (!read) return std::unexpected(PriskError{PriskError::InvalidFile{read.error().text()}});
  Presentation& design = read->presentation;
  if (design.slide_size != p.slide_size) {
    auto resized = resized_design(design, p.slide_size.width, p.slide_size.height, false, 1.0);
    design.master = std::move(resized.master);
    design.layouts = std::move(resized.layouts);
  }

  auto snapshot = document.design_snapshot();
  auto media_before = p.media;
  rich::MediaMap map;
  std::vector<MediaId> added;
  copy_media(design, p, map, added);

  std::unordered_map<NodeId, Layout> old_layouts;
  const auto ids = slide_ids(p);
  for (const auto& slide : p.slides) old_layouts.emplace(slide.id, p.slide_layout(slide));

  // Puts the design and the store back when a later step fails; the slides are put back by their
  // scope.
  const auto refuse = [&](PriskError error) -> Result<> {
    p.master = std::move(snapshot.master);
    p.layouts = std::move(snapshot.layouts);
    p.theme = std::move(snapshot.theme);
    if (snapshot.designs) p.designs = std::move(*snapshot.designs);
    p.media = std::move(media_before);
    return std::unexpected(std::move(error));
  };
  if (auto adopted = adopt(p, design, map); !adopted) return refuse(adopted.error());

  p.master = std::move(design.master);
  p.layouts = std::move(design.layouts);
  p.theme = std::move(design.theme);
  p.designs.clear();
  changes.design = true;

  auto restored = document.edit_slides(ids, changes, [&](model_prisk::slide::Slide& slide) -> Result<void> {
    const bool kept = !slide.layout.is_custom() || p.layout(slide.layout);
    const LayoutKind kind = kept ? slide.layout : LayoutKind(rich::infer_layout(slide));
    const Layout new_layout = p.layout_or_builtin(kind);
    slide.design.reset();
    slide.apply_layout(old_layouts.at(slide.id), new_layout);
    for (auto& shape : slide.shapes) {
      if (shape.id.value != 0) continue;
      auto id = take_id(p);
      if (!id) return std::unexpected(id.error());
      shape.id = *id;
      shape.fill_default_name();
    }
    return {};
  });
  if (!restored) return refuse(restored.error());

  command::Compound inverse;
  inverse.commands.push_back(std::move(*restored));
  inverse.commands.emplace_back(std::move(snapshot));
  for (MediaId id : added) inverse.commands.emplace_back(command::RemoveMedia{id});
  return PriskCommand{std::move(inverse)};
}

}  // namespace rich

}  // namespace prisk_core::doc
