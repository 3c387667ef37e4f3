// Typed reading of a few large document types (a shape, a slide master, a chart) from the same
// input, straight from text and through held content, which is how every command arrives. The two
// paths must agree both ways:
// - what reads from text reads from held content as an equal value;
// - what reads from held content reads from text as an equal value too, or, where the text read
//   refuses it, only for one of the forms that held content alone takes (an integer variant
//   index, {} for a variant without data); either way the value, written, reads back from text
//   as itself.
// So an error on one side is an error on the other but for those forms. Neither may crash.
// The text is also read through the readers compiled for any source, which must give what the
// readers compiled for text give, with every read of the text made the full way: the same value,
// or the same error at the same place.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "core_model/chart/chart.hpp"
#include "json/json.hpp"
#include "model_prisk/master/slide_master.hpp"
#include "model_prisk/shape/shape.hpp"

namespace {

[[noreturn]] void fault(const char* what, std::string_view text, const std::string& detail) {
  std::fprintf(stderr, "typed_read_fuzz: %s\n input: %.*s\n %s\n", what, static_cast<int>(text.size()), text.data(),
               detail.c_str());
  std::abort();
}

// The messages a text read gives where held content would take the form: a variant named by its
// index, or a unit variant's value given as {}.
bool refuses_held_only_form(const json::Error& error) {
  const std::string message = error.message();
  return message.find("expected variant identifier") != std::string::npos ||
         message.find("invalid type: integer") != std::string::npos ||
         message.find("invalid type: map, expected unit") != std::string::npos;
}

// As from_text, through the readers compiled for any source, every read the full way.
template <class T> json::Result<T> read_as_any_source(std::string_view text) {
  json::TextSource src(text);
  src.full_reads_only();
  auto v = json::read_value<T>(static_cast<json::Source&>(src));
  if (!v) return std::unexpected(src.locate(std::move(v).error()));
  TRY(src.finish());
  return v;
}

template <class T>
void read_both(std::string_view text, const json::Value* held) {
  const auto direct = json::from_text<T>(text);
  const auto any = read_as_any_source<T>(text);
  if (direct.has_value() != any.has_value()) fault("the text readers disagree", text, "");
  if (direct ? !(*direct == *any) : direct.error().text() != any.error().text())
    fault("the text readers differ", text, direct ? "" : direct.error().text() + "\n " + any.error().text());
  if (!held) {
    if (direct) fault("text that does not parse read as a value", text, "");
    return;
  }
  const auto buffered = json::from_value<T>(*held);
  if (direct) {
    if (!buffered) fault("read from text but not from held content", text, buffered.error().message());
    if (!(*buffered == *direct)) fault("the two reads differ", text, "");
    return;
  }
  if (buffered) {
    if (!refuses_held_only_form(direct.error()))
      fault("read from held content but not from text", text, direct.error().message());
    const std::string written = json::to_text(*buffered);
    const auto again = json::from_text<T>(written);
    if (!again || !(*again == *buffered))
      fault("the held read, written, does not read back from text", text,
            written + (again ? "" : "\n " + again.error().message()));
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const auto held = json::parse(text, 128);
  const json::Value* value = held ? &*held : nullptr;
  read_both<model_prisk::shape::Shape>(text, value);
  read_both<model_prisk::master::SlideMaster>(text, value);
  read_both<core_model::chart::Chart>(text, value);
  return 0;
}
