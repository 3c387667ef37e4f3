#include "webapp/byte_range.hpp"

#include <algorithm>
#include <charconv>
#include <string>

namespace webapp {

namespace {

std::string_view trimmed(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
  return s;
}

// Decimal digits only, the whole text, no overflow.
std::optional<std::uint64_t> number(std::string_view s) {
  if (s.empty()) return std::nullopt;
  std::uint64_t value = 0;
  const auto [end, error] = std::from_chars(s.data(), s.data() + s.size(), value);
  if (error != std::errc() || end != s.data() + s.size()) return std::nullopt;
  return value;
}

}  // namespace

RangeAnswer byte_range(std::optional<std::string_view> header, std::uint64_t size) {
  if (!header) return WholeBody{};
  std::string_view range = trimmed(*header);
  if (!range.starts_with("bytes=")) return WholeBody{};
  range = trimmed(range.substr(6));
  const auto dash = range.find('-');
  if (dash == std::string_view::npos || range.find(',') != std::string_view::npos) return WholeBody{};
  const std::string_view from = trimmed(range.substr(0, dash));
  const std::string_view to = trimmed(range.substr(dash + 1));
  if (from.empty()) {  // the last n bytes
    const auto n = number(to);
    if (!n) return WholeBody{};
    if (*n == 0 || size == 0) return Unsatisfiable{};
    return ByteSlice{size - std::min(*n, size), size - 1};
  }
  const auto first = number(from);
  if (!first) return WholeBody{};
  std::uint64_t last = size == 0 ? 0 : size - 1;
  if (!to.empty()) {
    const auto given = number(to);
    if (!given || *given < *first) return WholeBody{};
    last = std::min(*given, last);
  }
  if (*first >= size) return Unsatisfiable{};
  return ByteSlice{*first, last};
}

}  // namespace webapp
