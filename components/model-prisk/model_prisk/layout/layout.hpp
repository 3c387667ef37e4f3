#pragma once
// Layout: an arrangement of placeholders that slides follow. A slide names its layout by kind; the
// layout supplies the placeholders a new slide gets, the frames and text defaults that slide
// placeholders inherit, an optional background, shapes drawn on every slide of the layout and
// drawing guides. Plain data: copies are deep, equality compares every field.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "core_model/units.hpp"
#include "json/json.hpp"
#include "model_prisk/layout/layout_kind.hpp"
#include "model_prisk/layout/placeholder_def.hpp"
#include "model_prisk/layout/placeholder_kind.hpp"
#include "model_prisk/master/color_map.hpp"
#include "model_prisk/shape/shape.hpp"
#include "model_prisk/theme/background.hpp"
#include "model_prisk/view/guide.hpp"

namespace model_prisk::master {
struct SlideMaster;  // slide_master.hpp, which callers of from_master include
}

namespace model_prisk::layout {

struct Layout {
  LayoutKind kind;
  // Empty: the kind's display name is shown.
  std::string name;
  std::vector<PlaceholderDef> placeholders;
  std::optional<theme::Background> background;
  // Whether the master's shapes other than placeholders show on slides of this layout.
  bool show_master_shapes = true;
  // Shapes other than placeholders, drawn on every slide of this layout.
  std::vector<shape::Shape> shapes;
  std::vector<view::Guide> guides;
  // The layout's own colour map in place of the master's, for itself and for the slides that
  // follow it without a map of their own. None: the master's. The layout's colours (background,
  // shapes, placeholder defaults) are held through the map in force on it.
  std::optional<master::ColorMap> color_map;

  // The built-in layout of a kind for a slide of width × height: the kind's placeholders, then the
  // date, footer and slide number with indices 10, 11 and 12. Fixed frames are converted from the
  // 16:9 reference slide; the other frames and all text defaults come from the design's master, or
  // from the built-in master where the design's lacks a kind. A custom kind gets the title-only
  // placeholders and keeps its name.
  static Layout from_master(LayoutKind kind, const master::SlideMaster& master, core_model::units::Emu width,
                            core_model::units::Emu height);

  // The layout's own name, or else the English name of its kind (a custom kind's name). Valid as
  // long as the layout is unchanged.
  std::string_view display_name() const;

  // The definition a slide placeholder of `kind` and optional `idx` inherits from, the first hit
  // of the first pass that has one: a compatible kind with that index, the same kind, a compatible
  // kind. So an index match wins across compatible kinds, and a header or footer kind only finds
  // its own kind. Null when nothing matches.
  const PlaceholderDef* find(PlaceholderKind kind, std::optional<std::uint32_t> idx) const;

  // The empty shapes a new slide of this layout gets: one per content placeholder (Title to Table)
  // in list order. Date, footer and slide-number shapes follow the master's header and footer
  // settings instead.
  std::vector<shape::Shape> placeholder_shapes() const;

  // Copies, moves and the destructor reach its placeholders and shapes: defined once in the library.
  Layout() = default;
  Layout(const Layout&);
  Layout(Layout&&) noexcept;
  Layout& operator=(const Layout&);
  Layout& operator=(Layout&&) noexcept;
  ~Layout();

  // Every field compared; defined once in the library, the comparison of a whole layout being large.
  bool operator==(const Layout&) const;
};

}  // namespace model_prisk::layout

template <>
struct json::Record<model_prisk::layout::Layout> {
  using T = model_prisk::layout::Layout;
  static constexpr std::string_view name = "Layout";
  // The array form holds the members before "colorMap", which objects alone carry.
  static constexpr std::size_t array_members = 7;
  static constexpr auto members =
      json::Members{json::required("kind", &T::kind),
                    json::defaulted("name", &T::name, json::omit_if_empty),
                    json::defaulted("placeholders", &T::placeholders),
                    json::optional("background", &T::background),
                    json::defaulted("showMasterShapes", &T::show_master_shapes, json::omit_if_default),
                    json::defaulted("shapes", &T::shapes, json::omit_if_empty),
                    json::defaulted("guides", &T::guides, json::omit_if_empty),
                    json::optional("colorMap", &T::color_map)};
};
JSON_CODEC(model_prisk::layout::Layout);
