// The command reader: the tag picks the kind, whose reader (in its family's file) takes the rest.
#include "prisk_core/command/prisk_command.hpp"

JSON_READ_CODEC_DEFINE(prisk_core::command::Compound)
JSON_READ_CODEC_DEFINE(prisk_core::command::PriskCommand)

namespace prisk_core::command {

json::Result<PriskCommand> read_command(const json::Value& held) { return json::from_value<PriskCommand>(held); }

}  // namespace prisk_core::command
