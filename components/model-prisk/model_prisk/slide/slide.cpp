// What a whole Slide costs to compile, compiled once here: its comparison, reader and writer.
#include "model_prisk/slide/slide.hpp"

namespace model_prisk::slide {

bool Slide::operator==(const Slide&) const = default;

}  // namespace model_prisk::slide

JSON_CODEC_DEFINE(model_prisk::slide::Slide)
