/*
 * Compiles the request readers once and reads a request text into the Request variant.
 */
#include "prisk_core/dispatch/request.hpp"

#include "base/choice_define.hpp"

// Requests without fields, such as Undo, have no line here.
JSON_READ_CODEC_DEFINE(prisk_core::dispatch::ViewState)
JSON_READ_CODEC_DEFINE(prisk_core::dispatch::request::Apply)
JSON_READ_CODEC_DEFINE(prisk_core::dispatch::request::Load)
JSON_READ_CODEC_DEFINE(prisk_core::dispatch::request::GetMedia)
JSON_READ_CODEC_DEFINE(prisk_core::dispatch::request::OpenPptx)
JSON_READ_CODEC_DEFINE(prisk_core::dispatch::request::GetPresentation)
JSON_READ_CODEC_DEFINE(prisk_core::dispatch::request::SavePptx)
JSON_READ_CODEC_DEFINE(prisk_core::dispatch::request::RestoreRecovery)
JSON_READ_CODEC_DEFINE(prisk_core::dispatch::request::MarkSaved)
JSON_READ_CODEC_DEFINE(prisk_core::dispatch::request::ShapePaths)
JSON_READ_CODEC_DEFINE(prisk_core::dispatch::request::PeekPresentation)
JSON_READ_CODEC_DEFINE(prisk_core::dispatch::Request)

namespace prisk_core::dispatch {

// Nesting of 127 levels is read; 128 gives an error, which run_request answers as bad_request.
json::Result<Request> read_request(std::string_view text) { return json::from_text<Request>(text, request_depth); }

BASE_CHOICE_DEFINE_UNCOMPARED(Request)

}  // namespace prisk_core::dispatch
