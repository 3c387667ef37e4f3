// Copying a PriskCommand, and making one from a copy of one kind's command: the copy of every kind.
#include "base/choice_define.hpp"
#include "prisk_core/command/prisk_command.hpp"

namespace prisk_core::command {

BASE_CHOICE_DEFINE_COPY(PriskCommand)

}  // namespace prisk_core::command
