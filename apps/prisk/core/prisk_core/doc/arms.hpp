#pragma once
// The arms of exec_inner, one overload per command kind, each family in its own file. A kind
// without an arm here is refused as not supported.
#include "prisk_core/command/prisk_command.hpp"
#include "prisk_core/doc/prisk_document.hpp"

namespace prisk_core::doc {

// The frame's own kinds (frame_arms.cpp).
Result<> exec_arm(PriskDocument& document, const command::Compound& command, Changes& changes);
Result<> exec_arm(PriskDocument& document, const command::RestoreSlideContent& command, Changes& changes);

// Sections, view and show settings (section_view_arms.cpp).
Result<> exec_arm(PriskDocument& document, const command::RestoreSections& command, Changes& changes);
Result<> exec_arm(PriskDocument& document, const command::SetShowSettings& command, Changes& changes);
Result<> exec_arm(PriskDocument& document, const command::SetCustomShows& command, Changes& changes);

// Media clips and the media store (rich/media_arms.cpp).
Result<> exec_arm(PriskDocument& document, const command::RemoveMedia& command, Changes& changes);
Result<> exec_arm(PriskDocument& document, const command::RestoreMedia& command, Changes& changes);

}  // namespace prisk_core::doc
