#pragma once
// About how many bytes an inverse holds while it waits on the undo history: the slides, notes and
// designs it keeps, measured by their JSON text (the form in which they came and would go back),
// plus the size of the command itself. Commands that keep none of these count their own size.
#include <cstddef>

#include "prisk_core/command/prisk_command.hpp"

namespace prisk_core::doc {

std::size_t history_bytes(const command::PriskCommand& command);

}  // namespace prisk_core::doc
