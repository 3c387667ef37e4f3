#pragma once
// Reading failures with their exact messages, through the direct read of text and through buffered
// content, for the animation and transition tests.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "json_cases.hpp"

namespace anim_test {

using prisk_test::Path;

struct ReadError {
  std::string text;
  std::string message;  // without the position that a direct read adds
  std::vector<Path> paths{Path::Direct, Path::Buffered};
};

template <class T>
void expect_read_errors(const std::vector<ReadError>& cases) {
  for (const auto& c : cases) {
    for (Path p : c.paths) {
      const char* where = p == Path::Direct ? " (direct)" : " (buffered)";
      auto r = prisk_test::read_as<T>(p, c.text);
      if (r) {
        ADD_FAILURE() << c.text << where << " read, but should fail with " << c.message;
        continue;
      }
      EXPECT_EQ(r.error().message(), c.message) << c.text << where;
      EXPECT_EQ(r.error().has_position(), p == Path::Direct) << c.text << where;
    }
  }
}

}  // namespace anim_test
