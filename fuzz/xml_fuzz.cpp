// The XML tokenizer and tree over arbitrary bytes: they must never crash, read out of bounds or
// recurse; the events must tile the input in order up to the end or the first error, and no more
// elements may be open than the depth limit allows.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "xml/pull_reader.hpp"
#include "xml/tree.hpp"
#include "xml/values.hpp"

namespace {

void check_events(std::string_view input) {
  using xml::EventKind;
  xml::PullReader reader(input);
  std::size_t at = input.starts_with("\xEF\xBB\xBF") ? 3 : 0;
  std::string text;
  for (;;) {
    auto ev = reader.next();
    if (!ev) {
      if (ev.error().offset > input.size()) std::abort();
      return;
    }
    if (ev->range.begin != at || ev->range.end < ev->range.begin || ev->range.end > input.size()) std::abort();
    if (reader.depth() > 256) std::abort();
    if (ev->kind == EventKind::End) {
      if (at != input.size()) std::abort();
      return;
    }
    if (ev->range.end == at) std::abort();  // every event but the end consumes input
    at = ev->range.end;
    for (const auto& attr : ev->attributes) {
      if (attr.range.begin < ev->range.begin || attr.range.end > ev->range.end) std::abort();
      if (auto value = attr.value()) {
        (void)xml::parse_i64(*value);
        (void)xml::parse_u32(*value);
        (void)xml::parse_bool(*value);
      }
    }
    xml::append_text(text, *ev);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string_view input(reinterpret_cast<const char*>(data), size);
  check_events(input);
  auto root = xml::parse(input, "/fuzz.xml");
  if (root) (void)root->find("never-there");
  return 0;
}
