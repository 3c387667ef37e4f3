#pragma once
// The table of a package's "[Content_Types].xml": Default entries give a content type to every
// part with an extension, Override entries to one part. Read as a stream of tags, never as a tree.
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "fmt_ooxml/error.hpp"
#include "fmt_ooxml/part_name.hpp"

namespace fmt_ooxml::content_types {

inline constexpr std::string_view kPartName = "[Content_Types].xml";
inline constexpr std::string_view kNamespace = "http://schemas.openxmlformats.org/package/2006/content-types";
inline constexpr std::string_view kRelsType = "application/vnd.openxmlformats-package.relationships+xml";

struct DefaultEntry {
  std::string extension;  // as written, without a leading "."
  std::string content_type;
  bool operator==(const DefaultEntry&) const = default;
};

struct OverrideEntry {
  part_name::PartName part_name;
  std::string content_type;
  bool operator==(const OverrideEntry&) const = default;
};

// A part's name and content type, as regeneration takes them.
struct PartType {
  const part_name::PartName* name;
  std::string_view content_type;
};

struct ContentTypes {
  std::vector<DefaultEntry> defaults;    // document order; duplicates kept, the first wins
  std::vector<OverrideEntry> overrides;  // document order; duplicates kept, the first wins

  static std::expected<ContentTypes, error::Error> parse(std::string_view bytes);
  // The first Override naming the part, else the Default of its extension. One lookup goes through
  // the whole table: to look up many parts, a Lookup of the table.
  std::optional<std::string_view> get(const part_name::PartName& name) const;
  // The first Default whose extension equals `extension`, ASCII case ignored.
  std::optional<std::string_view> default_for(std::string_view extension) const;
  // The table to write: the kept defaults, "rels" and "xml" added when missing, and an Override for
  // every part whose content type its extension's Default does not give exactly.
  static ContentTypes regenerate(std::vector<DefaultEntry> defaults, std::span<const PartType> parts);
  std::string to_xml() const;

  bool operator==(const ContentTypes&) const = default;
};

// A table looked up part by part, as opening a package looks up each of its parts: the first
// Override of each name is found through a hash of the name, not by going through every Override.
// The table must outlive the lookup and stay as it was.
class Lookup {
 public:
  explicit Lookup(const ContentTypes& table);
  // As ContentTypes::get.
  std::optional<std::string_view> get(const part_name::PartName& name) const;

 private:
  struct FoldedHash {
    std::size_t operator()(std::string_view text) const { return part_name::hash_ignoring_ascii_case(text); }
  };
  struct FoldedEqual {
    bool operator()(std::string_view a, std::string_view b) const { return part_name::equal_ignoring_ascii_case(a, b); }
  };
  const ContentTypes* table_;
  std::unordered_map<std::string_view, std::string_view, FoldedHash, FoldedEqual> overrides_;
};

}  // namespace fmt_ooxml::content_types
