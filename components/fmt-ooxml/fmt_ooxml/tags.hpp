#pragma once
// Reading a part as a stream of tags, without building a tree: the content-types and relationships
// readers need nothing but their start tags.
#include <expected>
#include <string>
#include <string_view>

#include "fmt_ooxml/error.hpp"
#include "xml/pull_reader.hpp"

namespace fmt_ooxml {

// Calls `visit(const Event&)` with every start and empty-element tag of `bytes` in document order.
// `visit` returns std::expected<void, error::Error>; its first error ends the walk. A fault of the
// syntax fails with the XML error for `part`.
template <class Visit>
std::expected<void, error::Error> for_each_tag(std::string_view bytes, std::string_view part, Visit&& visit) {
  xml::PullReader reader(bytes);
  for (;;) {
    auto event = reader.next();
    if (!event) return std::unexpected(error::Error{error::Error::Xml{std::string(part), event.error()}});
    if (event->kind == xml::EventKind::End) return {};
    if (event->kind != xml::EventKind::StartTag && event->kind != xml::EventKind::EmptyTag) continue;
    if (auto done = visit(*event); !done) return done;
  }
}

}  // namespace fmt_ooxml
