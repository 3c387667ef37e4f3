// Hyperlinks: reading a:hlinkClick into links with pending targets, resolving them per part and
// then against the slides read, and writing them back with shared relationships.
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "drawing_fixture.hpp"
#include "fmt_ooxml/package.hpp"
#include "fmt_ooxml/relationships.hpp"
#include "fmt_pptx/link/links_mut.hpp"
#include "fmt_pptx/link/part_links.hpp"
#include "fmt_pptx/link/pending.hpp"
#include "fmt_pptx/link/read_hlink.hpp"
#include "fmt_pptx/link/resolve.hpp"
#include "fmt_pptx/warn/warnings.hpp"
#include "model_prisk/shape/shape.hpp"
#include "model_prisk/table/table.hpp"
#include "xml_testing/xml.hpp"

namespace {
namespace PRISK_UNIQUE_ID {

using fmt_ooxml::relationships::TargetMode;
using fmt_pptx_testing::el;
using fmt_pptx_testing::lines;
using model_prisk::NodeId;
using model_prisk::link::CustomShowJump;
using model_prisk::link::EndShow;
using model_prisk::link::Hyperlink;
using model_prisk::link::LinkTarget;
using model_prisk::link::SlideRef;
namespace link = fmt_pptx::link;

fmt_ooxml::part_name::PartName name(std::string text) {
  return *fmt_ooxml::part_name::PartName::create(std::move(text));
}

Hyperlink to(LinkTarget target, std::optional<std::string> tooltip = std::nullopt) {
  return Hyperlink{std::move(target), std::move(tooltip)};
}

TEST(ReadHlink, Actions) {
  struct Case {
    std::string attrs;
    std::optional<Hyperlink> link;
    std::vector<std::string> warnings;
  };
  const std::vector<Case> cases{
      {"", std::nullopt, {}},
      {"r:id=rId4,tooltip=Go", to(link::rel_pending("rId4"), "Go"), {}},
      {"r:id=rId4,action=ppaction://hlinksldjump,tooltip=", to(link::rel_pending("rId4")), {}},
      {"action=ppaction://hlinksldjump", std::nullopt, {}},
      {"action=ppaction://hlinkshowjump?jump=nextslide", to(SlideRef{model_prisk::link::NextSlide{}}), {}},
      {"action=ppaction://hlinkshowjump?jump=lastslideviewed", to(SlideRef{model_prisk::link::LastViewedSlide{}}), {}},
      {"action=ppaction://hlinkshowjump?jump=endshow,r:id=rId1", to(EndShow{}), {}},
      {"action=ppaction://hlinkshowjump?jump=NextSlide", std::nullopt, {"slide show jump NextSlide dropped"}},
      {"action=ppaction://hlinkshowjump?jump=nextslide2", std::nullopt, {"slide show jump nextslide2 dropped"}},
      {"action=\"ppaction://customshow?id=3&return=TRUE\"", to(CustomShowJump{3, true}), {}},
      {"action=\"ppaction://customshow?return&id=+42\"", to(CustomShowJump{42, false}), {}},
      {"action=\"ppaction://customshow?id=1&return=yes\"", to(CustomShowJump{1, false}), {}},
      {"action=ppaction://customshow?return=true", std::nullopt, {"custom show link without id dropped"}},
      {"action=\"ppaction://customshow?id=3&id=x\"", std::nullopt, {"custom show link without id dropped"}},
      {"action=ppaction://customshow?id=4294967296", std::nullopt, {"custom show link without id dropped"}},
      {"action=ppaction://media,r:id=rId2", std::nullopt, {}},
      {"action=ppaction://noaction", std::nullopt, {}},
      {"action=ppaction://program,r:id=rId2",
       std::nullopt,
       {"click actions other than hyperlinks and slide jumps dropped (programs, macros, sounds, other files)"}},
  };
  for (const auto& c : cases) {
    fmt_pptx::warn::Warnings warnings;
    EXPECT_EQ(link::read_hlink(el("a:hlinkClick{" + c.attrs + "}"), warnings), c.link) << c.attrs;
    EXPECT_EQ(lines(warnings), c.warnings) << c.attrs;
  }
}

TEST(ReadHlink, PendingTargetsHoldTheirNul) {
  std::string pending = link::rel_pending("rId7");
  EXPECT_EQ(pending.size(), 9u);
  EXPECT_EQ(pending[0], '\0');
  EXPECT_EQ(link::rel_pending_id(LinkTarget{pending}), "rId7");
  EXPECT_EQ(link::slide_pending_part(LinkTarget{pending}), std::nullopt);
  EXPECT_EQ(link::rel_pending_id(LinkTarget{std::string("rid:rId7")}), std::nullopt);
}

// A slide part with a web link, a link to another slide and one to its layout.
fmt_ooxml::package::Package slide_package() {
  auto package = fmt_ooxml::package::Package::create();
  fmt_ooxml::relationships::Relationships rels(
      {{"rId1", "http://schemas.openxmlformats.org/officeDocument/2006/relationships/hyperlink", "http://x.org/a b",
        TargetMode::External},
       {"rId2", "http://schemas.openxmlformats.org/officeDocument/2006/relationships/slide", "slide2.xml",
        TargetMode::Internal},
       {"rId3", "http://schemas.openxmlformats.org/officeDocument/2006/relationships/slideLayout",
        "../slideLayouts/slideLayout1.xml", TargetMode::Internal},
       {"rId4", "http://schemas.openxmlformats.org/officeDocument/2006/relationships/slide",
        "http://elsewhere/slide9.xml", TargetMode::External},
       {"rId5", "http://schemas.openxmlformats.org/officeDocument/2006/relationships/slide", "../../../x.xml",
        TargetMode::Internal},
       {"rId6", "http://schemas.openxmlformats.org/officeDocument/2006/relationships/hyperlink", "#_ftn1",
        TargetMode::Internal},
       {"rId7", "http://schemas.openxmlformats.org/officeDocument/2006/relationships/hyperlink", "slide2.xml",
        TargetMode::Internal},
       {"rId8", "http://schemas.openxmlformats.org/officeDocument/2006/relationships/hyperlink", "../media/clip.mp4",
        TargetMode::Internal}});
  package.set_relationships(name("/ppt/slides/slide1.xml"), rels);
  package.insert_part(name("/ppt/slides/slide2.xml"),
                      "application/vnd.openxmlformats-officedocument.presentationml.slide+xml", "<p:sld/>");
  package.insert_part(name("/ppt/media/clip.mp4"), "video/mp4", "x");
  return package;
}

TEST(ResolveLinks, PartStageThenSlideStage) {
  struct Case {
    const char* what;
    std::optional<Hyperlink> slot;
    std::optional<Hyperlink> after;
    std::vector<std::string> warnings;
  };
  const std::vector<Case> cases{
      {"empty slot", std::nullopt, std::nullopt, {}},
      {"a plain url is left alone", to(std::string("http://y")), to(std::string("http://y")), {}},
      {"external, kept as written",
       to(link::rel_pending("rId1"), "tip"),
       to(std::string("http://x.org/a b"), "tip"),
       {}},
      {"a slide of the presentation", to(link::rel_pending("rId2")), to(SlideRef{NodeId{42}}), {}},
      {"an external slide relationship is a url",
       to(link::rel_pending("rId4")),
       to(std::string("http://elsewhere/slide9.xml")),
       {}},
      {"a place in the document is kept as written", to(link::rel_pending("rId6")), to(std::string("#_ftn1")), {}},
      {"a hyperlink to one of the slides", to(link::rel_pending("rId7"), "tip"), to(SlideRef{NodeId{42}}, "tip"), {}},
      {"a hyperlink to another part",
       to(link::rel_pending("rId8")),
       std::nullopt,
       {"hyperlinks to other parts (files, custom shows) dropped"}},
      {"a layout",
       to(link::rel_pending("rId3")),
       std::nullopt,
       {"hyperlinks to other parts (files, custom shows) dropped"}},
      {"an unknown id",
       to(link::rel_pending("rId9")),
       std::nullopt,
       {"hyperlinks with a dangling relationship dropped"}},
      {"a target that does not resolve",
       to(link::rel_pending("rId5")),
       std::nullopt,
       {"hyperlinks with a dangling relationship dropped"}},
      {"a slide that was not read",
       to(link::slide_pending("/ppt/slides/slide3.xml")),
       std::nullopt,
       {"hyperlinks to missing slides dropped"}},
      {"part names compare exactly",
       to(link::slide_pending("/ppt/slides/Slide2.xml")),
       std::nullopt,
       {"hyperlinks to missing slides dropped"}},
  };
  auto package = slide_package();
  auto resolver = link::part_resolver(package, name("/ppt/slides/slide1.xml"));
  const std::map<std::string, NodeId> slides{{"/ppt/slides/slide2.xml", NodeId{42}}};
  for (const auto& c : cases) {
    fmt_pptx::warn::Warnings warnings;
    auto slot = c.slot;
    link::resolve_part_links(resolver, warnings)(slot);
    link::resolve_slide_links(slides, warnings)(slot);
    EXPECT_EQ(slot, c.after) << c.what;
    EXPECT_EQ(lines(warnings), c.warnings) << c.what;
  }
}

TEST(ResolveLinks, LinksMutVisitsEverySlotInOrder) {
  using model_prisk::shape::Shape;
  auto linked_body = [](std::string a, std::string b) {
    model_prisk::text::TextBody body;
    body.paragraphs.resize(2);
    body.paragraphs[0].runs.push_back({{}, "x", std::nullopt, to(a)});
    body.paragraphs[1].runs.push_back({{}, "y", std::nullopt, to(b)});
    return body;
  };
  Shape text;
  text.click_action = to(std::string("click"));
  text.kind = model_prisk::shape::AutoShape{{}, {}, linked_body("r1", "r2")};
  Shape table = Shape::table(1, 2, {});
  auto& cells = std::get<model_prisk::table::Table>(table.kind).cells;
  cells[0][0].text = linked_body("c1", "c2");
  cells[0][1].text = linked_body("c3", "c4");
  Shape inner;
  inner.click_action = to(std::string("inner"));
  std::vector<Shape> shapes{text, Shape::group({inner, table})};
  std::vector<std::string> seen;
  link::links_mut(shapes,
                  [&](link::LinkSlot& slot) { seen.push_back(slot ? std::get<std::string>(slot->target) : "-"); });
  EXPECT_EQ(seen, (std::vector<std::string>{"click", "r1", "r2", "-", "inner", "-", "c1", "c2", "c3", "c4"}));
}

TEST(PartLinks, WritesTheRelationshipsLinksNeed) {
  struct Case {
    const char* what;
    std::string prefix;
    Hyperlink link;
    std::optional<link::LinkXml> xml;
    std::vector<fmt_ooxml::relationships::Relationship> rels;
  };
  using link::kHyperlinkRelType;
  using link::kSlideRelType;
  const std::vector<Case> cases{
      {"a slide link in a layout",
       "../slides/",
       to(SlideRef{NodeId{7}}, "t"),
       link::LinkXml{"rId1", "ppaction://hlinksldjump", "t"},
       {{"rId1", std::string(kSlideRelType), "../slides/slide2.xml", TargetMode::Internal}}},
      {"a slide link in a slide",
       "",
       to(SlideRef{NodeId{7}}),
       link::LinkXml{"rId1", "ppaction://hlinksldjump", std::nullopt},
       {{"rId1", std::string(kSlideRelType), "slide2.xml", TargetMode::Internal}}},
      {"a slide no longer there", "", to(SlideRef{NodeId{8}}), std::nullopt, {}},
      {"next slide",
       "",
       to(SlideRef{model_prisk::link::NextSlide{}}),
       link::LinkXml{"", "ppaction://hlinkshowjump?jump=nextslide", std::nullopt},
       {}},
      {"end show", "", to(EndShow{}), link::LinkXml{"", "ppaction://hlinkshowjump?jump=endshow", std::nullopt}, {}},
      {"custom show and back",
       "",
       to(CustomShowJump{3, true}),
       link::LinkXml{"", "ppaction://customshow?id=3&return=true", std::nullopt},
       {}},
      {"custom show",
       "",
       to(CustomShowJump{3, false}),
       link::LinkXml{"", "ppaction://customshow?id=3", std::nullopt},
       {}},
      {"blanks only", "", to(std::string(" \t")), std::nullopt, {}},
      {"a url keeps its blanks",
       "",
       to(std::string(" http://a ")),
       link::LinkXml{"rId1", std::nullopt, std::nullopt},
       {{"rId1", std::string(kHyperlinkRelType), " http://a ", TargetMode::External}}},
  };
  auto slide_number = [](NodeId id) -> std::optional<std::uint32_t> {
    if (id == NodeId{7}) return 2;
    return std::nullopt;
  };
  for (const auto& c : cases) {
    fmt_ooxml::relationships::Relationships rels;
    std::map<std::string, std::string> link_map;
    link::PartLinks sink(rels, slide_number, c.prefix, link_map);
    EXPECT_EQ(sink.link(c.link), c.xml) << c.what;
    EXPECT_EQ(rels.list(), c.rels) << c.what;
  }
}

TEST(PartLinks, LinksOfOnePartShareRelationships) {
  fmt_ooxml::relationships::Relationships rels;
  std::map<std::string, std::string> link_map;
  link::PartLinks sink(rels, [](NodeId) { return std::optional<std::uint32_t>(1); }, "", link_map);
  std::vector<std::string> ids;
  for (const auto& target :
       std::vector<LinkTarget>{std::string("http://a"), SlideRef{NodeId{5}}, std::string("http://a"),
                               std::string("http://b"), SlideRef{NodeId{5}}})
    ids.push_back(sink.link(to(target))->rid);
  EXPECT_EQ(ids, (std::vector<std::string>{"rId1", "rId2", "rId1", "rId3", "rId2"}));
  EXPECT_EQ(rels.size(), 3u);
}

TEST(PartLinks, WrittenElementReadsBack) {
  struct Case {
    link::LinkXml xml;
    std::string expected;
    std::optional<Hyperlink> read;
  };
  const std::vector<Case> cases{
      {{"", "ppaction://hlinkshowjump?jump=nextslide", std::nullopt},
       "a:hlinkClick{r:id=,action=\"ppaction://hlinkshowjump?jump=nextslide\"}",
       to(SlideRef{model_prisk::link::NextSlide{}})},
      {{"", "ppaction://customshow?id=3&return=true", "tip"},
       "a:hlinkClick{r:id=,action=\"ppaction://customshow?id=3&return=true\",tooltip=tip}",
       to(CustomShowJump{3, true}, "tip")},
      {{"rId2", std::nullopt, std::nullopt}, "a:hlinkClick{r:id=rId2}", to(link::rel_pending("rId2"))},
  };
  for (const auto& c : cases) {
    std::string body = fmt_pptx_testing::written([&](auto& out) { link::write_hlink(out, c.xml); });
    EXPECT_TRUE(xml_testing::xml_equal(body, xml_testing::cxml(c.expected))) << c.expected;
    fmt_pptx::warn::Warnings warnings;
    auto parsed = xml::parse(body, "/x.xml");
    ASSERT_TRUE(parsed);
    EXPECT_EQ(link::read_hlink(*parsed, warnings), c.read) << c.expected;
  }
}

}  // namespace PRISK_UNIQUE_ID
}  // namespace
