#pragma once
// PicturePatch: what "setPictureProps" changes on pictures. Null removes the crop-to-shape geometry
// and the shadow; for every other member null is the same as absent.
#include <optional>
#include <string_view>
#include <tuple>

#include "core_model/geometry/preset.hpp"
#include "json/json.hpp"
#include "json/read_codec.hpp"
#include "model_prisk/picture/crop.hpp"
#include "model_prisk/picture/picture_props.hpp"
#include "model_prisk/picture/recolor.hpp"
#include "model_prisk/picture/shadow.hpp"
#include "prisk_core/command/tristate.hpp"

namespace prisk_core::command {

struct PicturePatch {
  std::optional<model_prisk::picture::Crop> crop;
  std::optional<double> brightness;
  std::optional<double> contrast;
  std::optional<model_prisk::picture::Recolor> recolor;
  std::optional<double> transparency;
  Tristate<core_model::geometry::Preset> geometry;
  Tristate<model_prisk::picture::Shadow> shadow;

  // Sets what the patch gives: brightness and contrast kept within -1 to 1, transparency within 0
  // to 1. A geometry that differs from the picture's (a change between named presets, custom
  // paths, or none) empties the adjust values, which belonged to the old one.
  void apply_to(model_prisk::picture::PictureProps& props) const;

  bool operator==(const PicturePatch&) const = default;
};

}  // namespace prisk_core::command

template <>
struct json::Record<prisk_core::command::PicturePatch> {
  using T = prisk_core::command::PicturePatch;
  static constexpr std::string_view name = "PicturePatch";
  static constexpr auto members = json::Members{json::optional("crop", &T::crop),
                                                json::optional("brightness", &T::brightness),
                                                json::optional("contrast", &T::contrast),
                                                json::optional("recolor", &T::recolor),
                                                json::optional("transparency", &T::transparency),
                                                json::defaulted("geometry", &T::geometry),
                                                json::defaulted("shadow", &T::shadow)};
};
JSON_READ_CODEC(prisk_core::command::PicturePatch);
