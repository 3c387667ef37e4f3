#pragma once
// Reads a JSON text through the text reader and through buffered content; both paths must agree
// on success, on the value, and on the message (buffered content has no position).
#include <gtest/gtest.h>

#include <string_view>

#include "json/json.hpp"

template <class T>
json::Result<T> read_both(std::string_view text) {
  auto direct = json::from_text<T>(text);
  auto held = json::parse(text, 128);
  if (held) {
    auto buffered = json::from_value<T>(*held);
    EXPECT_EQ(direct.has_value(), buffered.has_value()) << text;
    if (direct && buffered) {
      EXPECT_TRUE(*direct == *buffered) << text;
    }
    if (!direct && !buffered) {
      EXPECT_EQ(direct.error().message(), buffered.error().message()) << text;
    }
  }
  return direct;
}
