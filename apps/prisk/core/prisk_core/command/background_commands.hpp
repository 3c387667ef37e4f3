#pragma once
// The backgrounds of slides, layouts and the master. Picture bytes stay Base64 text until the
// command runs.
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>

#include "json/json.hpp"
#include "json/read_codec.hpp"
#include "model_prisk/node_id.hpp"
#include "model_prisk/shape/fill.hpp"
#include "model_prisk/theme/background.hpp"
#include "prisk_core/command/kind.hpp"
#include "prisk_core/command/targets.hpp"

namespace prisk_core::command {

// None takes the slide's own background away; a fill of kind none is a background
// of its own that paints nothing.
struct SetSlideBackground {
  model_prisk::NodeId slide;
  std::optional<model_prisk::shape::Fill> fill;

  bool operator==(const SetSlideBackground&) const = default;
};

// The key is "fill" though it holds a whole background.
struct SetBackground {
  BackgroundTarget target;
  std::optional<model_prisk::theme::Background> fill;
  std::optional<bool> hide_master_shapes;

  bool operator==(const SetBackground&) const = default;
};

struct SetBackgroundPicture {
  BackgroundTarget target;
  std::string content_type;
  std::string bytes_base64;
  bool tile = false;
  double transparency = 0;

  bool operator==(const SetBackgroundPicture&) const = default;
};

// The kinds declared here; their arms are in doc/background_arms.cpp.
using BackgroundCommands = Family<SetSlideBackground, SetBackground, SetBackgroundPicture>;

}  // namespace prisk_core::command

template <>
struct json::Record<prisk_core::command::SetSlideBackground> {
  using T = prisk_core::command::SetSlideBackground;
  static constexpr std::string_view name = record_name(prisk_core::command::Kind::SetSlideBackground);
  static constexpr auto members = json::Members{json::required("slide", &T::slide), json::optional("fill", &T::fill)};
};
JSON_READ_CODEC(prisk_core::command::SetSlideBackground);

template <>
struct json::Record<prisk_core::command::SetBackground> {
  using T = prisk_core::command::SetBackground;
  static constexpr std::string_view name = record_name(prisk_core::command::Kind::SetBackground);
  static constexpr auto members = json::Members{json::required("target", &T::target), json::optional("fill", &T::fill),
                                                json::optional("hideMasterShapes", &T::hide_master_shapes)};
};
JSON_READ_CODEC(prisk_core::command::SetBackground);

template <>
struct json::Record<prisk_core::command::SetBackgroundPicture> {
  using T = prisk_core::command::SetBackgroundPicture;
  static constexpr std::string_view name = record_name(prisk_core::command::Kind::SetBackgroundPicture);
  static constexpr auto members =
      json::Members{json::required("target", &T::target), json::required("contentType", &T::content_type),
                    json::required("bytesBase64", &T::bytes_base64), json::defaulted("tile", &T::tile),
                    json::defaulted("transparency", &T::transparency)};
};
JSON_READ_CODEC(prisk_core::command::SetBackgroundPicture);
