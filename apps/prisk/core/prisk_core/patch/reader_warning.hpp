#pragma once
// ReaderWarning on the wire: one coded import warning as the "opened" and "peeked" replies carry
// it, {"code","params","text","count"}, the parameters in byte order of their names. The fields
// are the reader's own, taken over unchanged and in the reader's order.
#include <cstdint>
#include <map>
#include <span>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "fmt_pptx/warn/warnings.hpp"
#include "json/json.hpp"

namespace prisk_core::patch {

struct ReaderWarning {
  std::string code;
  std::map<std::string, std::string> params;
  std::string text;
  std::uint64_t count = 1;

  static ReaderWarning from(const fmt_pptx::warn::ReaderWarning& warning);

  bool operator==(const ReaderWarning&) const = default;
};

std::vector<ReaderWarning> wire_warnings(std::span<const fmt_pptx::warn::ReaderWarning> warnings);

}  // namespace prisk_core::patch

template <>
struct json::Record<prisk_core::patch::ReaderWarning> {
  using T = prisk_core::patch::ReaderWarning;
  static constexpr std::string_view name = "ReaderWarning";
  static constexpr auto members = json::Members{json::required("code", &T::code), json::required("params", &T::params),
                                                json::required("text", &T::text), json::required("count", &T::count)};
};
JSON_CODEC(prisk_core::patch::ReaderWarning);
