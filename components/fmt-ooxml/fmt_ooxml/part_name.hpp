#pragma once
// The name of one part of a package: an absolute path inside it such as "/ppt/slides/slide1.xml".
// Names compare, hash and order without regard to ASCII case, as the packaging conventions say,
// but keep the spelling they were given, which is what gets written back.
#include <compare>
#include <cstddef>
#include <expected>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace fmt_ooxml::error {
struct Error;
}

namespace fmt_ooxml::part_name {

// Why a text is not a part name.
enum class Reason : unsigned char {
  MustStartWithSlash,   // "must start with '/'"
  MustNotBeRoot,        // "must not be the root"
  MustNotEndWithSlash,  // "must not end with '/'"
  DotSegment,           // "'.' or '..' segment"
  EmptySegment,         // "empty segment"
  EscapesRoot,          // "target escapes the package root"
};
std::string_view reason_text(Reason reason);

// ASCII-case-blind comparison of two names' bytes (other bytes compare exactly).
bool equal_ignoring_ascii_case(std::string_view a, std::string_view b);
std::strong_ordering compare_ignoring_ascii_case(std::string_view a, std::string_view b);

class PartName;

// What a relationship part's name says about its source.
struct PackageSource {
  bool operator==(const PackageSource&) const = default;
};

class PartName {
 public:
  // Validates and wraps `text`: it starts with "/", is not "/" alone, does not end with "/", and no
  // segment is empty, "." or "..". Nothing else is checked, decoded or encoded.
  static std::expected<PartName, error::Error> create(std::string text);

  const std::string& text() const { return text_; }
  // The entry name in a ZIP archive: the name without its leading "/".
  std::string_view zip_entry_name() const { return std::string_view(text_).substr(1); }
  // The text after the last "." of the last segment; none when that segment has no ".".
  std::optional<std::string_view> extension() const;
  // The name of the part holding this part's relationships ("/ppt/slides/_rels/slide1.xml.rels").
  std::string rels_part_name() const;
  // The source whose relationships a part of this name holds: the package for "/_rels/.rels", a
  // part for "<dir>/_rels/<name>.rels", none for anything else.
  std::variant<std::monostate, PackageSource, PartName> rels_source() const;
  // A relationship target written in this part's relationships, resolved against its directory.
  std::expected<PartName, error::Error> resolve(std::string_view target) const;

  bool operator==(const PartName& other) const { return equal_ignoring_ascii_case(text_, other.text_); }
  std::strong_ordering operator<=>(const PartName& other) const {
    return compare_ignoring_ascii_case(text_, other.text_);
  }

 private:
  explicit PartName(std::string text) : text_(std::move(text)) {}
  std::string text_;
};

// Resolves a relationship target against a base directory ending in "/" ("/" for the package
// relationships). The target is used verbatim: no percent-decoding, no query or fragment removed.
std::expected<PartName, error::Error> resolve_from(std::string_view base, std::string_view target);

// A hash of a name's text that agrees with the case-blind equality.
std::size_t hash_ignoring_ascii_case(std::string_view text);

// A hash that agrees with the case-blind equality.
struct Hash {
  std::size_t operator()(const PartName& name) const { return hash_ignoring_ascii_case(name.text()); }
};

}  // namespace fmt_ooxml::part_name

// The error type refers to PartName, and PartName's operations return it: the two headers come as
// a pair, whichever is included first.
#include "fmt_ooxml/error.hpp"
