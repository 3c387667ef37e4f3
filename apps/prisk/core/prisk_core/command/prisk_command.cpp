// Making, destroying and assigning a PriskCommand. The variant's own operations each instantiate
// one operation of all 97 kinds, and together they are too much for one file: destruction is
// compiled here, copying and moving apart (prisk_command_copy.cpp, prisk_command_move.cpp), and the
// assignments are built from those, so they instantiate nothing more.
#include "prisk_core/command/prisk_command.hpp"

#include "base/choice_define.hpp"

namespace prisk_core::command {

BASE_CHOICE_DEFINE_REST(PriskCommand)

}  // namespace prisk_core::command
