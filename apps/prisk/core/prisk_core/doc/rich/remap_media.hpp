#pragma once
// Media ids of shapes and backgrounds brought in from another presentation, rewritten to the ids
// the same items have in this one.
#include <optional>
#include <span>
#include <unordered_map>

#include "core_model/media_id.hpp"
#include "model_prisk/shape/shape.hpp"
#include "model_prisk/theme/background.hpp"

namespace prisk_core::doc::rich {

using MediaMap = std::unordered_map<core_model::media::MediaId, core_model::media::MediaId>;

// Rewrites in place, group members included: a picture's media, a chart's stored workbook, a
// clip's media and poster. Ids the map does not hold stay as they are.
void remap_media(std::span<model_prisk::shape::Shape> shapes, const MediaMap& map);

// The media a picture background shows; none for every other background.
std::optional<core_model::media::MediaId> background_media(const model_prisk::theme::Background& background);
// A picture background's media through the map (an id it does not hold stays).
void remap_background(model_prisk::theme::Background& background, const MediaMap& map);

}  // namespace prisk_core::doc::rich
