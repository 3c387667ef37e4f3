#pragma once
// Placeholder definitions of the primary design as the placeholder and text-style commands find
// them: the list of the master or of a primary layout, one definition by kind and optional index,
// and the master text style that serves a kind.
#include <cstdint>
#include <optional>
#include <vector>

#include "model_prisk/layout/placeholder_def.hpp"
#include "model_prisk/layout/placeholder_kind.hpp"
#include "prisk_core/command/targets.hpp"
#include "prisk_core/doc/prisk_document.hpp"

namespace prisk_core::doc {

// The master's placeholders, or those of the first primary layout of the kind ("unknown layout").
Result<std::vector<model_prisk::layout::PlaceholderDef>*> placeholders_mut(PriskDocument& document,
                                                                           const command::DesignTarget& target);

// The first definition of that kind and, when given, that index; null when there is none.
model_prisk::layout::PlaceholderDef* find_placeholder(std::vector<model_prisk::layout::PlaceholderDef>& list,
                                                      model_prisk::layout::PlaceholderKind kind,
                                                      std::optional<std::uint32_t> idx);

}  // namespace prisk_core::doc
