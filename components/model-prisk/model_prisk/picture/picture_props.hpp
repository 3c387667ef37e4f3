#pragma once
// PictureProps: how a picture shape shows its image: the crop, brightness and contrast changes
// (fractions, 0 unchanged), a recolouring, transparency (0 opaque, 1 invisible), an optional
// preset outline the picture is cropped to with its adjust values, and an optional outer shadow.
// The model keeps what it is given; commands and the file reader and writer bound the values.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>

#include "core_model/geometry/adjusts.hpp"
#include "core_model/geometry/preset.hpp"
#include "json/json.hpp"
#include "model_prisk/picture/crop.hpp"
#include "model_prisk/picture/recolor.hpp"
#include "model_prisk/picture/shadow.hpp"

namespace model_prisk::picture {

struct PictureProps {
  Crop crop;
  double brightness = 0;
  double contrast = 0;
  Recolor recolor;
  double transparency = 0;
  std::optional<core_model::geometry::Preset> geometry;
  // Adjust values of `geometry` by guide name; kept even without a geometry.
  core_model::geometry::Adjusts adjust;
  std::optional<Shadow> shadow;

  // Whether every field has its default value (numbers compared as numbers, so -0 counts as 0 and
  // NaN does not); a picture with default properties writes no "props".
  bool is_default() const;

  bool operator==(const PictureProps&) const = default;
};

}  // namespace model_prisk::picture

template <>
struct json::Record<model_prisk::picture::PictureProps> {
  using T = model_prisk::picture::PictureProps;
  static constexpr std::string_view name = "PictureProps";
  static constexpr auto members =
      json::Members{json::defaulted("crop", &T::crop, json::omit_if_default),
                    json::defaulted("brightness", &T::brightness, json::omit_if_zero),
                    json::defaulted("contrast", &T::contrast, json::omit_if_zero),
                    json::defaulted("recolor", &T::recolor, json::omit_if([](const model_prisk::picture::Recolor& r) {
                                      return model_prisk::picture::is_no_recolor(r);
                                    })),
                    json::defaulted("transparency", &T::transparency, json::omit_if_zero),
                    json::optional("geometry", &T::geometry),
                    json::defaulted("adjust", &T::adjust, json::omit_if_empty),
                    json::optional("shadow", &T::shadow)};
};
JSON_CODEC(model_prisk::picture::PictureProps);
