// Shapes from descriptions: the frame check, the build with ids and content checks, normalising.
#include "prisk_core/doc/build_shape.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <utility>

#include "model_prisk/shape/group_depth.hpp"

namespace prisk_core::doc {

using model_prisk::shape::Shape;
using model_prisk::shape::ShapeKind;

Result<void> check_transform(const model_prisk::shape::Transform& transform) {
  // The ranges of the file format's coordinate and positive-coordinate types (ECMA-376).
  constexpr std::int64_t kLowest = -27273042329600;
  constexpr std::int64_t kHighest = 27273042316900;
  // Zero is allowed for either side, so a flat shape such as a horizontal line passes.
  if (transform.w < 0 || transform.h < 0) return std::unexpected(invalid("shape size must not be negative"));
  if (transform.w > kHighest || transform.h > kHighest) return std::unexpected(invalid("shape size out of range"));
  if (transform.x < kLowest || transform.x > kHighest || transform.y < kLowest || transform.y > kHighest)
    return std::unexpected(invalid("shape position out of range"));
  // Refuses NaN and the infinities; a finite angle passes as it is, 720 included, with no
  // reduction to one turn.
  if (!std::isfinite(transform.rotation_deg)) return std::unexpected(invalid("rotation must be finite"));
  return {};
}

// The limit itself is allowed: a depth equal to max_group_depth passes and one more is refused.
Result<void> check_group_depth(std::size_t depth) {
  if (depth <= model_prisk::shape::max_group_depth) return {};
  return std::unexpected(
      invalid("groups may nest at most " + std::to_string(model_prisk::shape::max_group_depth) + " deep"));
}

namespace {

// Pictures, charts and media clips go through this before their kind is built, so a shape is not
// made with a reference to media that the store lacks.
Result<void> known_media(const PriskDocument& document, core_model::media::MediaId id) {
  if (!document.presentation.media.get(id)) return std::unexpected(PriskError{PriskError::UnknownMedia{id.value}});
  return {};
}

// A temporary id names the shape it was given to earlier in the request; the latest pair counts,
// so each "addShape" of a compound may reuse a temporary id for its own shapes.
Result<std::optional<model_prisk::connector::Attach>> attach_of(const std::optional<command::NewAttach>& end,
                                                                const Changes& changes) {
  // No description of an end means a free end, which is a valid result and not an error.
  if (!end) return std::nullopt;
  // Zero and above is a node id and is used directly; a negative number is a temporary id and is
  // looked up below.
  if (end->shape >= 0) return model_prisk::connector::Attach{NodeId{static_cast<std::uint64_t>(end->shape)}, end->site};
  const auto& map = changes.id_map;
  // The search runs from the newest pair back. With -1 given first to node 12 and later to node
  // 20, an end naming -1 attaches to node 20.
  const auto pair =
      std::find_if(map.rbegin(), map.rend(), [&](const auto& entry) { return entry.first == end->shape; });
  if (pair == map.rend()) return std::unexpected(invalid("unknown temporary id " + std::to_string(end->shape)));
  return model_prisk::connector::Attach{pair->second, end->site};
}

// The visitor that turns each described kind into its finished ShapeKind, or refuses it. It holds
// references, so a group's members share the id source and the Changes record with the shape being
// built, and a connector can find temporary ids given earlier in the same request.
struct KindBuilder {
  PriskDocument& document;
  Ids& ids;
  Changes& changes;

  Result<ShapeKind> operator()(const command::NewAutoShape& auto_shape) const {
    // The page's body properties are held to the same rules as those "setBodyProps" sets.
    if (auto_shape.text) {
      if (auto broken = auto_shape.text->props.validate()) return std::unexpected(invalid(*broken));
      if (auto unkept = auto_shape.text->check_characters()) return std::unexpected(invalid(*unkept));
    }
    return model_prisk::shape::AutoShape{auto_shape.geometry, auto_shape.adjust, auto_shape.text};
  }
  Result<ShapeKind> operator()(const command::NewPicture& picture) const {
    if (auto known = known_media(document, picture.media); !known) return std::unexpected(known.error());
    return model_prisk::shape::PictureShape{picture.media, picture.props};
  }
  Result<ShapeKind> operator()(const command::NewGroup& group) const {
    model_prisk::shape::GroupShape built;
    built.children.reserve(group.children.size());
    for (const auto& member : group.children) {
      // Recursion through build_shape gives each member its own id and the same checks as an outer
      // shape. Members are built in list order, so a connector can attach by temporary id to a
      // sibling that comes before it. The first refused member refuses the whole group.
      auto shape = build_shape(document, member, ids, changes);
      if (!shape) return std::unexpected(shape.error());
      built.children.push_back(std::move(*shape));
    }
    return built;
  }
  Result<ShapeKind> operator()(const command::NewConnector& connector) const {
    auto start = attach_of(connector.start, changes);
    if (!start) return std::unexpected(start.error());
    auto end = attach_of(connector.end, changes);
    if (!end) return std::unexpected(end.error());
    // The number of bends is brought into 1 to 4 instead of being refused: 0 becomes 1 and 9
    // becomes 4.
    return model_prisk::connector::Connector{
        .kind = connector.kind,
        .bends = std::min<std::uint8_t>(std::max<std::uint8_t>(connector.bends, 1), 4),
        .start = *start,
        .end = *end,
        .head = connector.head,
        .tail = connector.tail,
        .adjust = connector.adjust};
  }
  // The table is checked as described; its normalising follows in build_shape, once the kind is in
  // the shape.
  Result<ShapeKind> operator()(const model_prisk::table::Table& table) const {
    if (auto broken = table.validate()) return std::unexpected(invalid(*broken));
    return table;
  }
  // The workbook and the theme override are optional, and each must be in the media store when it
  // is named.
  Result<ShapeKind> operator()(const model_prisk::chart::ChartShape& chart) const {
    if (chart.workbook)
      if (auto known = known_media(document, *chart.workbook); !known) return std::unexpected(known.error());
    if (chart.theme_override)
      if (auto known = known_media(document, *chart.theme_override); !known) return std::unexpected(known.error());
    if (auto broken = chart.data.validate()) return std::unexpected(invalid(*broken));
    // The description is const, so the canonical form is made on a copy, after the data has passed
    // its check.
    model_prisk::chart::ChartShape copy = chart;
    copy.canonicalize();
    return ShapeKind::Chart(std::move(copy));
  }
  Result<ShapeKind> operator()(const model_prisk::clip::MediaClip& clip) const {
    // A clip may name several media items, and one unknown item refuses the clip.
    for (const auto id : clip.media_ids())
      if (auto known = known_media(document, id); !known) return std::unexpected(known.error());
    return clip;
  }
};

}  // namespace

// Returns a finished shape without putting it in a slide; that is left to the caller. The frame is
// checked before an id is resolved, and the id is resolved before the kind is built, so a group
// has its id ahead of its members.
Result<Shape> build_shape(PriskDocument& document, const command::NewShape& description, Ids& ids, Changes& changes) {
  if (auto placed = check_transform(description.transform); !placed) return std::unexpected(placed.error());
  auto id = ids.resolve(document.presentation, changes, description.id);
  if (!id) return std::unexpected(id.error());
  // The cast hands std::visit the variant beneath NewShapeKind, whose alternatives select the
  // KindBuilder overload.
  auto kind = std::visit(KindBuilder{document, ids, changes},
                         static_cast<const command::NewShapeKind::variant&>(description.kind));
  if (!kind) return std::unexpected(kind.error());

  Shape shape;
  shape.id = *id;
  shape.name = description.name;
  shape.transform = description.transform;
  shape.kind = std::move(*kind);
  shape.fill = description.fill;
  shape.line = description.line;
  shape.placeholder = description.placeholder;
  shape.placeholder_idx = description.placeholder_idx;
  // Empty alternative text counts as none, so the field stays unset.
  if (description.alt && !description.alt->empty()) shape.alt = description.alt;
  // An invalid click action is dropped and the shape is still built; it does not refuse the
  // request.
  if (description.click_action && description.click_action->is_valid()) shape.click_action = description.click_action;
  shape.hidden = description.hidden;
  shape.lock_aspect = description.lock_aspect;
  shape.text_color = description.text_color;
  shape.effect_ref = 0;
  shape.fill_default_name();
  normalize_shape(shape);
  // The depth is measured on the finished shape, once its children are in place. Nested groups
  // pass this check on their own as they are built, and the outermost call judges the full
  // nesting.
  if (auto nested = check_group_depth(model_prisk::shape::group_depth(shape)); !nested)
    return std::unexpected(nested.error());
  return shape;
}

// Works in place and reaches into groups at any depth. Tables and the text of auto shapes are
// normalised; pictures, connectors, charts and clips pass through unchanged, as does an auto shape
// without text.
void normalize_shape(Shape& shape) {
  if (auto* table = std::get_if<model_prisk::table::Table>(&shape.kind)) table->normalize();
  else if (auto* auto_shape = std::get_if<model_prisk::shape::AutoShape>(&shape.kind)) {
    if (auto_shape->text) auto_shape->text->normalize();
  } else if (auto* group = std::get_if<model_prisk::shape::GroupShape>(&shape.kind)) {
    for (Shape& member : group->children) normalize_shape(member);
  }
}

}  // namespace prisk_core::doc
