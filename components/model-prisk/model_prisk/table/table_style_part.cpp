/*
 * Compares a part with a default one, so a set none fill counts as content.
 */
#include "model_prisk/table/table_style_part.hpp"

namespace model_prisk::table {

bool TableStylePart::is_empty() const { return *this == TableStylePart{}; }

}  // namespace model_prisk::table

JSON_CODEC_DEFINE(model_prisk::table::TableStylePart)
