#pragma once
// StartOn: takes an animation out of the slide's main click sequence and starts it from an
// interactive trigger, a click on a shape or a bookmark reached by a playing media clip. Whether the
// shape and the bookmark exist is the slide's check, not a reading rule.
#include <array>
#include <string>
#include <string_view>
#include <tuple>
#include <variant>

#include "base/choice.hpp"
#include "json/json.hpp"
#include "model_prisk/node_id.hpp"

namespace model_prisk::anim {

// The media clip of `shape` reaches its bookmark `name` (compared byte for byte).
struct BookmarkTrigger {
  NodeId shape;
  std::string name;
  bool operator==(const BookmarkTrigger&) const = default;
};

// A click on the shape (NodeId), or a bookmark.
struct StartOn : std::variant<NodeId, BookmarkTrigger> {
  using variant::variant;
  BASE_CHOICE(StartOn);

  // The same kind of trigger aimed at `shape`; a bookmark keeps its name.
  StartOn with_shape(NodeId shape) const;
};

}  // namespace model_prisk::anim

template <>
struct json::Record<model_prisk::anim::BookmarkTrigger> {
  using T = model_prisk::anim::BookmarkTrigger;
  static constexpr std::string_view name = "variant StartOn::Bookmark";
  static constexpr bool array_form = false;
  static constexpr auto members = json::Members{json::required("shape", &T::shape), json::required("name", &T::name)};
};
JSON_CODEC(model_prisk::anim::BookmarkTrigger);

template <>
struct json::Choice<model_prisk::anim::StartOn> {
  static constexpr std::string_view name = "StartOn";
  static constexpr auto tagging = json::adjacently_tagged{"kind", "value"};
  static constexpr std::array<std::string_view, 2> variants{"click", "bookmark"};
};
JSON_CODEC(model_prisk::anim::StartOn);
