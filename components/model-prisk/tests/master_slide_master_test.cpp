#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "core_model/font_face.hpp"
#include "json_cases.hpp"
#include "model_prisk/master/slide_master.hpp"

namespace {
namespace PRISK_UNIQUE_ID {

using model_prisk::layout::PlaceholderDef;
using model_prisk::layout::PlaceholderKind;
using model_prisk::master::ColorMap;
using model_prisk::master::LevelStyle;
using model_prisk::master::SlideMaster;
using model_prisk::master::TextStyles;
using prisk_test::expect_read_errors;
using prisk_test::expect_reads;
using prisk_test::Path;
using K = PlaceholderKind;

PlaceholderDef def(K kind, std::uint32_t idx) {
  PlaceholderDef d;
  d.kind = kind;
  d.idx = idx;
  return d;
}

SlideMaster with_placeholders(std::vector<PlaceholderDef> placeholders) {
  SlideMaster m;
  m.placeholders = std::move(placeholders);
  return m;
}

// The idx of the placeholder found, or none.
std::optional<std::uint32_t> found(const SlideMaster& m, K kind) {
  const PlaceholderDef* d = m.placeholder_for(kind);
  if (!d) return std::nullopt;
  return d->idx;
}

const std::vector<K> kAllKinds = {K::Title, K::CenteredTitle, K::Subtitle, K::Body,   K::Picture,
                                  K::Chart, K::Table,         K::DateTime, K::Footer, K::SlideNumber};

TEST(SlideMaster, PlaceholderFor) {
  // Placeholders under the kinds a master does not use are stored but never found; of two of one
  // kind the first wins.
  const SlideMaster m =
      with_placeholders({def(K::CenteredTitle, 1), def(K::Subtitle, 2), def(K::Picture, 3), def(K::Chart, 4),
                         def(K::Table, 5), def(K::Title, 6), def(K::Title, 7), def(K::Footer, 8), def(K::Footer, 9)});
  struct Case {
    K kind;
    std::optional<std::uint32_t> idx;
  };
  const std::vector<Case> cases = {
      {K::Title, 6},
      {K::CenteredTitle, 6},
      {K::Subtitle, std::nullopt},
      {K::Body, std::nullopt},
      {K::Picture, std::nullopt},
      {K::Chart, std::nullopt},
      {K::Table, std::nullopt},
      {K::DateTime, std::nullopt},
      {K::Footer, 8},
      {K::SlideNumber, std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(found(m, c.kind), c.idx) << static_cast<int>(c.kind);
  EXPECT_EQ(m.placeholder_for(K::Title), &m.placeholders[5]);  // a reference into the master

  for (K kind : kAllKinds) EXPECT_EQ(SlideMaster{}.placeholder_for(kind), nullptr) << static_cast<int>(kind);
}

TEST(SlideMaster, PlaceholderForOnBuiltin) {
  const SlideMaster m = SlideMaster::builtin(12192000, 6858000);
  struct Case {
    K kind;
    std::uint32_t idx;
  };
  const std::vector<Case> cases = {
      {K::Title, 0}, {K::CenteredTitle, 0}, {K::Subtitle, 1}, {K::Body, 1},   {K::Picture, 1},
      {K::Chart, 1}, {K::Table, 1},         {K::DateTime, 2}, {K::Footer, 3}, {K::SlideNumber, 4},
  };
  for (const auto& c : cases) EXPECT_EQ(found(m, c.kind), c.idx) << static_cast<int>(c.kind);
}

// The styles' level 1, not what the master's own footer placeholder carries.
TEST(SlideMaster, StyleDefaultsOnBuiltinFooter) {
  const SlideMaster m = SlideMaster::builtin(12192000, 6858000);
  const auto [paragraph, run] = m.style_defaults(K::Footer);
  const core_model::color::Color dark1{core_model::color::ThemeColor{core_model::color::ThemeColorSlot::Dark1, 0}};
  EXPECT_EQ(run.size, 1800u);
  EXPECT_EQ(run.color, dark1);
  EXPECT_EQ(run.font, core_model::font::FontFace::theme(core_model::font::ThemeFontSlot::MinorLatin));
  model_prisk::text::TextParagraphProps left;
  left.alignment = model_prisk::text::Alignment::Left;
  EXPECT_EQ(paragraph, left);

  const PlaceholderDef* footer = m.placeholder_for(K::Footer);
  ASSERT_NE(footer, nullptr);
  EXPECT_EQ(footer->run_defaults.size, 1200u);
  EXPECT_NE(footer->run_defaults, run);
}

// A level style whose size marks the list and level it came from, with a margin and indent that
// must not reach the defaults.
LevelStyle marked(std::uint32_t size) {
  LevelStyle s;
  s.run.size = size;
  s.paragraph.level = 3;
  s.margin_left = 1;
  s.indent = -1;
  return s;
}

TEST(SlideMaster, StyleDefaultsByKind) {
  SlideMaster m;
  m.text_styles.title = {marked(100), marked(101)};
  m.text_styles.body = {marked(200), marked(201)};
  m.text_styles.other = {marked(300)};
  struct Case {
    K kind;
    std::uint32_t size;
  };
  const std::vector<Case> cases = {
      {K::Title, 100}, {K::CenteredTitle, 100}, {K::Subtitle, 200}, {K::Body, 200},   {K::Picture, 200},
      {K::Chart, 200}, {K::Table, 200},         {K::DateTime, 300}, {K::Footer, 300}, {K::SlideNumber, 300},
  };
  for (const auto& c : cases) {
    const auto [paragraph, run] = m.style_defaults(c.kind);
    EXPECT_EQ(run, marked(c.size).run) << static_cast<int>(c.kind);
    EXPECT_EQ(paragraph, marked(c.size).paragraph) << static_cast<int>(c.kind);
  }
}

TEST(SlideMaster, StyleDefaultsOfEmptyList) {
  SlideMaster m;
  m.text_styles.title.clear();
  const auto [paragraph, run] = m.style_defaults(K::CenteredTitle);
  EXPECT_TRUE(paragraph.is_empty());
  EXPECT_TRUE(run.is_empty());
  // The other lists still answer.
  EXPECT_EQ(m.style_defaults(K::Body).second, TextStyles::office().body[0].run);
}

std::vector<std::string> keys_of(const std::string& text) {
  std::vector<std::string> keys;
  const json::Value held = json::parse(text).value();
  for (const auto& [key, value] : held.as_object()) keys.push_back(key);
  return keys;
}

SlideMaster full_master() {
  SlideMaster m = with_placeholders({def(K::Title, 0), def(K::Body, 1)});
  m.name = "Office Theme";
  m.background = model_prisk::theme::BgStyleRef{1002, core_model::color::Color{core_model::color::AutoColor{}}};
  model_prisk::shape::Shape logo;
  logo.id = model_prisk::NodeId{7};
  logo.name = "Logo";
  m.shapes = {logo};
  m.text_styles.other.clear();
  m.color_map.tx2 = ColorMap::Slot::Accent3;
  m.header_footer.footer = "";
  m.header_footer.slide_number = true;
  m.guides = {{model_prisk::view::GuideOrient::Horizontal, -5, "FF0000"}};
  return m;
}

TEST(SlideMaster, Writes) {
  const std::vector<std::pair<SlideMaster, std::vector<std::string>>> cases = {
      {SlideMaster{}, {"background", "placeholders", "textStyles", "colorMap", "headerFooter"}},
      {full_master(),
       {"name", "background", "placeholders", "shapes", "textStyles", "colorMap", "headerFooter", "guides"}},
  };
  for (const auto& [master, keys] : cases) {
    const std::string text = json::to_text(master);
    EXPECT_EQ(keys_of(text), keys) << text;
    EXPECT_EQ(json::from_text<SlideMaster>(text).value(), master) << text;
    EXPECT_EQ(json::from_value<SlideMaster>(json::parse(text).value()).value(), master) << text;
  }
  const std::string empty = json::to_text(SlideMaster{});
  EXPECT_TRUE(empty.starts_with(R"({"background":{"kind":"style","value":{"index":1001,"color":)"
                                R"({"kind":"theme","value":{"slot":"light1","tint":0.0}}}},"placeholders":[],)"))
      << empty;
  EXPECT_NE(empty.find(R"("colorMap":{"bg1":"light1","tx1":"dark1","bg2":"light2","tx2":"dark2"},)"
                       R"("headerFooter":{"date":{"kind":"off"}}})"),
            std::string::npos)
      << empty;
}

TEST(SlideMaster, Reads) {
  SlideMaster named;
  named.name = "Plain";
  SlideMaster swapped;
  swapped.color_map = {ColorMap::Slot::Dark1, ColorMap::Slot::Light1, ColorMap::Slot::Dark2, ColorMap::Slot::Light2};
  SlideMaster no_styles;
  no_styles.text_styles = {{}, {}, {}};
  expect_reads<SlideMaster>({
      // Not the built-in master: no placeholders, but the Office styles and the default map.
      {R"({})", SlideMaster{}},
      {R"([])", SlideMaster{}},
      {R"(["Plain"])", named},
      {R"({"name":"Plain","future":{"name":1},"placeholders":[]})", named},
      {R"({"colorMap":["dark1","light1","dark2","light2"]})", swapped},
      {R"({"textStyles":[[],[],[]]})", no_styles},
      {R"(["",{"kind":"style","value":{"index":1001,"color":{"kind":"theme","value":{"slot":"light1","tint":0}}}},)"
       R"([],[],null,null,null,[]])",
       std::nullopt},
  });
  EXPECT_TRUE(SlideMaster{}.placeholders.empty());
  EXPECT_EQ(SlideMaster{}.text_styles, TextStyles::office());

  const std::string nine = R"(["",{"kind":"fill","value":{"kind":"none"}},[],[],[[],[],[]],)"
                           R"(["light1","dark1","light2","dark2"],{},[],1])";
  expect_read_errors<SlideMaster>({
      {R"({"name":"a","name":"a"})", "duplicate field `name`"},
      {R"({"guides":[],"placeholders":[],"guides":[]})", "duplicate field `guides`"},
      {R"({"colorMap":{"bg1":"light1","tx1":"dark1","bg2":"light2"}})", "missing field `tx2`"},
      {R"({"colorMap":["light1","dark1","light2"]})", "invalid length 3, expected struct ColorMap with 4 elements"},
      {R"({"colorMap":null})", "invalid type: null, expected struct ColorMap"},
      {R"({"textStyles":{"body":[],"other":[]}})", "missing field `title`"},
      {R"({"placeholders":[{"kind":"body"}]})", "missing field `transform`"},
      {R"("Plain")", "invalid type: string \"Plain\", expected struct SlideMaster"},
      {R"(null)", "invalid type: null, expected struct SlideMaster"},
      {nine, "trailing characters", {Path::Direct}},
      {nine, "invalid length 9, expected 8 elements in sequence", {Path::Buffered}},
  });
}

}  // namespace PRISK_UNIQUE_ID
}  // namespace
