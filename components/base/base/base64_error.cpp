/*
 * Turns an error into its text; at is read as a length or an offset according to kind.
 */
#include "base/base64_error.hpp"

namespace base {

std::string Base64Error::message() const {
  switch (kind) {
    case Kind::BadLength: return "base64 length " + std::to_string(at) + " is not a multiple of 4";
    case Kind::BadCharacter: return "invalid base64 character at offset " + std::to_string(at);
    case Kind::BadPadding: return "invalid base64 padding";
  }
  return {};
}

}  // namespace base
