#pragma once
// Importing package parts into the presentation's media store: images of pictures and picture
// backgrounds, clips, posters, transition sounds and chart workbooks. Each part is imported once
// per read; a part named again gives the id it got the first time.
#include <optional>
#include <string_view>

#include "core_model/media_id.hpp"
#include "fmt_ooxml/part_name.hpp"
#include "fmt_pptx/read/reader.hpp"

namespace fmt_pptx::read {

// The warning codes an image lookup raises for its use: the relationship is dangling, or the
// part it names is missing.
struct ImageCodes {
  warn::Code dangling;  // with {rid}
  warn::Code missing;   // with {part}
};

// The media id of the image the relationship `rid` of `source` leads to, imported when new.
// None after raising one of the two codes.
std::optional<core_model::media::MediaId> image_of(Reader& reader, const fmt_ooxml::part_name::PartName& source,
                                                   std::string_view rid, ImageCodes codes);

// The media id of a part, imported when new; none (without a warning) when the package lacks it.
// The part's own content type is kept unless it is neither audio nor video and differs from the
// given one.
std::optional<core_model::media::MediaId> media_of_part(Reader& reader, const fmt_ooxml::part_name::PartName& part,
                                                        std::optional<std::string_view> content_type);

// The internal target of the relationship `rid` of `source`, resolved; none when the part has no
// such relationship, it is external, or its target does not resolve.
std::optional<fmt_ooxml::part_name::PartName> internal_rel_target(const fmt_ooxml::package::Package& package,
                                                                  const fmt_ooxml::part_name::PartName& source,
                                                                  std::string_view rid);

}  // namespace fmt_pptx::read
