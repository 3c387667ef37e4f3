#pragma once
// CustomShow: a named list of slides that can be shown instead of the whole presentation. The
// list may be empty and may name a slide more than once; links and the show settings refer to a
// custom show by its id.
#include <cstdint>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "json/json.hpp"
#include "model_prisk/node_id.hpp"

namespace model_prisk::view {

struct CustomShow {
  std::uint32_t id = 0;
  std::string name;
  std::vector<NodeId> slide_ids;  // in show order

  bool operator==(const CustomShow&) const = default;
};

}  // namespace model_prisk::view

template <>
struct json::Record<model_prisk::view::CustomShow> {
  using T = model_prisk::view::CustomShow;
  static constexpr std::string_view name = "CustomShow";
  static constexpr auto members = json::Members{json::required("id", &T::id), json::required("name", &T::name),
                                                json::defaulted("slideIds", &T::slide_ids)};
};
JSON_CODEC(model_prisk::view::CustomShow);
