#pragma once
// Table-driven JSON reading in the model's tests' own case forms, run by json_testing's runner:
// each case is read directly from text and through buffered content (as a value held inside a
// command), and must read as the expected value or fail (with its message, for
// expect_read_errors).
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "json/json.hpp"
#include "json_testing/read_cases.hpp"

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
  for (const auto& c : cases) json_testing::expect_read<T>({.text = c.text, .value = c.value, .paths = c.paths});
}

// A read that must fail with `message`; a direct read also names a position, buffered content none.
struct ReadError {
  std::string text;
  std::string message;
  std::vector<Path> paths{Path::Direct, Path::Buffered};
};

template <class T>
void expect_read_errors(const std::vector<ReadError>& cases) {
  for (const auto& c : cases) json_testing::expect_read<T>({.text = c.text, .error = c.message, .paths = c.paths});
}

// Reads `text` directly and writes the value back.
template <class T>
std::string rewritten(const std::string& text) {
  auto r = json::from_text<T>(text);
  if (!r) return "error: " + r.error().text();
  return json::to_text(*r);
}

}  // namespace prisk_test
