// The readers of the table commands, compiled once here.
#include "prisk_core/command/table_commands.hpp"

// Instantiates the JSON readers for the table commands, one define for each JSON_READ_CODEC in the
// header. The lines follow the order of the TableCommands family, which makes a forgotten command
// easy to spot when the two lists are compared.
JSON_READ_CODEC_DEFINE(prisk_core::command::InsertTable)
JSON_READ_CODEC_DEFINE(prisk_core::command::SetTableCellText)
JSON_READ_CODEC_DEFINE(prisk_core::command::InsertTableRow)
JSON_READ_CODEC_DEFINE(prisk_core::command::InsertTableCol)
JSON_READ_CODEC_DEFINE(prisk_core::command::DeleteTableRow)
JSON_READ_CODEC_DEFINE(prisk_core::command::DeleteTableCol)
JSON_READ_CODEC_DEFINE(prisk_core::command::MergeTableCells)
JSON_READ_CODEC_DEFINE(prisk_core::command::SplitTableCell)
JSON_READ_CODEC_DEFINE(prisk_core::command::SplitTableCellGrid)
JSON_READ_CODEC_DEFINE(prisk_core::command::SetTableCellProps)
JSON_READ_CODEC_DEFINE(prisk_core::command::SetTableStyle)
JSON_READ_CODEC_DEFINE(prisk_core::command::SetTableGrid)
