#pragma once
// Table-driven checks of the grid edits: each case gives a grid in the notation of table_grid.hpp,
// an edit, and either the grid it must give (which must also validate) or the message it must
// refuse with, leaving the table exactly as it was.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "table_grid.hpp"

namespace table_test {

using Edit = std::function<std::optional<std::string>(Table&)>;

struct EditCase {
  std::string what;
  Grid before;
  Edit edit;
  std::variant<Grid, std::string> expected;  // the grid after, or the message
};

inline void expect_edits(const std::vector<EditCase>& cases) {
  for (const auto& c : cases) {
    Table t = grid(c.before);
    const Table original = t;
    auto message = c.edit(t);
    if (const auto* after = std::get_if<Grid>(&c.expected)) {
      EXPECT_EQ(message, std::nullopt) << c.what;
      EXPECT_EQ(describe(t), *after) << c.what;
      EXPECT_EQ(t.validate(), std::nullopt) << c.what;
    } else {
      EXPECT_EQ(message, std::get<std::string>(c.expected)) << c.what;
      EXPECT_EQ(t, original) << c.what << ": a refused edit changed the table";
    }
  }
}

}  // namespace table_test
