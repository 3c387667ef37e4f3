// The JSON reader and writer of Site, TextRect, HandleAxis, AdjustHandle, compiled once here.
#include "core_model/geometry/records.hpp"

JSON_CODEC_DEFINE(core_model::geometry::Site)
JSON_CODEC_DEFINE(core_model::geometry::TextRect)
JSON_CODEC_DEFINE(core_model::geometry::HandleAxis)
JSON_CODEC_DEFINE(core_model::geometry::AdjustHandle)
