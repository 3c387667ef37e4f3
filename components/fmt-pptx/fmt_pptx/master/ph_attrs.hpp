#pragma once
// The attributes of the p:ph element a placeholder shape carries on a master, layout or slide:
// its type, its orientation and its index, in that order, each only when it says something.

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "model_prisk/layout/placeholder_kind.hpp"

namespace fmt_pptx::master {

// Whether a body placeholder holds text only (type "body") or any content (no type at all).
enum class TextOnly : bool { No, Yes };
enum class Vertical : bool { No, Yes };

std::vector<std::pair<std::string_view, std::string>> ph_attrs(model_prisk::layout::PlaceholderKind kind,
                                                               TextOnly text_only, Vertical vertical,
                                                               std::uint32_t idx);

}  // namespace fmt_pptx::master
