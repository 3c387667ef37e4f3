/*
 * Merges a patch into a connector member by member, without checks between members.
 */
#include "prisk_core/command/connector_patch.hpp"

#include <algorithm>

namespace prisk_core::command {

namespace {
// An elbow or curve has one to four bends.
constexpr std::uint8_t fewest_bends = 1;
// Both limits are std::uint8_t like the patch's bends, because std::clamp deduces one type from
// all three arguments.
constexpr std::uint8_t most_bends = 4;
}  // namespace

void ConnectorPatch::apply_to(model_prisk::connector::Connector& connector) const {
  if (kind) connector.kind = *kind;
  if (bends) connector.bends = std::clamp(*bends, fewest_bends, most_bends);
  start.apply_to(connector.start);
  end.apply_to(connector.end);
  if (head) connector.head = *head;
  if (tail) connector.tail = *tail;
  if (adjust) connector.adjust = *adjust;
}

}  // namespace prisk_core::command

JSON_READ_CODEC_DEFINE(prisk_core::command::ConnectorPatch)
