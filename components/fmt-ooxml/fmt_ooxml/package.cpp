#include "fmt_ooxml/package.hpp"

#include <unordered_set>

#include "base/try.hpp"
#include "fmt_ooxml/package_entries.hpp"
#include "fmt_ooxml/zip_archive.hpp"

namespace fmt_ooxml::package {
namespace {

using part_name::PartName;

std::string_view without_leading_slashes(std::string_view name) {
  while (name.starts_with('/')) name.remove_prefix(1);
  return name;
}

}  // namespace

std::expected<Package, error::Error> Package::open(std::string_view bytes, const Limits& limits) {
  std::vector<ZipEntry> entries = TRY(read_zip(bytes, limits));

  // First pass: the content-types entry (the last of them, when several qualify) out of the list.
  std::optional<content_types::ContentTypes> table;
  std::vector<ZipEntry*> kept;
  kept.reserve(entries.size());
  for (ZipEntry& entry : entries) {
    if (part_name::equal_ignoring_ascii_case(entry.name, content_types::kPartName)) {
      table = TRY(content_types::ContentTypes::parse(entry.data));
      continue;
    }
    // The same name below a leading "/" is no content-types part, but kept as a part it would be
    // written a second time under the content-types name; it is left out altogether.
    if (part_name::equal_ignoring_ascii_case(without_leading_slashes(entry.name), content_types::kPartName)) continue;
    kept.push_back(&entry);
  }
  if (!table) return std::unexpected(error::Error{error::Error::NoContentTypes{}});

  // Second pass: names, relationships and content types.
  Package package;
  const content_types::Lookup types(*table);
  std::unordered_set<PartName, part_name::Hash> seen;
  for (ZipEntry* entry : kept) {
    PartName name = TRY(PartName::create("/" + std::string(without_leading_slashes(entry->name))));
    if (!seen.insert(name).second) return std::unexpected(error::Error{error::Error::DuplicatePart{name}});
    auto source = name.rels_source();
    if (std::holds_alternative<part_name::PackageSource>(source)) {
      package.package_rels_ = TRY(Relationships::parse(entry->data, name.text()));
    } else if (auto* part_source = std::get_if<PartName>(&source)) {
      auto rels = TRY(Relationships::parse(entry->data, name.text()));
      package.rels_.insert_or_assign(std::move(*part_source), std::move(rels));
    } else {
      auto content_type = types.get(name);
      if (!content_type) return std::unexpected(error::Error{error::Error::NoContentType{name}});
      package.index_.emplace(name, package.parts_.size());
      package.parts_.emplace_back(std::move(name), Part{std::string(*content_type), std::move(entry->data)});
    }
  }
  package.defaults_ = std::move(table->defaults);
  return package;
}

std::expected<std::string, error::Error> Package::write() const {
  auto list = TRY(PackageEntries::of(*this));
  return write_zip(list.entries());
}

const Part* Package::part(const PartName& name) const {
  auto it = index_.find(name);
  return it == index_.end() ? nullptr : &parts_[it->second].second;
}

std::optional<std::string_view> Package::content_type_of(const PartName& name) const {
  const Part* p = part(name);
  if (!p) return std::nullopt;
  return p->content_type;
}

std::optional<Part> Package::insert_part(PartName name, std::string content_type, std::string data) {
  if (auto it = index_.find(name); it != index_.end()) {
    Part old = std::exchange(parts_[it->second].second, Part{std::move(content_type), std::move(data)});
    return old;
  }
  index_.emplace(name, parts_.size());
  parts_.emplace_back(std::move(name), Part{std::move(content_type), std::move(data)});
  return std::nullopt;
}

const relationships::Relationships* Package::relationships(const PartName& source) const {
  auto it = rels_.find(source);
  return it == rels_.end() ? nullptr : &it->second;
}

void Package::set_relationships(PartName source, Relationships rels) {
  rels_.insert_or_assign(std::move(source), std::move(rels));
}

relationships::Relationships& Package::package_relationships_mut() {
  if (!package_rels_) package_rels_.emplace();
  return *package_rels_;
}

std::optional<PartName> Package::main_document_part() const {
  if (!package_rels_) return std::nullopt;
  const relationships::Relationship* main = nullptr;
  for (std::string_view type : {kOfficeDocumentType, kStrictOfficeDocumentType}) {
    for (const auto& rel : *package_rels_)
      if (rel.target_mode == relationships::TargetMode::Internal && rel.rel_type == type) {
        main = &rel;
        break;
      }
    if (main) break;
  }
  if (!main) return std::nullopt;
  auto name = part_name::resolve_from("/", main->target);
  if (!name) return std::nullopt;
  return *std::move(name);
}

content_types::ContentTypes Package::content_types() const {
  std::vector<content_types::PartType> types;
  types.reserve(parts_.size());
  for (const auto& [name, part] : parts_) types.push_back({&name, part.content_type});
  return content_types::ContentTypes::regenerate(defaults_, types);
}

}  // namespace fmt_ooxml::package
