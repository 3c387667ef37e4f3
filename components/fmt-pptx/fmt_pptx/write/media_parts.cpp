#include "fmt_pptx/write/media_parts.hpp"

#include <array>
#include <string>

#include "fmt_pptx/parts/builtin_poster.hpp"
#include "model_prisk/clip/media_type.hpp"

namespace fmt_pptx::write {

namespace {

constexpr std::array<std::pair<std::string_view, std::string_view>, 12> kImageExtensions{{
    {"image/png", "png"},
    {"image/jpeg", "jpeg"},
    {"image/jpg", "jpeg"},
    {"image/gif", "gif"},
    {"image/bmp", "bmp"},
    {"image/tiff", "tiff"},
    {"image/webp", "webp"},
    {"image/emf", "emf"},
    {"image/x-emf", "emf"},
    {"image/wmf", "wmf"},
    {"image/x-wmf", "wmf"},
    {"image/svg+xml", "svg"},
}};

}  // namespace

std::string_view image_extension(std::string_view content_type) {
  for (auto [type, extension] : kImageExtensions)
    if (type == content_type) return extension;
  return "bin";
}

std::expected<std::string, Error> MediaParts::part_of(const model_prisk::presentation::Presentation& presentation,
                                                      core_model::media::MediaId id, MediaAs as) {
  if (auto known = names.find(id); known != names.end()) return known->second;
  const auto* media = presentation.media.get(id);
  if (media == nullptr)
    return std::unexpected(Error::InvalidPresentation{"a shape references missing media " + std::to_string(id.value)});
  std::string name;
  if (as == MediaAs::Clip) {
    clip_count += 1;
    name = "media/media" + std::to_string(clip_count) + "." +
           std::string(model_prisk::clip::media_extension(media->content_type));
  } else {
    image_count += 1;
    name = "media/image" + std::to_string(image_count) + "." + std::string(image_extension(media->content_type));
  }
  const auto bytes = media->data.span();
  parts.push_back({name, media->content_type, std::string(bytes.begin(), bytes.end())});
  names.emplace(id, name);
  return name;
}

std::string MediaParts::builtin_poster() {
  if (default_poster) return *default_poster;
  image_count += 1;
  std::string name = "media/image" + std::to_string(image_count) + ".png";
  parts.push_back({name, "image/png", std::string(parts::builtin_poster())});
  default_poster = name;
  return name;
}

std::string MediaParts::image_part(const core_model::media::Media& media) {
  const auto span = media.data.span();
  std::string bytes(span.begin(), span.end());
  for (const auto& part : parts)
    if (part.content_type == media.content_type && part.bytes == bytes && part.name.starts_with("media/image"))
      return part.name;
  image_count += 1;
  std::string name =
      "media/image" + std::to_string(image_count) + "." + std::string(image_extension(media.content_type));
  parts.push_back({name, media.content_type, std::move(bytes)});
  return name;
}

const core_model::media::SharedBytes* MediaParts::known_workbook(const model_prisk::chart::ChartData& data) const {
  for (const auto& known : known_workbooks)
    if (known.data == data) return &known.bytes;
  return nullptr;
}

}  // namespace fmt_pptx::write
