// The special members of PriskCommand: every kind's copy, move and destruction in one place.
#include "prisk_core/command/prisk_command.hpp"

namespace prisk_core::command {

PriskCommand::PriskCommand() = default;
PriskCommand::PriskCommand(const PriskCommand& other) = default;
PriskCommand::PriskCommand(PriskCommand&& other) noexcept = default;
PriskCommand& PriskCommand::operator=(const PriskCommand& other) = default;
PriskCommand& PriskCommand::operator=(PriskCommand&& other) noexcept = default;
PriskCommand::~PriskCommand() = default;

}  // namespace prisk_core::command
