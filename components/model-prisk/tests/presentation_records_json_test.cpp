/*
 * Checks the JSON form of three smaller records: slide size, section and design. For each, one
 * list gives the texts that read and the values they give, and another gives exact error messages
 * for those that fail. Keys may come in a different order, unknown ones are skipped, and an array
 * can stand for an object if its values follow the written key order.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "json_cases.hpp"
#include "model_prisk/design/design.hpp"
#include "model_prisk/presentation/slide_size.hpp"
#include "model_prisk/section/section.hpp"

namespace {
namespace PRISK_UNIQUE_ID {

using model_prisk::NodeId;
using model_prisk::design::Design;
using model_prisk::presentation::SlideSize;
using model_prisk::section::Section;
using prisk_test::expect_read_errors;
using prisk_test::expect_reads;
using prisk_test::Path;
using prisk_test::rewritten;

// A default theme as text, spliced into the design cases because theme is a required key, and
// searched for in the written output.
const std::string kTheme = json::to_text(model_prisk::theme::Theme{});

TEST(SlideSizeJson, BothRequiredAndAlwaysWritten) {
  // Reading checks that values fit a signed 64-bit integer, not that they make sense as a size, so
  // -1 and 0 pass. One above the maximum and a fraction are refused.
  expect_reads<SlideSize>({
      {R"({"height":6858000,"width":9144000,"depth":1})", SlideSize{9144000, 6858000}},
      {R"([-1,0])", SlideSize{-1, 0}},
      {R"({"width":9223372036854775807,"height":-9223372036854775808})",
       SlideSize{9223372036854775807, -9223372036854775807 - 1}},
      {R"({"width":9223372036854775808,"height":1})", std::nullopt},
      {R"({"width":1.5,"height":1})", std::nullopt},
  });
  expect_read_errors<SlideSize>({
      {R"({"width":1})", "missing field `height`"},
      {R"({"width":1,"width":2,"height":3})", "duplicate field `width`"},
      {R"([1])", "invalid length 1, expected struct SlideSize with 2 elements"},
      {R"(null)", "invalid type: null, expected struct SlideSize"},
  });
  EXPECT_EQ(json::to_text(SlideSize{}), R"({"width":12192000,"height":6858000})");
  EXPECT_EQ(json::to_text(std::optional<SlideSize>{}), "null");
}

TEST(SectionJson, NameRequiredIdsOptional) {
  // Only the form is checked: an empty name passes and a repeated id is kept twice. Ids are
  // unsigned, so the largest 64-bit value reads and -1 does not.
  expect_reads<Section>({
      {R"({"name":"Intro","slideIds":[1,7]})", Section{"Intro", {NodeId{1}, NodeId{7}}}},
      {R"({"slideIds":[3,3],"name":"","other":{"a":[]}})", Section{"", {NodeId{3}, NodeId{3}}}},
      {R"({"name":"A"})", Section{"A", {}}},
      {R"(["A"])", Section{"A", {}}},
      {R"(["A",[18446744073709551615]])", Section{"A", {NodeId{18446744073709551615u}}}},
      {R"({"name":"A","slideIds":[-1]})", std::nullopt},
  });
  expect_read_errors<Section>({
      {R"({"slideIds":[]})", "missing field `name`"},
      {R"({"name":"A","name":"B"})", "duplicate field `name`"},
      {R"([])", "invalid length 0, expected struct Section with 2 elements"},
      {R"("Intro")", R"(invalid type: string "Intro", expected struct Section)"},
      {R"(["A",[],1])", "trailing characters", {Path::Direct}},
      {R"(["A",[],1])", "invalid length 3, expected 2 elements in sequence", {Path::Buffered}},
  });
  // The failure of an element comes through with its own message, without saying which element it
  // was.
  expect_read_errors<std::vector<Section>>({
      {R"({"name":"A"})", "invalid type: map, expected a sequence"},
      {R"([{"name":"A"},{"slideIds":[]}])", "missing field `name`"},
  });
  // The id list is written even when empty, though a reader does not need it.
  EXPECT_EQ(json::to_text(Section{"Intro", {NodeId{1}, NodeId{7}}}), R"({"name":"Intro","slideIds":[1,7]})");
  EXPECT_EQ(json::to_text(Section{"", {}}), R"({"name":"","slideIds":[]})");
}

TEST(DesignJson, AllFourRequiredAndWrittenInOrder) {
  Design d;
  // The largest unsigned 32-bit value; the cases below refuse 4294967296, one more, and -1.
  d.id = 4294967295u;
  d.layouts = {model_prisk::layout::Layout{}};
  // The empty master and the layout with only a kind are filled in to equal default-built ones, so
  // d needs no further setup.
  expect_reads<Design>({
      {R"({"theme":)" + kTheme + R"(,"layouts":[{"kind":"title"}],"master":{},"id":4294967295})", d},
      {R"([4294967295,{},[{"kind":"title"}],)" + kTheme + "]", d},
      {R"({"id":4294967296,"master":{},"layouts":[],"theme":)" + kTheme + "}", std::nullopt},
      {R"({"id":-1,"master":{},"layouts":[],"theme":)" + kTheme + "}", std::nullopt},
  });
  // When several keys are missing, the first in written order is named: with only layouts given it
  // is id, and with id and theme given it is master.
  expect_read_errors<Design>({
      {R"({"id":2,"master":{},"layouts":[]})", "missing field `theme`"},
      {R"({"layouts":[]})", "missing field `id`"},
      {R"({"id":2,"theme":)" + kTheme + "}", "missing field `master`"},
      {R"({"id":2,"id":3,"master":{},"layouts":[],"theme":)" + kTheme + "}", "duplicate field `id`"},
      {R"({"Id":2,"master":{},"layouts":[],"theme":)" + kTheme + "}", "missing field `id`"},
      {R"([2,{},[]])", "invalid length 3, expected struct Design with 4 elements"},
      {R"(true)", "invalid type: boolean `true`, expected struct Design"},
  });
  // An unknown key is dropped and does not come back.
  const std::string text = R"({"id":2,"name":"Extra","master":{},"layouts":[],"theme":)" + kTheme + "}";
  const std::string written = rewritten<Design>(text);
  EXPECT_EQ(written.find("Extra"), std::string::npos) << written;
  // Searching backwards from position 0 can only match at the start, so this tests a prefix.
  EXPECT_EQ(written.rfind(R"({"id":2,"master":{)", 0), 0u) << written;
  EXPECT_NE(written.find(R"(,"layouts":[],"theme":)" + kTheme + "}"), std::string::npos) << written;
  // A second pass changes nothing, so what the first pass wrote is already in its final form.
  EXPECT_EQ(rewritten<Design>(written), written);
}

}  // namespace PRISK_UNIQUE_ID
}  // namespace
