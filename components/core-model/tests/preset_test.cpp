/*
 * Checks how a Preset is identified and stored: its short name, its default display name, its JSON
 * forms, and the independence of copies. Each named preset is taken from its enumerator to its
 * name and to JSON, then back again, and must compare equal at the end. JSON is read both directly
 * from text and from a parsed value, and the two ways must agree on what they accept. Custom
 * geometry has a name as well but carries its paths, so it follows separate rules.
 */
#include "core_model/geometry/preset.hpp"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <string_view>

namespace {
namespace PRISK_UNIQUE_ID {

using namespace core_model::geometry;

// Turns a catalogue index into a preset. The enumerators are taken to run from 0 without gaps, and
// `i` must stay below named_preset_count.
Preset named(std::size_t i) { return Preset{static_cast<NamedPreset>(i)}; }

TEST(Preset, CatalogueNamesRoundTrip) {
  // Sets drop duplicates, so the sizes at the end prove that names are distinct: 177 named presets
  // plus the custom one give 178.
  std::set<std::string_view> prsts, default_names;
  for (std::size_t i = 0; i < named_preset_count; ++i) {
    const Preset preset = named(i);
    prsts.insert(preset.prst());
    default_names.insert(preset.default_name());
    // from_prst returns an optional, and an empty one never equals a preset, so a failed lookup
    // fails this comparison too.
    EXPECT_EQ(Preset::from_prst(preset.prst()), preset) << preset.prst();
    const std::string text = json::to_text(preset);
    EXPECT_EQ(text, "\"" + std::string(preset.prst()) + "\"");
    EXPECT_EQ(json::from_text<Preset>(text), preset) << text;
    const auto held = json::to_value(preset);
    ASSERT_TRUE(held.has_value()) << text;
    EXPECT_EQ(json::from_value<Preset>(*held), preset) << text;
  }
  const Preset custom{CustomPreset{}};
  prsts.insert(custom.prst());
  default_names.insert(custom.default_name());
  EXPECT_EQ(prsts.size(), 178u);
  EXPECT_EQ(default_names.size(), 178u);
}

TEST(Preset, NamesOfNotableRows) {
  // Rows whose display name does not follow from the short name: `homePlate` is shown as
  // "Pentagon", while `pentagon` is shown as "Regular Pentagon".
  struct Case {
    NamedPreset preset;
    std::string_view prst, default_name;
  } cases[] = {
      {NamedPreset::Rect, "rect", "Rectangle"},
      {NamedPreset::Line, "line", "Straight Connector"},
      {NamedPreset::HomePlate, "homePlate", "Pentagon"},
      {NamedPreset::Pentagon, "pentagon", "Regular Pentagon"},
      {NamedPreset::NoSmoking, "noSmoking", "\"No\" Symbol"},
      {NamedPreset::BorderCallout1, "borderCallout1", "Line Callout 1"},
      {NamedPreset::Callout3, "callout3", "Line Callout 3 (No Border)"},
      {NamedPreset::ActionButtonMovie, "actionButtonMovie", "Action Button: Video"},
      {NamedPreset::ChartX, "chartX", "Chart X"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Preset{c.preset}.prst(), c.prst);
    EXPECT_EQ(Preset{c.preset}.default_name(), c.default_name);
  }
  EXPECT_EQ(Preset{CustomPreset{}}.prst(), "custom");
  EXPECT_EQ(Preset{CustomPreset{}}.default_name(), "Freeform");
}

TEST(Preset, FromPrst) {
  // An alias that works in one direction: the connector name is read as the line, but the line is
  // written back as `line`. The JSON reader does not take the alias, as the refused texts further
  // down show.
  EXPECT_EQ(Preset::from_prst("straightConnector1"), Preset{NamedPreset::Line});
  EXPECT_EQ(Preset::from_prst("line"), Preset{NamedPreset::Line});
  EXPECT_EQ(Preset{NamedPreset::Line}.prst(), "line");
  // Names must match exactly, with no trimming or case folding. `custom` is refused because a name
  // alone carries no paths.
  for (std::string_view name : {"lineInv", "bentConnector2", "curvedConnector5", "custom", "Rect", "", " rect"}) {
    EXPECT_EQ(Preset::from_prst(name), std::nullopt) << name;
  }
}

TEST(Preset, JsonForms) {
  const GeomPath path{0, 50, false, true, {MoveTo{1, 2}, Close{}}};
  // A named preset may be a plain string or an object with its name as the key and null as the
  // value. Custom geometry needs the object form with a `paths` list; unknown keys inside it are
  // skipped. The last case leaves out `stroke`, which reads as true.
  struct Case {
    std::string_view text;
    Preset expected;
  } good[] = {
      {R"("ellipse")", Preset{NamedPreset::Ellipse}},
      {R"({"rect":null})", Preset{NamedPreset::Rect}},
      {R"({"custom":{"paths":[]}})", Preset{CustomPreset{}}},
      {R"({"custom":{"extra":1,"paths":[]}})", Preset{CustomPreset{}}},
      {R"({"custom":{"paths":[{"w":0,"h":50,"fill":false,"commands":[{"kind":"moveTo","x":1,"y":2},{"kind":"close"}]}]}})",
       Preset{CustomPreset{{path}}}},
  };
  for (const auto& c : good) {
    const auto read = json::from_text<Preset>(c.text);
    ASSERT_TRUE(read) << c.text << ": " << read.error().text();
    EXPECT_EQ(*read, c.expected) << c.text;
    // Reads the same text again through a parsed value, which must give the same preset as reading
    // the text directly.
    EXPECT_EQ(json::from_value<Preset>(*json::parse(c.text, 128)), c.expected) << c.text;
  }
  EXPECT_EQ(json::to_text(Preset{CustomPreset{}}), R"({"custom":{"paths":[]}})");
  EXPECT_EQ(
      json::to_text(Preset{CustomPreset{{path}}}),
      R"({"custom":{"paths":[{"w":0.0,"h":50.0,"fill":false,"stroke":true,"commands":[{"kind":"moveTo","x":1.0,"y":2.0},{"kind":"close"}]}]}})");

  // These texts are well-formed JSON, so the refusal comes from the preset rules, not from the
  // syntax. An object must have exactly one key, so both the empty one and the one naming two
  // presets fail.
  for (std::string_view bad : {R"("Ellipse")", R"("custom")", R"("straightConnector1")", R"("lineInv")", "6",
                               R"({"custom":{}})", R"({"rect":null,"ellipse":null})", R"({})",
                               R"({"custom":{"paths":[],"paths":[]}})", R"({"rect":1})", "null", "true", "[]"}) {
    EXPECT_FALSE(json::from_text<Preset>(bad)) << bad;
    EXPECT_FALSE(json::from_value<Preset>(*json::parse(bad, 128))) << bad;
  }
}

TEST(Preset, CopiesOfCustomShareNothing) {
  const Preset source{CustomPreset{{GeomPath{10, 10, true, true, {LineTo{1, 1}}}}}};
  Preset copy = source;
  // Appends to a path deep inside the copy. If the copy shared its command list with the source,
  // the source would then hold two commands instead of one.
  std::get<CustomPreset>(copy).paths[0].commands.push_back(Close{});
  EXPECT_EQ(std::get<CustomPreset>(source).paths[0].commands.size(), 1u);
  EXPECT_NE(copy, source);
}

}  // namespace PRISK_UNIQUE_ID
}  // namespace
