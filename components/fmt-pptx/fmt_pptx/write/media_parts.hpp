#pragma once
// MediaParts: the media and chart parts of one package write. Every media item used anywhere in
// the package gets one part, named on first use ("media/image1.png", "media/media1.mp4"), whatever
// part uses it; chart parts are numbered over the whole package. Part names are relative to the
// presentation part's folder.

#include <cstdint>
#include <expected>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core_model/media.hpp"
#include "core_model/media_id.hpp"
#include "fmt_ooxml/relationships.hpp"
#include "fmt_pptx/error.hpp"
#include "fmt_pptx/read/pptx_context.hpp"
#include "model_prisk/presentation/presentation.hpp"

namespace fmt_pptx::write {

struct MediaPart {
  std::string name;
  std::string content_type;
  std::string bytes;
  bool operator==(const MediaPart&) const = default;
};

struct EmbeddedWorkbook {
  std::string name;  // "embeddings/Microsoft_Excel_Worksheet1.xlsx"
  std::string bytes;
  bool operator==(const EmbeddedWorkbook&) const = default;
};

// A chart's own theme (a theme override part), written back as it was read.
struct ChartThemePart {
  std::string name;  // "theme/themeOverride1.xml"
  std::string bytes;
  bool operator==(const ChartThemePart&) const = default;
};

inline constexpr std::string_view kThemeOverrideType =
    "application/vnd.openxmlformats-officedocument.themeOverride+xml";

struct ChartPartOut {
  std::string name;  // "charts/chart1.xml"
  std::string bytes;
  fmt_ooxml::relationships::Relationships rels;
  std::optional<EmbeddedWorkbook> workbook;
  std::optional<ChartThemePart> theme;
  bool operator==(const ChartPartOut&) const = default;
};

// Whether a media item is stored as an image or as an audio or video clip: the two are counted
// and named apart.
enum class MediaAs : bool { Image, Clip };

// The file extension of an image part by its exact content type; "bin" for any other.
std::string_view image_extension(std::string_view content_type);

struct MediaParts {
  std::vector<MediaPart> parts;  // in order of first use
  std::vector<ChartPartOut> charts;
  std::optional<std::string> default_poster;
  std::map<core_model::media::MediaId, std::string> names;
  std::uint32_t image_count = 0;
  std::uint32_t clip_count = 0;
  // The workbooks the read recognised as built from their charts' data (none for a new
  // presentation or a theme file).
  std::span<const read::KnownWorkbook> known_workbooks;

  // The part of a media item, stored on first use. A media id the presentation's store lacks is an
  // inconsistent model: "a shape references missing media {id}".
  std::expected<std::string, Error> part_of(const model_prisk::presentation::Presentation& presentation,
                                            core_model::media::MediaId id, MediaAs as);
  // The part of the built-in poster image, stored once per package on first use.
  std::string builtin_poster();
  // The part of a picture held in place (a chart area's picture fill): an image part of the same
  // type and bytes when there is one, else a new one.
  std::string image_part(const core_model::media::Media& media);
  // The bytes of a workbook recognised for equal chart data, or null: equal data builds equal
  // entries, so these bytes stand for a new build.
  const core_model::media::SharedBytes* known_workbook(const model_prisk::chart::ChartData& data) const;
};

}  // namespace fmt_pptx::write
