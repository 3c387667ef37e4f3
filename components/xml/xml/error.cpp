/*
 * Builds the message for a failed parse, choosing the wording by which alternative the variant
 * holds.
 */
#include "xml/error.hpp"

namespace xml {

std::string Error::text() const {
  if (const auto* syntax = std::get_if<Syntax>(&kind))
    return "xml error in " + syntax->part + ": " + syntax->error.text();
  return "malformed " + std::get<NoRoot>(kind).part + ": no root element";
}

}  // namespace xml
