#include "core_model/color_parse_error.hpp"

#include "base/quoted.hpp"

namespace core_model::color {

std::string ColorParseError::message() const {
  switch (kind) {
    case Kind::InvalidLength:
      return "invalid hex color length " + std::to_string(digits) + " in " + base::quoted(input) +
             ": expected 6 or 8 hex digits";
    case Kind::InvalidCharacter: return "invalid character in hex color " + base::quoted(input);
  }
  return {};
}

}  // namespace core_model::color
