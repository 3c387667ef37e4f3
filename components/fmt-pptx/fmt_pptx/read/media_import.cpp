#include "fmt_pptx/read/media_import.hpp"

#include <string>
#include <utility>
#include <vector>

#include "fmt_ooxml/relationships.hpp"
#include "fmt_pptx/warn/note.hpp"

namespace fmt_pptx::read {

namespace {

using core_model::media::MediaId;
using fmt_ooxml::part_name::PartName;

// The part's bytes into the media store, whatever their size: the package's limits bound what a
// read holds, and a picture is drawn from a copy of a size the page can decode.
MediaId insert(Reader& reader, const PartName& name, std::string content_type, const std::string& data) {
  std::vector<std::uint8_t> bytes(data.begin(), data.end());
  MediaId id = reader.presentation.media.insert(std::move(content_type), std::move(bytes));
  reader.consumed.insert(name);
  reader.media.emplace(name, id);
  return id;
}

}  // namespace

std::optional<PartName> internal_rel_target(const fmt_ooxml::package::Package& package, const PartName& source,
                                            std::string_view rid) {
  const auto* rels = package.relationships(source);
  const auto* rel = rels ? rels->get(rid) : nullptr;
  if (!rel || rel->target_mode != fmt_ooxml::relationships::TargetMode::Internal) return std::nullopt;
  auto target = source.resolve(rel->target);
  if (!target) return std::nullopt;
  return *std::move(target);
}

std::optional<MediaId> image_of(Reader& reader, const PartName& source, std::string_view rid, ImageCodes codes) {
  auto target = internal_rel_target(reader.package, source, rid);
  if (!target) {
    reader.warnings.add(warn::Note::create(codes.dangling).with("rid", std::string(rid)));
    return std::nullopt;
  }
  if (auto it = reader.media.find(*target); it != reader.media.end()) return it->second;
  const auto* part = reader.package.part(*target);
  if (!part) {
    reader.warnings.add(warn::Note::create(codes.missing).with("part", *target));
    return std::nullopt;
  }
  return insert(reader, *target, part->content_type, part->data);
}

std::optional<MediaId> media_of_part(Reader& reader, const PartName& name,
                                     std::optional<std::string_view> content_type) {
  if (auto it = reader.media.find(name); it != reader.media.end()) return it->second;
  const auto* part = reader.package.part(name);
  if (!part) return std::nullopt;
  std::string type = part->content_type;
  if (content_type && !type.starts_with("video/") && !type.starts_with("audio/") && type != *content_type)
    type = std::string(*content_type);
  return insert(reader, name, std::move(type), part->data);
}

}  // namespace fmt_pptx::read
