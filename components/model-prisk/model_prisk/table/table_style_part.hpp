#pragma once
// TableStylePart: the formatting one region of a table style sets (fill, outer and inner lines,
// bold, italic, text colour). Every field may be unset; an unset field leaves it to lower layers.
// Only set fields are written; an empty part is written as {}.
#include <optional>
#include <string_view>
#include <tuple>

#include "core_model/color.hpp"
#include "json/json.hpp"
#include "model_prisk/shape/fill.hpp"
#include "model_prisk/shape/line.hpp"

namespace model_prisk::table {

struct TableStylePart {
  std::optional<shape::Fill> fill;  // a set none fill differs from an unset one
  std::optional<shape::Line> left;
  std::optional<shape::Line> right;
  std::optional<shape::Line> top;
  std::optional<shape::Line> bottom;
  std::optional<shape::Line> inside_h;  // between the rows inside the region
  std::optional<shape::Line> inside_v;  // between the columns inside the region
  std::optional<bool> bold;
  std::optional<bool> italic;
  std::optional<core_model::color::Color> text_color;

  // True when no field is set.
  bool is_empty() const;

  bool operator==(const TableStylePart&) const = default;
};

}  // namespace model_prisk::table

template <>
struct json::Record<model_prisk::table::TableStylePart> {
  using T = model_prisk::table::TableStylePart;
  static constexpr std::string_view name = "TableStylePart";
  static constexpr auto members =
      json::Members{json::optional("fill", &T::fill),        json::optional("left", &T::left),
                    json::optional("right", &T::right),      json::optional("top", &T::top),
                    json::optional("bottom", &T::bottom),    json::optional("insideH", &T::inside_h),
                    json::optional("insideV", &T::inside_v), json::optional("bold", &T::bold),
                    json::optional("italic", &T::italic),    json::optional("textColor", &T::text_color)};
};
JSON_CODEC(model_prisk::table::TableStylePart);
