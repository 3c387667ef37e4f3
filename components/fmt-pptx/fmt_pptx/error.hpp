#pragma once
// The error of the PPTX reader and writer and the theme-file functions. A package-layer error is
// carried unchanged (`Ooxml`, whose message is exactly the wrapped one), so TRY on a package call
// inside a PPTX function passes it on as it is.
#include <string>
#include <variant>

#include "fmt_ooxml/error.hpp"
#include "xml/read_error.hpp"

namespace fmt_pptx {

struct Error {
  struct Ooxml {
    fmt_ooxml::error::Error error;
    bool operator==(const Ooxml&) const = default;
  };
  struct Xml {
    std::string part;
    xml::ReadError error;
    bool operator==(const Xml&) const = default;
  };
  struct MissingPart {
    std::string what;
    bool operator==(const MissingPart&) const = default;
  };
  struct Malformed {
    std::string part;
    std::string message;
    bool operator==(const Malformed&) const = default;
  };
  struct InvalidPresentation {
    std::string message;
    bool operator==(const InvalidPresentation&) const = default;
  };
  struct Io {
    std::string description;
    bool operator==(const Io&) const = default;
  };
  using Kind = std::variant<Ooxml, Xml, MissingPart, Malformed, InvalidPresentation, Io>;

  Kind kind;

  Error(Kind k) : kind(std::move(k)) {}  // NOLINT: every case converts
  template <class Case>
    requires std::is_constructible_v<Kind, Case>
  Error(Case c) : kind(std::move(c)) {}                            // NOLINT
  Error(fmt_ooxml::error::Error e) : kind(Ooxml{std::move(e)}) {}  // NOLINT: package errors pass unchanged
  // A part's XML that does not read, as the package layer reports it.
  Error(xml::Error e) : Error(fmt_ooxml::error::Error(std::move(e))) {}  // NOLINT

  bool operator==(const Error&) const = default;

  // "missing part: …", "malformed …: …", "invalid presentation: …", "xml error in …: …",
  // "i/o error: …", or the wrapped package error's own message.
  std::string text() const;
};

}  // namespace fmt_pptx
