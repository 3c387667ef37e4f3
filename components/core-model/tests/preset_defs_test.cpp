/*
 * Guards the built-in text of preset definitions and the parser that turns it into a lookup table.
 * The raw text is checked first for its characters, line counts and entry order, then the parsed
 * table for totals and a few chosen entries. Small hand-written texts exercise the parser rules,
 * and a last case races two threads into the first lookup. The expected totals are fixed numbers,
 * so a change to the definitions has to be matched here.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <latch>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "core_model/geometry/preset.hpp"
#include "core_model/geometry/presets/block.hpp"
#include "core_model/geometry/presets/defs.hpp"

namespace {
namespace PRISK_UNIQUE_ID {

using core_model::geometry::named_preset_count;
using core_model::geometry::NamedPreset;
using core_model::geometry::Preset;
namespace presets = core_model::geometry::presets;

// Splits the texts of the block into lines without their line feeds. A line feed at the end adds
// no empty line: "a\nb\n" gives "a" and "b". The views point into the block's own characters;
// nothing is copied.
std::vector<std::string_view> block_lines() {
  std::vector<std::string_view> lines;
  for (std::string_view text : presets::block()) {
    while (!text.empty()) {
      const auto end = text.find('\n');
      lines.push_back(text.substr(0, end));
      // When no line feed is left, the rest is dropped as a whole. Computing end + 1 from npos
      // would wrap to 0, remove nothing and loop forever.
      text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    }
  }
  return lines;
}

// Splits at single spaces, so two spaces in a row produce an empty word. The block test looks for
// double spaces before it relies on the word count.
std::vector<std::string_view> words(std::string_view line) {
  std::vector<std::string_view> out;
  while (!line.empty()) {
    const auto end = line.find(' ');
    out.push_back(line.substr(0, end));
    line.remove_prefix(end == std::string_view::npos ? line.size() : end + 1);
  }
  return out;
}

// Looks up a definition that has to exist. A miss is recorded as a non-fatal failure, because the
// fatal ASSERT macros need a function that returns void. The caller then gets an empty static
// definition, so its reference stays valid and its own size checks stop it before it indexes.
const presets::Def& must_def(std::string_view name) {
  const presets::Def* found = presets::def(name);
  if (found == nullptr) ADD_FAILURE() << "no definition of " << name;
  static const presets::Def empty;
  return found ? *found : empty;
}

TEST(PresetBlock, HasTheShapeOfTheStandardsTranscription) {
  std::size_t bytes = 0;
  for (std::string_view text : presets::block()) {
    bytes += text.size();
    EXPECT_FALSE(text.empty());
    EXPECT_EQ(text.back(), '\n') << "every text ends with its line feed";
    EXPECT_LE(text.size(), 65536u);
    for (char c : text) {
      // Both bounds are needed whether char is signed or not: a byte above 127 is either negative,
      // below the space, or larger than the tilde.
      ASSERT_TRUE(c == '\n' || (c >= ' ' && c <= '~')) << "printable ASCII and line feeds only";
    }
  }
  EXPECT_EQ(bytes, 125741u);

  const auto lines = block_lines();
  EXPECT_EQ(lines.size(), 8493u);
  std::map<std::string, int> kinds;
  std::size_t most_tokens = 0;
  for (std::string_view line : lines) {
    ASSERT_FALSE(line.empty());
    // An entry's name follows the `@` directly, so these lines are counted by their first
    // character, and the spacing and word checks below do not apply to them.
    if (line.front() == '@') {
      ++kinds["@"];
      continue;
    }
    EXPECT_EQ(line.find("  "), std::string_view::npos) << line;
    EXPECT_NE(line.back(), ' ') << line;
    const auto tokens = words(line);
    most_tokens = std::max(most_tokens, tokens.size());
    ++kinds[std::string(tokens[0])];
  }
  EXPECT_EQ(most_tokens, 9u);
  // Keys are case-sensitive: `p` and `P` are different kinds of line, as are `c` and `C`. The
  // counts add up to the 8493 lines checked above.
  const std::map<std::string, int> expected{{"@", 176}, {"v", 288}, {"g", 3583}, {"h", 208}, {"p", 23},
                                            {"c", 856}, {"r", 173}, {"P", 309},  {"M", 435}, {"L", 1678},
                                            {"A", 393}, {"Q", 33},  {"C", 18},   {"Z", 320}};
  EXPECT_EQ(kinds, expected);
}

TEST(PresetBlock, EntriesFollowTheCatalogueWithoutLine) {
  std::vector<std::string_view> names;
  for (std::string_view text : presets::block()) {
    ASSERT_EQ(text.front(), '@');
    // Takes the name between the marker and the first line feed: in "@rect\n" the feed is at 5, so
    // 4 characters are taken from position 1. The find must succeed, which holds because each text
    // ends with a line feed.
    names.push_back(text.substr(1, text.find('\n') - 1));
  }
  std::vector<std::string_view> catalogue;
  for (std::size_t i = 0; i < named_preset_count; ++i) {
    const Preset preset{static_cast<NamedPreset>(i)};
    // `line` is in the catalogue but has no entry in the block. Since vectors are compared, the
    // block must also keep the order of the enumerators.
    if (preset.prst() != "line") catalogue.push_back(preset.prst());
  }
  EXPECT_EQ(names, catalogue);
}

TEST(PresetDefs, CountsOverTheWholeTable) {
  const auto& map = presets::defs();
  EXPECT_EQ(map.size(), 176u);
  int with_adjusts = 0, with_guides = 0, with_handles = 0, handles = 0;
  std::size_t most_adjusts = 0, most_handles = 0, most_paths = 0;
  // Sets of names rather than bare counts, so that a failure shows which entries differ.
  std::set<std::string_view> without_guides, with_polar, without_text_rect, without_sites, most_adjusted;
  for (const auto& [name, d] : map) {
    // Each comparison adds 0 or 1, so these totals count entries, while `handles` sums the handles
    // themselves.
    with_adjusts += !d.adjusts.empty();
    with_guides += !d.guides.empty();
    with_handles += !d.handles.empty();
    handles += static_cast<int>(d.handles.size());
    most_adjusts = std::max(most_adjusts, d.adjusts.size());
    most_handles = std::max(most_handles, d.handles.size());
    most_paths = std::max(most_paths, d.paths.size());
    EXPECT_FALSE(d.paths.empty()) << name;
    if (d.guides.empty()) without_guides.insert(name);
    if (std::ranges::any_of(d.handles, [](const presets::Ah& ah) { return ah.polar; })) with_polar.insert(name);
    if (!d.text_rect) without_text_rect.insert(name);
    if (d.sites.empty()) without_sites.insert(name);
    if (d.adjusts.size() == 8) most_adjusted.insert(name);
  }
  EXPECT_EQ(with_adjusts, 117);
  EXPECT_EQ(most_adjusts, 8u);
  EXPECT_EQ(most_adjusted,
            (std::set<std::string_view>{"callout3", "accentCallout3", "borderCallout3", "accentBorderCallout3"}));
  EXPECT_EQ(with_guides, 167);
  // Nine names, which is the 176 entries less the 167 that have guides.
  EXPECT_EQ(without_guides, (std::set<std::string_view>{"rect", "flowChartProcess", "actionButtonBlank",
                                                        "flowChartInternalStorage", "flowChartManualInput",
                                                        "flowChartPunchedCard", "chartPlus", "chartStar", "chartX"}));
  EXPECT_EQ(with_handles, 114);
  // Equals the 208 `h` lines plus the 23 `p` lines counted in the raw block, so no handle line is
  // lost in parsing.
  EXPECT_EQ(handles, 231);
  EXPECT_EQ(most_handles, 5u);
  EXPECT_EQ(with_polar,
            (std::set<std::string_view>{"mathNotEqual", "chord", "pie", "blockArc", "donut", "noSmoking", "arc",
                                        "circularArrow", "leftCircularArrow", "leftRightCircularArrow"}));
  EXPECT_EQ(most_paths, 6u);
  EXPECT_EQ(without_text_rect, (std::set<std::string_view>{"chartPlus", "chartStar", "chartX"}));
  EXPECT_EQ(without_sites, (std::set<std::string_view>{"funnel", "chartPlus", "chartStar", "chartX"}));
}

// Joins the command letters of a path and leaves out their arguments, so a shape's structure can
// be compared as a short string: a rectangle is MLLLZ.
std::string commands_of(const presets::PathDef& path) {
  std::string out;
  for (const auto& c : path.commands) out += c.command;
  return out;
}

TEST(PresetDefs, RectAndRoundRect) {
  const auto& rect = must_def("rect");
  EXPECT_TRUE(rect.adjusts.empty());
  EXPECT_TRUE(rect.guides.empty());
  EXPECT_EQ(rect.sites.size(), 4u);
  ASSERT_TRUE(rect.text_rect);
  // The edges are stored as the words found in the text, not as numbers; the table does not depend
  // on any shape size.
  EXPECT_EQ(*rect.text_rect, (std::array<std::string_view, 4>{"l", "t", "r", "b"}));
  ASSERT_EQ(rect.paths.size(), 1u);
  EXPECT_EQ(rect.paths[0].w, 0);
  EXPECT_EQ(rect.paths[0].h, 0);
  EXPECT_EQ(rect.paths[0].fill, "n");
  EXPECT_TRUE(rect.paths[0].stroke);
  EXPECT_EQ(commands_of(rect.paths[0]), "MLLLZ");

  const auto& round = must_def("roundRect");
  ASSERT_EQ(round.adjusts.size(), 1u);
  EXPECT_EQ(round.adjusts[0].name, "adj");
  EXPECT_EQ(round.adjusts[0].value, 16667);
  EXPECT_EQ(round.guides.size(), 7u);
  ASSERT_EQ(round.handles.size(), 1u);
  EXPECT_FALSE(round.handles[0].polar);
  EXPECT_EQ(round.sites.size(), 4u);
  ASSERT_EQ(round.paths.size(), 1u);
  EXPECT_EQ(round.paths[0].commands.size(), 9u);
}

TEST(PresetDefs, ChartXAndCloud) {
  const auto& chart_x = must_def("chartX");
  ASSERT_EQ(chart_x.paths.size(), 2u);
  for (const auto& path : chart_x.paths) {
    EXPECT_EQ(path.w, 10);
    EXPECT_EQ(path.h, 10);
  }
  EXPECT_EQ(chart_x.paths[0].fill, "0");
  EXPECT_TRUE(chart_x.paths[0].stroke);
  EXPECT_EQ(chart_x.paths[1].fill, "n");
  EXPECT_FALSE(chart_x.paths[1].stroke);
  EXPECT_FALSE(chart_x.text_rect);
  EXPECT_TRUE(chart_x.sites.empty());

  const auto& cloud = must_def("cloud");
  ASSERT_EQ(cloud.paths.size(), 2u);
  EXPECT_EQ(cloud.paths[0].w, 43200);
  EXPECT_EQ(cloud.paths[0].h, 43200);
  EXPECT_EQ(cloud.paths[0].fill, "n");
  EXPECT_TRUE(cloud.paths[0].stroke);
  // The first path is one closed figure of eleven arcs. The second, below, consists of eleven
  // separate arcs, each with its own move and none closed.
  EXPECT_EQ(commands_of(cloud.paths[0]), "M" + std::string(11, 'A') + "Z");
  EXPECT_EQ(cloud.paths[1].fill, "0");
  EXPECT_TRUE(cloud.paths[1].stroke);
  std::string move_arc;
  for (int i = 0; i < 11; ++i) move_arc += "MA";
  EXPECT_EQ(commands_of(cloud.paths[1]), move_arc);
}

// Lookup needs the exact name: case counts and a trailing space is not trimmed.
// `straightConnector1` has no entry here either, although Preset::from_prst accepts it as the
// line.
TEST(PresetDefs, NamesWithoutEntries) {
  for (std::string_view name :
       {"Rect", "line", "custom", "lineInv", "straightConnector1", "bentConnector3", "curvedConnector5", "", "rect "}) {
    EXPECT_EQ(presets::def(name), nullptr) << name;
  }
}

TEST(PresetDefs, ParserRules) {
  // The first text collects the parser's tolerances: a carriage return after the name, blank
  // lines, doubled spaces, a surplus word after a handle, and a command word longer than one
  // letter. None of them stops the parse or discards the entry.
  static constexpr std::string_view texts[] = {
      "@a\r\n"
      "L 1 2\n"  // before any path: dropped
      "v adj 12\n"
      "v bad 1.5\n"  // not an integer: 0
      "v big +7\n"
      "\n"
      "   \n"
      "g x1 */  w adj 100000\n"
      "h adj 0 100 - - - x1 t extra\n"
      "p - - - adj 0 21600000 hc vc\n"
      "c cd4 hc b\n"
      "r l t r b\n"
      "r 1 2 3 4\n"  // a later rectangle replaces the earlier
      "P 21600 wide d 0\n"
      "M l t\n"
      "Zed\n",
      "@b\n"
      "P 0 0 n 1\n"
      "M 1 2\n"
      "@a\n"  // a repeated name replaces the earlier entry
      "P 5 5 l 1\n",
  };
  const auto map = presets::parse_defs(texts);
  ASSERT_EQ(map.size(), 2u);
  const auto& b = map.at("b");
  ASSERT_EQ(b.paths.size(), 1u);
  EXPECT_EQ(commands_of(b.paths[0]), "M");
  const auto& a = map.at("a");
  // The later entry replaces the earlier one as a whole. Nothing is merged, so the adjusts of the
  // first `a` are gone.
  EXPECT_TRUE(a.adjusts.empty());
  ASSERT_EQ(a.paths.size(), 1u);
  EXPECT_EQ(a.paths[0].fill, "l");

  // Parses the first text alone, because in the full set its entry `a` is replaced by the one in
  // the second text.
  static constexpr std::string_view one[] = {texts[0]};
  const auto first = presets::parse_defs(one);
  const auto& d = first.at("a");
  ASSERT_EQ(d.adjusts.size(), 3u);
  // A value that is not an integer does not drop its line: 1.5 is kept as 0, so there are three
  // adjusts. A leading plus sign is accepted.
  EXPECT_EQ(d.adjusts[0].value, 12);
  EXPECT_EQ(d.adjusts[1].value, 0);
  EXPECT_EQ(d.adjusts[2].value, 7);
  ASSERT_EQ(d.guides.size(), 1u);
  EXPECT_EQ(d.guides[0].name, "x1");
  // The doubled space in the source leaves no empty word in the formula.
  EXPECT_EQ(std::vector<std::string_view>(d.guides[0].formula.begin(), d.guides[0].formula.end()),
            (std::vector<std::string_view>{"*/", "w", "adj", "100000"}));
  ASSERT_EQ(d.handles.size(), 2u);
  EXPECT_FALSE(d.handles[0].polar);
  // Tokens are counted after the line letter, so index 7 is the eighth word, `t`.
  EXPECT_EQ(d.handles[0].tokens[7], "t");
  EXPECT_TRUE(d.handles[1].polar);
  EXPECT_EQ(d.handles[1].tokens[0], "-");
  ASSERT_EQ(d.sites.size(), 1u);
  EXPECT_EQ(d.sites[0][0], "cd4");
  EXPECT_EQ(*d.text_rect, (std::array<std::string_view, 4>{"1", "2", "3", "4"}));
  ASSERT_EQ(d.paths.size(), 1u);
  EXPECT_EQ(d.paths[0].w, 21600);
  // The word `wide` is not a number and reads as 0, just like the malformed adjust.
  EXPECT_EQ(d.paths[0].h, 0);
  EXPECT_EQ(d.paths[0].fill, "d");
  EXPECT_FALSE(d.paths[0].stroke);
  // The L line that came before any path is missing here, and `Zed` counts as a plain Z.
  EXPECT_EQ(commands_of(d.paths[0]), "MZ");
}

// Two threads race to the first lookup; exits with 0 when both saw the same complete table.
[[noreturn]] void race_to_first_lookup() {
  // A count of two holds each thread at the latch until the other has arrived, so the two lookups
  // start as close together as possible.
  std::latch start(2);
  const presets::DefMap* seen[2] = {nullptr, nullptr};
  auto call = [&](int i) {
    start.arrive_and_wait();
    (void)presets::def("rect");
    // Each thread writes its own slot, and the slots are read after both joins, so the array needs
    // no lock.
    seen[i] = &presets::defs();
  };
  std::thread a(call, 0), b(call, 1);
  a.join();
  b.join();
  // Equal addresses show that one table is shared, and the size shows that it was complete.
  // Exiting here hands the verdict to the parent process as an exit code.
  std::exit(seen[0] == seen[1] && seen[0]->size() == 176 ? 0 : 1);
}

// The table is built on first use; the threadsafe style runs this in a fresh process, so the
// race really is over the first use.
TEST(PresetDefsDeathTest, ThreadsCallingFirstShareOneTable) {
  // The style has to be set before EXPECT_EXIT, which starts the child process. The suite name
  // ends in DeathTest, which makes googletest run it ahead of the ordinary suites.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(race_to_first_lookup(), testing::ExitedWithCode(0), "");
}

}  // namespace PRISK_UNIQUE_ID
}  // namespace
