/*
 * Gathers the media ids of a shape tree by visiting each shape's kind, groups recursing into the
 * same output list. Sharing that list keeps an id unique across groups as well as within one.
 */
#include <algorithm>
#include <variant>

#include "model_prisk/presentation/presentation.hpp"

namespace model_prisk::presentation {

namespace {

using core_model::media::MediaId;

void add(std::vector<MediaId>& out, MediaId id) {
  // Searches the list itself, which keeps the order of first use but costs more as distinct ids
  // grow.
  if (std::ranges::find(out, id) == out.end()) out.push_back(id);
}

void collect(std::span<const shape::Shape> shapes, std::vector<MediaId>& out) {
  struct ByKind {
    std::vector<MediaId>& out;
    void operator()(const shape::PictureShape& p) const { add(out, p.media); }
    void operator()(const shape::GroupShape& g) const { collect(g.children, out); }
    void operator()(const shape::ShapeKind::Chart& c) const {
      if (c->workbook) add(out, *c->workbook);
      if (c->theme_override) add(out, *c->theme_override);
    }
    void operator()(const shape::ShapeKind::Media& m) const {
      for (MediaId id : m.media_ids()) add(out, id);
    }
    // These kinds add nothing, but std::visit must be able to call the visitor for every
    // alternative.
    void operator()(const shape::AutoShape&) const {}
    void operator()(const shape::ShapeKind::Connector&) const {}
    void operator()(const shape::ShapeKind::Table&) const {}
  };
  for (const shape::Shape& s : shapes) std::visit(ByKind{out}, static_cast<const shape::ShapeKind::variant&>(s.kind));
}

}  // namespace

std::vector<MediaId> Presentation::media_of(std::span<const shape::Shape> shapes) {
  std::vector<MediaId> out;
  collect(shapes, out);
  return out;
}

}  // namespace model_prisk::presentation
