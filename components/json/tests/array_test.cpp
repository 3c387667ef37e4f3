#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "json_testing/read_cases.hpp"

namespace {
namespace PRISK_UNIQUE_ID {

using json_testing::expect_reads;

TEST(ArrayCodec, ExactlyNValues) {
  using Pair = std::array<int, 2>;
  expect_reads<Pair>({
      {.text = "[1,2]", .value = Pair{1, 2}, .written = "[1,2]"},
      {.text = "[1]", .error = "invalid length 1, expected an array of length 2"},
      {.text = "[1,2,3]", .error = "invalid length 3, expected an array of length 2"},
      {.text = R"([1,"x"])", .error = "invalid type: string \"x\", expected i32"},
      {.text = "{}", .error = "invalid type: map, expected a sequence"},
  });
  expect_reads<std::array<std::string, 1>>({{.text = R"(["a"])", .written = R"(["a"])"}});
}

// A tree: arrays of one type inside each other.
struct Node {
  std::int64_t v = 0;
  std::vector<Node> children;
  bool operator==(const Node&) const = default;
};

}  // namespace PRISK_UNIQUE_ID
}  // namespace

template <>
struct json::Record<PRISK_UNIQUE_ID::Node> {
  using T = PRISK_UNIQUE_ID::Node;
  static constexpr std::string_view name = "Node";
  static constexpr auto members =
      json::Members{json::required("v", &T::v), json::defaulted("children", &T::children, json::omit_if_empty)};
};
JSON_CODEC(PRISK_UNIQUE_ID::Node);
JSON_CODEC_DEFINE(PRISK_UNIQUE_ID::Node)

namespace {
namespace PRISK_UNIQUE_ID {

// A vector is made at its size once its array is read whole: each array of a tree open at a time
// is gathered apart, and a read that fails deep inside leaves nothing behind for the next one.
TEST(VectorCodec, ArraysInsideArraysOfTheSameTypeReadWhole) {
  const std::string tree =
      R"([{"v":1,"children":[{"v":2},{"v":3,"children":[{"v":4},{"v":5}]},{"v":6}]},{"v":7,"children":[{"v":8}]},{"v":9}])";
  const std::vector<Node> value = {
      {1, {{2, {}}, {3, {{4, {}}, {5, {}}}}, {6, {}}}},
      {7, {{8, {}}}},
      {9, {}},
  };
  expect_reads<std::vector<Node>>({
      {.text = tree, .value = value, .written = tree},
      {.text = R"([{"v":1,"children":[{"v":2},{"v":3,"children":[{"v":4},{}]}]}])", .error = "missing field `v`"},
      {.text = R"([{"v":1,"children":[{"v":2},{"v":3,"children":[{"v":4},5]}]}])",
       .error = "invalid type: integer `5`, expected struct Node"},
      {.text = tree, .value = value},
      {.text = "[]", .value = std::vector<Node>{}},
      {.text = R"([{"v":1,"children":[{"v":2}]}])", .value = std::vector<Node>{{1, {{2, {}}}}}},
  });
}

}  // namespace PRISK_UNIQUE_ID
}  // namespace
