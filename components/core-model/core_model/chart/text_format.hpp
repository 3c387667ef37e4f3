#pragma once
// TextFormat: the character formatting of a piece of chart text. Every member is optional and
// states only what differs from the surrounding text; bold and italic have three states (unset,
// on, explicitly off). Size is in points (10.5 is 10.5 pt), rotation in whole degrees.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>

#include "core_model/color.hpp"
#include "json/json.hpp"

namespace core_model::chart {

struct TextFormat {
  std::optional<std::string> font;
  std::optional<double> size;
  std::optional<bool> bold;
  std::optional<bool> italic;
  std::optional<color::Color> color;
  std::optional<std::int32_t> rotation;

  // True when no member is set; a set member counts whatever its value (bold false, size 0, "").
  bool is_empty() const { return !font && !size && !bold && !italic && !color && !rotation; }

  bool operator==(const TextFormat&) const = default;
};

}  // namespace core_model::chart

template <>
struct json::Record<core_model::chart::TextFormat> {
  using T = core_model::chart::TextFormat;
  static constexpr std::string_view name = "TextFormat";
  static constexpr auto members =
      json::Members{json::optional("font", &T::font),   json::optional("size", &T::size),
                    json::optional("bold", &T::bold),   json::optional("italic", &T::italic),
                    json::optional("color", &T::color), json::optional("rotation", &T::rotation)};
};
JSON_CODEC(core_model::chart::TextFormat);
