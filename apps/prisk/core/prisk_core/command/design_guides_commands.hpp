#pragma once
// The drawing guides of the master or one layout.
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

#include "json/json.hpp"
#include "json/read_codec.hpp"
#include "model_prisk/view/guide.hpp"
#include "prisk_core/command/kind.hpp"
#include "prisk_core/command/targets.hpp"

namespace prisk_core::command {

struct SetDesignGuides {
  DesignTarget target;
  std::vector<model_prisk::view::Guide> guides;

  bool operator==(const SetDesignGuides&) const = default;
};

// The kinds declared here; their arms are in doc/design_guides_arms.cpp.
using DesignGuidesCommands = Family<SetDesignGuides>;

}  // namespace prisk_core::command

template <>
struct json::Record<prisk_core::command::SetDesignGuides> {
  using T = prisk_core::command::SetDesignGuides;
  static constexpr std::string_view name = record_name(prisk_core::command::Kind::SetDesignGuides);
  static constexpr auto members =
      json::Members{json::required("target", &T::target), json::required("guides", &T::guides)};
};
JSON_READ_CODEC(prisk_core::command::SetDesignGuides);
