#pragma once
// Table-driven JSON reading: each case is read directly from text and through buffered content
// (as a value held inside a command), and must read as the expected value or fail (with its
// message, for expect_read_errors).
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "json/json.hpp"
#include "json_testing/read_paths.hpp"

namespace prisk_test {

using json_testing::Path;
using json_testing::read_as;

template <class T>
struct ReadCase {
  std::string text;
  std::optional<T> value;  // none: the read fails
  std::vector<Path> paths{Path::Direct, Path::Buffered};
};

template <class T>
void expect_reads(const std::vector<ReadCase<T>>& cases) {
  for (const auto& c : cases) {
    for (Path p : c.paths) {
      const char* where = p == Path::Direct ? " (direct)" : " (buffered)";
      auto r = read_as<T>(p, c.text);
      if (c.value) {
        EXPECT_TRUE(r.has_value()) << c.text << where << ": " << r.error().text();
        if (r) {
          EXPECT_EQ(*r, *c.value) << c.text << where;
        }
      } else {
        EXPECT_FALSE(r.has_value()) << c.text << where << " read, but should fail";
      }
    }
  }
}

// A read that must fail with `message`; a direct read also names a position, buffered content none.
struct ReadError {
  std::string text;
  std::string message;
  std::vector<Path> paths{Path::Direct, Path::Buffered};
};

template <class T>
void expect_read_errors(const std::vector<ReadError>& cases) {
  for (const auto& c : cases) {
    for (Path p : c.paths) {
      const char* where = p == Path::Direct ? " (direct)" : " (buffered)";
      auto r = read_as<T>(p, c.text);
      if (r) {
        ADD_FAILURE() << c.text << where << " read, but should fail with " << c.message;
        continue;
      }
      EXPECT_EQ(r.error().message(), c.message) << c.text << where;
      EXPECT_EQ(r.error().has_position(), p == Path::Direct) << c.text << where;
    }
  }
}

// Reads `text` directly and writes the value back.
template <class T>
std::string rewritten(const std::string& text) {
  auto r = json::from_text<T>(text);
  if (!r) return "error: " + r.error().text();
  return json::to_text(*r);
}

}  // namespace prisk_test
