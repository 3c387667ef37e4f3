/*
 * Compares with a freshly built PictureProps, and defines its JSON codec.
 */
#include "model_prisk/picture/picture_props.hpp"

namespace model_prisk::picture {

bool PictureProps::is_default() const { return *this == PictureProps{}; }

}  // namespace model_prisk::picture

JSON_CODEC_DEFINE(model_prisk::picture::PictureProps)
