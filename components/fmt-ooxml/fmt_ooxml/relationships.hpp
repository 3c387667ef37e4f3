#pragma once
// The content of one relationship part: the package's ("/_rels/.rels") or one part's
// ("<dir>/_rels/<name>.rels"). Readers look relationships up by id; writers add them and use the
// ids they get back. Read as a stream of tags, never as a tree.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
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

// The relationships in document order, or order of addition (ids are not checked), with an index
// of their ids: a presentation's relationships name every slide, and its reader looks each up.
class Relationships {
 public:
  Relationships() = default;
  // These relationships, as they are.
  explicit Relationships(std::vector<Relationship> list);

  // `part` names the relationship part in messages.
  static std::expected<Relationships, error::Error> parse(std::string_view bytes, std::string_view part);
  // The first relationship with exactly this id (case-sensitive).
  const Relationship* get(std::string_view id) const;
  // Appends a relationship as it is, id included.
  void add(Relationship rel);
  // Appends a relationship with a fresh id: "rId" and one more than the largest number among the
  // ids of the form "rId" + digits (an optional "+" before them), never filling gaps.
  const Relationship& add_with_mode(std::string rel_type, std::string target, TargetMode mode);
  void clear();
  std::string to_xml() const;

  const std::vector<Relationship>& list() const { return list_; }
  auto begin() const { return list_.begin(); }
  auto end() const { return list_.end(); }
  std::size_t size() const { return list_.size(); }
  bool empty() const { return list_.empty(); }
  bool operator==(const Relationships& other) const { return list_ == other.list_; }

 private:
  struct IdHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view id) const { return std::hash<std::string_view>{}(id); }
  };

  std::vector<Relationship> list_;
  std::unordered_map<std::string, std::size_t, IdHash, std::equal_to<>> first_of_id_;
  std::optional<std::uint64_t> largest_number_;  // among the ids of the form "rId" + digits
};

}  // namespace fmt_ooxml::relationships
