// The readers of the slide commands, compiled once here.
#include "prisk_core/command/slide_commands.hpp"

// Instantiates the JSON readers for the slide commands declared in the header. Each
// JSON_READ_CODEC there is paired with a define here, so a command added to the header needs its
// line in this list too.
JSON_READ_CODEC_DEFINE(prisk_core::command::AddSlide)
JSON_READ_CODEC_DEFINE(prisk_core::command::DeleteSlides)
JSON_READ_CODEC_DEFINE(prisk_core::command::DuplicateSlide)
JSON_READ_CODEC_DEFINE(prisk_core::command::MoveSlide)
JSON_READ_CODEC_DEFINE(prisk_core::command::SetSlideLayout)
JSON_READ_CODEC_DEFINE(prisk_core::command::SetSlidesHidden)
JSON_READ_CODEC_DEFINE(prisk_core::command::SetNotes)
JSON_READ_CODEC_DEFINE(prisk_core::command::ResetSlide)
JSON_READ_CODEC_DEFINE(prisk_core::command::InsertSlides)
JSON_READ_CODEC_DEFINE(prisk_core::command::RestoreSlides)
JSON_READ_CODEC_DEFINE(prisk_core::command::RestoreSlideContent)
