#pragma once
// How the arms name a node and a placeholder kind in the texts of their refusals.
#include <string>

#include "model_prisk/layout/placeholder_kind.hpp"
#include "model_prisk/node_id.hpp"

namespace prisk_core::doc {

inline std::string id_text(model_prisk::NodeId id) { return std::to_string(id.value); }

inline std::string kind_name(model_prisk::layout::PlaceholderKind kind) {
  return std::string(model_prisk::layout::display_name(kind));
}

}  // namespace prisk_core::doc
