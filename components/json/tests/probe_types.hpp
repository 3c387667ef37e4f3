#pragma once
// Small record and choice types that exercise every reading rule of the layer.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "json/json.hpp"

namespace probe {

struct SetName {
  std::uint64_t shape = 0;
  std::string name;
  bool operator==(const SetName&) const = default;
};

struct Frame {
  std::int64_t x = 0;
  std::int64_t y = 0;
  double rotation_deg = 0;
  bool flip_h = false;
  std::optional<std::uint32_t> count;
  std::pair<std::int64_t, std::int64_t> span{0, 0};
  std::vector<std::uint8_t> bytes;
  std::map<std::string, std::int64_t> offsets;
  std::optional<std::string> label;
  bool operator==(const Frame&) const = default;
};

struct Locked {
  std::int64_t w = 0;
  bool operator==(const Locked&) const = default;
};

// A record that gained a member after its array form was fixed.
struct Grown {
  std::int64_t w = 0;
  std::optional<std::string> note;
  bool operator==(const Grown&) const = default;
};

enum class Anchor { Top, Middle, Bottom };

struct Auto {
  bool operator==(const Auto&) const = default;
};
struct Theme {
  std::string slot;
  std::int32_t tint = 0;
  bool operator==(const Theme&) const = default;
};
// {"kind","value"} in either order.
struct Color : std::variant<Auto, std::string, Theme> {
  using variant::variant;
};

struct Solid {
  std::string color;
  bool operator==(const Solid&) const = default;
};
struct Gradient {
  double angle = 0;
  std::vector<std::string> stops;
  bool operator==(const Gradient&) const = default;
};
using Fill = std::variant<Auto, Solid, Gradient>;  // tagged inside by "type"

struct Custom {
  std::vector<std::int64_t> points;
  bool operator==(const Custom&) const = default;
};
struct Geometry : std::variant<Auto, Custom, std::string> {  // externally tagged
  using variant::variant;
};
struct Outline : std::variant<Anchor, Custom, std::string> {  // externally tagged, the enum's names first
  using variant::variant;
};

using Cell = std::variant<double, std::string, Auto>;  // untagged: number, text or blank
struct CellValue : Cell {
  using Cell::Cell;
};

}  // namespace probe

template <>
struct json::Record<probe::SetName> {
  static constexpr std::string_view name = "variant PriskCommand::SetName";
  static constexpr auto members =
      json::Members{json::required("shape", &probe::SetName::shape), json::required("name", &probe::SetName::name)};
};
JSON_CODEC(probe::SetName);

template <>
struct json::Record<probe::Frame> {
  static constexpr std::string_view name = "Frame";
  static constexpr auto members =
      json::Members{json::required("x", &probe::Frame::x),
                    json::required("y", &probe::Frame::y),
                    json::defaulted("rotationDeg", &probe::Frame::rotation_deg, json::omit_if_zero),
                    json::defaulted("flipH", &probe::Frame::flip_h, json::omit_if_false),
                    json::optional("count", &probe::Frame::count),
                    json::defaulted("span", &probe::Frame::span, json::omit_if_default,
                                    [] { return std::pair<std::int64_t, std::int64_t>{0, 0}; }),
                    json::defaulted("bytes", &probe::Frame::bytes, json::omit_if_empty),
                    json::defaulted("offsets", &probe::Frame::offsets, json::omit_if_empty),
                    json::optional("label", &probe::Frame::label, json::write_null)};
};
JSON_CODEC(probe::Frame);

template <>
struct json::Record<probe::Locked> {
  static constexpr std::string_view name = "Locked";
  static constexpr bool array_form = false;
  static constexpr auto members = json::Members{json::required("w", &probe::Locked::w)};
};
JSON_CODEC(probe::Locked);

template <>
struct json::Record<probe::Grown> {
  static constexpr std::string_view name = "Grown";
  static constexpr std::size_t array_members = 1;
  static constexpr auto members =
      json::Members{json::required("w", &probe::Grown::w), json::optional("note", &probe::Grown::note)};
};
JSON_CODEC(probe::Grown);

template <>
struct json::Enum<probe::Anchor> {
  static constexpr std::string_view name = "Anchor";
  static constexpr std::array<std::pair<probe::Anchor, std::string_view>, 3> names{
      {{probe::Anchor::Top, "t"}, {probe::Anchor::Middle, "ctr"}, {probe::Anchor::Bottom, "b"}}};
};
JSON_CODEC(probe::Anchor);

template <>
struct json::Record<probe::Theme> {
  static constexpr std::string_view name = "Theme";
  static constexpr auto members = json::Members{json::required("slot", &probe::Theme::slot),
                                                json::defaulted("tint", &probe::Theme::tint, json::omit_if_zero)};
};
JSON_CODEC(probe::Theme);

template <>
struct json::Choice<probe::Color> {
  static constexpr std::string_view name = "Color";
  static constexpr auto tagging = json::adjacently_tagged{"kind", "value"};
  static constexpr std::array<std::string_view, 3> variants{"auto", "rgb", "theme"};
};
JSON_CODEC(probe::Color);

template <>
struct json::Record<probe::Solid> {
  static constexpr std::string_view name = "variant Fill::Solid";
  static constexpr auto members = json::Members{json::required("color", &probe::Solid::color)};
};
JSON_CODEC(probe::Solid);

template <>
struct json::Record<probe::Gradient> {
  static constexpr std::string_view name = "variant Fill::Gradient";
  static constexpr auto members = json::Members{json::required("angle", &probe::Gradient::angle),
                                                json::defaulted("stops", &probe::Gradient::stops)};
};
JSON_CODEC(probe::Gradient);

template <>
struct json::Choice<probe::Fill> {
  static constexpr std::string_view name = "Fill";
  static constexpr auto tagging = json::internally_tagged{"type"};
  static constexpr std::array<std::string_view, 3> variants{"none", "solid", "gradient"};
};
JSON_CODEC(probe::Fill);

template <>
struct json::Record<probe::Custom> {
  static constexpr std::string_view name = "Custom";
  static constexpr auto members = json::Members{json::required("points", &probe::Custom::points)};
};
JSON_CODEC(probe::Custom);

template <>
struct json::Choice<probe::Geometry> {
  static constexpr std::string_view name = "Geometry";
  static constexpr auto tagging = json::externally_tagged{};
  static constexpr std::array<std::string_view, 3> variants{"rect", "custom", "named"};
};
JSON_CODEC(probe::Geometry);

template <>
struct json::Choice<probe::Outline> {
  static constexpr std::string_view name = "Outline";
  static constexpr auto tagging = json::externally_tagged{};
  static constexpr std::array<std::string_view, 2> variants{"custom", "named"};
};
JSON_CODEC(probe::Outline);

template <>
struct json::Choice<probe::CellValue> {
  static constexpr std::string_view name = "CellValue";
  static constexpr auto tagging = json::untagged{};
  static constexpr std::array<std::string_view, 3> variants{"number", "text", "blank"};
};
JSON_CODEC(probe::CellValue);
