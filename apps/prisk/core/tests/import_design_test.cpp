// "importDesign": a design taken from a theme file replaces the primary design, sized to the
// presentation, with its media copied in; every slide is re-fitted; undo puts everything back.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/base64.hpp"
#include "command_check.hpp"
#include "engine_fixtures.hpp"
#include "fmt_pptx/read/design_file.hpp"
#include "fmt_pptx/write/write_thmx.hpp"

namespace prisk_core_test {
namespace {
namespace PRISK_UNIQUE_ID {

using core_model::media::MediaId;
using model_prisk::layout::BuiltinLayout;
using model_prisk::layout::Layout;
using model_prisk::layout::LayoutKind;
using model_prisk::layout::PlaceholderKind;
using prisk_core::command::Kind;

// The design of a theme file written from `source`, as the command sends it.
std::string theme_file(const Presentation& source) {
  auto bytes = fmt_pptx::write::write_thmx(source);
  EXPECT_TRUE(bytes) << (bytes ? "" : bytes.error().text());
  const std::string text = bytes ? *bytes : std::string();
  return base::base64_encode(std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
}

PriskCommand import_of(const std::string& base64) { return PriskCommand{prisk_core::command::ImportDesign{base64}}; }

// A design source of the new presentation's design with its theme renamed.
Presentation source_design() {
  Presentation source = Presentation::empty(12192000, 6858000);
  source.theme.name = "Imported";
  return source;
}

TEST(ImportDesign, BadBytesChangeNothing) {
  const std::string not_base64 = "not base64";
  const std::string not_a_package = "aGVsbG8=";
  struct Case {
    std::string bytes;
    PriskError error;
  };
  const std::vector<Case> cases{
      {not_base64, {PriskError::BadRequest{"invalid base64: " + base::base64_decode(not_base64).error().message()}}},
      {not_a_package, {PriskError::InvalidFile{fmt_pptx::read_design_file("hello", 12192000, 6858000).error().text()}}},
  };
  for (const auto& c : cases) {
    auto d = document_of(with_slides(2));
    expect_refused(d, import_of(c.bytes), c.error);
  }
}

TEST(ImportDesign, InstallsTheDesignAtThePresentationsSize) {
  const std::string file = theme_file(source_design());
  const auto bytes = *base::base64_decode(file);
  auto as_read = fmt_pptx::read_design_file(std::string(bytes.begin(), bytes.end()), 12192000, 6858000);
  ASSERT_TRUE(as_read);
  struct Case {
    core_model::units::Emu width;
    bool resized;
  };
  for (const Case c : {Case{12192000, false}, Case{9144000, true}}) {
    SCOPED_TRACE(c.width);
    Presentation p = with_slides(2);
    p.slide_size.width = c.width;
    // Two extra designs, both in use.
    for (std::uint32_t id : {3u, 4u}) p.designs.push_back({id, p.master, p.layouts, p.theme});
    p.slides[0].design = 3;
    p.slides[1].design = 4;
    auto d = document_of(std::move(p));
    auto checked = expect_applies(d, import_of(file));
    ASSERT_TRUE(checked);
    const auto& now = d.presentation;
    EXPECT_EQ(now.theme.name, "Imported");
    EXPECT_TRUE(now.designs.empty());
    for (const auto& slide : now.slides) EXPECT_EQ(slide.design, std::nullopt);
    EXPECT_EQ(now.master.placeholders != as_read->presentation.master.placeholders, c.resized);
    for (const auto& def : now.master.placeholders) EXPECT_LE(def.transform.x + def.transform.w, c.width);
    EXPECT_TRUE(checked->patch.master && checked->patch.layouts && checked->patch.designs);
  }
}

TEST(ImportDesign, SlidesTakeTheLayoutOfTheirKindOrOneTheirPlaceholdersCallFor) {
  Presentation source = source_design();
  Layout mine = source.layouts.front();
  mine.kind = LayoutKind::custom("Mine");
  source.layouts.push_back(mine);
  std::erase_if(source.layouts, [](const Layout& l) { return l.kind == LayoutKind(BuiltinLayout::TwoContent); });
  const std::string file = theme_file(source);

  const LayoutKind gone = LayoutKind::custom("Gone");
  struct Case {
    std::string what;
    Slide slide;
    LayoutKind expected;
  };
  const std::vector<Case> cases{
      {"built-in kind the file has", slide_of(0, BuiltinLayout::Title), BuiltinLayout::Title},
      {"built-in kind the file lacks", slide_of(0, BuiltinLayout::TwoContent), BuiltinLayout::TwoContent},
      {"custom kind the file has", slide_of(0, LayoutKind::custom("Mine")), LayoutKind::custom("Mine")},
      {"subtitle", slide_of(0, gone, {placeholder(0, PlaceholderKind::Subtitle)}), BuiltinLayout::Title},
      {"title and two bodies",
       slide_of(0, gone,
                {placeholder(0, PlaceholderKind::Title), placeholder(0, PlaceholderKind::Body),
                 placeholder(0, PlaceholderKind::Body)}),
       BuiltinLayout::TwoContent},
      {"one picture", slide_of(0, gone, {placeholder(0, PlaceholderKind::Picture)}), BuiltinLayout::TitleContent},
      {"title alone", slide_of(0, gone, {placeholder(0, PlaceholderKind::Title)}), BuiltinLayout::TitleOnly},
      {"no shapes", slide_of(0, gone), BuiltinLayout::Blank},
  };
  Presentation p = Presentation::empty(12192000, 6858000);
  for (const auto& kind : {gone, LayoutKind::custom("Mine")}) {
    Layout custom = p.layouts.front();
    custom.kind = kind;
    p.layouts.push_back(custom);
  }
  for (const auto& c : cases) {
    Slide slide = c.slide;
    slide.id = NodeId{p.next_id++};
    for (auto& shape : slide.shapes) shape.id = NodeId{p.next_id++};
    p.slides.push_back(std::move(slide));
  }
  auto d = document_of(std::move(p));
  ASSERT_TRUE(expect_applies(d, import_of(file)));
  for (std::size_t i = 0; i < cases.size(); ++i)
    EXPECT_EQ(d.presentation.slides.at(i).layout, cases[i].expected) << cases[i].what;
}

TEST(ImportDesign, PlaceholdersTheRefitAddsGetFreshIdsAndNames) {
  auto d = document_of(Presentation::empty(12192000, 6858000));
  d.presentation.slides.push_back(slide_of(1, BuiltinLayout::TitleContent));
  d.presentation.next_id = 2;
  ASSERT_TRUE(expect_applies(d, import_of(theme_file(source_design()))));
  const auto& shapes = d.presentation.slides[0].shapes;
  ASSERT_FALSE(shapes.empty());
  std::vector<NodeId> ids;
  for (const auto& shape : shapes) {
    EXPECT_GE(shape.id.value, 2u);
    EXPECT_EQ(shape.name, std::string(shape.default_name()) + " " + std::to_string(shape.id.value));
    ids.push_back(shape.id);
  }
  std::ranges::sort(ids);
  EXPECT_EQ(std::ranges::adjacent_find(ids), ids.end());
}

// The file's shapes are renumbered from this presentation's counter; a connector among them
// stays attached to the same two shapes, on the master and on a layout alike.
TEST(ImportDesign, ConnectorsOfTheFileFollowTheirShapes) {
  Presentation source = source_design();
  const std::vector<Shape> tied{rectangle(900, 0, 0), rectangle(901, 5000, 0),
                                connector(902, {1000, 0, 4000, 10}, 900, 901)};
  source.master.shapes = tied;
  source.layouts[0].shapes = tied;
  auto d = document_of(with_slides(1));
  ASSERT_TRUE(expect_applies(d, import_of(theme_file(source))));
  const auto& p = d.presentation;
  for (const auto* shapes : {&p.master.shapes, &p.layouts.at(0).shapes}) {
    ASSERT_EQ(shapes->size(), 3u);
    const auto& link = std::get<model_prisk::connector::Connector>((*shapes)[2].kind);
    ASSERT_TRUE(link.start && link.end);
    EXPECT_LT((*shapes)[0].id.value, p.next_id);
    EXPECT_EQ(link.start->shape, (*shapes)[0].id);
    EXPECT_EQ(link.end->shape, (*shapes)[1].id);
  }
  EXPECT_NE(p.master.shapes[0].id, p.layouts[0].shapes[0].id);
}

TEST(ImportDesign, MediaIsCopiedOnceAndUndoRemovesOnlyWhatItAdded) {
  const std::vector<std::uint8_t> shared{1, 2, 3}, held{4, 5, 6};
  Presentation source = source_design();
  const MediaId a = source.media.insert("image/png", shared);
  const MediaId b = source.media.insert("image/png", held);
  source.master.background = model_prisk::theme::PictureFill{a};
  Shape pic = rectangle(900, 0, 0);
  pic.kind = model_prisk::shape::PictureShape{a, {}};
  source.layouts[0].shapes.push_back(pic);
  pic.id = NodeId{901};
  std::get<model_prisk::shape::PictureShape>(pic.kind).media = b;
  source.layouts[1].shapes.push_back(pic);

  auto d = document_of(with_slides(1));
  (void)d.presentation.media.insert("image/png", std::vector<std::uint8_t>{9});
  const MediaId here = d.presentation.media.insert("image/png", held);
  const auto count = d.presentation.media.size();
  auto checked = expect_applies(d, import_of(theme_file(source)));
  ASSERT_TRUE(checked);
  const auto& p = d.presentation;
  ASSERT_EQ(p.media.size(), count + 1);
  const MediaId copied{here.value + 1};
  EXPECT_EQ(p.master.background, model_prisk::theme::Background{model_prisk::theme::PictureFill{copied}});
  EXPECT_EQ(Presentation::media_of(p.layouts.at(0).shapes), std::vector<MediaId>{copied});
  EXPECT_EQ(Presentation::media_of(p.layouts.at(1).shapes), std::vector<MediaId>{here});
  // Undo puts the slides back, then the design, then takes out the one item the import added.
  const auto& undo = std::get<prisk_core::command::Compound>(checked->inverse).commands;
  ASSERT_EQ(undo.size(), 3u);
  EXPECT_EQ(undo[0].kind(), Kind::RestoreSlideContent);
  EXPECT_EQ(undo[1].kind(), Kind::RestoreDesign);
  EXPECT_EQ(undo[2], PriskCommand{prisk_core::command::RemoveMedia{copied}});
}

}  // namespace PRISK_UNIQUE_ID
}  // namespace
}  // namespace prisk_core_test
