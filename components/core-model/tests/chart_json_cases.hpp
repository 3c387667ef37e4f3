#pragma once
// Table helpers for the chart model's JSON forms: each case is read straight from text and from
// buffered content (or only one of them where the two readings differ), and either gives a value
// or fails with an exact message; a round trip reads a text, writes it, and reads the result back.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "json/json.hpp"
#include "json_testing/read_paths.hpp"

namespace chart_cases {

enum class Path { Both, Direct, Buffered };

template <class T>
json::Result<T> read_via(Path path, std::string_view text) {
  return json_testing::read_as<T>(
      path == Path::Direct ? json_testing::Path::Direct : json_testing::Path::Buffered, text);
}

template <class T>
struct ReadCase {
  std::string_view text;
  std::optional<T> value;       // the value read, or none when the read fails
  // The message of the failure. Initialised from "", not {}: g++ 12 then calls a default
  // constructor of string_view that it emits nowhere, and the link fails.
  std::string_view error = "";
  Path path = Path::Both;
};

template <class T>
void expect_reads(const std::vector<ReadCase<T>>& cases) {
  for (const auto& c : cases) {
    std::vector<Path> paths;
    if (c.path != Path::Buffered) paths.push_back(Path::Direct);
    if (c.path != Path::Direct) paths.push_back(Path::Buffered);
    for (Path p : paths) {
      const char* where = p == Path::Direct ? " (direct)" : " (buffered)";
      auto r = read_via<T>(p, c.text);
      if (c.value) {
        ASSERT_TRUE(r.has_value()) << c.text << where << ": " << r.error().text();
        EXPECT_TRUE(*r == *c.value) << c.text << where;
      } else {
        ASSERT_FALSE(r.has_value()) << c.text << where;
        EXPECT_EQ(r.error().message(), c.error) << c.text << where;
        // Text that does not even parse fails with its position on both paths.
        const bool parses = json::parse(c.text, 128).has_value();
        EXPECT_EQ(r.error().has_position(), p == Path::Direct || !parses) << c.text << where;
      }
    }
  }
}

// `text` read through both paths is written as `written`, which reads back to an equal value.
template <class T>
void expect_round_trip(std::string_view text, std::string_view written) {
  for (Path p : {Path::Direct, Path::Buffered}) {
    auto r = read_via<T>(p, text);
    ASSERT_TRUE(r.has_value()) << text << ": " << r.error().text();
    EXPECT_EQ(json::to_text(*r), written) << text;
    auto again = json::from_text<T>(json::to_text(*r));
    ASSERT_TRUE(again.has_value()) << written << ": " << again.error().text();
    EXPECT_TRUE(*again == *r) << written;
  }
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
