#pragma once
// The byte range an HTTP "Range" header asks of a body of known size: one range, "bytes=a-b",
// "bytes=a-" or "bytes=-n" (the last n bytes). A header that is not of this form, or that asks for
// several ranges, is ignored and the whole body served, as the header's rules allow; a single
// range that starts past the end cannot be served.
#include <cstdint>
#include <optional>
#include <string_view>
#include <variant>

namespace webapp {

struct WholeBody {
  bool operator==(const WholeBody&) const = default;
};
// Bytes first..last, both included, within the body.
struct ByteSlice {
  std::uint64_t first = 0;
  std::uint64_t last = 0;
  bool operator==(const ByteSlice&) const = default;
};
struct Unsatisfiable {
  bool operator==(const Unsatisfiable&) const = default;
};
using RangeAnswer = std::variant<WholeBody, ByteSlice, Unsatisfiable>;

RangeAnswer byte_range(std::optional<std::string_view> header, std::uint64_t size);

}  // namespace webapp
