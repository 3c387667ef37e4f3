/*
 * Turns one request text into one reply text. read_request parses the text into a variant,
 * std::visit picks the run overload for the request it holds, and write_reply turns the outcome,
 * good or bad, into JSON. Both public entries go through answered, so an exception thrown while
 * running or writing also becomes an error reply. Requests that swap the document build the new
 * one first and call host.replace only when that worked, so a failure before it leaves the open
 * document in place.
 */
#include "prisk_core/dispatch/dispatch.hpp"

#include <exception>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "base/base64.hpp"
#include "core_model/media_store.hpp"
#include "json/json.hpp"
#include "model_prisk/themes/builtin_theme.hpp"
#include "prisk_core/dispatch/run.hpp"

namespace prisk_core::dispatch {

app_common::wire::DispatchError bad_request(std::string message) { return {"bad_request", std::move(message)}; }

app_common::wire::DispatchError error_of(const doc::PriskError& error) {
  return {std::string(error.code()), error.message()};
}

// The empty patch suits replies that carry the whole presentation or report that nothing was
// replayed.
Envelope current_envelope(const Host& host) { return host.current(patch::PriskPatch{}); }

model_prisk::presentation::Presentation reply_presentation(const Host& host, bool media_bytes) {
  model_prisk::presentation::Presentation copy = host.document().presentation;  // the bytes are shared
  if (media_bytes) return copy;
  // Rebuilds the media list with the same ids and content types but empty data. Only the copy gets
  // the new store; the host's document keeps its bytes.
  std::vector<core_model::media::MediaEntry> listed;
  listed.reserve(copy.media.size());
  for (const auto& [id, item] : copy.media.iter()) listed.push_back({id, item.content_type, {}});
  copy.media = core_model::media::MediaStore::from_entries(std::move(listed));
  return copy;
}

namespace {

using app_common::wire::DispatchError;
using dispatch::run;  // the file requests' runs, beside this file's own

Outcome patch_reply(Host::Reply reply) {
  if (!reply) return std::unexpected(error_of(reply.error()));
  return response::Patch{std::move(*reply)};
}

Outcome presentation_reply(const Host& host, bool media_bytes) {
  return response::Presentation{reply_presentation(host, media_bytes), current_envelope(host)};
}

Outcome document_state(const Host& host) {
  return response::DocumentState{host.dirty(), host.revision(), host.document().name};
}

// Undo and redo with nothing to replay answer the state as it stands: not an error.
Outcome step_reply(const Host& host, Host::Step step) {
  // Step has two layers: the outer one holds an error, the inner one is empty when there was
  // nothing to replay. That is why the success case dereferences twice.
  if (!step) return std::unexpected(error_of(step.error()));
  if (!*step) return response::Patch{current_envelope(host)};
  return response::Patch{std::move(**step)};
}

Outcome run(Host& host, const request::Apply& request) { return patch_reply(host.apply(request.command)); }
Outcome run(Host& host, const request::Undo&) { return step_reply(host, host.undo()); }
Outcome run(Host& host, const request::Redo&) { return step_reply(host, host.redo()); }

Outcome run(Host& host, const request::Load& request) {
  auto document = doc::PriskDocument::from_presentation(request.presentation);
  if (!document) return std::unexpected(error_of(document.error()));
  host.replace(std::move(*document));
  // Load has no field to leave the media out, so the reply carries the bytes.
  return presentation_reply(host, true);
}

Outcome run(Host& host, const request::GetPresentation& request) {
  return presentation_reply(host, request.media_bytes);
}

Outcome run(Host& host, const request::NewPresentation&) {
  host.replace(doc::PriskDocument::create());
  return presentation_reply(host, true);
}

Outcome run(Host& host, const request::GetMedia& request) {
  // The pointer leads into the document's media store, so it is used up before anything could
  // replace the document.
  const auto* item = host.document().presentation.media.get(core_model::media::MediaId{request.id});
  if (!item) return std::unexpected(error_of(doc::PriskError{doc::PriskError::UnknownMedia{request.id}}));
  return response::Media{item->content_type, base::base64_encode(item->data.span())};
}

Outcome run(Host& host, const request::RecoverySnapshot&) {
  auto text = json::try_to_text(host.document().presentation);
  if (!text) return std::unexpected(DispatchError{"internal", text.error().text()});
  return response::RecoverySnapshot{std::move(*text), host.revision(), host.dirty(), host.document().name};
}

Outcome run(Host& host, const request::RestoreRecovery& request) {
  auto presentation = json::from_text<model_prisk::presentation::Presentation>(request.json);
  // Text that does not parse as a presentation answers invalid_snapshot; one that parses but is
  // refused by from_presentation answers with that error's own code.
  if (!presentation) return std::unexpected(DispatchError{"invalid_snapshot", presentation.error().text()});
  auto document = doc::PriskDocument::from_presentation(std::move(*presentation));
  if (!document) return std::unexpected(error_of(document.error()));
  // Set before the document is moved into the host. A request without a name leaves the document
  // without one.
  document->name = request.name;
  host.replace(std::move(*document));
  // A snapshot matches no file on disk until the page saves it.
  host.mark_unsaved();
  return presentation_reply(host, request.media_bytes);
}

Outcome run(Host& host, const request::DocumentState&) { return document_state(host); }

Outcome run(Host& host, const request::MarkSaved& request) {
  // Without a name in the request the document keeps the one it has.
  if (request.name) host.untracked_document().name = request.name;
  host.mark_saved();
  return document_state(host);
}

Outcome run(Host&, const request::ShapePaths& request) {
  // Checked before any geometry is computed: 4096 queries are answered, 4097 fail the whole
  // request.
  if (request.queries.size() > kMaxShapeQueries)
    return std::unexpected(bad_request("a shapePaths request carries at most " + std::to_string(kMaxShapeQueries) +
                                       " queries, not " + std::to_string(request.queries.size())));
  response::ShapePaths reply;
  reply.shapes.reserve(request.queries.size());
  // One answer per query, in the order of the queries; the reply has no other key to match them
  // by.
  for (const auto& query : request.queries) reply.shapes.push_back(compute(query));
  return reply;
}

Outcome run(Host&, const request::GetThemes&) { return response::Themes{model_prisk::themes::builtin_themes()}; }

Outcome run_request(Host& host, std::string_view text) {
  auto request = read_request(text);
  if (!request) return std::unexpected(bad_request(request.error().text()));
  // The cast gives std::visit the plain std::variant base. Each request type needs a run overload
  // declared above this line: argument-dependent lookup searches the namespaces of Host and of the
  // request, not this one, so a later overload is not found and the call does not compile.
  return std::visit([&](const auto& r) { return run(host, r); }, static_cast<const Request::variant&>(*request));
}

// Assembled by hand, for when the reply cannot be written: the message is escaped on its own,
// and left empty when even that fails.
std::string internal_fallback(std::string_view message) {
  auto escaped = json::try_to_text(std::string(message));
  // The escaped text brings its own quotes, so none are added around it: the message no "x" ends
  // up as "no \"x\"". The fallback is a bare pair of quotes, which keeps the reply valid JSON.
  return R"({"err":{"code":"internal","message":)" + (escaped ? *escaped : std::string(R"("")")) + "}}";
}

// Room for the media text of a reply that carries a whole deck, so that a reply of megabytes of
// Base64 is not copied again each time its text outgrows its buffer.
std::size_t media_text_size(const Outcome& outcome) {
  if (!outcome) return 0;
  const model_prisk::presentation::Presentation* deck = std::visit(
      [](const auto& r) -> const model_prisk::presentation::Presentation* {
        // Finds the deck by member name, so a new response type with a presentation member is
        // counted without a change here. The pointer leads into outcome and must not outlive it.
        if constexpr (requires { r.presentation; }) return &r.presentation;
        else return nullptr;
      },
      static_cast<const Response::variant&>(*outcome));
  std::size_t size = 0;
  // An estimate for reserve, not a limit: an item of 3000 bytes counts 4000 Base64 characters plus
  // 64, and the rest of the deck's text is not counted. Listings without media bytes add almost
  // nothing.
  if (deck)
    for (const auto& [id, item] : deck->media.iter()) size += base::base64_encoded_size(item.data.size()) + 64;
  return size;
}

std::string write_reply(Outcome outcome) {
  // Measured before the next line moves the outcome's contents into the reply.
  const std::size_t media = media_text_size(outcome);
  Reply reply = outcome ? Reply(std::move(*outcome)) : Reply(std::move(outcome).error());
  std::string out;
  out.reserve(128 + media);
  // A failed write may leave part of the reply in out, so that text is dropped and a complete
  // error reply is returned instead.
  if (auto written = json::write_to(out, reply); !written) return internal_fallback(written.error().text());
  return out;
}

// Nothing escapes to the caller: a failed allocation (a huge file, say) is an internal error.
template <class F>
std::string answered(F&& run) {
  try {
    return write_reply(std::forward<F>(run)());
  } catch (const std::exception& e) {
    return internal_fallback(e.what());
  } catch (...) {
    return internal_fallback("unexpected failure");
  }
}

}  // namespace

std::string dispatch_with(Host& host, std::string_view request) {
  return answered([&] { return run_request(host, request); });
}

std::string open_pptx_with(Host& host, std::string_view bytes, std::string name, bool media_bytes) {
  // Moving name out is right only because answered calls the lambda once.
  return answered([&] { return open_pptx(host, bytes, std::move(name), media_bytes); });
}

}  // namespace prisk_core::dispatch
