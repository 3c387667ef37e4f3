// The JSON reader and writer of Ref, Literal, DataRef, compiled once here.
#include "core_model/chart/data_ref.hpp"

JSON_CODEC_DEFINE(core_model::chart::data_ref::Ref)
JSON_CODEC_DEFINE(core_model::chart::data_ref::Literal)
JSON_CODEC_DEFINE(core_model::chart::DataRef)
