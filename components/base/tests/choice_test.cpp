#include "base/choice.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "base/choice_define.hpp"

namespace choice_test {

// Counts how it was made, so that a test can tell a copy from a move.
struct Tracked {
  std::string text;
  int copies = 0;
  int moves = 0;
  Tracked() = default;
  explicit Tracked(std::string t) : text(std::move(t)) {}
  Tracked(const Tracked& other) : text(other.text), copies(other.copies + 1), moves(other.moves) {}
  Tracked(Tracked&& other) noexcept : text(std::move(other.text)), copies(other.copies), moves(other.moves + 1) {
    other.text.clear();
  }
  Tracked& operator=(const Tracked&) = default;
  Tracked& operator=(Tracked&&) = default;
  bool operator==(const Tracked& other) const { return text == other.text; }
};

struct Empty {
  bool operator==(const Empty&) const = default;
};

struct Pick : std::variant<Empty, std::string, Tracked, std::vector<int>> {
  using variant::variant;
  BASE_CHOICE(Pick);
};

BASE_CHOICE_DEFINE(Pick)

std::size_t index_through_parameter(const Pick& pick) { return pick.index(); }

}  // namespace choice_test

namespace {
namespace PRISK_UNIQUE_ID {

using choice_test::Empty;
using choice_test::Pick;
using choice_test::Tracked;

TEST(Choice, MadeFromOneAlternativeCopiesAnLvalueAndMovesAnRvalue) {
  Tracked kept("kept");
  Pick copied = kept;
  ASSERT_EQ(copied.index(), 2u);
  EXPECT_EQ(std::get<Tracked>(copied).copies, 1);
  EXPECT_EQ(std::get<Tracked>(copied).moves, 0);
  EXPECT_EQ(kept.text, "kept");

  const Tracked constant("constant");
  Pick from_const = std::move(constant);  // a const rvalue can only be copied
  EXPECT_EQ(std::get<Tracked>(from_const).copies, 1);
  EXPECT_EQ(constant.text, "constant");

  Tracked given("given");
  Pick moved = std::move(given);
  EXPECT_EQ(std::get<Tracked>(moved).copies, 0);
  EXPECT_EQ(std::get<Tracked>(moved).moves, 1);
  EXPECT_EQ(std::get<Tracked>(moved).text, "given");
  EXPECT_EQ(given.text, "");
}

TEST(Choice, EveryAlternativeLandsAtItsOwnPosition) {
  EXPECT_EQ(Pick().index(), 0u);
  EXPECT_EQ(Pick(Empty{}).index(), 0u);
  EXPECT_EQ(Pick(std::string("text")).index(), 1u);
  EXPECT_EQ(Pick(std::vector<int>{1, 2}).index(), 3u);
  EXPECT_EQ(std::get<std::vector<int>>(Pick(std::vector<int>{1, 2})), (std::vector<int>{1, 2}));
  // Implicitly, as the variant's own constructor: an argument, an assignment.
  EXPECT_EQ(choice_test::index_through_parameter(std::string("text")), 1u);
  Pick assigned;
  assigned = std::vector<int>{7};
  EXPECT_EQ(assigned.index(), 3u);
  // The inherited constructors still serve what is no exact alternative.
  EXPECT_EQ(std::get<std::string>(Pick("converted")), "converted");
  EXPECT_EQ(std::get<std::string>(Pick(std::in_place_index<1>, 3, 'x')), "xxx");
}

TEST(Choice, CopiesMovesAndAssignmentsKeepTheValue) {
  const Pick original = std::vector<int>{1, 2, 3};
  Pick copy = original;
  EXPECT_EQ(copy, original);
  Pick moved = std::move(copy);
  EXPECT_EQ(moved, original);

  Pick target = std::string("before");
  target = original;  // across alternatives
  EXPECT_EQ(target, original);
  target = Pick(std::vector<int>{9});  // the same alternative, moved
  EXPECT_EQ(std::get<std::vector<int>>(target), std::vector<int>{9});

  Pick& alias = target;
  target = alias;  // self-assignment keeps the value
  target = std::move(alias);
  EXPECT_EQ(std::get<std::vector<int>>(target), std::vector<int>{9});
}

TEST(Choice, EqualityComparesAlternativeAndValue) {
  EXPECT_EQ(Pick(std::string("a")), Pick(std::string("a")));
  EXPECT_NE(Pick(std::string("a")), Pick(std::string("b")));
  EXPECT_NE(Pick(Empty{}), Pick(std::string()));  // equal payloads are no match across alternatives
  EXPECT_EQ(Pick(Tracked("x")), Pick(Tracked("x")));
}

}  // namespace PRISK_UNIQUE_ID
}  // namespace
