#include "prisk_shell/doc_path.hpp"

#include <utility>

#include "json/json.hpp"

namespace app_prisk_lib::windows {
namespace {

// The type of a request, read once its reply is known; every other member is ignored.
struct RequestType {
  std::string type;
};

}  // namespace
}  // namespace app_prisk_lib::windows

template <>
struct json::Record<app_prisk_lib::windows::RequestType> {
  using R = app_prisk_lib::windows::RequestType;
  static constexpr std::string_view name = "RequestType";
  static constexpr auto members = json::Members{json::required("type", &R::type)};
};
JSON_CODEC(app_prisk_lib::windows::RequestType);
JSON_CODEC_DEFINE(app_prisk_lib::windows::RequestType)

namespace app_prisk_lib::windows {

void DocPath::set(std::optional<std::filesystem::path> path) {
  std::lock_guard lock(mutex_);
  path_ = std::move(path);
  opening_.reset();
}

std::optional<std::filesystem::path> DocPath::bound() const {
  std::lock_guard lock(mutex_);
  return path_ ? path_ : opening_;
}

std::optional<std::filesystem::path> DocPath::current() const {
  std::lock_guard lock(mutex_);
  return path_;
}

void DocPath::opening(std::filesystem::path path) {
  std::lock_guard lock(mutex_);
  opening_ = std::move(path);
}

std::optional<std::filesystem::path> DocPath::observe(std::string_view request, std::string_view reply) {
  const bool ok = reply.size() > 4 && reply.starts_with("{\"ok\"");
  auto kind = json::from_text<RequestType>(request);
  if (!kind) return std::nullopt;
  const bool opened = kind->type == "openPptx";
  const bool replaced = kind->type == "newPresentation" || kind->type == "load" || kind->type == "restoreRecovery";
  if (!opened && !replaced) return std::nullopt;
  std::lock_guard lock(mutex_);
  // The file on its way in was meant for the bytes of the next open. Once an open or a replacing
  // request has been answered, whatever the answer, it must not linger: a later open of other
  // bytes (remote ones) would bind the window to it, and a plain save would overwrite it.
  std::optional<std::filesystem::path> incoming = std::exchange(opening_, std::nullopt);
  if (!ok) return std::nullopt;
  path_ = opened ? std::move(incoming) : std::nullopt;
  loaded_ = kind->type != "newPresentation";
  return path_;
}

bool DocPath::loaded() const {
  std::lock_guard lock(mutex_);
  return loaded_;
}

bool DocPath::untouched() const {
  std::lock_guard lock(mutex_);
  return !path_ && !opening_ && !loaded_;
}

}  // namespace app_prisk_lib::windows
