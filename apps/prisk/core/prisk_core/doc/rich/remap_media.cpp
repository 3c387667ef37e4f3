/*
 * Walks shapes, going down into groups, and overwrites each media id it finds with its entry in
 * the map. Backgrounds are handled separately, because they are not part of the shape list: a
 * caller can read a background's id first and remap it afterwards.
 */
#include "prisk_core/doc/rich/remap_media.hpp"

#include <variant>

namespace prisk_core::doc::rich {

using core_model::media::MediaId;
using model_prisk::shape::Shape;
using model_prisk::shape::ShapeKind;

namespace {

// One lookup per call, with no chaining: with 1 to 2 and 2 to 3 in the map, id 1 becomes 2, not 3.
// A second pass over the same shapes would move it on to 3.
void remap(MediaId& id, const MediaMap& map) {
  if (auto found = map.find(id); found != map.end()) id = found->second;
}

}  // namespace

void remap_media(std::span<Shape> shapes, const MediaMap& map) {
  struct ByKind {
    const MediaMap& map;
    void operator()(model_prisk::shape::PictureShape& p) const { remap(p.media, map); }
    void operator()(model_prisk::shape::GroupShape& g) const { remap_media(g.children, map); }
    void operator()(ShapeKind::Chart& c) const {
      if (c->workbook) remap(*c->workbook, map);
      if (c->theme_override) remap(*c->theme_override, map);
    }
    void operator()(ShapeKind::Media& m) const {
      remap(m.media, map);
      if (m.poster) remap(*m.poster, map);
    }
    // The empty overloads are needed: std::visit must accept every alternative.
    void operator()(model_prisk::shape::AutoShape&) const {}
    void operator()(ShapeKind::Connector&) const {}
    void operator()(ShapeKind::Table&) const {}
  };
  for (Shape& s : shapes) std::visit(ByKind{map}, static_cast<ShapeKind::variant&>(s.kind));
}

std::optional<MediaId> background_media(const model_prisk::theme::Background& background) {
  if (const auto* picture = std::get_if<model_prisk::theme::PictureFill>(&background)) return picture->media;
  return std::nullopt;
}

void remap_background(model_prisk::theme::Background& background, const MediaMap& map) {
  if (auto* picture = std::get_if<model_prisk::theme::PictureFill>(&background)) remap(picture->media, map);
}

}  // namespace prisk_core::doc::rich
