// The comparison of commands, kind by kind and member by member.
#include "prisk_core/command/prisk_command.hpp"

namespace prisk_core::command {

bool Compound::operator==(const Compound& other) const { return commands == other.commands; }

bool PriskCommand::operator==(const PriskCommand& other) const {
  return static_cast<const PriskCommandVariant&>(*this) == static_cast<const PriskCommandVariant&>(other);
}

}  // namespace prisk_core::command
