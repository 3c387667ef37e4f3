#pragma once
// Repeat: how often an animation plays. A count is in thousandths of a play (1000 one play, 2500
// two and a half), the unit of the timing attribute it maps to; a count of 0 reads but is refused
// by animation validation.
#include <array>
#include <cstdint>
#include <string_view>
#include <variant>

#include "json/json.hpp"

namespace model_prisk::anim {

struct UntilNextClick {
  bool operator==(const UntilNextClick&) const = default;
};
struct UntilEndOfSlide {
  bool operator==(const UntilEndOfSlide&) const = default;
};

// A count of plays in thousandths, or one of the two open-ended repeats.
struct Repeat : std::variant<std::uint32_t, UntilNextClick, UntilEndOfSlide> {
  using variant::variant;
};

}  // namespace model_prisk::anim

template <>
struct json::Choice<model_prisk::anim::Repeat> {
  static constexpr std::string_view name = "Repeat";
  static constexpr auto tagging = json::adjacently_tagged{"kind", "value"};
  static constexpr std::array<std::string_view, 3> variants{"times", "untilNextClick", "untilEndOfSlide"};
};
JSON_CODEC(model_prisk::anim::Repeat);
