#pragma once
// The two ways a JSON form is read: straight from text (errors carry a position) and from content
// already parsed and held in memory, as inside a command (errors carry none). Tests of every
// component read their cases both ways; both must accept the same texts and give the same values
// and messages.
#include <gtest/gtest.h>

#include <string_view>

#include "json/json.hpp"

namespace json_testing {

enum class Path { Direct, Buffered };

template <class T>
json::Result<T> read_as(Path path, std::string_view text) {
  if (path == Path::Direct) return json::from_text<T>(text);
  auto held = json::parse(text, 128);
  if (!held) return std::unexpected(held.error());
  return json::from_value<T>(*held);
}

// Reads `text` both ways, expects them to agree, and gives the direct result. Text that does not
// parse at all is only read directly.
template <class T>
json::Result<T> read_both(std::string_view text) {
  auto direct = json::from_text<T>(text);
  auto held = json::parse(text, 128);
  if (!held) return direct;
  auto buffered = json::from_value<T>(*held);
  EXPECT_EQ(direct.has_value(), buffered.has_value()) << text;
  if (direct && buffered) {
    EXPECT_TRUE(*direct == *buffered) << text;
  }
  if (!direct && !buffered) {
    EXPECT_EQ(direct.error().message(), buffered.error().message()) << text;
    EXPECT_TRUE(direct.error().has_position()) << text;
    EXPECT_FALSE(buffered.error().has_position()) << text;
  }
  return direct;
}

}  // namespace json_testing
