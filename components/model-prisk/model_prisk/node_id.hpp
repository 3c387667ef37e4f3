#pragma once
// NodeId: the identifier that slides, shapes and animations of one presentation share.
// 0 marks a shape that has not been given an id yet; the counter never hands it out.
#include <cstdint>
#include <functional>
#include <string>

#include "json/json.hpp"

namespace model_prisk {

struct NodeId {
  std::uint64_t value = 0;

  constexpr NodeId() = default;
  constexpr explicit NodeId(std::uint64_t v) : value(v) {}
  auto operator<=>(const NodeId&) const = default;

  // "NodeId(7)", as the model's error texts show ids.
  std::string debug() const { return "NodeId(" + std::to_string(value) + ")"; }
};

}  // namespace model_prisk

template <>
struct std::hash<model_prisk::NodeId> {
  std::size_t operator()(const model_prisk::NodeId& id) const noexcept { return std::hash<std::uint64_t>{}(id.value); }
};

// A JSON number holding the value.
template <>
struct json::Codec<model_prisk::NodeId> : json::NewtypeCodec<model_prisk::NodeId, &model_prisk::NodeId::value> {};
