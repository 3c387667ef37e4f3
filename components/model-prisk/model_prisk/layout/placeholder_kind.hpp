#pragma once
// PlaceholderKind: what a placeholder of a master or layout is for, and the role a slide shape
// takes from it. The order numbers the kinds 0 to 9: Title and CenteredTitle are the title-class
// kinds, Title to Table the content kinds, DateTime to SlideNumber the header and footer kinds.
#include <array>
#include <cstdint>
#include <string_view>
#include <utility>

#include "json/json.hpp"

namespace model_prisk::layout {

enum class PlaceholderKind : std::uint8_t {
  Title,
  CenteredTitle,
  Subtitle,
  Body,
  Picture,
  Chart,
  Table,
  DateTime,
  Footer,
  SlideNumber,
};

// The name messages show for a kind, its value name: "CenteredTitle", "SlideNumber".
std::string_view display_name(PlaceholderKind kind);

}  // namespace model_prisk::layout

template <>
struct json::Enum<model_prisk::layout::PlaceholderKind> {
  using E = model_prisk::layout::PlaceholderKind;
  static constexpr std::string_view name = "PlaceholderKind";
  static constexpr std::array<std::pair<E, std::string_view>, 10> names{{{E::Title, "title"},
                                                                         {E::CenteredTitle, "centeredTitle"},
                                                                         {E::Subtitle, "subtitle"},
                                                                         {E::Body, "body"},
                                                                         {E::Picture, "picture"},
                                                                         {E::Chart, "chart"},
                                                                         {E::Table, "table"},
                                                                         {E::DateTime, "dateTime"},
                                                                         {E::Footer, "footer"},
                                                                         {E::SlideNumber, "slideNumber"}}};
};
JSON_CODEC(model_prisk::layout::PlaceholderKind);
