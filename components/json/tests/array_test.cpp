#include <gtest/gtest.h>

#include <array>
#include <string>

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

}  // namespace PRISK_UNIQUE_ID
}  // namespace
