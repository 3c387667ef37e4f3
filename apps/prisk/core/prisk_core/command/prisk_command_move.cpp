// Moving a PriskCommand, and making one from one kind's command moved in: the move of every kind.
#include "base/choice_define.hpp"
#include "prisk_core/command/prisk_command.hpp"

namespace prisk_core::command {

BASE_CHOICE_DEFINE_MOVE(PriskCommand)

}  // namespace prisk_core::command
