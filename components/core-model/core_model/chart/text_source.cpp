// The JSON reader and writer of Literal, Ref, TextSource, compiled once here.
#include "core_model/chart/text_source.hpp"

#include "base/choice_define.hpp"

namespace core_model::chart {

BASE_CHOICE_DEFINE(TextSource)

}  // namespace core_model::chart

JSON_CODEC_DEFINE(core_model::chart::text_source::Literal)
JSON_CODEC_DEFINE(core_model::chart::text_source::Ref)
JSON_CODEC_DEFINE(core_model::chart::TextSource)
