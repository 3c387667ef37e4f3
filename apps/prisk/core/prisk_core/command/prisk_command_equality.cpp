// The comparison of commands, kind by kind and member by member.
#include "base/choice_define.hpp"
#include "prisk_core/command/prisk_command.hpp"

namespace prisk_core::command {

bool Compound::operator==(const Compound& other) const { return commands == other.commands; }

BASE_CHOICE_DEFINE_EQUALITY(PriskCommand)

}  // namespace prisk_core::command
