// The reader's shared lookups: relationships by type and by r:id, alternative text, id lists,
// node ids handed to shapes just read and connector attachments translated to them.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "drawing_fixture.hpp"
#include "fmt_ooxml/package.hpp"
#include "fmt_ooxml/relationships.hpp"
#include "fmt_pptx/read/lookups.hpp"
#include "fmt_pptx/read/shape_ids.hpp"
#include "model_prisk/presentation/presentation.hpp"

namespace {
namespace PRISK_UNIQUE_ID {

using fmt_ooxml::relationships::TargetMode;
using fmt_pptx::read::PartName;
using fmt_pptx_testing::el;
using model_prisk::NodeId;
using model_prisk::shape::Shape;
namespace read = fmt_pptx::read;

PartName name(std::string text) { return *PartName::create(std::move(text)); }

constexpr std::string_view kRel = "http://schemas.openxmlformats.org/officeDocument/2006/relationships/";

fmt_ooxml::package::Package package_with(std::string source, std::vector<fmt_ooxml::relationships::Relationship> list) {
  auto package = fmt_ooxml::package::Package::create();
  package.set_relationships(name(std::move(source)), fmt_ooxml::relationships::Relationships(std::move(list)));
  return package;
}

std::string type(std::string_view last) { return std::string(kRel) + std::string(last); }

TEST(ReadLookups, Related) {
  auto package =
      package_with("/ppt/slides/slide1.xml",
                   {{"rId1", type("slideLayout"), "../../../escape.xml", TargetMode::Internal},
                    {"rId2", type("slideLayout"), "http://x/y.xml", TargetMode::External},
                    {"rId3", type("slideLayoutX"), "../slideLayouts/slideLayout9.xml", TargetMode::Internal},
                    {"rId4", type("slideLayout"), "../slideLayouts/slideLayout2.xml", TargetMode::Internal},
                    {"rId5", type("slideLayout"), "../slideLayouts/slideLayout3.xml", TargetMode::Internal}});
  const PartName slide = name("/ppt/slides/slide1.xml");
  EXPECT_EQ(read::related(package, slide, "slideLayout"), name("/ppt/slideLayouts/slideLayout2.xml"));
  EXPECT_EQ(read::related(package, slide, "notesSlide"), std::nullopt);
  EXPECT_EQ(read::related(package, name("/ppt/slides/slide2.xml"), "slideLayout"), std::nullopt);
}

TEST(ReadLookups, IdTargetAndIdLists) {
  auto package = package_with("/ppt/presentation.xml",
                              {{"rId1", type("slideMaster"), "slideMasters/slideMaster1.xml", TargetMode::Internal},
                               {"rId2", type("slide"), "slides/slide1.xml", TargetMode::Internal},
                               {"rId3", type("slide"), "http://x/s.xml", TargetMode::External},
                               {"256", type("slide"), "slides/slide9.xml", TargetMode::External}});
  const PartName pres = name("/ppt/presentation.xml");
  struct Case {
    const char* xml;
    std::optional<PartName> part;
  };
  const std::vector<Case> cases{
      {"p:sldId{id=256,r:id=rId2}", name("/ppt/slides/slide1.xml")},
      {"p:sldId{id=255,r:id=rId9}", std::nullopt},
      {"p:sldId{r:id=rId3}", std::nullopt},
      {"p:sldId{id=rId1,r:id=rId2}", name("/ppt/slideMasters/slideMaster1.xml")},
  };
  for (const auto& c : cases) EXPECT_EQ(read::id_target(package, pres, el(c.xml).attrs), c.part) << c.xml;

  auto list =
      el("p:sldMasterIdLst/(p:sldMasterId{id=2147483648,r:id=rId1},p:sldMasterId{r:id=rId7},"
         "p:other{r:id=rId2},p:sldMasterId{r:id=rId2})");
  EXPECT_EQ(read::id_list_parts(package, pres, &list, "sldMasterId"),
            (std::vector<PartName>{name("/ppt/slideMasters/slideMaster1.xml"), name("/ppt/slides/slide1.xml")}));
  EXPECT_TRUE(read::id_list_parts(package, pres, nullptr, "sldMasterId").empty());
}

TEST(ReadLookups, AltText) {
  struct Case {
    const char* xml;
    std::optional<std::string> alt;
  };
  const std::vector<Case> cases{
      {"p:sp/(p:nvSpPr/p:cNvPr{id=1,descr=A chart},p:spPr)", "A chart"},
      {"p:pic/p:nvPicPr/p:cNvPr{descr=}", std::nullopt},
      // Only the first nv element counts.
      {"p:sp/(p:nvSpPr/p:cNvPr,p:nvPicPr/p:cNvPr{descr=late})", std::nullopt},
      {"p:sp/(p:spPr,p:nvGrpSpPr/p:cNvPr{descr=x})", "x"},
  };
  for (const auto& c : cases) EXPECT_EQ(read::alt_of(el(c.xml)), c.alt) << c.xml;
}

TEST(ReadLookups, HeaderAndFooterTypesLeftOut) {
  EXPECT_EQ(read::without_header_footer({"title", "dt", "obj", "ftr", "hdr", "sldNum", "obj", "Dt"}),
            (std::vector<std::string>{"title", "obj", "obj", "Dt"}));
}

Shape with_file_id(std::uint64_t id, std::string name = {}) {
  Shape s;
  s.id = NodeId{id};
  s.name = std::move(name);
  return s;
}

Shape connector(std::optional<std::uint64_t> start, std::optional<std::uint64_t> end) {
  model_prisk::connector::Connector c;
  if (start) c.start = model_prisk::connector::Attach{NodeId{*start}, 1};
  if (end) c.end = model_prisk::connector::Attach{NodeId{*end}, 2};
  Shape s;
  s.kind = c;
  return s;
}

TEST(ShapeIds, GroupsBeforeChildrenAndFirstFileIdWins) {
  auto presentation = model_prisk::presentation::Presentation::empty(9144000, 6858000);
  presentation.next_id = 10;
  Shape group = Shape::group({with_file_id(3, "A"), with_file_id(3)});
  group.id = NodeId{2};
  read::FileIds ids;
  read::assign_ids(presentation, group, ids);
  Shape zero = with_file_id(0, "Z");
  Shape big = with_file_id(4294967296, "B");
  read::assign_ids(presentation, zero, ids);
  read::assign_ids(presentation, big, ids);
  const auto& children = std::get<model_prisk::shape::GroupShape>(group.kind).children;
  EXPECT_EQ(group.id, NodeId{10});
  EXPECT_EQ(children[0].id, NodeId{11});
  EXPECT_EQ(children[1].id, NodeId{12});
  EXPECT_EQ(children[0].name, "A");
  EXPECT_FALSE(children[1].name.empty());
  EXPECT_EQ(zero.id, NodeId{13});
  EXPECT_EQ(big.id, NodeId{14});
  EXPECT_EQ(presentation.next_id, 15u);
  EXPECT_EQ(ids, (read::FileIds{{2, NodeId{10}}, {3, NodeId{11}}}));
}

TEST(ShapeIds, RemapAttachments) {
  using model_prisk::connector::Attach;
  using model_prisk::connector::Connector;
  struct Case {
    const char* what;
    read::FileIds ids;
    std::optional<Attach> start, end;
    bool removed;
  };
  const std::vector<Case> cases{
      {"both ends map", {{5, NodeId{50}}, {6, NodeId{60}}}, Attach{NodeId{50}, 1}, Attach{NodeId{60}, 2}, false},
      {"the start names no shape of the part", {{6, NodeId{60}}}, std::nullopt, Attach{NodeId{60}, 2}, true},
      {"no ids at all", {}, std::nullopt, std::nullopt, true},
  };
  for (const auto& c : cases) {
    // The connector sits inside a group, next to a free one that has nothing to remove.
    std::vector<Shape> shapes{connector(std::nullopt, std::nullopt), Shape::group({connector(5, 6)})};
    EXPECT_EQ(read::remap_attachments(shapes, c.ids), c.removed) << c.what;
    const auto& inner = std::get<Connector>(std::get<model_prisk::shape::GroupShape>(shapes[1].kind).children[0].kind);
    EXPECT_EQ(inner.start, c.start) << c.what;
    EXPECT_EQ(inner.end, c.end) << c.what;
  }
  std::vector<Shape> beyond{connector(4294967301, std::nullopt)};
  EXPECT_TRUE(read::remap_attachments(beyond, {{5, NodeId{50}}}));
}

}  // namespace PRISK_UNIQUE_ID
}  // namespace
