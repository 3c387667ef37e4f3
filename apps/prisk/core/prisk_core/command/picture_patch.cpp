/*
 * Applies a picture patch member by member, leaving alone what the patch does not give, and
 * compiles the patch's reader.
 */
#include "prisk_core/command/picture_patch.hpp"

#include <algorithm>

namespace prisk_core::command {

void PicturePatch::apply_to(model_prisk::picture::PictureProps& props) const {
  if (crop) props.crop = *crop;
  if (brightness) props.brightness = std::clamp(*brightness, -1.0, 1.0);
  if (contrast) props.contrast = std::clamp(*contrast, -1.0, 1.0);
  if (recolor) props.recolor = *recolor;
  if (transparency) props.transparency = std::clamp(*transparency, 0.0, 1.0);
  if (!geometry.is_absent()) {
    // Must run before the assignment below, after which the two would be equal and stale adjusts
    // would stay.
    if (props.geometry != geometry.value()) props.adjust.clear();
    props.geometry = geometry.value();
  }
  shadow.apply_to(props.shadow);
}

}  // namespace prisk_core::command

JSON_READ_CODEC_DEFINE(prisk_core::command::PicturePatch)
