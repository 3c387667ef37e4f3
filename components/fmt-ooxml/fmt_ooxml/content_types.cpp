#include "fmt_ooxml/content_types.hpp"

#include "base/try.hpp"
#include "fmt_ooxml/tags.hpp"
#include "xml/out.hpp"
#include "xml/tree.hpp"

namespace fmt_ooxml::content_types {
namespace {

std::unexpected<error::Error> malformed(std::string message) {
  return std::unexpected(error::Error{error::Error::Malformed{std::string(kPartName), std::move(message)}});
}

}  // namespace

std::expected<ContentTypes, error::Error> ContentTypes::parse(std::string_view bytes) {
  ContentTypes table;
  TRY(for_each_tag(bytes, kPartName, [&](const xml::Event& tag) -> std::expected<void, error::Error> {
    std::string_view local = tag.local_name();
    if (local == "Override") {
      auto name = xml::attr_local(tag, "PartName");
      auto type = xml::attr_local(tag, "ContentType");
      if (!name || !type) return malformed("Override without PartName/ContentType");
      auto part = TRY(part_name::PartName::create(std::move(*name)));
      table.overrides.push_back({std::move(part), std::move(*type)});
    } else if (local == "Default") {
      auto extension = xml::attr_local(tag, "Extension");
      auto type = xml::attr_local(tag, "ContentType");
      if (!extension || !type) return malformed("Default without Extension/ContentType");
      table.defaults.push_back({std::move(*extension), std::move(*type)});
    }
    return {};
  }));
  return table;
}

std::optional<std::string_view> ContentTypes::get(const part_name::PartName& name) const {
  return Lookup(*this).get(name);
}

Lookup::Lookup(const ContentTypes& table) : table_(&table) {
  overrides_.reserve(table.overrides.size());
  // emplace keeps the entry already there: the first Override of a name wins.
  for (const OverrideEntry& entry : table.overrides) overrides_.emplace(entry.part_name.text(), entry.content_type);
}

std::optional<std::string_view> Lookup::get(const part_name::PartName& name) const {
  if (auto it = overrides_.find(name.text()); it != overrides_.end()) return it->second;
  if (auto extension = name.extension()) return table_->default_for(*extension);
  return std::nullopt;
}

std::optional<std::string_view> ContentTypes::default_for(std::string_view extension) const {
  for (const DefaultEntry& entry : defaults)
    if (part_name::equal_ignoring_ascii_case(entry.extension, extension)) return entry.content_type;
  return std::nullopt;
}

ContentTypes ContentTypes::regenerate(std::vector<DefaultEntry> defaults, std::span<const PartType> parts) {
  ContentTypes table{std::move(defaults), {}};
  if (!table.default_for("rels")) table.defaults.push_back({"rels", std::string(kRelsType)});
  if (!table.default_for("xml")) table.defaults.push_back({"xml", "application/xml"});
  for (const PartType& part : parts) {
    auto extension = part.name->extension();
    if (extension && table.default_for(*extension) == part.content_type) continue;
    table.overrides.push_back({*part.name, std::string(part.content_type)});
  }
  return table;
}

std::string ContentTypes::to_xml() const {
  auto out = xml::XmlOut::create();
  out.start("Types", {{"xmlns", kNamespace}});
  for (const DefaultEntry& entry : defaults)
    out.empty("Default", {{"Extension", entry.extension}, {"ContentType", entry.content_type}});
  for (const OverrideEntry& entry : overrides)
    out.empty("Override", {{"PartName", entry.part_name.text()}, {"ContentType", entry.content_type}});
  out.end("Types");
  return std::move(out).finish();
}

}  // namespace fmt_ooxml::content_types
