#pragma once
// ShowType: the kind of display a slide show runs in — presented by a speaker, browsed by one
// viewer in a window, or unattended at a kiosk.
#include <array>
#include <string_view>
#include <utility>

#include "json/json.hpp"

namespace model_prisk::view {

enum class ShowType { Speaker, Window, Kiosk };

}  // namespace model_prisk::view

template <>
struct json::Enum<model_prisk::view::ShowType> {
  using E = model_prisk::view::ShowType;
  static constexpr std::string_view name = "ShowType";
  static constexpr std::array<std::pair<E, std::string_view>, 3> names{
      {{E::Speaker, "speaker"}, {E::Window, "window"}, {E::Kiosk, "kiosk"}}};
};
JSON_CODEC(model_prisk::view::ShowType);
