// The reader of PlaceholderPatch, compiled once here.
#include "prisk_core/command/placeholder_patch.hpp"

JSON_READ_CODEC_DEFINE(prisk_core::command::PlaceholderPatch)
