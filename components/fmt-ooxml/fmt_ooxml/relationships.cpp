#include "fmt_ooxml/relationships.hpp"

#include <charconv>
#include <cstdint>

#include "base/quoted.hpp"
#include "base/try.hpp"
#include "fmt_ooxml/tags.hpp"
#include "xml/out.hpp"
#include "xml/tree.hpp"

namespace fmt_ooxml::relationships {
namespace {

// The number of an id "rId" + optional "+" + digits, when it fits 64 bits.
std::optional<std::uint64_t> id_number(std::string_view id) {
  if (!id.starts_with("rId")) return std::nullopt;
  std::string_view digits = id.substr(3);
  if (digits.starts_with('+')) digits.remove_prefix(1);
  if (digits.empty()) return std::nullopt;
  for (char c : digits)
    if (c < '0' || c > '9') return std::nullopt;
  std::uint64_t value = 0;
  auto [ptr, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
  if (ec != std::errc() || ptr != digits.data() + digits.size()) return std::nullopt;
  return value;
}

}  // namespace

std::expected<Relationships, error::Error> Relationships::parse(std::string_view bytes, std::string_view part) {
  auto malformed = [&](std::string message) {
    return std::unexpected(error::Error{error::Error::Malformed{std::string(part), std::move(message)}});
  };
  Relationships rels;
  TRY(for_each_tag(bytes, part, [&](const xml::Event& tag) -> std::expected<void, error::Error> {
    if (tag.local_name() != "Relationship") return {};
    auto id = xml::attr_local(tag, "Id");
    auto type = xml::attr_local(tag, "Type");
    auto target = xml::attr_local(tag, "Target");
    if (!id || !type || !target) return malformed("Relationship without Id/Type/Target");
    TargetMode mode = TargetMode::Internal;
    if (auto written = xml::attr_local(tag, "TargetMode")) {
      if (*written == "External") mode = TargetMode::External;
      else if (*written != "Internal") return malformed("unknown TargetMode " + base::quoted(*written));
    }
    rels.add({std::move(*id), std::move(*type), std::move(*target), mode});
    return {};
  }));
  return rels;
}

Relationships::Relationships(std::vector<Relationship> list) {
  list_.reserve(list.size());
  for (Relationship& rel : list) add(std::move(rel));
}

const Relationship* Relationships::get(std::string_view id) const {
  auto it = first_of_id_.find(id);
  return it == first_of_id_.end() ? nullptr : &list_[it->second];
}

void Relationships::add(Relationship rel) {
  if (auto n = id_number(rel.id); n && (!largest_number_ || *n > *largest_number_)) largest_number_ = n;
  first_of_id_.try_emplace(rel.id, list_.size());  // an id already there keeps its first relationship
  list_.push_back(std::move(rel));
}

const Relationship& Relationships::add_with_mode(std::string rel_type, std::string target, TargetMode mode) {
  std::string id = "rId";
  if (!largest_number_) id += "1";
  else if (*largest_number_ < UINT64_MAX) id += std::to_string(*largest_number_ + 1);
  else id += "18446744073709551616";  // one past the 64-bit range, written out exactly
  add({std::move(id), std::move(rel_type), std::move(target), mode});
  return list_.back();
}

void Relationships::clear() {
  list_.clear();
  first_of_id_.clear();
  largest_number_.reset();
}

std::string Relationships::to_xml() const {
  auto out = xml::XmlOut::create();
  out.start("Relationships", {{"xmlns", kNamespace}});
  for (const Relationship& rel : list_) {
    if (rel.target_mode == TargetMode::External)
      out.empty("Relationship",
                {{"Id", rel.id}, {"Type", rel.rel_type}, {"Target", rel.target}, {"TargetMode", "External"}});
    else out.empty("Relationship", {{"Id", rel.id}, {"Type", rel.rel_type}, {"Target", rel.target}});
  }
  out.end("Relationships");
  return std::move(out).finish();
}

}  // namespace fmt_ooxml::relationships
