#pragma once
// IterateUnit: whether an iterated effect runs word by word or letter by letter.
#include <array>
#include <cstdint>
#include <string_view>
#include <utility>

#include "json/json.hpp"

namespace model_prisk::anim {

enum class IterateUnit : std::uint8_t { Word, Letter };

}  // namespace model_prisk::anim

template <>
struct json::Enum<model_prisk::anim::IterateUnit> {
  using U = model_prisk::anim::IterateUnit;
  static constexpr std::string_view name = "IterateUnit";
  static constexpr std::array<std::pair<U, std::string_view>, 2> names{{{U::Word, "word"}, {U::Letter, "letter"}}};
};
JSON_CODEC(model_prisk::anim::IterateUnit);
