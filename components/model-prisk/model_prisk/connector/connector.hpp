#pragma once
// Connector: the payload of a connector shape, what its frame does not say: the geometry family,
// the number of bends of an elbow or curved connector, the attachments of its two ends, the
// arrowheads and the adjust values that place the bends inside the frame ("adj1" to "adj3" in
// 100000ths of the frame; other names are kept but shape nothing).
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>

#include "core_model/geometry/adjusts.hpp"
#include "core_model/geometry/connector.hpp"
#include "json/json.hpp"
#include "model_prisk/connector/arrow_end.hpp"
#include "model_prisk/connector/attach.hpp"

namespace model_prisk::connector {

struct Connector {
  core_model::geometry::ConnectorKind kind = core_model::geometry::ConnectorKind::Straight;
  // 2 is the elbow with one middle segment.
  std::uint8_t bends = 2;
  std::optional<Attach> start;
  std::optional<Attach> end;
  ArrowEnd head;
  ArrowEnd tail;
  core_model::geometry::Adjusts adjust;

  // The OOXML preset of the geometry: "straightConnector1", or "bentConnector"/"curvedConnector"
  // with 2 for up to one bend, bends + 1 for two or three, 5 for four or more.
  std::string prst() const;
  // The built-in name of a connector shape: "Straight Connector", or "Straight Arrow Connector"
  // when either end draws an arrowhead; "Elbow Connector" and "Curved Connector" whatever the ends.
  std::string_view default_name() const;

  bool operator==(const Connector&) const = default;
};

}  // namespace model_prisk::connector

// An arrowhead that draws nothing is left out with its sizes.
template <>
struct json::Record<model_prisk::connector::Connector> {
  using T = model_prisk::connector::Connector;
  static constexpr std::string_view name = "Connector";
  static constexpr auto members =
      json::Members{json::defaulted("kind", &T::kind),
                    json::defaulted("bends", &T::bends, json::omit_if_default),
                    json::optional("start", &T::start),
                    json::optional("end", &T::end),
                    json::defaulted("head", &T::head, json::omit_if([](const model_prisk::connector::ArrowEnd& a) {
                                      return a.kind == model_prisk::connector::ArrowKind::None;
                                    })),
                    json::defaulted("tail", &T::tail, json::omit_if([](const model_prisk::connector::ArrowEnd& a) {
                                      return a.kind == model_prisk::connector::ArrowKind::None;
                                    })),
                    json::defaulted("adjust", &T::adjust, json::omit_if_empty)};
};
JSON_CODEC(model_prisk::connector::Connector);
