// The JSON reader and writer of BasicAuth, BearerAuth, ConnectorAuth, ConnectorTarget, compiled once here.
#include "app_storage/connector/target.hpp"

JSON_CODEC_DEFINE(app_common::connector::BasicAuth)
JSON_CODEC_DEFINE(app_common::connector::BearerAuth)
JSON_CODEC_DEFINE(app_common::connector::ConnectorAuth)
JSON_CODEC_DEFINE(app_common::connector::ConnectorTarget)
