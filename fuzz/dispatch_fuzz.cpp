// Whole requests through the dispatcher on a fresh small document window: one request a line, run
// in turn on the same window, so that edits meet their undo and redo. Whatever the text, each answer
// is one reply that reads as {"ok":…} or {"err":{"code","message"}} and nothing escapes. Beyond the
// form of the replies, the document itself is held to account:
// - a refused request leaves the document as it was, the id counters aside, with its history;
// - an accepted edit, undone, gives back exactly the document before it, and redone, exactly the
//   document after it;
// - a copy of the presentation kept as the page keeps it, from the replies alone (a whole
//   presentation where one is sent, else the change records merged in order), equals the
//   engine's document after every reply, and every item it shows can be fetched.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "app_host/host.hpp"
#include "json/json.hpp"
#include "prisk_core/dispatch/dispatch.hpp"
#include "prisk_core/dispatch/request.hpp"
#include "prisk_core/dispatch/response.hpp"
#include "prisk_core_testing/mirror.hpp"

namespace {

using prisk_core::dispatch::Host;
using prisk_core::doc::PriskDocument;
using prisk_core_testing::Presentation;

// DISPATCH_FUZZ_TRACE=1 prints each request and the start of its reply, to see what a seed does.
const bool trace = std::getenv("DISPATCH_FUZZ_TRACE") != nullptr;

// Enough for an edit, its undo and its redo, and a few more; more lines only cost time.
constexpr int max_requests = 16;

[[noreturn]] void fault(const char* what, std::string_view request, const std::string& detail = {}) {
  std::fprintf(stderr, "dispatch_fuzz: %s\n request: %.*s\n%s\n", what, static_cast<int>(request.size()),
               request.data(), detail.c_str());
  std::abort();
}

bool is_error_object(const json::Value& err) {
  if (!err.is_object() || err.as_object().size() != 2) return false;
  const json::Value* code = err.find("code");
  const json::Value* message = err.find("message");
  return code && code->is_string() && !code->as_string().empty() && message && message->is_string();
}

// A history far smaller than a window's, so that a run of a few requests reaches its trims, by the
// number of steps and by the bytes they hold, as a long session does.
constexpr std::size_t history_steps = 3;
constexpr std::size_t history_byte_limit = 16 * 1024;

struct Window {
  Host host{PriskDocument::create(), history_steps, history_byte_limit};
  Presentation mirror = host.document().presentation;
};

// The flags and revision an envelope carries are the host's own.
void check_envelope(const Host& host, const prisk_core::dispatch::Envelope& envelope, std::string_view request) {
  if (envelope.revision != host.revision() || envelope.can_undo != (host.undo_depth() > 0) ||
      envelope.can_redo != (host.redo_depth() > 0) || envelope.dirty != host.dirty())
    fault("the envelope does not match the window", request);
}

void check_mirror(const Window& w, std::string_view request, const char* when) {
  if (auto differs = prisk_core_testing::mirror_differs(w.mirror, w.host.document().presentation))
    fault(when, request, *differs);
}

// Undoes and redoes the edit just made, as the page would; the window then stands where it stood
// after the edit, with the redo's inverse on its undo stack.
void check_undo_redo(Window& w, const Presentation& before, std::string_view request) {
  const Presentation after = w.host.document().presentation;
  auto undone = w.host.undo();
  if (!undone || !*undone) fault("the edit does not undo", request, undone ? "" : undone.error().message());
  if (!prisk_core_testing::same_but_counter(before, w.host.document().presentation))
    fault("undo does not give back the document before the edit", request,
          " before: " + json::to_text(before) + "\n undone: " + json::to_text(w.host.document().presentation));
  // The records as the engine made them: the window's own replies are read as the page reads them.
  prisk_core_testing::merge_patch(w.mirror, (*undone)->patch);
  check_mirror(w, request, "the page's copy after undo differs from the document");

  auto redone = w.host.redo();
  if (!redone || !*redone) fault("the undone edit does not redo", request, redone ? "" : redone.error().message());
  if (!prisk_core_testing::same_but_counter(after, w.host.document().presentation))
    fault("redo does not give back the document after the edit", request,
          " after:  " + json::to_text(after) + "\n redone: " + json::to_text(w.host.document().presentation));
  prisk_core_testing::merge_patch(w.mirror, (*redone)->patch);
  check_mirror(w, request, "the page's copy after redo differs from the document");
}

void check_one(Window& w, std::string_view request) {
  using namespace prisk_core::dispatch;
  Host& host = w.host;
  const Presentation before = host.document().presentation;
  const auto name = host.document().name;
  const auto revision = host.revision();
  const auto undo_depth = host.undo_depth();
  const auto redo_depth = host.redo_depth();
  const auto recorded = host.commands_recorded();
  const bool dirty = host.dirty();
  const auto read_request_ = read_request(request);
  const bool is_apply = read_request_ && std::holds_alternative<request::Apply>(*read_request_);
  const bool is_save = read_request_ && std::holds_alternative<request::SavePptx>(*read_request_);

  const std::string reply = dispatch_with(host, request);
  if (trace)
    std::fprintf(stderr, "> %.*s\n< %.3000s\n", static_cast<int>(request.size()), request.data(), reply.c_str());
  const auto held = json::parse(reply, 1024);
  if (!held || !held->is_object() || held->as_object().size() != 1)
    fault("the reply is not one object", request, reply);
  const Presentation& now = host.document().presentation;
  // A save stores the view it was given, saved or not; it is no edit.
  const Presentation* expected = &before;
  std::optional<Presentation> with_view;  // not made otherwise: a presentation is made as a new deck
  if (is_save) {
    with_view = before;
    with_view->view = now.view;
    expected = &*with_view;
    w.mirror.view = now.view;
  }

  if (const json::Value* err = held->find("err")) {
    if (!is_error_object(*err)) fault("the error is not {code, message}", request, reply);
    if (host.revision() != revision || host.undo_depth() != undo_depth || host.redo_depth() != redo_depth ||
        host.dirty() != dirty)
      fault("a refused request moved the history", request, reply);
    if (!prisk_core_testing::same_but_counter(*expected, now) || host.document().name != name)
      fault("a refused request changed the document", request,
            reply + "\n before: " + json::to_text(*expected) + "\n after:  " + json::to_text(now));
    return;
  }
  if (!held->find("ok")) fault("the reply is neither ok nor err", request, reply);

  // A whole presentation sent becomes the page's copy as it stands (reading it back is the load
  // request's own check); a change record is read as the page reads it.
  const json::Value& ok = *held->find("ok");
  const json::Value* type = ok.find("type");
  if (!type || !type->is_string()) fault("the answer has no type", request, reply);
  if (type->as_string() == "patch") {
    auto typed = json::from_value<response::Patch>(ok);
    if (!typed) fault("the change record does not read", request, typed.error().message());
    check_envelope(host, typed->envelope, request);
    prisk_core_testing::merge_patch(w.mirror, typed->envelope.patch);
    check_mirror(w, request, "the page's copy differs from the document");
    // An edit that put its inverse on the history, trimmed or not, undoes and redoes exactly.
    if (is_apply && host.commands_recorded() == recorded + 1) check_undo_redo(w, before, request);
    return;
  }
  if (type->as_string() == "presentation" || type->as_string() == "opened") {
    const json::Value* envelope = ok.find("envelope");
    if (!envelope) fault("the presentation comes without its envelope", request, reply);
    auto typed = json::from_value<Envelope>(*envelope);
    if (!typed) fault("the envelope does not read", request, typed.error().message());
    check_envelope(host, *typed, request);
    w.mirror = now;
    return;
  }
  // Everything else reads the document and leaves it as it was (a name given to markSaved aside).
  if (host.revision() != revision || !prisk_core_testing::same_but_counter(*expected, now))
    fault("a request that only reads changed the document", request, reply);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string_view rest(reinterpret_cast<const char*>(data), size);
  Window window;
  for (int i = 0; i < max_requests; ++i) {
    const auto end = rest.find('\n');
    check_one(window, rest.substr(0, end));
    if (end == std::string_view::npos) break;
    rest.remove_prefix(end + 1);
  }
  return 0;
}
