#pragma once
// A fault of the XML syntax found by the pull reader: where it was found and what it is.
#include <cstddef>
#include <string>

namespace xml {

struct ReadError {
  std::size_t offset = 0;   // byte offset into the input where the fault was found
  std::string description;  // "end tag </b> does not match <a>"

  // The description with its place: "end tag </b> does not match <a> at byte 7".
  std::string text() const { return description + " at byte " + std::to_string(offset); }
  bool operator==(const ReadError&) const = default;
};

}  // namespace xml
