#pragma once
// Attach: what one end of a connector is attached to: a connection site, by index, of a shape on
// the connector's slide (groups searched too). The index is not checked against the shape's sites.
#include <cstdint>
#include <string_view>
#include <tuple>

#include "json/json.hpp"
#include "model_prisk/node_id.hpp"

namespace model_prisk::connector {

struct Attach {
  NodeId shape;
  std::uint32_t site = 0;

  bool operator==(const Attach&) const = default;
};

}  // namespace model_prisk::connector

template <>
struct json::Record<model_prisk::connector::Attach> {
  using T = model_prisk::connector::Attach;
  static constexpr std::string_view name = "Attach";
  static constexpr auto members = json::Members{json::required("shape", &T::shape), json::required("site", &T::site)};
};
JSON_CODEC(model_prisk::connector::Attach);
