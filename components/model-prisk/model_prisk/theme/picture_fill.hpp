#pragma once
// PictureFill: the content of a picture background, an item of the media store stretched over the
// background (inset by `offsets`, fractions of the background: left, top, right, bottom) or
// repeated as tiles (shifted by `tile_offset` in EMU, scaled by `tile_scale`, 1 being 100 %), with
// its transparency (0 opaque). The bytes stay in the store. Values are kept as read.
#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "core_model/media_id.hpp"
#include "json/json.hpp"

namespace model_prisk::theme {

using Offsets4 = std::array<double, 4>;
using Pair2 = std::array<double, 2>;

// The omission tests of the JSON form; a NaN is neither zero nor one.
bool is_zero4(const Offsets4& v);
bool is_zero2(const Pair2& v);
bool is_unit2(const Pair2& v);

struct PictureFill {
  core_model::media::MediaId media;
  bool tile = false;
  double transparency = 0;
  Offsets4 offsets{0, 0, 0, 0};
  Pair2 tile_offset{0, 0};
  Pair2 tile_scale{1, 1};

  bool operator==(const PictureFill&) const = default;
};

}  // namespace model_prisk::theme

template <>
struct json::Record<model_prisk::theme::PictureFill> {
  using T = model_prisk::theme::PictureFill;
  static constexpr std::string_view name = "PictureFill";
  static constexpr auto members =
      json::Members{json::required("media", &T::media),
                    json::defaulted("tile", &T::tile, json::omit_if_false),
                    json::defaulted("transparency", &T::transparency, json::omit_if_zero),
                    json::defaulted("offsets", &T::offsets, json::omit_if(model_prisk::theme::is_zero4)),
                    json::defaulted("tileOffset", &T::tile_offset, json::omit_if(model_prisk::theme::is_zero2)),
                    json::defaulted("tileScale", &T::tile_scale, json::omit_if(model_prisk::theme::is_unit2))};
};
JSON_CODEC(model_prisk::theme::PictureFill);
