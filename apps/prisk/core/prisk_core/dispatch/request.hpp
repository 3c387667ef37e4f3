#pragma once
// Request: what the page asks of one open document, a JSON object whose "type" names one of 17
// requests and whose other keys are that request's fields (or an array of the type name and the
// fields in order). Keys a request does not list are ignored; a key given twice fails it.
#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <variant>
#include <vector>

#include "base/choice.hpp"
#include "json/json.hpp"
#include "json/read_codec.hpp"
#include "model_prisk/presentation/presentation.hpp"
#include "model_prisk/view/view_kind.hpp"
#include "prisk_core/command/prisk_command.hpp"
#include "prisk_core/dispatch/path_query.hpp"

namespace prisk_core::dispatch {

// The editor's view at the time of a save, stored in the file's view properties: zooms in
// percent, the normal view's pane sizes in thousandths of a percent.
struct ViewState {
  std::optional<std::uint32_t> zoom;
  std::optional<std::uint32_t> sorter_zoom;
  std::optional<std::uint32_t> restored_left;
  std::optional<std::uint32_t> restored_top;
};

namespace request {

struct Apply {
  command::PriskCommand command;
};
struct Undo {};
struct Redo {};
struct Load {
  model_prisk::presentation::Presentation presentation;
};
// "mediaBytes" false: the reply's presentation lists each media item by id and content type with
// empty "data", for a page that loads media from the shell's media addresses instead.
struct GetPresentation {
  bool media_bytes = true;
};
struct NewPresentation {};
struct GetMedia {
  std::uint32_t id = 0;
};
struct OpenPptx {
  std::string bytes_base64;
  std::string name;
  bool media_bytes = true;
};
struct SaveTheme {};
struct SavePptx {
  std::optional<model_prisk::view::ViewKind> last_view;
  std::optional<ViewState> view_state;
  // Date-format number as decimal text to the text its date fields show in the written file.
  std::optional<std::map<std::string, std::string>> date_texts;
};
struct RecoverySnapshot {};
struct RestoreRecovery {
  std::string json;
  std::optional<std::string> name;
  bool media_bytes = true;
};
struct DocumentState {};
struct MarkSaved {
  std::optional<std::string> name;
};
struct ShapePaths {
  std::vector<PathQuery> queries;
};
struct GetThemes {};
struct PeekPresentation {
  std::string bytes_base64;
};

}  // namespace request

struct Request
    : std::variant<request::Apply, request::Undo, request::Redo, request::Load, request::GetPresentation,
                   request::NewPresentation, request::GetMedia, request::OpenPptx, request::SaveTheme,
                   request::SavePptx, request::RecoverySnapshot, request::RestoreRecovery, request::DocumentState,
                   request::MarkSaved, request::ShapePaths, request::GetThemes, request::PeekPresentation> {
  using variant::variant;
  BASE_CHOICE_UNCOMPARED(Request);
};

// Requests nest at most this deep, the request object being the first level.
inline constexpr std::size_t request_depth = 127;

// Reads a whole request text: nothing but white space around it.
json::Result<Request> read_request(std::string_view text);

}  // namespace prisk_core::dispatch

template <>
struct json::Record<prisk_core::dispatch::ViewState> {
  using T = prisk_core::dispatch::ViewState;
  static constexpr std::string_view name = "ViewState";
  static constexpr auto members =
      json::Members{json::optional("zoom", &T::zoom), json::optional("sorterZoom", &T::sorter_zoom),
                    json::optional("restoredLeft", &T::restored_left), json::optional("restoredTop", &T::restored_top)};
};
JSON_READ_CODEC(prisk_core::dispatch::ViewState);

template <>
struct json::Record<prisk_core::dispatch::request::Apply> {
  using T = prisk_core::dispatch::request::Apply;
  static constexpr std::string_view name = "Apply";
  static constexpr auto members = json::Members{json::required("command", &T::command)};
};
JSON_READ_CODEC(prisk_core::dispatch::request::Apply);
template <>
struct json::Record<prisk_core::dispatch::request::Load> {
  using T = prisk_core::dispatch::request::Load;
  static constexpr std::string_view name = "Load";
  static constexpr auto members = json::Members{json::required("presentation", &T::presentation)};
};
JSON_READ_CODEC(prisk_core::dispatch::request::Load);
template <>
struct json::Record<prisk_core::dispatch::request::GetMedia> {
  using T = prisk_core::dispatch::request::GetMedia;
  static constexpr std::string_view name = "GetMedia";
  static constexpr auto members = json::Members{json::required("id", &T::id)};
};
JSON_READ_CODEC(prisk_core::dispatch::request::GetMedia);
template <>
struct json::Record<prisk_core::dispatch::request::OpenPptx> {
  using T = prisk_core::dispatch::request::OpenPptx;
  static constexpr std::string_view name = "OpenPptx";
  static constexpr auto members =
      json::Members{json::required("bytesBase64", &T::bytes_base64), json::required("name", &T::name),
                    json::defaulted("mediaBytes", &T::media_bytes)};
};
JSON_READ_CODEC(prisk_core::dispatch::request::OpenPptx);
template <>
struct json::Record<prisk_core::dispatch::request::GetPresentation> {
  using T = prisk_core::dispatch::request::GetPresentation;
  static constexpr std::string_view name = "GetPresentation";
  static constexpr auto members = json::Members{json::defaulted("mediaBytes", &T::media_bytes)};
};
JSON_READ_CODEC(prisk_core::dispatch::request::GetPresentation);
template <>
struct json::Record<prisk_core::dispatch::request::SavePptx> {
  using T = prisk_core::dispatch::request::SavePptx;
  static constexpr std::string_view name = "SavePptx";
  static constexpr auto members =
      json::Members{json::optional("lastView", &T::last_view), json::optional("viewState", &T::view_state),
                    json::optional("dateTexts", &T::date_texts)};
};
JSON_READ_CODEC(prisk_core::dispatch::request::SavePptx);
template <>
struct json::Record<prisk_core::dispatch::request::RestoreRecovery> {
  using T = prisk_core::dispatch::request::RestoreRecovery;
  static constexpr std::string_view name = "RestoreRecovery";
  static constexpr auto members = json::Members{json::required("json", &T::json), json::optional("name", &T::name),
                                                json::defaulted("mediaBytes", &T::media_bytes)};
};
JSON_READ_CODEC(prisk_core::dispatch::request::RestoreRecovery);
template <>
struct json::Record<prisk_core::dispatch::request::MarkSaved> {
  using T = prisk_core::dispatch::request::MarkSaved;
  static constexpr std::string_view name = "MarkSaved";
  static constexpr auto members = json::Members{json::optional("name", &T::name)};
};
JSON_READ_CODEC(prisk_core::dispatch::request::MarkSaved);
template <>
struct json::Record<prisk_core::dispatch::request::ShapePaths> {
  using T = prisk_core::dispatch::request::ShapePaths;
  static constexpr std::string_view name = "ShapePaths";
  static constexpr auto members = json::Members{json::required("queries", &T::queries)};
};
JSON_READ_CODEC(prisk_core::dispatch::request::ShapePaths);
template <>
struct json::Record<prisk_core::dispatch::request::PeekPresentation> {
  using T = prisk_core::dispatch::request::PeekPresentation;
  static constexpr std::string_view name = "PeekPresentation";
  static constexpr auto members = json::Members{json::required("bytesBase64", &T::bytes_base64)};
};
JSON_READ_CODEC(prisk_core::dispatch::request::PeekPresentation);

template <>
struct json::Choice<prisk_core::dispatch::Request> {
  static constexpr std::string_view name = "Request";
  static constexpr auto tagging = json::internally_tagged{"type"};
  static constexpr std::array<std::string_view, 17> variants{
      "apply",         "undo",      "redo",       "load",      "getPresentation",  "newPresentation",
      "getMedia",      "openPptx",  "saveTheme",  "savePptx",  "recoverySnapshot", "restoreRecovery",
      "documentState", "markSaved", "shapePaths", "getThemes", "peekPresentation"};
};
JSON_READ_CODEC(prisk_core::dispatch::Request);
