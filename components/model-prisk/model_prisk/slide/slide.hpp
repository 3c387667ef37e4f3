#pragma once
// Slide: one page of a presentation: its id, the layout it follows, its shapes (groups hold
// further shapes), an optional background of its own, whether it is hidden in the show, speaker
// notes, the transition into it, its animations in sequence order, whether the layout's and
// master's own shapes show on it, and the design it belongs to (none: the primary design). A
// plain value: a copy is deep and keeps the ids.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "core_model/geometry/records.hpp"
#include "json/json.hpp"
#include "model_prisk/anim/animation.hpp"
#include "model_prisk/anim/transition.hpp"
#include "model_prisk/error.hpp"
#include "model_prisk/layout/layout_kind.hpp"
#include "model_prisk/master/color_map.hpp"
#include "model_prisk/node_id.hpp"
#include "model_prisk/shape/shape.hpp"
#include "model_prisk/slide/background_compat.hpp"
#include "model_prisk/theme/background.hpp"

namespace model_prisk::layout {
struct Layout;  // layout.hpp, which callers of the layout operations include
}

namespace model_prisk::slide {

struct Slide {
  NodeId id;
  layout::LayoutKind layout;
  std::vector<shape::Shape> shapes;  // top level, back to front
  std::optional<theme::Background> background;
  bool hidden = false;
  std::optional<std::string> notes;  // plain text
  std::optional<anim::Transition> transition;
  std::vector<anim::Animation> animations;
  bool show_master_shapes = true;
  std::optional<std::uint32_t> design;
  // The slide's own colour map in place of its layout's (or, when the layout has none, its
  // master's). Its shapes' and background's colours are held through the map in force on it.
  std::optional<master::ColorMap> color_map;

  // ---- shapes by id, groups included (find_in.hpp); null when no shape has the id ----

  const shape::Shape* find_shape(NodeId shape) const;
  shape::Shape* find_shape_mut(NodeId shape);
  // The list that directly holds the shape: `shapes` or the children of a group below.
  std::vector<shape::Shape>* container_mut(NodeId shape);

  // ---- the animation list (slide_animations.cpp) ----

  // The position of the first animation with that id.
  std::optional<std::size_t> animation_index(NodeId animation) const;
  // Drops the animations whose target is gone, whose click trigger shape is gone, or whose
  // bookmark trigger no longer names a bookmark of the trigger shape's clip; the rest keep their
  // order. Returns how many it dropped.
  std::size_t prune_animations();
  // Regroups the animations by start-on trigger: the main sequence first, then one group per
  // trigger in the order of its first appearance, each group keeping its order. Returns whether
  // the order of the ids changed.
  bool order_triggered();

  // ---- connectors (connector/) ----

  // The connector shapes, groups walked in place: a connector inside a group comes between the
  // connectors before and after the group.
  std::vector<NodeId> connector_ids() const;
  // Appends the connectors of a shape list to `out` in that order.
  static void connector_ids_walk(std::span<const shape::Shape> shapes, std::vector<NodeId>& out);
  // The frame of a shape on the slide, composed through its groups; a top-level shape's own frame
  // as it stands. None when no shape has the id.
  std::optional<shape::Transform> absolute_transform(NodeId shape) const;
  // A connection site of a shape on the slide: the point unrounded, the outward direction in
  // -180..180 degrees. An index past the end takes the last site (the centre); none for a missing
  // shape or one without sites.
  std::optional<core_model::geometry::Site> site_position(NodeId shape, std::uint32_t site) const;
  // Frees every connector end attached to itself, to a group, to a connector or to an id that is
  // not on the slide. Returns the connectors changed, in walk order.
  std::vector<NodeId> detach_missing();
  // Lays one connector out again from the sites its ends are attached to: its frame, bends and
  // adjust values. False, with nothing changed, for an id that is not a connector, two free ends,
  // a connector in a turned or mirrored group, or a layout equal to the present one.
  bool reroute_connector(NodeId connector);

  // ---- layouts (apply_layout.cpp) ----
  //
  // Both work on the top-level shapes only. Shapes they make have id 0: the caller numbers and
  // names them, then prunes and regroups the animations and reroutes connectors.

  // Moves the slide from `old_layout` to `new_layout`: each placeholder shape pairs with one new
  // definition (same kind and index, else same kind, else a compatible kind, each pass in shape
  // order) and takes its kind and index, and its frame and body properties where they were still
  // the old layout's. Unpaired placeholders stay, except empty text placeholders of a content
  // kind. The new layout's untaken content definitions become empty shapes, placed before the rest.
  void apply_layout(const layout::Layout& old_layout, const layout::Layout& new_layout);
  // Puts every placeholder shape back on its definition in `layout`: its frame and body properties,
  // and no direct paragraph or character formatting (levels and text stay); the layout's content
  // placeholders that no shape stands for are added as empty shapes before the rest.
  void reset_to_layout(const layout::Layout& layout);

  // ---- checks (slide_validate.cpp) ----

  // None when the slide is consistent in itself; otherwise InvalidSlide with the first rule broken:
  // its transition, its tables (depth-first), its connectors' attached ends, then each animation in
  // order (id repeated, its own rules, its target, a media animation's target, its trigger).
  [[nodiscard]] std::optional<Error> validate() const;

  // Copies, moves and the destructor reach its shapes: defined once in the library.
  Slide() = default;
  Slide(const Slide&);
  Slide(Slide&&) noexcept;
  Slide& operator=(const Slide&);
  Slide& operator=(Slide&&) noexcept;
  ~Slide();

  // Every field compared; defined once in the library, the comparison of a whole slide being large.
  bool operator==(const Slide&) const;
};

}  // namespace model_prisk::slide

// "background" also takes the older fill form.
template <>
struct json::Record<model_prisk::slide::Slide> {
  using T = model_prisk::slide::Slide;
  static constexpr std::string_view name = "Slide";
  // The array form holds the members before "colorMap", which objects alone carry.
  static constexpr std::size_t array_members = 10;
  static constexpr auto members =
      json::Members{json::required("id", &T::id),
                    json::required("layout", &T::layout),
                    json::defaulted("shapes", &T::shapes),
                    json::optional("background", &T::background).with<model_prisk::slide::BackgroundCompat>(),
                    json::defaulted("hidden", &T::hidden, json::omit_if_false),
                    json::optional("notes", &T::notes),
                    json::optional("transition", &T::transition),
                    json::defaulted("animations", &T::animations, json::omit_if_empty),
                    json::defaulted("showMasterShapes", &T::show_master_shapes, json::omit_if_default),
                    json::optional("design", &T::design),
                    json::optional("colorMap", &T::color_map)};
};
JSON_CODEC(model_prisk::slide::Slide);
