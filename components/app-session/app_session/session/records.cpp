// The JSON reader and writer of RecentEntry, RecoveryEntry, RecoveryInfo, compiled once here.
#include "app_session/session/records.hpp"

JSON_CODEC_DEFINE(app_common::session::RecentEntry)
JSON_CODEC_DEFINE(app_common::session::RecoveryEntry)
JSON_CODEC_DEFINE(app_common::session::RecoveryInfo)
