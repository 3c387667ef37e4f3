// The mappings that content brought in from elsewhere goes through: media ids, links to slides,
// the layout a slide's placeholders call for, and fresh ids for a master's or layout's shapes.
#include <gtest/gtest.h>

#include <string>
#include <unordered_map>
#include <vector>

#include "engine_fixtures.hpp"
#include "prisk_core/doc/ids.hpp"
#include "prisk_core/doc/rich/design_ids.hpp"
#include "prisk_core/doc/rich/infer_layout.hpp"
#include "prisk_core/doc/rich/remap_media.hpp"
#include "prisk_core/doc/rich/slide_links.hpp"

namespace prisk_core_test {
namespace {
namespace PRISK_UNIQUE_ID {

using core_model::media::MediaId;
using model_prisk::layout::BuiltinLayout;
using model_prisk::layout::PlaceholderKind;
using prisk_core::doc::rich::MediaMap;

// Runs hand-built shapes, slides and backgrounds through the import mappings and compares the
// results with tables of expected values. The media, link and renumbering functions rewrite the
// objects they are given, so each check reads its result from the same list it passed in. The
// small builders above each test put one media id or link in a known place, and the tests then
// wrap those shapes in groups to show that the mappings reach nested children. Layout inference
// only reads a slide and returns a value.
Shape picture(std::uint64_t id, std::uint32_t media) {
  Shape s = rectangle(id, 0, 0);
  s.kind = model_prisk::shape::PictureShape{MediaId{media}, {}};
  return s;
}

// Without a poster the field keeps its default, so the clip contributes one media id instead of
// two.
Shape clip(std::uint64_t id, std::uint32_t media, std::optional<std::uint32_t> poster) {
  Shape s = rectangle(id, 0, 0);
  model_prisk::clip::MediaClip c;
  c.media = MediaId{media};
  if (poster) c.poster = MediaId{*poster};
  s.kind = std::move(c);
  return s;
}

Shape chart(std::uint64_t id, std::optional<std::uint32_t> workbook, std::optional<std::uint32_t> theme = {}) {
  model_prisk::chart::ChartShape c;
  if (workbook) c.workbook = MediaId{*workbook};
  if (theme) c.theme_override = MediaId{*theme};
  Shape s = rectangle(id, 0, 0);
  s.kind = model_prisk::shape::ShapeKind::Chart(std::move(c));
  return s;
}

TEST(ImportMapping, MediaIdsFollowTheMapThroughGroups) {
  // No target id is also a key, and 9 is neither, so a 9 in a result can only be an id that was
  // left alone.
  const MediaMap map{{MediaId{1}, MediaId{11}}, {MediaId{2}, MediaId{12}}, {MediaId{3}, MediaId{13}}};
  struct Case {
    std::string what;
    std::vector<Shape> shapes;
    // Order counts in the comparison: a clip's media comes before its poster, a chart's workbook
    // before its theme, and group members in child order.
    std::vector<MediaId> expected;
  };
  const std::vector<Case> cases{
      {"picture", {picture(1, 1)}, {MediaId{11}}},
      {"id the map lacks stays", {picture(1, 9)}, {MediaId{9}}},
      {"clip and its poster", {clip(1, 2, 3)}, {MediaId{12}, MediaId{13}}},
      {"clip without a poster", {clip(1, 2, std::nullopt)}, {MediaId{12}}},
      {"chart workbook", {chart(1, 3)}, {MediaId{13}}},
      {"chart workbook and theme", {chart(1, 3, 2)}, {MediaId{13}, MediaId{12}}},
      {"members of nested groups",
       {group(1, {picture(2, 1), group(3, {clip(4, 9, 2)})})},
       {MediaId{11}, MediaId{9}, MediaId{12}}},
  };
  // Each case is copied because remap_media changes the shapes in place and the table is const.
  for (auto c : cases) {
    prisk_core::doc::rich::remap_media(c.shapes, map);
    EXPECT_EQ(Presentation::media_of(c.shapes), c.expected) << c.what;
  }

  // A picture background maps like a shape's media, 2 to 12. A style reference holds no media id,
  // so the lookup gives nullopt.
  model_prisk::theme::Background background = model_prisk::theme::PictureFill{MediaId{2}};
  prisk_core::doc::rich::remap_background(background, map);
  EXPECT_EQ(prisk_core::doc::rich::background_media(background), MediaId{12});
  EXPECT_EQ(prisk_core::doc::rich::background_media(model_prisk::theme::BgStyleRef{}), std::nullopt);
}

// Given and expected links are both built here with the same "tip", so they can differ only in
// their target.
model_prisk::link::Hyperlink link_to(model_prisk::link::LinkTarget target) { return {std::move(target), "tip"}; }
model_prisk::link::Hyperlink slide_link(std::uint64_t id) { return link_to(model_prisk::link::SlideRef{NodeId{id}}); }

Shape text_shape(std::uint64_t id, std::optional<model_prisk::link::Hyperlink> link) {
  Shape s = rectangle(id, 0, 0);
  model_prisk::text::TextBody body;
  body.paragraphs.push_back({{}, {{{}, "run", std::nullopt, std::move(link)}}});
  // std::get throws unless rectangle() made an AutoShape. The link sits on the run, not on the
  // shape's click action.
  std::get<model_prisk::shape::AutoShape>(s.kind).text = std::move(body);
  return s;
}

Shape table_shape(std::uint64_t id, std::optional<model_prisk::link::Hyperlink> link) {
  Shape s = Shape::table(1, 1, {0, 0, 1000, 1000});
  s.id = NodeId{id};
  auto& cell = std::get<model_prisk::table::Table>(s.kind).cells[0][0];
  // run_link reads run 0 of paragraph 0, so this relies on a new table cell having one paragraph
  // with no runs yet.
  cell.text.paragraphs[0].runs.push_back({{}, "cell", std::nullopt, std::move(link)});
  return s;
}

// Finds the link wherever the builders above put it. A shape that is neither an AutoShape nor a
// table must be a group, or std::get throws; an AutoShape must have text, because it is
// dereferenced unchecked.
std::optional<model_prisk::link::Hyperlink> run_link(const Shape& s) {
  if (const auto* a = std::get_if<model_prisk::shape::AutoShape>(&s.kind))
    return a->text->paragraphs[0].runs[0].hyperlink;
  if (const auto* t = std::get_if<model_prisk::table::Table>(&s.kind))
    return t->cells[0][0].text.paragraphs[0].runs[0].hyperlink;
  const auto& g = std::get<model_prisk::shape::GroupShape>(s.kind);
  // Follows the first child only, so a linked shape inside a group has to come first.
  return run_link(g.children.at(0));
}

TEST(ImportMapping, LinksToSentSlidesFollowThemAndOthersToSlidesGo) {
  const prisk_core::doc::rich::SlideMap slides{{NodeId{5}, NodeId{50}}, {NodeId{6}, NodeId{60}}};
  using Link = std::optional<model_prisk::link::Hyperlink>;
  // Uses the same SlideRef type as a link to a slide id but names no slide, so it must survive
  // without an entry in the map.
  const Link next = link_to(model_prisk::link::SlideRef{model_prisk::link::NextSlide{}});
  const Link url = link_to(std::string("https://example.org/"));
  const Link show = link_to(model_prisk::link::CustomShowJump{2, true});
  const Link end = link_to(model_prisk::link::EndShow{});
  struct Case {
    std::string what;
    Link given;
    Link expected;
  };
  // Slide 6 is in the map and becomes 60. Slide 7 is not, so the whole link goes: its old number
  // could belong to an unrelated slide here.
  const std::vector<Case> cases{
      {"sent slide", slide_link(6), slide_link(60)},
      {"slide not sent", slide_link(7), std::nullopt},
      {"next slide", next, next},
      {"address", url, url},
      {"custom show", show, show},
      {"end of show", end, end},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Shape clicked = rectangle(1, 0, 0);
    clicked.click_action = c.given;
    // The same link is tried in four places: a click action, a text run, a table cell and a run
    // inside a group. All four must give the same result.
    std::vector<Shape> shapes{clicked, text_shape(2, c.given), table_shape(3, c.given),
                              group(4, {text_shape(5, c.given)})};
    prisk_core::doc::rich::remap_slide_links(shapes, slides);
    EXPECT_EQ(shapes[0].click_action, c.expected);
    EXPECT_EQ(run_link(shapes[1]), c.expected);
    EXPECT_EQ(run_link(shapes[2]), c.expected);
    EXPECT_EQ(run_link(shapes[3]), c.expected);
  }
}

TEST(ImportMapping, TheLayoutASlidesPlaceholdersCallFor) {
  using K = PlaceholderKind;
  struct Case {
    std::vector<K> placeholders;
    BuiltinLayout expected;
  };
  // A subtitle or centered title decides for Title even beside two bodies. Otherwise body and
  // picture count as content: two give TwoContent, one gives TitleContent even without a title.
  // Chart and table do not count, which leaves TitleOnly, and footer kinds alone leave Blank.
  const std::vector<Case> cases{
      {{}, BuiltinLayout::Blank},
      {{K::Subtitle}, BuiltinLayout::Title},
      {{K::Title, K::Body, K::Body, K::CenteredTitle}, BuiltinLayout::Title},
      {{K::Title, K::Body, K::Picture}, BuiltinLayout::TwoContent},
      {{K::Picture}, BuiltinLayout::TitleContent},
      {{K::Title, K::Chart, K::Table}, BuiltinLayout::TitleOnly},
      {{K::Footer, K::SlideNumber, K::DateTime}, BuiltinLayout::Blank},
  };
  for (const auto& c : cases) {
    Slide slide;
    std::uint64_t id = 1;
    for (K kind : c.placeholders) slide.shapes.push_back(placeholder(++id, kind));
    // Every slide also gets an ordinary rectangle, so the Blank rows show that shapes other than
    // placeholders have no say.
    slide.shapes.push_back(rectangle(++id, 0, 0));
    EXPECT_EQ(prisk_core::doc::rich::infer_layout(slide), c.expected) << c.placeholders.size();
  }
  // Placeholders inside a group do not count.
  Slide grouped;
  // The same subtitle directly on a slide gives Title, as in the second row above.
  grouped.shapes.push_back(group(1, {placeholder(2, K::Subtitle)}));
  EXPECT_EQ(prisk_core::doc::rich::infer_layout(grouped), BuiltinLayout::Blank);
}

TEST(ImportMapping, DesignShapesGetFreshIdsAndTheirConnectorsFollow) {
  Presentation p = with_slides(1);
  // Read before the call, which moves next_id forward.
  const std::uint64_t first = p.next_id;
  // Shape 3 of this presentation is on its slide: the connector must not end up attached to it.
  std::vector<Shape> shapes{rectangle(3, 0, 0), group(7, {rectangle(8, 0, 0)}), connector(9, {0, 0, 10, 10}, 3, 8),
                            connector(10, {0, 0, 10, 10}, 44, std::nullopt)};
  ASSERT_TRUE(prisk_core::doc::rich::renumber_design_shapes(p, shapes));
  const auto ids = prisk_core::doc::shape_ids(shapes);
  std::vector<NodeId> expected;
  // Four top-level shapes need five ids, because the rectangle inside the group takes one too.
  // They are consecutive from the old next_id, in the order shape_ids lists them.
  for (std::uint64_t i = 0; i < 5; ++i) expected.push_back(NodeId{first + i});
  EXPECT_EQ(ids, expected);
  EXPECT_EQ(p.next_id, first + 5);
  const auto& tied = std::get<model_prisk::connector::Connector>(shapes[2].kind);
  EXPECT_EQ(tied.start->shape, shapes[0].id);
  // This end named shape 8, a group's child, so ends are matched across group levels and not just
  // among top-level shapes.
  EXPECT_EQ(tied.end->shape, std::get<model_prisk::shape::GroupShape>(shapes[1].kind).children[0].id);
  // An end attached to no shape of the list is left as it was.
  EXPECT_EQ(std::get<model_prisk::connector::Connector>(shapes[3].kind).start->shape, NodeId{44});
  EXPECT_FALSE(shapes[0].name.empty());

  // With the counter at its limit even a single shape cannot be numbered, and the call returns an
  // error instead of ids.
  p.next_id = Presentation::no_ids_left;
  std::vector<Shape> more{rectangle(1, 0, 0)};
  const auto refused = prisk_core::doc::rich::renumber_design_shapes(p, more);
  ASSERT_FALSE(refused);
  EXPECT_EQ(refused.error().message(), "invalid command: no node ids left");
}

}  // namespace PRISK_UNIQUE_ID
}  // namespace
}  // namespace prisk_core_test
