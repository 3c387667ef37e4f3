// The JSON reader and writer of Ref, Literal, DataRef, compiled once here.
#include "core_model/chart/data_ref.hpp"

#include "base/choice_define.hpp"

namespace core_model::chart {

BASE_CHOICE_DEFINE(DataRef)

}  // namespace core_model::chart

JSON_CODEC_DEFINE(core_model::chart::data_ref::Ref)
JSON_CODEC_DEFINE(core_model::chart::data_ref::Literal)
JSON_CODEC_DEFINE(core_model::chart::DataRef)
