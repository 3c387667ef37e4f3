// What a whole Design costs to compile, compiled once here: its comparison, reader and writer.
#include "model_prisk/design/design.hpp"

namespace model_prisk::design {

bool Design::operator==(const Design&) const = default;

}  // namespace model_prisk::design

JSON_CODEC_DEFINE(model_prisk::design::Design)
