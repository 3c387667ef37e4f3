#pragma once
// The errors of the package layer (package, part names, XML, content types, relationships). Each
// case keeps its fields; `text()` is the one place that writes the fixed English messages.
#include <concepts>
#include <string>
#include <utility>
#include <variant>

#include "fmt_ooxml/part_name.hpp"
#include "xml/error.hpp"

namespace fmt_ooxml::error {

struct Error {
  // The archive is damaged or uses what the package refuses (the description says which).
  struct Zip {
    std::string description;
    bool operator==(const Zip&) const = default;
  };
  struct Xml {
    std::string part;
    xml::ReadError error;
    bool operator==(const Xml&) const = default;
  };
  struct InvalidPartName {
    std::string text;
    part_name::Reason reason = part_name::Reason::MustStartWithSlash;
    bool operator==(const InvalidPartName&) const = default;
  };
  struct NoContentTypes {
    bool operator==(const NoContentTypes&) const = default;
  };
  struct NoContentType {
    part_name::PartName name;
    bool operator==(const NoContentType&) const = default;
  };
  struct DuplicatePart {
    part_name::PartName name;
    bool operator==(const DuplicatePart&) const = default;
  };
  struct Malformed {
    std::string part;
    std::string message;
    bool operator==(const Malformed&) const = default;
  };
  // Reading an entry's data or writing an entry's bytes failed.
  struct Io {
    std::string description;
    bool operator==(const Io&) const = default;
  };

  using Kind = std::variant<Zip, Xml, InvalidPartName, NoContentTypes, NoContentType, DuplicatePart, Malformed, Io>;
  Kind kind;

  template <class K>
    requires std::constructible_from<Kind, K>
  Error(K k) : kind(std::move(k)) {}
  // A part's XML that does not read: its syntax fault, or "malformed …: no root element".
  Error(xml::Error e);

  bool operator==(const Error&) const = default;

  // "zip error: …", "xml error in /ppt/a.xml: …", "invalid part name \"a\": must start with '/'",
  // "package has no [Content_Types].xml", "no content type for part /a.bin", "duplicate part /a",
  // "malformed /a: …", "i/o error: …".
  std::string text() const;
};

}  // namespace fmt_ooxml::error
