/*
 * Derives a connector's preset and built-in names from its current fields, and compiles its JSON
 * codec.
 */
#include "model_prisk/connector/connector.hpp"

namespace model_prisk::connector {

std::string Connector::prst() const { return kind.prst(bends); }

std::string_view Connector::default_name() const {
  switch (kind) {
    case core_model::geometry::ConnectorKind::Elbow: return "Elbow Connector";
    case core_model::geometry::ConnectorKind::Curved: return "Curved Connector";
    // Only a straight connector's name depends on its ends: a Triangle tail alone makes it
    // "Straight Arrow Connector".
    case core_model::geometry::ConnectorKind::Straight: break;
  }
  if (head.kind == ArrowKind::None && tail.kind == ArrowKind::None) return "Straight Connector";
  return "Straight Arrow Connector";
}

}  // namespace model_prisk::connector

JSON_CODEC_DEFINE(model_prisk::connector::Connector)
