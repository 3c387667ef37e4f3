#pragma once
// Section: a named run of slides. Any name is taken, the empty one and repeats included; the rule
// that a presentation's sections cover every slide once, in slide order, is kept by the section
// operations and checked by validation, not by reading.
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "json/json.hpp"
#include "model_prisk/node_id.hpp"

namespace model_prisk::section {

struct Section {
  std::string name;
  std::vector<NodeId> slide_ids;  // in slide order

  bool operator==(const Section&) const = default;
};

}  // namespace model_prisk::section

template <>
struct json::Record<model_prisk::section::Section> {
  using T = model_prisk::section::Section;
  static constexpr std::string_view name = "Section";
  static constexpr auto members =
      json::Members{json::required("name", &T::name), json::defaulted("slideIds", &T::slide_ids)};
};
JSON_CODEC(model_prisk::section::Section);
