#pragma once
// ArrowEnd: the arrowhead at one end of a connector's line (its head or its tail).
#include <string_view>
#include <tuple>

#include "json/json.hpp"
#include "model_prisk/connector/arrow_kind.hpp"
#include "model_prisk/connector/arrow_size.hpp"

namespace model_prisk::connector {

struct ArrowEnd {
  ArrowKind kind = ArrowKind::None;
  ArrowSize width = ArrowSize::Medium;
  ArrowSize length = ArrowSize::Medium;

  bool operator==(const ArrowEnd&) const = default;
};

}  // namespace model_prisk::connector

template <>
struct json::Record<model_prisk::connector::ArrowEnd> {
  using T = model_prisk::connector::ArrowEnd;
  static constexpr std::string_view name = "ArrowEnd";
  static constexpr auto members = json::Members{json::defaulted("kind", &T::kind), json::defaulted("width", &T::width),
                                                json::defaulted("length", &T::length)};
};
JSON_CODEC(model_prisk::connector::ArrowEnd);
