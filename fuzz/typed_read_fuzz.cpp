// Typed reading of a few large document types (a shape, a slide master, a chart) from the same
// input, straight from text and through held content, which is how every command arrives. What
// reads from text must read from held content as an equal value: held content takes a few more
// forms (variant indices, {} for a unit), never fewer. Neither may crash.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "core_model/chart/chart.hpp"
#include "json/json.hpp"
#include "model_prisk/master/slide_master.hpp"
#include "model_prisk/shape/shape.hpp"

namespace {

template <class T>
void read_both(std::string_view text, const json::Value* held) {
  const auto direct = json::from_text<T>(text);
  if (!held) {
    if (direct) std::abort();  // text that does not parse cannot read as a value
    return;
  }
  const auto buffered = json::from_value<T>(*held);
  if (direct && !(buffered && *buffered == *direct)) std::abort();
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
