#pragma once
// TextClass: the three classes of master text, each with its own list of level styles: title text,
// body text (subtitles and content placeholders) and other text (date, footer, slide number).
#include <array>
#include <cstdint>
#include <string_view>
#include <utility>

#include "json/json.hpp"

namespace model_prisk::master {

enum class TextClass : std::uint8_t { Title, Body, Other };

}  // namespace model_prisk::master

// Only ever read (the class an edit of the master styles names).
template <>
struct json::Enum<model_prisk::master::TextClass> {
  using E = model_prisk::master::TextClass;
  static constexpr std::string_view name = "TextClass";
  static constexpr std::array<std::pair<E, std::string_view>, 3> names{
      {{E::Title, "title"}, {E::Body, "body"}, {E::Other, "other"}}};
};
JSON_CODEC(model_prisk::master::TextClass);
