// The readers of the connector command, compiled once here.
#include "prisk_core/command/connector_commands.hpp"

JSON_READ_CODEC_DEFINE(prisk_core::command::SetConnector)
