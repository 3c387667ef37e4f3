// Copying a PriskCommand: the copy of every kind.
#include "prisk_core/command/prisk_command.hpp"

namespace prisk_core::command {

PriskCommand::PriskCommand(const PriskCommand& other) = default;

}  // namespace prisk_core::command
