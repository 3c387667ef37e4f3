#pragma once
// A package of parts held entirely in memory: each part with its content type and bytes, the
// package's relationships and each part's. Opened from the bytes of a ZIP archive or started
// empty, filled and written back as bytes. The archive itself, its entry order and the content-types
// part are not kept: content types live with their parts, and the content-types and relationship
// parts are regenerated on writing. A package lives for one read or one write.
#include <expected>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "fmt_ooxml/content_types.hpp"
#include "fmt_ooxml/error.hpp"
#include "fmt_ooxml/limits.hpp"
#include "fmt_ooxml/part_name.hpp"
#include "fmt_ooxml/relationships.hpp"

namespace fmt_ooxml::package {

inline constexpr std::string_view kOfficeDocumentType =
    "http://schemas.openxmlformats.org/officeDocument/2006/relationships/officeDocument";
inline constexpr std::string_view kStrictOfficeDocumentType =
    "http://purl.oclc.org/ooxml/officeDocument/relationships/officeDocument";

struct Part {
  std::string content_type;
  std::string data;
  bool operator==(const Part&) const = default;
};

class Package {
 public:
  using PartName = part_name::PartName;
  using Relationships = relationships::Relationships;

  // No parts, no defaults, no relationships.
  static Package create() { return Package(); }
  // Reads a ZIP archive held in memory, refusing it when it crosses one of `limits`.
  static std::expected<Package, error::Error> open(std::string_view bytes, const Limits& limits = {});
  // The package as a ZIP archive: the content types first, the package relationships, then each
  // part followed by its relationships, then relationships whose source is not a part.
  std::expected<std::string, error::Error> write() const;

  // Every part except the content types and the relationship parts, in insertion order (for an
  // opened file, the archive's order).
  const std::vector<std::pair<PartName, Part>>& parts() const { return parts_; }
  const Part* part(const PartName& name) const;
  std::optional<std::string_view> content_type_of(const PartName& name) const;
  // Replaces the content type and data of a part of an equal name in place (keeping its position
  // and spelling) and gives the old part, or appends a new part and gives none.
  std::optional<Part> insert_part(PartName name, std::string content_type, std::string data);

  const Relationships* relationships(const PartName& source) const;
  void set_relationships(PartName source, Relationships rels);
  const Relationships* package_relationships() const { return package_rels_ ? &*package_rels_ : nullptr; }
  // The package relationships for editing, created empty when absent.
  Relationships& package_relationships_mut();
  // The target of the first internal officeDocument relationship (transitional, else strict),
  // resolved from the package root.
  std::optional<PartName> main_document_part() const;

  // The Default entries kept from the opened file's content types.
  const std::vector<content_types::DefaultEntry>& defaults() const { return defaults_; }
  // The content-types table to write: the kept defaults and the parts.
  content_types::ContentTypes content_types() const;
  // The relationships of parts, ordered by part name.
  const std::map<PartName, Relationships>& part_relationships() const { return rels_; }

 private:
  Package() = default;

  std::vector<std::pair<PartName, Part>> parts_;
  std::unordered_map<PartName, std::size_t, part_name::Hash> index_;
  std::vector<content_types::DefaultEntry> defaults_;
  std::optional<Relationships> package_rels_;
  std::map<PartName, Relationships> rels_;
};

}  // namespace fmt_ooxml::package
