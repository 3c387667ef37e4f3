#pragma once
// Hyperlink: the link of a text run and the click action of a shape, a target with an optional
// tooltip. An absent tooltip and an empty one are different values.
#include <optional>
#include <string>
#include <string_view>
#include <tuple>

#include "json/json.hpp"
#include "model_prisk/link/link_target.hpp"

namespace model_prisk::link {

struct Hyperlink {
  LinkTarget target;
  std::optional<std::string> tooltip;

  // False only for a url that is empty or White_Space alone; every other target is valid.
  bool is_valid() const;

  bool operator==(const Hyperlink&) const = default;
};

}  // namespace model_prisk::link

template <>
struct json::Record<model_prisk::link::Hyperlink> {
  using T = model_prisk::link::Hyperlink;
  static constexpr std::string_view name = "Hyperlink";
  static constexpr auto members =
      json::Members{json::required("target", &T::target), json::optional("tooltip", &T::tooltip)};
};
JSON_CODEC(model_prisk::link::Hyperlink);
