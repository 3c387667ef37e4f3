// Whole requests through the dispatcher, each on a fresh small document window. Whatever the text,
// the answer is one reply that reads as {"ok":…} or {"err":{"code","message"}} and nothing escapes;
// a refused request leaves the revision where it was.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "app_common/host/host.hpp"
#include "json/json.hpp"
#include "prisk_core/dispatch/dispatch.hpp"

namespace {

bool is_error_object(const json::Value& err) {
  if (!err.is_object() || err.as_object().size() != 2) return false;
  const json::Value* code = err.find("code");
  const json::Value* message = err.find("message");
  return code && code->is_string() && !code->as_string().empty() && message && message->is_string();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view request(reinterpret_cast<const char*>(data), size);
  prisk_core::dispatch::Host host(prisk_core::doc::PriskDocument::create(), app_common::host::window_history_limit);
  const std::string reply = prisk_core::dispatch::dispatch_with(host, request);
  const auto read = json::parse(reply, 1024);
  if (!read || !read->is_object() || read->as_object().size() != 1) std::abort();
  if (const json::Value* err = read->find("err")) {
    if (!is_error_object(*err)) std::abort();
    if (host.revision() != 0) std::abort();
  } else if (!read->find("ok")) {
    std::abort();
  }
  return 0;
}
