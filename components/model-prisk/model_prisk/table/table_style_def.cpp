/*
 * Creates a table style with its id and name set, and finds a part of a style by element name.
 * Both lookups search one table that pairs each name with a pointer to member, so the const and
 * the mutable accessor accept the same names.
 */
#include "model_prisk/table/table_style_def.hpp"

#include <array>
#include <utility>

namespace model_prisk::table {

namespace {

using PartMember = TableStylePart TableStyleDef::*;

// The array size must match the rows: a missing row would leave an empty name paired with a null
// member pointer, which an empty element would match.
constexpr std::array<std::pair<std::string_view, PartMember>, 13> part_names{{
    {"wholeTbl", &TableStyleDef::whole},
    {"band1H", &TableStyleDef::band1_h},
    {"band2H", &TableStyleDef::band2_h},
    {"band1V", &TableStyleDef::band1_v},
    {"band2V", &TableStyleDef::band2_v},
    {"lastCol", &TableStyleDef::last_col},
    {"firstCol", &TableStyleDef::first_col},
    {"lastRow", &TableStyleDef::last_row},
    {"firstRow", &TableStyleDef::first_row},
    {"seCell", &TableStyleDef::se_cell},
    {"swCell", &TableStyleDef::sw_cell},
    {"neCell", &TableStyleDef::ne_cell},
    {"nwCell", &TableStyleDef::nw_cell},
}};

std::optional<PartMember> member_named(std::string_view element) {
  for (const auto& [name, member] : part_names) {
    if (name == element) return member;
  }
  return std::nullopt;
}

}  // namespace

TableStyleDef TableStyleDef::create(std::string_view id, std::string_view name) {
  TableStyleDef style;
  style.id = std::string(id);
  style.name = std::string(name);
  return style;
}

const TableStylePart* TableStyleDef::part(std::string_view element) const {
  const auto member = member_named(element);
  // The member pointer is applied to this object, so the result points into the style and must not
  // outlive it.
  return member ? &(this->**member) : nullptr;
}

TableStylePart* TableStyleDef::part_mut(std::string_view element) {
  const auto member = member_named(element);
  return member ? &(this->**member) : nullptr;
}

}  // namespace model_prisk::table

JSON_CODEC_DEFINE(model_prisk::table::TableStyleDef)
