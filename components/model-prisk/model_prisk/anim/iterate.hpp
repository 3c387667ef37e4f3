#pragma once
// Iterate: an effect that runs over the words or letters of the text one after the other. The delay
// between one and the next is a share of the effect's duration in thousandths of a percent (10000
// is 10 %); above 100000 it reads but is refused by animation validation.
#include <cstdint>
#include <string_view>
#include <tuple>

#include "json/json.hpp"
#include "model_prisk/anim/iterate_unit.hpp"

namespace model_prisk::anim {

struct Iterate {
  IterateUnit unit = IterateUnit::Word;
  std::uint32_t delay = 0;  // thousandths of a percent of the duration
  bool operator==(const Iterate&) const = default;
};

}  // namespace model_prisk::anim

template <>
struct json::Record<model_prisk::anim::Iterate> {
  using T = model_prisk::anim::Iterate;
  static constexpr std::string_view name = "Iterate";
  static constexpr auto members =
      json::Members{json::required("unit", &T::unit), json::required("delayPct", &T::delay)};
};
JSON_CODEC(model_prisk::anim::Iterate);
