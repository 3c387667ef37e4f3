// Moving a PriskCommand: the move of every kind.
#include "prisk_core/command/prisk_command.hpp"

namespace prisk_core::command {

PriskCommand::PriskCommand(PriskCommand&& other) noexcept = default;

}  // namespace prisk_core::command
