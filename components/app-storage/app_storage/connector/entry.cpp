// The JSON reader and writer of EntryKind, ConnectorEntry, ConnectorFile, compiled once here.
#include "app_storage/connector/entry.hpp"

JSON_CODEC_DEFINE(app_common::connector::EntryKind)
JSON_CODEC_DEFINE(app_common::connector::ConnectorEntry)
JSON_CODEC_DEFINE(app_common::connector::ConnectorFile)
