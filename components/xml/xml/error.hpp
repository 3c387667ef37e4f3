#pragma once
// The errors of reading a part's XML into a tree: a fault of the syntax, or no root element. Each
// names the part, for messages.
#include <string>
#include <variant>

#include "xml/read_error.hpp"

namespace xml {

struct Error {
  struct Syntax {
    std::string part;
    ReadError error;
    bool operator==(const Syntax&) const = default;
  };
  struct NoRoot {
    std::string part;
    bool operator==(const NoRoot&) const = default;
  };

  std::variant<Syntax, NoRoot> kind;

  bool operator==(const Error&) const = default;

  // "xml error in /ppt/a.xml: … at byte 7", "malformed /ppt/a.xml: no root element".
  std::string text() const;
};

}  // namespace xml
