#pragma once
// PresentationData: the presentation document as read, before it becomes a Presentation. Every key
// may be missing and takes its default; "master" and "layouts" stay absent (also when null), so
// that the conversion can tell a document's own master and layouts from none. There is no node-id
// counter: the conversion computes it from the ids in use.
#include <optional>
#include <string_view>
#include <tuple>
#include <vector>

#include "core_model/media_store.hpp"
#include "json/json.hpp"
#include "model_prisk/design/design.hpp"
#include "model_prisk/layout/layout.hpp"
#include "model_prisk/master/slide_master.hpp"
#include "model_prisk/presentation/presentation.hpp"
#include "model_prisk/presentation/slide_size.hpp"
#include "model_prisk/section/section.hpp"
#include "model_prisk/slide/slide.hpp"
#include "model_prisk/table/table_style_def.hpp"
#include "model_prisk/theme/theme.hpp"
#include "model_prisk/view/custom_show.hpp"
#include "model_prisk/view/show_settings.hpp"
#include "model_prisk/view/view_props.hpp"

namespace model_prisk::snapshot {

struct PresentationData {
  presentation::SlideSize slide_size;
  std::vector<slide::Slide> slides;
  std::optional<master::SlideMaster> master;
  std::optional<std::vector<layout::Layout>> layouts;
  theme::Theme theme;
  std::vector<design::Design> designs;
  std::vector<section::Section> sections;
  core_model::media::MediaStore media;
  view::ViewProps view;
  view::ShowSettings show_settings;
  std::vector<view::CustomShow> custom_shows;
  std::vector<table::TableStyleDef> table_styles;
  std::optional<std::vector<master::LevelStyle>> default_text_style;

  // The presentation the document describes: the empty presentation of its slide size, with the
  // document's master when it has one, its layouts completed by the built-in kinds they lack (made
  // from that master, appended in kind order), and the rest as read. Without a list of layouts
  // the eleven built-in ones of the built-in master stay. The counter is one above the largest id
  // in use; at the top id it is the top value, which leaves no ids to hand out.
  presentation::Presentation into_presentation() &&;
};

}  // namespace model_prisk::snapshot

// Also read from an array of up to thirteen values in this order.
template <>
struct json::Record<model_prisk::snapshot::PresentationData> {
  using T = model_prisk::snapshot::PresentationData;
  static constexpr std::string_view name = "PresentationData";
  static constexpr auto members = json::Members{json::defaulted("slideSize", &T::slide_size),
                                                json::defaulted("slides", &T::slides),
                                                json::optional("master", &T::master),
                                                json::optional("layouts", &T::layouts),
                                                json::defaulted("theme", &T::theme),
                                                json::defaulted("designs", &T::designs),
                                                json::defaulted("sections", &T::sections),
                                                json::defaulted("media", &T::media),
                                                json::defaulted("view", &T::view),
                                                json::defaulted("showSettings", &T::show_settings),
                                                json::defaulted("customShows", &T::custom_shows),
                                                json::defaulted("tableStyles", &T::table_styles),
                                                json::optional("defaultTextStyle", &T::default_text_style)};
};
JSON_CODEC(model_prisk::snapshot::PresentationData);
