#pragma once
// ViewProps: the editor's view state stored with a presentation — guides, grid and snapping,
// which drawing aids are shown, the last view, the zooms and the pane sizes of the normal view.
// A reader keeps whatever is in range for its JSON type; the editing commands hold a new value
// to the rules of validate() before storing it.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "json/json.hpp"
#include "model_prisk/refusal.hpp"
#include "model_prisk/view/guide.hpp"
#include "model_prisk/view/view_kind.hpp"

namespace model_prisk::view {

struct ViewProps {
  std::vector<Guide> guides;
  std::int64_t grid_spacing = 76200;  // EMU, both directions (6 pt)
  bool snap_to_grid = false;
  bool snap_to_shapes = true;
  bool show_grid = false;
  bool show_guides = false;
  bool show_ruler = false;
  ViewKind last_view = ViewKind::Normal;
  std::optional<std::uint32_t> zoom;    // percent; none fits the slide to the window
  std::uint32_t sorter_zoom = 90;       // percent
  std::uint32_t restored_left = 15620;  // thousandths of a percent
  std::uint32_t restored_top = 100000;  // thousandths of a percent
  std::vector<Guide> notes_guides;

  // The first broken rule as its message, or none when the value is sound. Changes nothing.
  Refusal validate() const;

  bool operator==(const ViewProps&) const = default;
};

}  // namespace model_prisk::view

template <>
struct json::Record<model_prisk::view::ViewProps> {
  using T = model_prisk::view::ViewProps;
  static constexpr std::string_view name = "ViewProps";
  static constexpr auto members = json::Members{json::defaulted("guides", &T::guides),
                                                json::defaulted("gridSpacing", &T::grid_spacing),
                                                json::defaulted("snapToGrid", &T::snap_to_grid),
                                                json::defaulted("snapToShapes", &T::snap_to_shapes),
                                                json::defaulted("showGrid", &T::show_grid),
                                                json::defaulted("showGuides", &T::show_guides),
                                                json::defaulted("showRuler", &T::show_ruler),
                                                json::defaulted("lastView", &T::last_view),
                                                json::optional("zoom", &T::zoom),
                                                json::defaulted("sorterZoom", &T::sorter_zoom),
                                                json::defaulted("restoredLeft", &T::restored_left),
                                                json::defaulted("restoredTop", &T::restored_top),
                                                json::defaulted("notesGuides", &T::notes_guides, json::omit_if_empty)};
};
JSON_CODEC(model_prisk::view::ViewProps);
