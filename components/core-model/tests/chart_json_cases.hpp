#pragma once
// Table helpers for the chart model's JSON forms, in their own case form, run by json_testing's
// runner: each case is read straight from text and from buffered content (or only one of them
// where the two readings differ), and either gives a value or fails with an exact message; a round
// trip reads a text, writes it, and reads the result back.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "json/json.hpp"
#include "json_testing/read_cases.hpp"

namespace chart_cases {

enum class Path { Both, Direct, Buffered };

template <class T>
json::Result<T> read_via(Path path, std::string_view text) {
  return json_testing::read_as<T>(path == Path::Direct ? json_testing::Path::Direct : json_testing::Path::Buffered,
                                  text);
}

template <class T>
struct ReadCase {
  std::string_view text;
  std::optional<T> value;  // the value read, or none when the read fails
  // The message of the failure. Initialised from "", not {}: g++ 12 then calls a default
  // constructor of string_view that it emits nowhere, and the link fails.
  std::string_view error = "";
  Path path = Path::Both;
};

inline std::vector<json_testing::Path> paths_of(Path path) {
  if (path == Path::Direct) return {json_testing::Path::Direct};
  if (path == Path::Buffered) return {json_testing::Path::Buffered};
  return {json_testing::Path::Direct, json_testing::Path::Buffered};
}

template <class T>
void expect_reads(const std::vector<ReadCase<T>>& cases) {
  for (const auto& c : cases) {
    json_testing::expect_read<T>({.text = std::string(c.text),
                                  .value = c.value,
                                  .error = c.value ? std::nullopt : std::optional<std::string>(c.error),
                                  .paths = paths_of(c.path)});
  }
}

// `text` read through both paths is written as `written`, which reads back to an equal value.
template <class T>
void expect_round_trip(std::string_view text, std::string_view written) {
  json_testing::expect_read<T>({.text = std::string(text), .written = std::string(written)});
}

struct RoundTrip {
  std::string_view text;
  std::string_view written;  // empty: written back unchanged
};

template <class T>
void expect_round_trips(const std::vector<RoundTrip>& cases) {
  for (const auto& c : cases) expect_round_trip<T>(c.text, c.written.empty() ? c.text : c.written);
}

}  // namespace chart_cases
