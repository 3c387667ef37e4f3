#pragma once
// LinkTarget: where a click leads. A url is kept exactly as it came (not parsed, trimmed or
// normalised): the slide show decides later which addresses it opens.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <tuple>
#include <variant>

#include "base/choice.hpp"
#include "json/json.hpp"
#include "model_prisk/link/slide_ref.hpp"

namespace model_prisk::link {

struct EndShow {
  bool operator==(const EndShow&) const = default;
};

// Runs the custom show with this id; return_after brings the show back to the slide with the link
// when the custom show ends.
struct CustomShowJump {
  std::uint32_t id = 0;
  bool return_after = false;
  bool operator==(const CustomShowJump&) const = default;
};

struct LinkTarget : std::variant<std::string, SlideRef, EndShow, CustomShowJump> {
  using variant::variant;
  BASE_CHOICE(LinkTarget);
};

}  // namespace model_prisk::link

template <>
struct json::Record<model_prisk::link::CustomShowJump> {
  using T = model_prisk::link::CustomShowJump;
  static constexpr std::string_view name = "variant LinkTarget::CustomShow";
  static constexpr bool array_form = false;
  static constexpr auto members =
      json::Members{json::required("id", &T::id), json::defaulted("returnAfter", &T::return_after)};
};
JSON_CODEC(model_prisk::link::CustomShowJump);

template <>
struct json::Choice<model_prisk::link::LinkTarget> {
  static constexpr std::string_view name = "LinkTarget";
  static constexpr auto tagging = json::adjacently_tagged{"kind", "value"};
  static constexpr std::array<std::string_view, 4> variants{"url", "slide", "endShow", "customShow"};
};
JSON_CODEC(model_prisk::link::LinkTarget);
