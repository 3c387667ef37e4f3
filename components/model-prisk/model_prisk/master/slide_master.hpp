#pragma once
// SlideMaster: the top of a design: its background, the placeholders that layout and slide
// placeholders inherit their frames and text formatting from, the shapes drawn on every slide that
// shows master shapes, the text styles, the colour map, the header and footer settings and the
// guides. A plain value owning all of its lists; the first placeholder of a kind wins in lookups.
#include <string>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

#include "core_model/color.hpp"
#include "core_model/run_properties.hpp"
#include "core_model/units.hpp"
#include "json/json.hpp"
#include "model_prisk/layout/placeholder_def.hpp"
#include "model_prisk/layout/placeholder_kind.hpp"
#include "model_prisk/master/color_map.hpp"
#include "model_prisk/master/header_footer.hpp"
#include "model_prisk/master/text_styles.hpp"
#include "model_prisk/shape/shape.hpp"
#include "model_prisk/text/paragraph_props.hpp"
#include "model_prisk/theme/background.hpp"
#include "model_prisk/view/guide.hpp"

namespace model_prisk::master {

struct SlideMaster {
  std::string name;
  // The theme's first background fill style in the first light colour.
  theme::Background background = theme::BgStyleRef{
      1001, core_model::color::Color{core_model::color::ThemeColor{core_model::color::ThemeColorSlot::Light1, 0}}};
  std::vector<layout::PlaceholderDef> placeholders;
  std::vector<shape::Shape> shapes;  // the master's other shapes, none of them placeholders
  TextStyles text_styles;            // the Office styles
  ColorMap color_map;
  HeaderFooter header_footer;
  std::vector<view::Guide> guides;

  // The built-in master for a slide of width × height: five placeholders (title, text-only body,
  // date, footer, slide number) scaled from the 16:9 reference slide, the Office text styles and
  // defaults elsewhere. Any size is taken, 0 × 0 and negative ones included. Defined in
  // builtin_master.cpp.
  static SlideMaster builtin(core_model::units::Emu width, core_model::units::Emu height);

  // The placeholder that serves placeholders of a kind: the first whose own kind is the kind's
  // master kind (CenteredTitle looks for Title; Subtitle, Picture, Chart and Table for Body).
  // Null when there is none. Placeholders stored under a non-master kind are never found.
  const layout::PlaceholderDef* placeholder_for(layout::PlaceholderKind kind) const;

  // Copies of the paragraph and run properties of level 1 of the text-style list that serves a
  // kind (title, body or other); empty ones when that list is empty. Margin and indent stay out.
  std::pair<text::TextParagraphProps, core_model::run::RunProperties> style_defaults(
      layout::PlaceholderKind kind) const;

  // Copies, moves and the destructor reach its placeholders and shapes: defined once in the library.
  SlideMaster() = default;
  SlideMaster(const SlideMaster&);
  SlideMaster(SlideMaster&&) noexcept;
  SlideMaster& operator=(const SlideMaster&);
  SlideMaster& operator=(SlideMaster&&) noexcept;
  ~SlideMaster();

  // Every field compared; defined once in the library, the comparison of a whole slide master being large.
  bool operator==(const SlideMaster&) const;
};

}  // namespace model_prisk::master

template <>
struct json::Record<model_prisk::master::SlideMaster> {
  using T = model_prisk::master::SlideMaster;
  static constexpr std::string_view name = "SlideMaster";
  static constexpr auto members = json::Members{json::defaulted("name", &T::name, json::omit_if_empty),
                                                json::defaulted("background", &T::background),
                                                json::defaulted("placeholders", &T::placeholders),
                                                json::defaulted("shapes", &T::shapes, json::omit_if_empty),
                                                json::defaulted("textStyles", &T::text_styles),
                                                json::defaulted("colorMap", &T::color_map),
                                                json::defaulted("headerFooter", &T::header_footer),
                                                json::defaulted("guides", &T::guides, json::omit_if_empty)};
};
JSON_CODEC(model_prisk::master::SlideMaster);
