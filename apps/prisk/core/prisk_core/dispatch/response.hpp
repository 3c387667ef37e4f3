#pragma once
// Reply: the one answer to a request, {"ok": Response} or {"err": DispatchError}, written
// compactly. A Response is "type" first, then its fields in a fixed order.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <variant>
#include <vector>

#include "app_host/dispatch_error.hpp"
#include "app_host/envelope.hpp"
#include "base/choice.hpp"
#include "json/json.hpp"
#include "model_prisk/presentation/presentation.hpp"
#include "model_prisk/themes/builtin_theme.hpp"
#include "prisk_core/dispatch/path_query.hpp"
#include "prisk_core/patch/prisk_patch.hpp"
#include "prisk_core/patch/reader_warning.hpp"

namespace prisk_core::dispatch {

using Envelope = app_common::host::Envelope<patch::PriskPatch>;

namespace response {

struct Patch {
  Envelope envelope;
};
struct Presentation {
  model_prisk::presentation::Presentation presentation;
  Envelope envelope;
};
struct Opened {
  model_prisk::presentation::Presentation presentation;
  std::vector<patch::ReaderWarning> warnings;
  Envelope envelope;
};
struct Saved {
  std::string bytes_base64;
  std::string suggested_name;
};
struct Media {
  std::string content_type;
  std::string bytes_base64;
};
struct RecoverySnapshot {
  std::string json;
  std::uint64_t revision = 0;
  bool dirty = false;
  std::optional<std::string> name;
};
struct DocumentState {
  bool dirty = false;
  std::uint64_t revision = 0;
  std::optional<std::string> name;
};
struct ShapePaths {
  std::vector<dispatch::ShapePaths> shapes;
};
struct Themes {
  std::vector<model_prisk::themes::BuiltinTheme> themes;
};
struct Peeked {
  model_prisk::presentation::Presentation presentation;
  std::vector<patch::ReaderWarning> warnings;
};

}  // namespace response

struct Response : std::variant<response::Patch, response::Presentation, response::Opened, response::Saved,
                               response::Media, response::RecoverySnapshot, response::DocumentState,
                               response::ShapePaths, response::Themes, response::Peeked> {
  using variant::variant;
  BASE_CHOICE_UNCOMPARED(Response);
};

struct Reply : std::variant<Response, app_common::wire::DispatchError> {
  using variant::variant;
  BASE_CHOICE_UNCOMPARED(Reply);
};

}  // namespace prisk_core::dispatch

template <>
struct json::Record<prisk_core::dispatch::response::Patch> {
  using T = prisk_core::dispatch::response::Patch;
  static constexpr std::string_view name = "Patch";
  static constexpr auto members = json::Members{json::required("envelope", &T::envelope)};
};
JSON_CODEC(prisk_core::dispatch::response::Patch);
template <>
struct json::Record<prisk_core::dispatch::response::Presentation> {
  using T = prisk_core::dispatch::response::Presentation;
  static constexpr std::string_view name = "Presentation";
  static constexpr auto members =
      json::Members{json::required("presentation", &T::presentation), json::required("envelope", &T::envelope)};
};
JSON_CODEC(prisk_core::dispatch::response::Presentation);
template <>
struct json::Record<prisk_core::dispatch::response::Opened> {
  using T = prisk_core::dispatch::response::Opened;
  static constexpr std::string_view name = "Opened";
  static constexpr auto members =
      json::Members{json::required("presentation", &T::presentation), json::required("warnings", &T::warnings),
                    json::required("envelope", &T::envelope)};
};
JSON_CODEC(prisk_core::dispatch::response::Opened);
template <>
struct json::Record<prisk_core::dispatch::response::Saved> {
  using T = prisk_core::dispatch::response::Saved;
  static constexpr std::string_view name = "Saved";
  static constexpr auto members = json::Members{json::required("bytesBase64", &T::bytes_base64),
                                                json::required("suggestedName", &T::suggested_name)};
};
JSON_CODEC(prisk_core::dispatch::response::Saved);
template <>
struct json::Record<prisk_core::dispatch::response::Media> {
  using T = prisk_core::dispatch::response::Media;
  static constexpr std::string_view name = "Media";
  static constexpr auto members =
      json::Members{json::required("contentType", &T::content_type), json::required("bytesBase64", &T::bytes_base64)};
};
JSON_CODEC(prisk_core::dispatch::response::Media);
template <>
struct json::Record<prisk_core::dispatch::response::RecoverySnapshot> {
  using T = prisk_core::dispatch::response::RecoverySnapshot;
  static constexpr std::string_view name = "RecoverySnapshot";
  static constexpr auto members =
      json::Members{json::required("json", &T::json), json::required("revision", &T::revision),
                    json::required("dirty", &T::dirty), json::optional("name", &T::name, json::write_null)};
};
JSON_CODEC(prisk_core::dispatch::response::RecoverySnapshot);
template <>
struct json::Record<prisk_core::dispatch::response::DocumentState> {
  using T = prisk_core::dispatch::response::DocumentState;
  static constexpr std::string_view name = "DocumentState";
  static constexpr auto members =
      json::Members{json::required("dirty", &T::dirty), json::required("revision", &T::revision),
                    json::optional("name", &T::name, json::write_null)};
};
JSON_CODEC(prisk_core::dispatch::response::DocumentState);
template <>
struct json::Record<prisk_core::dispatch::response::ShapePaths> {
  using T = prisk_core::dispatch::response::ShapePaths;
  static constexpr std::string_view name = "ShapePathsReply";
  static constexpr auto members = json::Members{json::required("shapes", &T::shapes)};
};
JSON_CODEC(prisk_core::dispatch::response::ShapePaths);
template <>
struct json::Record<prisk_core::dispatch::response::Themes> {
  using T = prisk_core::dispatch::response::Themes;
  static constexpr std::string_view name = "Themes";
  static constexpr auto members = json::Members{json::required("themes", &T::themes)};
};
JSON_CODEC(prisk_core::dispatch::response::Themes);
template <>
struct json::Record<prisk_core::dispatch::response::Peeked> {
  using T = prisk_core::dispatch::response::Peeked;
  static constexpr std::string_view name = "Peeked";
  static constexpr auto members =
      json::Members{json::required("presentation", &T::presentation), json::required("warnings", &T::warnings)};
};
JSON_CODEC(prisk_core::dispatch::response::Peeked);

template <>
struct json::Choice<prisk_core::dispatch::Response> {
  static constexpr std::string_view name = "Response";
  static constexpr auto tagging = json::internally_tagged{"type"};
  static constexpr std::array<std::string_view, 10> variants{
      "patch",         "presentation", "opened", "saved", "media", "recoverySnapshot",
      "documentState", "shapePaths",   "themes", "peeked"};
};
JSON_CODEC(prisk_core::dispatch::Response);

template <>
struct json::Choice<prisk_core::dispatch::Reply> {
  static constexpr std::string_view name = "Reply";
  static constexpr auto tagging = json::externally_tagged{};
  static constexpr std::array<std::string_view, 2> variants{"ok", "err"};
};
JSON_CODEC(prisk_core::dispatch::Reply);
