#include "app_common/wire/dispatch_error.hpp"

JSON_CODEC_DEFINE(app_common::wire::DispatchError)
