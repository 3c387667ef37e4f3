// The JSON reader and writer of CustomShowJump, LinkTarget, compiled once here.
#include "model_prisk/link/link_target.hpp"

#include "base/choice_define.hpp"

namespace model_prisk::link {

BASE_CHOICE_DEFINE(LinkTarget)

}  // namespace model_prisk::link

JSON_CODEC_DEFINE(model_prisk::link::CustomShowJump)
JSON_CODEC_DEFINE(model_prisk::link::LinkTarget)
