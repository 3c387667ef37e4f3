// Whole requests through the dispatcher on a fresh small document window: one request a line, run
// in turn on the same window, so that edits meet their undo and redo. Whatever the text, each answer
// is one reply that reads as {"ok":…} or {"err":{"code","message"}} and nothing escapes; a refused
// request leaves the revision where it was.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "app_common/host/host.hpp"
#include "json/json.hpp"
#include "prisk_core/dispatch/dispatch.hpp"

namespace {

// Enough for an edit, its undo and its redo, and a few more; more lines only cost time.
constexpr int max_requests = 16;

bool is_error_object(const json::Value& err) {
  if (!err.is_object() || err.as_object().size() != 2) return false;
  const json::Value* code = err.find("code");
  const json::Value* message = err.find("message");
  return code && code->is_string() && !code->as_string().empty() && message && message->is_string();
}

void check_one(prisk_core::dispatch::Host& host, std::string_view request) {
  const auto revision = host.revision();
  const std::string reply = prisk_core::dispatch::dispatch_with(host, request);
  const auto read = json::parse(reply, 1024);
  if (!read || !read->is_object() || read->as_object().size() != 1) std::abort();
  if (const json::Value* err = read->find("err")) {
    if (!is_error_object(*err)) std::abort();
    if (host.revision() != revision) std::abort();
  } else if (!read->find("ok")) {
    std::abort();
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string_view rest(reinterpret_cast<const char*>(data), size);
  prisk_core::dispatch::Host host(prisk_core::doc::PriskDocument::create(), app_common::host::window_history_limit);
  for (int i = 0; i < max_requests; ++i) {
    const auto end = rest.find('\n');
    check_one(host, rest.substr(0, end));
    if (end == std::string_view::npos) break;
    rest.remove_prefix(end + 1);
  }
  return 0;
}
