// Making, destroying and assigning a PriskCommand. The variant's own operations each instantiate
// one operation of all 97 kinds, and together they are too much for one file: destruction is
// compiled here, copying and moving apart (prisk_command_copy.cpp, prisk_command_move.cpp), and the
// assignments are built from those, so they instantiate nothing more.
#include "prisk_core/command/prisk_command.hpp"

#include <memory>

namespace prisk_core::command {

PriskCommand::PriskCommand() = default;
PriskCommand::~PriskCommand() = default;

PriskCommand& PriskCommand::operator=(PriskCommand&& other) noexcept {
  if (this != &other) {
    std::destroy_at(this);
    std::construct_at(this, std::move(other));
  }
  return *this;
}

PriskCommand& PriskCommand::operator=(const PriskCommand& other) {
  if (this != &other) *this = PriskCommand(other);
  return *this;
}

}  // namespace prisk_core::command
