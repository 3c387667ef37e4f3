#include "app_host/dispatch_error.hpp"

JSON_CODEC_DEFINE(app_common::wire::DispatchError)
