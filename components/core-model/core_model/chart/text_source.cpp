// The JSON reader and writer of Literal, Ref, TextSource, compiled once here.
#include "core_model/chart/text_source.hpp"

JSON_CODEC_DEFINE(core_model::chart::text_source::Literal)
JSON_CODEC_DEFINE(core_model::chart::text_source::Ref)
JSON_CODEC_DEFINE(core_model::chart::TextSource)
