#pragma once
// BodyProps: how the text of a text body sits in its shape or table cell (anchor, wrap, insets,
// autofit, direction, columns), with the small types it is made of. Values read from JSON or PPTX
// are kept as they are; only edits are checked, with `validate`.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>

#include "core_model/units.hpp"
#include "json/json.hpp"
#include "model_prisk/refusal.hpp"

namespace model_prisk::text {

// Distances in EMU from the edges of the text rectangle to the text; any value, negative too.
struct Insets {
  core_model::units::Emu left = 0;
  core_model::units::Emu top = 0;
  core_model::units::Emu right = 0;
  core_model::units::Emu bottom = 0;
  bool operator==(const Insets&) const = default;
};

enum class Anchor : std::uint8_t { Top, Middle, Bottom };
// None: text may overflow; Shrink: text shrinks by font_scale and line_reduction; Resize: the
// shape grows to fit.
enum class Autofit : std::uint8_t { None, Shrink, Resize };
enum class TextDirection : std::uint8_t { Horizontal, Rotate90, Rotate270, Stacked };

struct BodyProps {
  Anchor anchor = Anchor::Top;
  bool wrap = true;
  Insets insets{91440, 45720, 91440, 45720};  // 0.1 inch left and right, 0.05 inch top and bottom
  Autofit autofit = Autofit::None;
  TextDirection vert = TextDirection::Horizontal;
  std::uint32_t columns = 1;
  core_model::units::Emu column_spacing = 0;
  std::uint32_t font_scale = 100000;  // thousandths of a percent
  std::uint32_t line_reduction = 0;   // thousandths of a percent

  // The message of the first rule broken, in rule order, or none when the properties are sound.
  // The rules hold whatever the autofit mode.
  Refusal validate() const;

  bool operator==(const BodyProps&) const = default;
};

}  // namespace model_prisk::text

template <>
struct json::Record<model_prisk::text::Insets> {
  using T = model_prisk::text::Insets;
  static constexpr std::string_view name = "Insets";
  static constexpr auto members =
      json::Members{json::required("left", &T::left), json::required("top", &T::top),
                    json::required("right", &T::right), json::required("bottom", &T::bottom)};
};
JSON_CODEC(model_prisk::text::Insets);

template <>
struct json::Enum<model_prisk::text::Anchor> {
  using E = model_prisk::text::Anchor;
  static constexpr std::string_view name = "Anchor";
  static constexpr std::array<std::pair<E, std::string_view>, 3> names{
      {{E::Top, "top"}, {E::Middle, "middle"}, {E::Bottom, "bottom"}}};
};
JSON_CODEC(model_prisk::text::Anchor);

template <>
struct json::Enum<model_prisk::text::Autofit> {
  using E = model_prisk::text::Autofit;
  static constexpr std::string_view name = "Autofit";
  static constexpr std::array<std::pair<E, std::string_view>, 3> names{
      {{E::None, "none"}, {E::Shrink, "shrink"}, {E::Resize, "resize"}}};
};
JSON_CODEC(model_prisk::text::Autofit);

template <>
struct json::Enum<model_prisk::text::TextDirection> {
  using E = model_prisk::text::TextDirection;
  static constexpr std::string_view name = "TextDirection";
  static constexpr std::array<std::pair<E, std::string_view>, 4> names{
      {{E::Horizontal, "horizontal"}, {E::Rotate90, "rotate90"}, {E::Rotate270, "rotate270"}, {E::Stacked, "stacked"}}};
};
JSON_CODEC(model_prisk::text::TextDirection);

template <>
struct json::Record<model_prisk::text::BodyProps> {
  using T = model_prisk::text::BodyProps;
  static constexpr std::string_view name = "BodyProps";
  static constexpr auto members =
      json::Members{json::defaulted("anchor", &T::anchor),
                    json::defaulted("wrap", &T::wrap),
                    json::defaulted("insets", &T::insets),
                    json::defaulted("autofit", &T::autofit),
                    json::defaulted("vert", &T::vert, json::omit_if_default),
                    json::defaulted("columns", &T::columns, json::omit_if_default),
                    json::defaulted("columnSpacing", &T::column_spacing, json::omit_if_zero),
                    json::defaulted("fontScale", &T::font_scale, json::omit_if_default),
                    json::defaulted("lineReduction", &T::line_reduction, json::omit_if_zero)};
};
JSON_CODEC(model_prisk::text::BodyProps);
