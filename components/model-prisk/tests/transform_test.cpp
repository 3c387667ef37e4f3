#include "model_prisk/shape/transform.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "json_cases.hpp"

namespace {
namespace PRISK_UNIQUE_ID {

using model_prisk::shape::Transform;
using prisk_test::expect_reads;
using prisk_test::rewritten;

TEST(Transform, ReadsObjectsAndArrays) {
  const Transform plain{1, 2, 3, 4};
  expect_reads<Transform>({
      {R"({"x":1,"y":2,"w":3,"h":4})", plain},
      {R"({"h":4,"w":3,"y":2,"x":1,"scale":2})", plain},
      {R"({"x":1,"y":2,"w":3,"h":4,"rotationDeg":90})", Transform{1, 2, 3, 4, 90.0}},
      {R"({"x":-9223372036854775808,"y":9223372036854775807,"w":0,"h":0})",
       Transform{std::numeric_limits<std::int64_t>::min(), std::numeric_limits<std::int64_t>::max(), 0, 0}},
      {R"([1,2,3,4])", plain},
      {R"([1,2,3,4,45.0,true,false])", Transform{1, 2, 3, 4, 45.0, true, false}},
      {R"([1,2,3,4,-30.5])", Transform{1, 2, 3, 4, -30.5}},
      {R"({"x":1,"y":2,"w":3})", std::nullopt},
      {R"({"x":1,"y":2,"w":3,"h":4.5})", std::nullopt},
      {R"({"x":1,"y":2,"w":3,"h":4.0})", std::nullopt},
      {R"({"x":1,"y":2,"w":3,"h":9223372036854775808})", std::nullopt},
      {R"({"x":1,"y":2,"w":3,"h":4,"rotationDeg":"90"})", std::nullopt},
      {R"({"x":1,"y":2,"w":3,"h":4,"flipH":1})", std::nullopt},
      {R"({"x":1,"x":1,"y":2,"w":3,"h":4})", std::nullopt},
      {R"([1,2,3])", std::nullopt},
      {R"([1,2,3,4,0,false,false,0])", std::nullopt},
      {R"("1,2,3,4")", std::nullopt},
      {R"(null)", std::nullopt},
  });
  auto missing = json::from_text<Transform>(R"({"x":1,"y":2,"w":3})");
  ASSERT_FALSE(missing.has_value());
  EXPECT_EQ(missing.error().message(), "missing field `h`");
}

TEST(Transform, WritesOnlyWhatDiffersFromTheUnturnedFrame) {
  const std::vector<std::pair<std::string, std::string>> cases = {
      {R"({"x":1,"y":2,"w":3,"h":4})", R"({"x":1,"y":2,"w":3,"h":4})"},
      {R"({"x":1,"y":2,"w":3,"h":4,"rotationDeg":0,"flipH":false,"flipV":false})", R"({"x":1,"y":2,"w":3,"h":4})"},
      {R"({"x":1,"y":2,"w":3,"h":4,"rotationDeg":-0.0})", R"({"x":1,"y":2,"w":3,"h":4})"},
      {R"([0,0,100,50,90,true])", R"({"x":0,"y":0,"w":100,"h":50,"rotationDeg":90.0,"flipH":true})"},
      {R"([-5,0,1,1,0,false,true])", R"({"x":-5,"y":0,"w":1,"h":1,"flipV":true})"},
  };
  for (const auto& [in, out] : cases) EXPECT_EQ(rewritten<Transform>(in), out) << in;
}

TEST(Transform, RotationsCompareAsNumbers) {
  EXPECT_EQ((Transform{1, 2, 3, 4, 0.0}), (Transform{1, 2, 3, 4, -0.0}));
  const Transform nan{1, 2, 3, 4, std::nan("")};
  const Transform copy = nan;
  EXPECT_NE(nan, copy);
  EXPECT_NE((Transform{1, 2, 3, 4, 0, true}), (Transform{1, 2, 3, 4, 0, false}));
}

}  // namespace PRISK_UNIQUE_ID
}  // namespace
