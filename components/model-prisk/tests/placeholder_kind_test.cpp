/*
 * Checks how a placeholder kind is turned into JSON text, a display name and back, and which other
 * JSON forms a reader accepts or refuses. A table drives the round trip, a second list covers the
 * accepted shapes, and a last test pins the exact error messages. Reading goes either straight
 * from text or through a parsed value, and the two can differ in what they accept and how they
 * word a failure.
 */
#include "model_prisk/layout/placeholder_kind.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "json_cases.hpp"

namespace {
namespace PRISK_UNIQUE_ID {

using model_prisk::layout::display_name;
using model_prisk::layout::PlaceholderKind;
using prisk_test::expect_reads;
using prisk_test::Path;

TEST(PlaceholderKind, JsonAndDisplayNames) {
  struct Case {
    PlaceholderKind kind;
    std::string json;
    std::string display;
  };
  // Rows stand in enum order because the loop compares the row index with the numeric value:
  // Footer is row 8 and must equal 8. A new kind needs its row at the matching place.
  const std::vector<Case> cases = {
      {PlaceholderKind::Title, "title", "Title"},
      {PlaceholderKind::CenteredTitle, "centeredTitle", "CenteredTitle"},
      {PlaceholderKind::Subtitle, "subtitle", "Subtitle"},
      {PlaceholderKind::Body, "body", "Body"},
      {PlaceholderKind::Picture, "picture", "Picture"},
      {PlaceholderKind::Chart, "chart", "Chart"},
      {PlaceholderKind::Table, "table", "Table"},
      {PlaceholderKind::DateTime, "dateTime", "DateTime"},
      {PlaceholderKind::Footer, "footer", "Footer"},
      {PlaceholderKind::SlideNumber, "slideNumber", "SlideNumber"},
  };
  for (std::size_t i = 0; i < cases.size(); ++i) {
    const auto& c = cases[i];
    EXPECT_EQ(static_cast<std::size_t>(c.kind), i);  // the order numbers the kinds
    EXPECT_EQ(json::to_text(c.kind), "\"" + c.json + "\"");
    EXPECT_EQ(json::from_text<PlaceholderKind>("\"" + c.json + "\"").value(), c.kind);
    EXPECT_EQ(display_name(c.kind), c.display);
  }
}

TEST(PlaceholderKind, Reads) {
  // A kind may also be a map with exactly one key, so no key or two keys is refused. Matching is
  // case-sensitive, which is why "Body" gives nothing while "body" would read.
  expect_reads<PlaceholderKind>({
      {R"({"footer":null})", PlaceholderKind::Footer},
      {R"({"footer":{}})", PlaceholderKind::Footer, {Path::Buffered}},  // as editing commands carry it
      {R"("Body")", std::nullopt},
      {R"({})", std::nullopt},
      {R"({"footer":null,"body":null})", std::nullopt},
      {R"(3)", std::nullopt},
      {R"(null)", std::nullopt},
  });
}

TEST(PlaceholderKind, ReadErrors) {
  auto unknown = json::from_text<PlaceholderKind>(R"("Body")");
  ASSERT_FALSE(unknown.has_value());
  EXPECT_EQ(unknown.error().message(),
            "unknown variant `Body`, expected one of `title`, `centeredTitle`, `subtitle`, `body`, `picture`, "
            "`chart`, `table`, `dateTime`, `footer`, `slideNumber`");
  // A document read straight from text and a command held as buffered content word a value of
  // another type differently.
  auto direct = json::from_text<PlaceholderKind>("3");
  ASSERT_FALSE(direct.has_value());
  EXPECT_EQ(direct.error().message(), "expected value");
  auto held = json::from_value<PlaceholderKind>(json::parse("3").value());
  ASSERT_FALSE(held.has_value());
  EXPECT_EQ(held.error().message(), "invalid type: integer `3`, expected string or map");
  // An empty map has an acceptable type, so the complaint is about its value, unlike the integer
  // above.
  auto no_key = json::from_value<PlaceholderKind>(json::parse(R"({})").value());
  ASSERT_FALSE(no_key.has_value());
  EXPECT_EQ(no_key.error().message(), "invalid value: map, expected map with a single key");
}

}  // namespace PRISK_UNIQUE_ID
}  // namespace
