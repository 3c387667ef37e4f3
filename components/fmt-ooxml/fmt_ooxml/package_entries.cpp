#include "fmt_ooxml/package_entries.hpp"

#include <string_view>
#include <unordered_set>
#include <utility>

#include "base/try.hpp"

namespace fmt_ooxml::package {

namespace {

// Content types whose bytes are compressed already: pictures, clips and the ZIP packages of
// embedded documents. Deflating them again costs most of a save with pictures and wins nothing,
// so they are stored; so is every video, whatever its subtype ("video/unknown" is common), since
// no video format a deck holds is uncompressed. Uncompressed formats (BMP, TIFF, metafiles, WAV)
// and every XML part are deflated.
constexpr std::string_view kCompressedTypes[] = {
    "image/jpeg",
    "image/jpg",
    "image/png",
    "image/gif",
    "image/webp",
    "audio/mpeg",
    "audio/mp3",
    "audio/mp4",
    "audio/x-m4a",
    "audio/aac",
    "audio/ogg",
    "video/mp4",
    "video/quicktime",
    "video/webm",
    "video/ogg",
    "video/x-m4v",
    "video/x-ms-wmv",
    "video/x-ms-asf",
    "application/vnd.openxmlformats-officedocument.spreadsheetml.sheet",
    "application/vnd.openxmlformats-officedocument.wordprocessingml.document",
    "application/vnd.openxmlformats-officedocument.presentationml.presentation",
    "application/vnd.ms-excel.sheet.macroEnabled.12",
    "application/zip",
};

Compression compression_of(std::string_view content_type) {
  if (part_name::equal_ignoring_ascii_case(content_type.substr(0, 6), "video/")) return Compression::Store;
  for (std::string_view type : kCompressedTypes)
    if (part_name::equal_ignoring_ascii_case(type, content_type)) return Compression::Store;
  return Compression::Deflate;
}

}  // namespace

std::expected<PackageEntries, error::Error> PackageEntries::of(const Package& package) {
  using part_name::PartName;
  using relationships::Relationships;

  PackageEntries list;
  std::unordered_set<PartName, part_name::Hash> names;
  auto add = [&](std::string entry_name, std::string_view data,
                 Compression compression = Compression::Deflate) -> std::expected<void, error::Error> {
    PartName name = TRY(PartName::create("/" + entry_name));
    if (!names.insert(std::move(name)).second)
      return std::unexpected(error::Error{error::Error::DuplicatePart{*PartName::create("/" + entry_name)}});
    list.generated_.push_back(std::move(entry_name));
    list.entries_.push_back({list.generated_.back(), data, compression});
    return {};
  };
  auto add_generated = [&](std::string entry_name, std::string xml) -> std::expected<void, error::Error> {
    list.generated_.push_back(std::move(xml));
    return add(std::move(entry_name), list.generated_.back());
  };
  auto add_rels = [&](const PartName& source, const Relationships& rels) {
    return add_generated(source.rels_part_name().substr(1), rels.to_xml());
  };

  TRY(add_generated(std::string(content_types::kPartName), package.content_types().to_xml()));
  if (const auto* rels = package.package_relationships()) TRY(add_generated("_rels/.rels", rels->to_xml()));
  const auto& part_rels = package.part_relationships();
  for (const auto& [name, part] : package.parts()) {
    TRY(add(std::string(name.zip_entry_name()), part.data, compression_of(part.content_type)));
    if (auto it = part_rels.find(name); it != part_rels.end()) TRY(add_rels(name, it->second));
  }
  for (const auto& [source, rels] : part_rels)
    if (!package.part(source)) TRY(add_rels(source, rels));
  return list;
}

}  // namespace fmt_ooxml::package
