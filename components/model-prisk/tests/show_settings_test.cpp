/*
 * Checks ShowSettings and its SlideRange: the validation messages, the exact JSON text written,
 * and which JSON texts are accepted. Reading and writing are kept apart from validate(), so a
 * range of 0 to 0 or a malformed pen colour passes through JSON and only validate() objects to it.
 * The reading tests go through expect_reads, which pairs a text with the value expected, or with
 * std::nullopt when it must be refused. Some cases name the Direct or Buffered path because the
 * two differ on one form.
 */
#include "model_prisk/view/show_settings.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "json_cases.hpp"

namespace {
namespace PRISK_UNIQUE_ID {

using model_prisk::view::ShowSettings;
using model_prisk::view::ShowType;
using model_prisk::view::SlideRange;
using prisk_test::expect_reads;
using prisk_test::Path;
using prisk_test::rewritten;

// The range, show type, custom show and pen colour are left out while they hold their defaults;
// the other six fields are written even when unchanged. Key order matters, since the text is
// compared as a whole.
constexpr const char* kDefaultText =
    R"({"loop":false,"withoutNarration":false,"withoutAnimation":false,"useTimings":true,"showScrollbar":true,)"
    R"("showMediaControls":true})";

// Takes the bounds unchecked, so tests can build ranges that validate() refuses, such as 3 to 2.
ShowSettings with_range(std::uint32_t start, std::uint32_t end) {
  ShowSettings s;
  s.range = SlideRange{start, end};
  return s;
}

ShowSettings with_pen(std::string color) {
  ShowSettings s;
  s.pen_color = std::move(color);
  return s;
}

TEST(ShowSettings, DefaultIsSoundAndWrittenExactly) {
  const ShowSettings d;
  EXPECT_EQ(d.validate(), std::nullopt);
  EXPECT_EQ(json::to_text(d), kDefaultText);
  // An empty object and an empty array both give the defaults, so no field is required in either
  // form.
  expect_reads<ShowSettings>({{"{}", d}, {"[]", d}, {kDefaultText, d}});
}

TEST(ShowSettings, ValidationMessagesInOrder) {
  struct Case {
    ShowSettings settings;
    std::optional<std::string> message;
  };
  // Breaks both rules at once, a range that runs backwards and a colour with a leading #; the last
  // row of the table shows that the range is reported.
  ShowSettings both = with_range(3, 2);
  both.pen_color = "#000000";
  ShowSettings sound = with_range(2, 9);
  // Six hex digits in mixed case are accepted.
  sound.pen_color = "aBc09F";
  sound.custom_show = 12345;  // whether it exists is the document's test
  sound.show_type = ShowType::Kiosk;
  // A valid range starts at 1 or later and does not end before its start; 1 to 1 is one slide. The
  // colour with the accented letter is six bytes long in UTF-8 (three, then two, then one), so
  // counting bytes would not be enough to refuse it. Quotes and tabs in a colour are escaped in
  // the message.
  const std::vector<Case> cases = {
      {with_range(1, 1), std::nullopt},
      {with_range(1, 4294967295u), std::nullopt},
      {sound, std::nullopt},
      {with_range(0, 0), "slide range 0\u20130 is invalid"},
      {with_range(0, 5), "slide range 0\u20135 is invalid"},
      {with_range(3, 2), "slide range 3\u20132 is invalid"},
      {with_pen("#00ff00"), R"(pen colour "#00ff00" is not RRGGBB)"},
      {with_pen("00ff0"), R"(pen colour "00ff0" is not RRGGBB)"},
      {with_pen(""), R"(pen colour "" is not RRGGBB)"},
      {with_pen("00f\u00e9f"), "pen colour \"00f\u00e9f\" is not RRGGBB"},
      {with_pen("a\tb\"c"), R"(pen colour "a\tb\"c" is not RRGGBB)"},
      {both, "slide range 3\u20132 is invalid"},
  };
  // The settings are printed as JSON on failure, as the rows have no label.
  for (const auto& c : cases) EXPECT_EQ(c.settings.validate(), c.message) << json::to_text(c.settings);
}

TEST(ShowSettings, WrittenForms) {
  ShowSettings s = with_range(2, 5);
  s.loop = true;
  s.use_timings = false;
  s.show_type = ShowType::Window;
  // Zero is a value like others here: it must appear in the text and not be taken for an unset
  // field.
  s.custom_show = 0;
  // validate() would refuse this colour, yet it must survive writing and reading unchanged.
  s.pen_color = "not checked";
  s.show_media_controls = false;
  const std::string text =
      R"({"loop":true,"withoutNarration":false,"withoutAnimation":false,"range":{"start":2,"end":5},)"
      R"("useTimings":false,"showType":"window","showScrollbar":true,"customShow":0,"penColor":"not checked",)"
      R"("showMediaControls":false})";
  EXPECT_EQ(json::to_text(s), text);
  EXPECT_EQ(json::from_text<ShowSettings>(text), s);
  // Explicit nulls and the default show type are accepted on reading but vanish when written
  // again.
  EXPECT_EQ(rewritten<ShowSettings>(R"({"showType":"speaker","range":null,"customShow":null,"penColor":null})"),
            kDefaultText);
}

TEST(ShowSettings, ReadingRules) {
  ShowSettings kiosk;
  kiosk.show_type = ShowType::Kiosk;
  ShowSettings looping;
  looping.loop = true;
  // A range that validate() refuses, together with the largest 32-bit custom show id and an empty
  // colour: reading accepts all three.
  ShowSettings positional = with_range(0, 0);
  positional.without_animation = true;
  positional.custom_show = 4294967295u;
  positional.pen_color = "";
  positional.show_media_controls = false;
  // The array form has ten places in the order the fields are written. It may stop early, as in
  // [true], but an eleventh value is refused. A show type may also be an object with null as its
  // content; with {} as content it is read on the Buffered path only. Show type names are
  // case-sensitive, numbers do not stand in for booleans, and null is accepted for range but not
  // for useTimings.
  expect_reads<ShowSettings>({
      {R"({"showType":"kiosk"})", kiosk},
      {R"({"showType":{"kiosk":null}})", kiosk},
      {R"({"showType":{"kiosk":{}}})", kiosk, {Path::Buffered}},
      {R"({"showType":{"kiosk":{}}})", std::nullopt, {Path::Direct}},
      {R"({"range":null,"unknown":{"loop":false},"loop":true})", looping},
      {R"([true])", looping},
      {R"([false,false,true,[0,0],true,"speaker",true,4294967295,"",false])", positional},
      {R"({"range":{"end":0,"start":0},"withoutAnimation":true,"customShow":4294967295,"penColor":"",)"
       R"("showMediaControls":false})",
       positional},
      {R"([false,false,true,[0,0],true,"speaker",true,4294967295,"",false,true])", std::nullopt},
      {R"({"showType":"Kiosk"})", std::nullopt},
      {R"({"showType":"presenter"})", std::nullopt},
      {R"({"loop":true,"loop":true})", std::nullopt},
      {R"({"loop":0})", std::nullopt},
      {R"({"useTimings":null})", std::nullopt},
      {R"({"customShow":4294967296})", std::nullopt},
      {R"({"customShow":-1})", std::nullopt},
      {R"({"customShow":1.0})", std::nullopt},
      {R"({"penColor":123456})", std::nullopt},
      {R"({"range":{"start":1}})", std::nullopt},
      {R"({"range":[1]})", std::nullopt},
      {R"({"range":[1,2,3]})", std::nullopt},
      {R"({"range":{"start":1,"end":4294967296}})", std::nullopt},
      {R"("speaker")", std::nullopt},
  });
}

// With both bounds absent the message names start, whatever the path, so the wording does not
// depend on how the text is read.
TEST(SlideRangeJson, StartIsReportedMissingFirst) {
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"{}", "missing field `start`"},
      {R"({"end":3})", "missing field `start`"},
      {R"({"start":3})", "missing field `end`"},
  };
  for (const auto& [text, message] : cases) {
    for (Path p : {Path::Direct, Path::Buffered}) {
      auto r = prisk_test::read_as<SlideRange>(p, text);
      ASSERT_FALSE(r.has_value()) << text;
      EXPECT_EQ(r.error().message(), message) << text;
    }
  }
  // Named bounds may come in either order; in an array the first is the start.
  expect_reads<SlideRange>({{R"({"end":3,"start":1})", SlideRange{1, 3}}, {"[1,3]", SlideRange{1, 3}}});
}

}  // namespace PRISK_UNIQUE_ID
}  // namespace
