/*
 * Checks the JSON form of a whole presentation: what is written, what may be left out, what a
 * reader fills in and how it fails. Most tests build a presentation or a piece of text, pass it
 * through the read helper and compare the result with a presentation built directly. The id
 * counter is not among the written keys, so a reader derives it from the ids it meets. Missing
 * built-in layouts are likewise added on reading, which is why an empty document still yields a
 * full set.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "json/json.hpp"
#include "json_cases.hpp"
#include "json_testing/read_paths.hpp"
#include "model_prisk/presentation/presentation.hpp"
#include "model_prisk/snapshot/is_default.hpp"
#include "node_tree.hpp"

namespace {
namespace PRISK_UNIQUE_ID {

using json_testing::Path;
using json_testing::read_both;
using model_prisk::layout::BuiltinLayout;
using model_prisk::layout::Layout;
using model_prisk::layout::LayoutKind;
using model_prisk::master::SlideMaster;
using model_prisk::presentation::Presentation;
using prisk_test::NodeId;
using L = BuiltinLayout;

constexpr std::int64_t kWide = 12192000, kHigh = 6858000;

// The order in which a reader appends missing built-in layouts. Tests index by it, so a change
// here must match the order the library uses.
const std::vector<L> kinds_in_order = {
    L::Title, L::TitleContent,       L::SectionHeader,      L::TwoContent,   L::Comparison,       L::TitleOnly,
    L::Blank, L::ContentWithCaption, L::PictureWithCaption, L::VerticalText, L::VerticalTitleText};

// Returns the top-level keys in the order the parsed object holds them. The text must parse to an
// object, since the result is used unchecked; the named local keeps the parsed value alive while
// the loop walks it.
std::vector<std::string> keys_of(const std::string& text) {
  std::vector<std::string> keys;
  const auto held = json::parse(text);
  for (const auto& [key, value] : held->as_object()) keys.push_back(key);
  return keys;
}

std::vector<std::string> kinds_of(const Presentation& p) {
  std::vector<std::string> out;
  for (const Layout& l : p.layouts) out.push_back(l.kind.key());
  return out;
}

// Reads through read_both and records a failure without stopping the test. The error is only
// touched when the check fails, and a failed read gives a 0 by 0 presentation so that callers
// always get a value to compare.
Presentation read(const std::string& text) {
  auto r = read_both<Presentation>(text);
  EXPECT_TRUE(r.has_value()) << text << ": " << r.error().text();
  return r ? *r : Presentation::empty(0, 0);
}

Layout layout_named(LayoutKind kind, std::string name) {
  Layout l;
  l.kind = std::move(kind);
  l.name = std::move(name);
  return l;
}

// A presentation with something in every part of the document.
Presentation sample() {
  // Two slides are added below and indexes 0 to 2 are then used, so this relies on create()
  // supplying the first slide.
  Presentation p = Presentation::create();
  p.master.header_footer.footer = "Velkora";
  p.master.header_footer.slide_number = true;
  (void)p.add_slide(L::TitleContent);
  (void)p.add_slide(L::TwoContent);
  // Taken only after both slides are added, because growing the slide list could leave the
  // reference dangling.
  model_prisk::slide::Slide& s = p.slides[1];
  // Quotes, a line break and a non-ASCII character make the round trip exercise string escaping.
  s.notes = "Say \"hello\"\n\u00e9";
  s.hidden = true;
  s.shapes.push_back(prisk_test::group(40, {prisk_test::node(41), prisk_test::picture(42, 1)}));
  s.animations = {prisk_test::animation(43, 41, prisk_test::click_on(42))};
  p.designs = {
      model_prisk::design::Design{7, SlideMaster::builtin(kWide, kHigh), {layout_named(L::Blank, "Plain")}, {}}};
  p.slides[2].design = 7;
  p.sections = {{"Intro", {p.slides[0].id}}, {"Body", {p.slides[1].id, p.slides[2].id}}};
  p.media.insert("image/png", std::vector<std::uint8_t>{0x89, 'P', 'N', 'G'});
  p.view.grid_spacing = 38100;
  p.show_settings.loop = true;
  p.custom_shows = {{1, "Short", {p.slides[2].id, p.slides[0].id}}};
  p.table_styles = {model_prisk::table::TableStyleDef{}};
  p.table_styles[0].id = "{5C22544A-7EE6-4342-B048-85BDC9FD1C3A}";
  p.table_styles[0].name = "Mine";
  p.default_text_style = {model_prisk::master::LevelStyle{}};
  p.default_text_style->front().run.size = 2400;
  // Ids 40 to 43 were placed by hand, which does not move the counter. Reserving 43 raises it to
  // 44, the value a reader derives from the largest id; without this the counter would stay behind
  // the ids in use.
  p.reserve_id(NodeId{43});
  return p;
}

TEST(PresentationJson, AnEmptyDocumentIsAnEmptyWidePresentation) {
  const Presentation empty = Presentation::empty(kWide, kHigh);
  // Four ways of saying nothing: no keys, no array elements, null values, and a key that differs
  // in case. "Slides" is not "slides", so its value 5 is skipped rather than refused.
  for (const char* text : {"{}", "[]", R"({"master":null,"layouts":null})", " {\"Slides\": 5} \n\t"}) {
    const Presentation p = read(text);
    EXPECT_TRUE(p == empty) << text;
    EXPECT_EQ(p.next_id, 1u) << text;
  }
  EXPECT_EQ(kinds_of(empty), kinds_of(read("{}")));
  // These six keys are written even when the presentation holds nothing; the other seven appear
  // only in the next test.
  EXPECT_EQ(keys_of(json::to_text(empty)),
            (std::vector<std::string>{"slideSize", "slides", "master", "layouts", "theme", "media"}));
  EXPECT_TRUE(
      json::to_text(empty).starts_with(R"({"slideSize":{"width":12192000,"height":6858000},"slides":[],"master":{)"));
}

TEST(PresentationJson, OptionalKeysAreWrittenOnlyWhenTheyHoldSomething) {
  const Presentation p = sample();
  EXPECT_EQ(keys_of(json::to_text(p)), (std::vector<std::string>{"slideSize", "slides", "master", "layouts", "theme",
                                                                 "designs", "sections", "media", "view", "showSettings",
                                                                 "customShows", "tableStyles", "defaultTextStyle"}));
  // One setting away from its default is enough to write the whole value.
  Presentation q = Presentation::empty(kWide, kHigh);
  q.view.show_grid = true;
  EXPECT_FALSE(model_prisk::snapshot::is_default(q.view));
  const auto held = json::parse(json::to_text(q));
  ASSERT_TRUE(held.has_value());
  ASSERT_NE(held->find("view"), nullptr);
  // The changed view is written whole, with its default settings too, while the untouched show
  // settings leave no key at all.
  EXPECT_EQ(*held->find("view"), json::to_value(q.view));
  EXPECT_EQ(held->find("showSettings"), nullptr);
  EXPECT_TRUE(model_prisk::snapshot::is_default(q.show_settings));
}

TEST(PresentationJson, WrittenAndReadBackIsEqual) {
  const Presentation p = sample();
  const std::string text = json::to_text(p);
  const Presentation back = read(text);
  EXPECT_TRUE(back == p);
  // Writing the result again must give the same text, so key order and the choice of omitted keys
  // are stable as well.
  EXPECT_EQ(json::to_text(back), text);

  // The counter is recomputed from the ids in use: deleting the newest nodes lowers it.
  Presentation trimmed = p;
  trimmed.slides[1].shapes.pop_back();   // the group 40 with 41 and 42
  trimmed.slides[1].animations.clear();  // 43
  // With 40 to 43 gone the largest id left is a lower one, and the reader's counter is one above
  // that instead of the 44 held by the sample.
  EXPECT_EQ(read(json::to_text(trimmed)).next_id, trimmed.max_node_id().value + 1);
  EXPECT_LT(read(json::to_text(trimmed)).next_id, p.next_id);
}

TEST(PresentationJson, LayoutsAreCompletedWithTheMissingBuiltInKinds) {
  // Neither document below gives a slide size, so layouts are built for the wide default even
  // though this master was made for 9144000. The mismatch makes layouts from the two masters tell
  // apart.
  const SlideMaster own = SlideMaster::builtin(9144000, 6858000);  // frames of another slide shape
  const std::string master = json::to_text(own);
  const Layout custom = layout_named(LayoutKind::custom("Agenda"), "Agenda");
  const Layout title = layout_named(L::Title, "Mine");

  // Built from the document's master when the document lists layouts, of the built-in master
  // when it lists none.
  const Presentation listed = read(R"({"master":)" + master + R"(,"layouts":[]})");
  const Presentation unlisted = read(R"({"master":)" + master + "}");
  for (std::size_t i = 0; i < kinds_in_order.size(); ++i) {
    EXPECT_EQ(listed.layouts[i], Layout::from_master(kinds_in_order[i], own, kWide, kHigh)) << i;
    EXPECT_EQ(unlisted.layouts[i], Presentation::empty(kWide, kHigh).layouts[i]) << i;
  }
  EXPECT_TRUE(listed.master == own);

  const Presentation two = read(R"({"layouts":[)" + json::to_text(custom) + "," + json::to_text(title) + "]}");
  // Listed layouts keep their place and the missing kinds follow in built-in order. The custom
  // layout fills no built-in kind, and the listed title keeps its own name instead of being
  // replaced.
  std::vector<std::string> expected = {"custom:Agenda", "title"};
  for (L kind : kinds_in_order)
    if (kind != L::Title) expected.push_back(LayoutKind(kind).key());
  EXPECT_EQ(kinds_of(two), expected);
  EXPECT_EQ(two.layouts[1].name, "Mine");

  const Presentation twice = read(R"({"layouts":[)" + json::to_text(title) + "," + json::to_text(title) + "]}");
  // Repeated kinds are kept, not merged: two titles plus the ten other built-in kinds make 12, and
  // index 2 is the first one appended.
  EXPECT_EQ(twice.layouts.size(), 12u);
  EXPECT_EQ(twice.layouts[1].kind, LayoutKind(L::Title));
  EXPECT_EQ(twice.layouts[2].kind, LayoutKind(L::TitleContent));
}

TEST(PresentationJson, TheCounterIsOneAboveTheLargestIdInUse) {
  constexpr std::uint64_t top = std::numeric_limits<std::uint64_t>::max();
  struct Case {
    const char* what;
    std::string text;
    std::uint64_t counter;
  };
  Layout deep = layout_named(L::Blank, "");
  // The largest id sits two groups down, so the search has to go through nested groups inside a
  // layout of an extra design: 41 gives a counter of 42.
  deep.shapes = {prisk_test::group(3, {prisk_test::group(4, {prisk_test::node(41)})})};
  const std::string design =
      json::to_text(model_prisk::design::Design{2, SlideMaster::builtin(kWide, kHigh), {deep}, {}});
  model_prisk::slide::Slide slide;
  slide.id = NodeId{5};
  slide.animations = {prisk_test::animation(9, 5)};
  // An id counts wherever it is mentioned, even in a custom show whose slide does not exist: 60
  // gives 61. The largest 64-bit id has no successor, so the counter stays at the top instead of
  // wrapping to 0.
  const std::vector<Case> cases = {
      {"nothing", "{}", 1},
      {"deep in an extra design's layout", R"({"designs":[)" + design + "]}", 42},
      {"an animation", R"({"slides":[)" + json::to_text(slide) + "]}", 10},
      {"a show naming a deleted slide", R"({"customShows":[{"id":1,"name":"A","slideIds":[60]}]})", 61},
      {"the top id leaves none", R"({"customShows":[{"id":1,"name":"A","slideIds":[18446744073709551615]}]})", top},
  };
  for (const auto& c : cases) EXPECT_EQ(read(c.text).next_id, c.counter) << c.what;

  // A counter at the top means no ids remain, so adding a slide must fail.
  Presentation full = read(cases.back().text);
  EXPECT_FALSE(full.add_slide(L::Blank).has_value());
}

TEST(PresentationJson, ReadingErrors) {
  // The values of a written document as an array, which reads the same (the thirteenth, the default
  // text style, may be left out or null); a fourteenth fails.
  const Presentation wide = Presentation::empty(kWide, kHigh);
  // Holds the first 12 values in key order and leaves the array open, so that each use can close
  // it or append more.
  std::string positional = R"([{"width":12192000,"height":6858000},[],)" + json::to_text(wide.master) + "," +
                           json::to_text(wide.layouts) + "," + json::to_text(wide.theme) + ",[],[],[],{},{},[],[]";
  EXPECT_TRUE(read(positional + "]") == wide);
  EXPECT_TRUE(read(positional + ",null]") == wide);
  // Nested arrays under an unknown key: the object and 127 arrays are 128 levels, one more is too deep.
  const auto nested = [](int arrays) { return R"({"x":)" + std::string(arrays, '[') + std::string(arrays, ']') + "}"; };
  // The same 14-element array fails in two ways: the direct reader stops after 13 and finds
  // leftover text, while the buffered one knows the full length and reports 14.
  prisk_test::expect_read_errors<Presentation>({
      {"null", "invalid type: null, expected struct PresentationData"},
      {"5", "invalid type: integer `5`, expected struct PresentationData"},
      {R"("deck")", R"(invalid type: string "deck", expected struct PresentationData)"},
      {R"({"slides":[],"slides":[]})", "duplicate field `slides`"},
      {R"({"slideSize":{"width":9144000}})", "missing field `height`"},
      {R"({"slideSize":[9144000]})", "invalid length 1, expected struct SlideSize with 2 elements"},
      {positional + ",null,0]", "invalid length 14, expected 13 elements in sequence", {Path::Buffered}},
      {positional + ",null,0]", "trailing characters", {Path::Direct}},
      {R"({} {})", "trailing characters", {Path::Direct}},
      {nested(128), "recursion limit exceeded", {Path::Direct}},
  });
  EXPECT_TRUE(json::from_text<Presentation>(nested(127)).has_value());
  // A value under an unknown key is dropped but must still be well-formed JSON.
  EXPECT_FALSE(json::from_text<Presentation>(R"({"Slides": [1,}})").has_value());
  EXPECT_EQ(read(R"({"slideSize":[9144000,6858000]})").slide_size.width, 9144000);
}

}  // namespace PRISK_UNIQUE_ID
}  // namespace
