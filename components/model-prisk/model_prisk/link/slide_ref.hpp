#pragma once
// SlideRef: the slide that a jump during the slide show goes to, either one slide of the
// presentation by id or a slide relative to the show (first, last, next, previous, last viewed).
#include <array>
#include <string_view>
#include <variant>

#include "json/json.hpp"
#include "model_prisk/node_id.hpp"

namespace model_prisk::link {

struct FirstSlide {
  bool operator==(const FirstSlide&) const = default;
};
struct LastSlide {
  bool operator==(const LastSlide&) const = default;
};
struct NextSlide {
  bool operator==(const NextSlide&) const = default;
};
struct PreviousSlide {
  bool operator==(const PreviousSlide&) const = default;
};
struct LastViewedSlide {
  bool operator==(const LastViewedSlide&) const = default;
};

// The id need not name a slide: a jump to a slide that is gone stays a value like any other.
struct SlideRef : std::variant<NodeId, FirstSlide, LastSlide, NextSlide, PreviousSlide, LastViewedSlide> {
  using variant::variant;
};

}  // namespace model_prisk::link

template <>
struct json::Choice<model_prisk::link::SlideRef> {
  static constexpr std::string_view name = "SlideRef";
  static constexpr auto tagging = json::adjacently_tagged{"kind", "value"};
  static constexpr std::array<std::string_view, 6> variants{"id", "first", "last", "next", "previous", "lastViewed"};
};
JSON_CODEC(model_prisk::link::SlideRef);
