#pragma once
// PriskPatch: the change record of one executed command, from which the page brings its copy of
// the presentation up to date. It carries whole objects (changed slides in full, the whole design,
// all sections), never differences inside one. Written compactly with its keys in a fixed order:
// "slidesOrder", "slideSize" and "info" as null when absent, the design, section, view and show
// parts only when present.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "app_host/envelope.hpp"
#include "json/json.hpp"
#include "model_prisk/design/design.hpp"
#include "model_prisk/layout/layout.hpp"
#include "model_prisk/master/slide_master.hpp"
#include "model_prisk/node_id.hpp"
#include "model_prisk/presentation/slide_size.hpp"
#include "model_prisk/section/section.hpp"
#include "model_prisk/slide/slide.hpp"
#include "model_prisk/theme/theme.hpp"
#include "model_prisk/view/custom_show.hpp"
#include "model_prisk/view/show_settings.hpp"
#include "model_prisk/view/view_props.hpp"

namespace prisk_core::patch {

struct PriskPatch {
  std::optional<std::vector<model_prisk::NodeId>> slides_order;  // none: the order did not change
  std::vector<model_prisk::slide::Slide> slides;
  std::vector<model_prisk::NodeId> deleted_slides;
  std::vector<std::pair<std::int64_t, model_prisk::NodeId>> id_map;
  std::optional<model_prisk::presentation::SlideSize> slide_size;
  // The four design parts come together or not at all.
  std::optional<model_prisk::theme::Theme> theme;
  std::optional<model_prisk::master::SlideMaster> master;
  std::optional<std::vector<model_prisk::layout::Layout>> layouts;
  std::optional<std::vector<model_prisk::design::Design>> designs;
  std::optional<std::vector<model_prisk::section::Section>> sections;
  std::optional<model_prisk::view::ViewProps> view;
  std::optional<model_prisk::view::ShowSettings> show_settings;
  std::optional<std::vector<model_prisk::view::CustomShow>> custom_shows;
  std::optional<std::string> info;

  bool operator==(const PriskPatch&) const = default;
};

}  // namespace prisk_core::patch

template <>
struct json::Record<prisk_core::patch::PriskPatch> {
  using T = prisk_core::patch::PriskPatch;
  static constexpr std::string_view name = "PriskPatch";
  static constexpr auto members = json::Members{
      json::optional("slidesOrder", &T::slides_order, json::write_null),
      json::required("slides", &T::slides),
      json::required("deletedSlides", &T::deleted_slides),
      json::required("idMap", &T::id_map),
      json::optional("slideSize", &T::slide_size, json::write_null),
      json::optional("theme", &T::theme),
      json::optional("master", &T::master),
      json::optional("layouts", &T::layouts),
      json::optional("designs", &T::designs),
      json::optional("sections", &T::sections),
      json::optional("view", &T::view),
      json::optional("showSettings", &T::show_settings),
      json::optional("customShows", &T::custom_shows),
      json::optional("info", &T::info, json::write_null),
  };
};
JSON_CODEC(prisk_core::patch::PriskPatch);
JSON_CODEC(app_common::host::Envelope<prisk_core::patch::PriskPatch>);
