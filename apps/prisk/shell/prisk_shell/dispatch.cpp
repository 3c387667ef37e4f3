#include "prisk_shell/dispatch.hpp"

#include <optional>

#include "base/utf8.hpp"
#include "json/json.hpp"
#include "prisk_core/dispatch/dispatch.hpp"

namespace app_prisk_lib {
namespace {

// An "openPptx" of the file the shell holds for the window ("heldFile" true) instead of its bytes.
// Every other member is ignored; any other request is the engine's.
struct HeldOpen {
  std::string type;
  bool held_file = false;
  std::optional<std::string> name;
  bool media_bytes = true;
};

}  // namespace
}  // namespace app_prisk_lib

template <>
struct json::Record<app_prisk_lib::HeldOpen> {
  using R = app_prisk_lib::HeldOpen;
  static constexpr std::string_view name = "HeldOpen";
  static constexpr auto members =
      json::Members{json::required("type", &R::type), json::defaulted("heldFile", &R::held_file),
                    json::optional("name", &R::name), json::defaulted("mediaBytes", &R::media_bytes)};
};
JSON_CODEC(app_prisk_lib::HeldOpen);
JSON_CODEC_DEFINE(app_prisk_lib::HeldOpen)

namespace app_prisk_lib {
namespace {

std::optional<std::string> held_open(std::string_view request, windows::Doc& doc) {
  auto open = json::from_text<HeldOpen>(request);
  if (!open || open->type != "openPptx" || !open->held_file) return std::nullopt;
  if (!open->name) return R"({"err":{"code":"bad_request","message":"missing field `name`"}})";
  auto bytes = doc.held.take();
  if (!bytes) return R"({"err":{"code":"bad_request","message":"no file is held for this window"}})";
  return doc.state.with_host([&](windows::EngineHost& host) {
    return prisk_core::dispatch::open_pptx_with(host, *bytes, std::move(*open->name), open->media_bytes);
  });
}

}  // namespace

std::string dispatch(std::string_view request, const windows::CurrentDoc& current, const windows::Engine& engine,
                     SessionState* session) {
  auto held = held_open(request, *current.doc);
  std::string reply = held ? std::move(*held) : current.doc->state.dispatch(request, engine);
  // Only a file whose bytes the engine opened is listed: one that could not be read or opened would
  // only fail again from the list.
  const auto opened = current.doc->binding.observe(request, reply);
  if (opened && session) (void)session->record(base::utf8::repaired(opened->native()));
  return reply;
}

}  // namespace app_prisk_lib
