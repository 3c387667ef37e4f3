/*
 * Checks the rules that validate_custom_shows applies to a list of shows, and the JSON forms in
 * which a CustomShow is written and read. The validation tests build lists with show() and compare
 * the returned message, where std::nullopt means the list is accepted. The name comparisons run
 * twice through expect_root_case_rules, once under the locale the process starts with and once
 * while TurkishLocale has switched it, and must give the same results. That switch touches
 * process-wide state, so it is undone when the guard leaves scope. The JSON test does not
 * validate: it reads and writes shows that the rules would reject.
 */
#include <gtest/gtest.h>
#include <unicode/locid.h>

#include <clocale>
#include <functional>
#include <optional>
#include <string>
#include <unordered_set>
#include <vector>

#include "json_cases.hpp"
#include "model_prisk/view/custom_show.hpp"
#include "model_prisk/view/validate_custom_shows.hpp"

namespace {
namespace PRISK_UNIQUE_ID {

using model_prisk::NodeId;
using model_prisk::view::CustomShow;
using model_prisk::view::validate_custom_shows;
using prisk_test::expect_reads;
using prisk_test::Path;

// Slides keep the given order and their repeats; without the last argument the show is empty,
// which the rules accept.
CustomShow show(std::uint32_t id, std::string name, std::vector<std::uint64_t> slides = {}) {
  CustomShow s{id, std::move(name), {}};
  for (auto v : slides) s.slide_ids.push_back(NodeId{v});
  return s;
}

// The slides 1, 2 and 3 exist; anything else (a shape, an animation) is no slide.
std::optional<std::string> check(const std::vector<CustomShow>& shows) {
  const std::unordered_set<NodeId> slides{NodeId{1}, NodeId{2}, NodeId{3}};
  // The lambda refers to the local set, which works because the predicate is only needed during
  // this call; the result is an own string.
  return validate_custom_shows(shows, [&](NodeId id) { return slides.contains(id); });
}

// Names that the Turkish case rules lower differently from the root locale's.
std::optional<std::string> name_clash(const std::string& a, const std::string& b) {
  // The ids differ and neither show has slides, so with two non-blank names a clash is the only
  // rule that can answer. The message quotes the second name as it was written.
  return check({show(1, a), show(2, b)});
}

void expect_root_case_rules() {
  EXPECT_EQ(name_clash("I", "i"), R"(custom show name "i" is used twice)");
  EXPECT_EQ(name_clash("I", "\u0131"), std::nullopt);  // dotless ı is its own letter
  EXPECT_EQ(name_clash("\u0130", "i"), std::nullopt);  // İ lowers to i with a combining dot
  // The capital lowers to two code points, i and U+0307, exactly what the second name spells out,
  // so the two are equal.
  EXPECT_EQ(name_clash("\u0130stanbul", "i\u0307stanbul"), "custom show name \"i\u0307stanbul\" is used twice");
  // A capital sigma at the end of a word lowers to U+03C2 instead of U+03C3. Lowering letter by
  // letter without context would miss this clash.
  EXPECT_EQ(name_clash("\u039F\u0394\u039F\u03A3", "\u03BF\u03B4\u03BF\u03C2"),  // ΟΔΟΣ, οδος: final sigma
            "custom show name \"\u03BF\u03B4\u03BF\u03C2\" is used twice");
  // Case folding would turn the sharp s into ss and report a clash; lower-casing leaves it alone.
  EXPECT_EQ(name_clash("STRASSE", "stra\u00DFe"), std::nullopt);  // lower-cased, not case-folded
}

TEST(ValidateCustomShows, RulesAndTheirOrder) {
  struct Case {
    const char* what;
    std::vector<CustomShow> shows;
    std::optional<std::string> message;
  };
  // Rows that break two rules fix the order. With ids 7 and 7 and a blank second name, the id is
  // reported. With slide 0 in the first show and a repeated id in the second, the slide is
  // reported, because a show is checked completely before the next one. Names are trimmed before
  // they are compared and quoted: " short " clashes with "Short" and appears as "short".
  const std::vector<Case> cases = {
      {"empty list", {}, std::nullopt},
      {"sound list", {show(0, "Intro", {1, 2, 1}), show(4294967295u, "Empty"), show(5, "x", {3})}, std::nullopt},
      {"id twice", {show(7, "A"), show(7, "B")}, "custom show id 7 is used twice"},
      {"id before blank name", {show(7, "A"), show(7, "  ")}, "custom show id 7 is used twice"},
      {"blank name", {show(1, "  ")}, "a custom show needs a name"},
      {"empty name", {show(1, "")}, "a custom show needs a name"},
      {"unicode blank name", {show(1, "\u3000\t\u00A0\u2028")}, "a custom show needs a name"},
      {"Short and short", {show(1, "Short"), show(2, " short ")}, R"(custom show name "short" is used twice)"},
      {"Intro and intro", {show(1, "Intro"), show(2, " intro ")}, R"(custom show name "intro" is used twice)"},
      {"later one in its own case", {show(1, "a"), show(2, "\tA\u3000")}, R"(custom show name "A" is used twice)"},
      {"quoted name", {show(1, "Q\"\\"), show(2, "q\"\\")}, R"(custom show name "q\"\\" is used twice)"},
      {"inner spaces count", {show(1, "a b"), show(2, "a  b"), show(3, "ab")}, std::nullopt},
      {"shape id", {show(1, " Intro ", {1, 42})}, R"(custom show "Intro": unknown slide 42)"},
      {"first unknown slide", {show(1, "x", {9, 8})}, R"(custom show "x": unknown slide 9)"},
      {"slides before a later clash", {show(1, "x", {0}), show(1, "x")}, R"(custom show "x": unknown slide 0)"},
      {"name before slides", {show(1, "x"), show(2, "X", {99})}, R"(custom show name "X" is used twice)"},
  };
  for (const auto& c : cases) EXPECT_EQ(check(c.shows), c.message) << c.what;
}

TEST(ValidateCustomShows, AnySlideFailsWithoutSlides) {
  const std::function<bool(NodeId)> no_slides = [](NodeId) { return false; };
  const std::vector<CustomShow> shows = {show(1, "Empty"), show(2, "One", {1})};
  EXPECT_EQ(validate_custom_shows(shows, no_slides), R"(custom show "One": unknown slide 1)");
  // The span covers just the first show, whose empty slide list passes although the predicate
  // refuses every id.
  EXPECT_EQ(validate_custom_shows(std::span(shows).first(1), no_slides), std::nullopt);
}

TEST(ValidateCustomShows, NamesLowerCaseByTheRootLocale) { expect_root_case_rules(); }

// Sets the process locale (when the system has it) and ICU's default locale to Turkish, and
// restores both.
class TurkishLocale {
 public:
  // With a null argument setlocale only reports the current locale. The string it returns may be
  // overwritten by a later call, so it is copied into c_ before the body changes anything.
  TurkishLocale() : icu_(icu::Locale::getDefault()), c_(std::setlocale(LC_ALL, nullptr)) {
    // On a system without this locale the call returns null and changes nothing; the test then
    // still runs with ICU's default switched.
    std::setlocale(LC_ALL, "tr_TR.UTF-8");
    UErrorCode status = U_ZERO_ERROR;
    icu::Locale::setDefault(icu::Locale("tr", "TR"), status);
    EXPECT_TRUE(U_SUCCESS(status));
  }
  // Runs also when a failed ASSERT leaves the test early, so later tests in the process get the
  // earlier locales back.
  ~TurkishLocale() {
    std::setlocale(LC_ALL, c_.c_str());
    UErrorCode status = U_ZERO_ERROR;
    icu::Locale::setDefault(icu_, status);
  }
  // A copy would restore the locales a second time, at a moment of its own.
  TurkishLocale(const TurkishLocale&) = delete;
  TurkishLocale& operator=(const TurkishLocale&) = delete;

 private:
  icu::Locale icu_;
  std::string c_;
};

TEST(ValidateCustomShows, NamesCompareTheSameUnderATurkishLocale) {
  // Needs a name: an unnamed temporary would be destroyed at the end of this statement and restore
  // the locales before the checks.
  TurkishLocale turkish;
  // Without the switch the checks below would pass and prove nothing about Turkish.
  ASSERT_STREQ(icu::Locale::getDefault().getLanguage(), "tr");
  expect_root_case_rules();
}

TEST(CustomShowJson, Forms) {
  const CustomShow intro = show(3, "Intro", {5, 5});
  const CustomShow bare = show(0, "");
  EXPECT_EQ(json::to_text(intro), R"({"id":3,"name":"Intro","slideIds":[5,5]})");
  EXPECT_EQ(json::to_text(bare), R"({"id":0,"name":"","slideIds":[]})");
  // std::nullopt marks text that must be refused. Keys may come in any order, unknown ones are
  // skipped, and slideIds may be absent but not null. The array form takes the fields by position
  // and may likewise stop before the slides. The id 4294967296 is one more than 32 bits hold.
  expect_reads<CustomShow>({
      {R"({"slideIds":[5,5],"name":"Intro","id":3,"x":null})", intro},
      {R"({"id":0,"name":""})", bare},
      {R"([3,"Intro",[5,5]])", intro},
      {R"([0,""])", bare},
      {R"({"id":3})", std::nullopt},
      {R"({"id":3,"name":"a","name":"b"})", std::nullopt},
      {R"({"id":3,"name":"a","slideIds":null})", std::nullopt},
      {R"({"id":3,"name":"a","slideIds":[-1]})", std::nullopt},
      {R"({"id":3,"name":"a","slideIds":[1.0]})", std::nullopt},
      {R"({"id":4294967296,"name":"a"})", std::nullopt},
      {R"([3])", std::nullopt},
      {R"([3,"a",[],null])", std::nullopt},
  });
  for (Path p : {Path::Direct, Path::Buffered}) {
    // Both required fields are missing here, and id is the one reported.
    auto missing = prisk_test::read_as<CustomShow>(p, "{}");
    ASSERT_FALSE(missing.has_value());
    EXPECT_EQ(missing.error().message(), "missing field `id`");
  }
  // One bad element rejects the whole list.
  expect_reads<std::vector<CustomShow>>({
      {R"([{"id":3,"name":"Intro","slideIds":[5,5]},[0,""]])", std::vector{intro, bare}},
      {R"([{"id":3,"name":"Intro"},{"id":4}])", std::nullopt},
  });
}

}  // namespace PRISK_UNIQUE_ID
}  // namespace
