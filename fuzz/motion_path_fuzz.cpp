// The motion-path text reader over arbitrary bytes: it must never crash, a path it reads begins
// with a move, and the normal form it is written in reads back and writes the same text again.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <variant>

#include "model_prisk/motion/format_path.hpp"
#include "model_prisk/motion/parse_path.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace model_prisk::motion;
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const auto path = parse_path(text);
  if (!path) {
    if (path.error().empty()) std::abort();
    return 0;
  }
  if (path->empty() || !std::holds_alternative<MoveTo>(path->front())) std::abort();
  const std::string written = format_path(*path);
  const auto again = parse_path(written);
  if (!again || format_path(*again) != written) std::abort();
  return 0;
}
