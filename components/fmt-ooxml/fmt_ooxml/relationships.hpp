#pragma once
// The content of one relationship part: the package's ("/_rels/.rels") or one part's
// ("<dir>/_rels/<name>.rels"). Readers look relationships up by id; writers add them and use the
// ids they get back. Read as a stream of tags, never as a tree.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "fmt_ooxml/error.hpp"

namespace fmt_ooxml::relationships {

inline constexpr std::string_view kNamespace = "http://schemas.openxmlformats.org/package/2006/relationships";

enum class TargetMode : unsigned char { Internal, External };

struct Relationship {
  std::string id;
  std::string rel_type;
  std::string target;  // as written: relative, absolute inside the package, or any URI
  TargetMode target_mode = TargetMode::Internal;
  bool operator==(const Relationship&) const = default;
};

struct Relationships {
  std::vector<Relationship> list;  // document order, or order of addition; ids are not checked

  // `part` names the relationship part in messages.
  static std::expected<Relationships, error::Error> parse(std::string_view bytes, std::string_view part);
  // The first relationship with exactly this id (case-sensitive).
  const Relationship* get(std::string_view id) const;
  // Appends a relationship with a fresh id: "rId" and one more than the largest number among the
  // ids of the form "rId" + digits (an optional "+" before them), never filling gaps.
  const Relationship& add_with_mode(std::string rel_type, std::string target, TargetMode mode);
  std::string to_xml() const;

  auto begin() const { return list.begin(); }
  auto end() const { return list.end(); }
  std::size_t size() const { return list.size(); }
  bool empty() const { return list.empty(); }
  bool operator==(const Relationships&) const = default;
};

}  // namespace fmt_ooxml::relationships
