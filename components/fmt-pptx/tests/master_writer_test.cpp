// The designs a package writes and their master and layout parts: numbering over the package,
// layouts added for the kinds slides use, the master's lists and flags, layout placeholders as
// differences from the master's.
#include "fmt_pptx/write/master_writer.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "write_fixture.hpp"

namespace {
namespace PRISK_UNIQUE_ID {

using fmt_pptx::write::kFirstMasterId;
using fmt_pptx::write::MediaParts;
using fmt_pptx::write::written_designs;
using fmt_pptx_testing::shape_of;
using fmt_pptx_testing::tree;
using model_prisk::NodeId;
using model_prisk::layout::BuiltinLayout;
using model_prisk::layout::LayoutKind;
using model_prisk::presentation::Presentation;
using testing::HasSubstr;
using testing::Not;

Presentation deck() { return Presentation::empty(9144000, 5143500); }

model_prisk::slide::Slide slide(std::uint64_t id, LayoutKind layout, std::optional<std::uint32_t> design = {}) {
  model_prisk::slide::Slide s;
  s.id = NodeId(id);
  s.layout = std::move(layout);
  s.design = design;
  return s;
}

std::vector<LayoutKind> kinds(const fmt_pptx::write::DesignOut& design) {
  std::vector<LayoutKind> out;
  for (const auto& layout : design.layouts) out.push_back(layout.kind);
  return out;
}

TEST(WrittenDesigns, NumberingAndLayoutsTheSlidesNeed) {
  auto p = deck();
  model_prisk::layout::Layout title = p.layouts.front();
  p.layouts = {title};
  model_prisk::design::Design extra;
  extra.id = 7;
  extra.master = p.master;
  extra.layouts.assign(4, title);
  p.designs.push_back(extra);
  p.slides = {slide(1, BuiltinLayout::Blank), slide(2, BuiltinLayout::TitleOnly), slide(3, BuiltinLayout::Blank),
              slide(4, BuiltinLayout::Comparison, 7), slide(5, BuiltinLayout::Title, 99)};
  const auto designs = written_designs(p);
  ASSERT_EQ(designs.size(), 2U);
  // An unknown design id is the primary design; each missing kind is added once, in first use.
  EXPECT_EQ(kinds(designs[0]),
            (std::vector<LayoutKind>{BuiltinLayout::Title, BuiltinLayout::Blank, BuiltinLayout::TitleOnly}));
  EXPECT_EQ(designs[0].layouts[1],
            model_prisk::layout::Layout::from_master(BuiltinLayout::Blank, p.master, 9144000, 5143500));
  EXPECT_EQ(designs[0].id, std::nullopt);
  EXPECT_EQ(designs[0].index, 1U);
  EXPECT_EQ(designs[0].layouts_before, 0U);
  EXPECT_EQ(designs[0].id_base, kFirstMasterId);
  EXPECT_EQ(designs[1].layouts.size(), 5U);  // its four and Comparison
  EXPECT_EQ(designs[1].id, 7U);
  EXPECT_EQ(designs[1].index, 2U);
  EXPECT_EQ(designs[1].layouts_before, 3U);
  EXPECT_EQ(designs[1].id_base, kFirstMasterId + 4);
}

TEST(MasterWriter, MasterPart) {
  auto p = deck();
  p.master.shapes = {shape_of(50, {}), shape_of(51, {})};
  p.master.header_footer.footer = "";
  auto designs = written_designs(p);
  designs[0].layouts_before = 11;  // as if a first design had 11 layouts
  designs[0].id_base = kFirstMasterId + 12;
  MediaParts parts;
  auto part = fmt_pptx::write::write_master(p, designs[0], parts);
  ASSERT_TRUE(part) << part.error().text();
  ASSERT_EQ(part->rels.size(), 12U);
  EXPECT_EQ(part->rels.list()[0].target, "../slideLayouts/slideLayout12.xml");
  EXPECT_EQ(part->rels.list()[11].target, "../theme/theme1.xml");
  EXPECT_EQ(part->rels.list()[11].id, "rId12");
  const auto& xml = part->bytes;
  // Two shapes take ids 2 and 3, the five placeholders 4 to 8.
  EXPECT_THAT(xml, HasSubstr("<p:cNvPr id=\"3\" name=\"Rectangle 2\"/>"));
  EXPECT_THAT(xml, HasSubstr("<p:cNvPr id=\"4\" name=\"Title Placeholder 3\"/>"));
  EXPECT_THAT(xml, HasSubstr("<p:cNvPr id=\"8\" name=\"Slide Number Placeholder 7\"/>"));
  EXPECT_THAT(xml, HasSubstr("<p:sldLayoutId id=\"" + std::to_string(kFirstMasterId + 13ULL) + "\" r:id=\"rId1\"/>"));
  EXPECT_THAT(xml, HasSubstr("<p:hf sldNum=\"0\" hdr=\"0\" ftr=\"1\" dt=\"0\"/>"));
  EXPECT_THAT(xml, HasSubstr("<p:clrMap bg1=\"lt1\" tx1=\"dk1\" bg2=\"lt2\" tx2=\"dk2\" accent1=\"accent1\""));
  EXPECT_THAT(xml, HasSubstr("<p:otherStyle><a:defPPr><a:defRPr lang=\"en-US\"/></a:defPPr><a:lvl1pPr"));
  EXPECT_TRUE(tree(xml.substr(xml::kDeclaration.size())).child("cSld"));

  designs[0].layouts.clear();
  auto bare = fmt_pptx::write::write_master(p, designs[0], parts);
  ASSERT_TRUE(bare);
  EXPECT_THAT(bare->bytes, HasSubstr("<p:sldLayoutIdLst></p:sldLayoutIdLst>"));
  ASSERT_EQ(bare->rels.size(), 1U);
  EXPECT_EQ(bare->rels.list()[0].id, "rId1");

  p.master.shapes.push_back(shape_of(52, model_prisk::shape::PictureShape{core_model::media::MediaId(77), {}}));
  auto failed = fmt_pptx::write::write_master(p, designs[0], parts);
  ASSERT_FALSE(failed);
  EXPECT_EQ(failed.error().text(), "invalid presentation: a shape references missing media 77");
}

TEST(MasterWriter, LayoutParts) {
  auto p = deck();
  p.master.header_footer.not_on_title = true;
  const auto designs = written_designs(p);
  MediaParts parts;
  const auto& title = p.layouts.front();
  ASSERT_EQ(title.kind, LayoutKind(BuiltinLayout::Title));
  auto written = fmt_pptx::write::write_layout(p, designs[0], title, parts);
  ASSERT_TRUE(written);
  EXPECT_THAT(written->bytes, HasSubstr("type=\"title\" preserve=\"1\"><p:cSld name=\"Title Slide\">"));
  EXPECT_THAT(written->bytes, HasSubstr("<p:clrMapOvr><a:masterClrMapping/></p:clrMapOvr>"
                                        "<p:hf sldNum=\"0\" hdr=\"0\" ftr=\"0\" dt=\"0\"/></p:sldLayout>"));
  ASSERT_EQ(written->rels.size(), 1U);
  EXPECT_EQ(written->rels.list()[0].target, "../slideMasters/slideMaster1.xml");

  // A custom layout whose only placeholder sits where the master's title does.
  model_prisk::layout::Layout custom;
  custom.kind = LayoutKind::custom("Mine");
  custom.show_master_shapes = false;
  custom.placeholders.push_back(*p.master.placeholder_for(model_prisk::layout::PlaceholderKind::Title));
  auto mine = fmt_pptx::write::write_layout(p, designs[0], custom, parts);
  ASSERT_TRUE(mine);
  EXPECT_THAT(mine->bytes, HasSubstr("type=\"cust\" preserve=\"1\" showMasterSp=\"0\"><p:cSld name=\"Mine\">"));
  EXPECT_THAT(mine->bytes, HasSubstr("</p:nvSpPr><p:spPr/><p:txBody><a:bodyPr/><a:lstStyle/>"));
  EXPECT_THAT(mine->bytes, Not(HasSubstr("<p:hf")));
  custom.placeholders[0].transform.x += 1;
  auto moved = fmt_pptx::write::write_layout(p, designs[0], custom, parts);
  ASSERT_TRUE(moved);
  EXPECT_THAT(moved->bytes, HasSubstr("</p:nvSpPr><p:spPr><a:xfrm>"));
}

}  // namespace PRISK_UNIQUE_ID
}  // namespace
