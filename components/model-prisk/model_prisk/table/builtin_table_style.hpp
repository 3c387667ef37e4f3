#pragma once
// The 74 built-in table styles: generated from their family recipes once, on first use, into a
// process-wide list that is shared read-only afterwards, and found by identifier.
#include <cstdint>
#include <span>
#include <string_view>

#include "model_prisk/table/builtin_table_style_family.hpp"
#include "model_prisk/table/table_style_def.hpp"

namespace model_prisk::tablestyle {

// A new style made by the recipe of the family with the given accent (0: the plain style).
table::TableStyleDef builtin(std::string_view id, Family family, std::uint8_t accent);

}  // namespace model_prisk::tablestyle

namespace model_prisk::table {

// The built-in style whose identifier equals `id` with ASCII letters compared without case;
// none otherwise. The style lives as long as the process.
const TableStyleDef* builtin_table_style(std::string_view id);

// All built-in styles, family by family, each family's plain style first, then its accents.
std::span<const TableStyleDef> builtin_table_styles();

}  // namespace model_prisk::table
