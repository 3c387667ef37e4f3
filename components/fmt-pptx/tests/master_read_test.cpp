// Slide masters with their layouts: placeholders completed from the built-in master, layouts
// completed with generated ones, layout kinds and names, header and footer settings, colour maps.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "drawing_fixture.hpp"
#include "fmt_pptx/drawing/color_map.hpp"
#include "fmt_pptx/master/header_footer.hpp"
#include "fmt_pptx/read/layout_reader.hpp"
#include "fmt_pptx/read/master_reader.hpp"
#include "reader_fixture.hpp"
#include "xml_testing/xml.hpp"

namespace {
namespace PRISK_UNIQUE_ID {

using fmt_pptx_testing::el;
using fmt_pptx_testing::pn;
using model_prisk::layout::BuiltinLayout;
using model_prisk::layout::LayoutKind;
using model_prisk::layout::PlaceholderKind;

constexpr const char* kMaster = "/ppt/slideMasters/slideMaster1.xml";
const std::string kMasterType = "application/vnd.openxmlformats-officedocument.presentationml.slideMaster+xml";
const std::string kLayoutType = "application/vnd.openxmlformats-officedocument.presentationml.slideLayout+xml";

std::string ph_sp(const std::string& ph, const std::string& frame = "") {
  return "p:sp/(p:nvSpPr/(p:cNvPr{id=2},p:cNvSpPr,p:nvPr/" + ph + "),p:spPr" + frame + ")";
}

struct MasterFixture : fmt_pptx_testing::ReaderFixture {
  // `layouts`: the root attributes and cSld children of each layout, listed in sldLayoutIdLst.
  void master(const std::string& sp_tree, const std::vector<std::string>& layouts, const std::string& extra = "") {
    std::string list;
    for (std::size_t i = 0; i < layouts.size(); ++i) {
      const std::string id = "rId" + std::to_string(i + 1);
      list += (i ? "," : "") + std::string("p:sldLayoutId{r:id=") + id + "}";
      const std::string name = "/ppt/slideLayouts/slideLayout" + std::to_string(i + 1) + ".xml";
      part(name, kLayoutType, xml_testing::part("p:sldLayout" + layouts[i]));
      rel(kMaster, id, "slideLayout", "../slideLayouts/slideLayout" + std::to_string(i + 1) + ".xml");
    }
    part(kMaster, kMasterType,
         xml_testing::part("p:sldMaster/(p:cSld/p:spTree/(p:nvGrpSpPr" + sp_tree + ")" +
                           (list.empty() ? "" : ",p:sldLayoutIdLst/(" + list + ")") + extra + ")"));
  }
  void read() {
    auto result = fmt_pptx::read::read_master(reader(), pn(kMaster));
    ASSERT_TRUE(result) << result.error().text();
  }
  std::vector<LayoutKind> kinds() const {
    std::vector<LayoutKind> out;
    for (const auto& l : presentation.layouts) out.push_back(l.kind);
    return out;
  }
};

TEST(MasterRead, LayoutsAreCompletedWithGeneratedOnes) {
  MasterFixture f;
  f.master("", {"{type=title}/p:cSld", "{type=obj}/p:cSld"});
  f.read();
  std::vector<LayoutKind> expected;
  for (int k = 0; k < 11; ++k) expected.push_back(LayoutKind{static_cast<BuiltinLayout>(k)});
  EXPECT_EQ(f.kinds(), expected);
  EXPECT_EQ(f.reader().generated_kinds.size(), 9u);
  EXPECT_FALSE(f.reader().generated_kinds.contains(BuiltinLayout::Title));
  EXPECT_FALSE(f.reader().generated_kinds.contains(BuiltinLayout::TitleContent));
  EXPECT_EQ(f.reader().layouts.size(), 2u);
  EXPECT_EQ(f.consumed.size(), 3u);
}

TEST(MasterRead, PlaceholdersTheFileLacksComeFromTheBuiltInMaster) {
  auto kinds_of = [](const model_prisk::master::SlideMaster& m) {
    std::vector<PlaceholderKind> out;
    for (const auto& p : m.placeholders) out.push_back(p.kind);
    return out;
  };
  const std::vector<PlaceholderKind> all{PlaceholderKind::Title, PlaceholderKind::Body, PlaceholderKind::DateTime,
                                         PlaceholderKind::Footer, PlaceholderKind::SlideNumber};
  {
    MasterFixture f;
    f.master("", {});
    f.read();
    EXPECT_EQ(kinds_of(f.presentation.master), all);
    EXPECT_EQ(f.presentation.master.background, model_prisk::master::SlideMaster{}.background) << "style 1001, light1";
  }
  {
    MasterFixture f;
    f.master(
        "," + ph_sp("p:ph{type=body}", "/a:xfrm/(a:off{x=1,y=2},a:ext{cx=3,cy=4})") + "," + ph_sp("p:ph{type=hdr}"),
        {});
    f.read();
    const std::vector<PlaceholderKind> body_first{PlaceholderKind::Body, PlaceholderKind::Title,
                                                  PlaceholderKind::DateTime, PlaceholderKind::Footer,
                                                  PlaceholderKind::SlideNumber};
    EXPECT_EQ(kinds_of(f.presentation.master), body_first);
    EXPECT_EQ(f.presentation.master.placeholders[0].transform.w, 3);
    EXPECT_EQ(f.lines(), std::vector<std::string>{"master placeholder type hdr dropped"});
  }
}

// A master without a slide number: the one added takes the deck's text styles, not the built-in
// master's small grey right-aligned style, and so does the layout's slide number inheriting from it.
TEST(MasterRead, PlaceholdersTheFileLacksTakeItsTextStyles) {
  MasterFixture f;
  f.master("," + ph_sp("p:ph{type=title}", "/a:xfrm/(a:off{x=1,y=2},a:ext{cx=3,cy=4})"),
           {"{type=title}/p:cSld/p:spTree/(p:nvGrpSpPr," +
            ph_sp("p:ph{type=sldNum,idx=12}", "/a:xfrm/(a:off{x=5,y=6},a:ext{cx=7,cy=8})") + ")"},
           ",p:txStyles/p:otherStyle/a:lvl1pPr{algn=l}/a:defRPr{sz=1800}/a:solidFill/a:schemeClr{val=tx1}");
  f.read();
  const auto& master = f.presentation.master;
  const auto* added = master.placeholder_for(PlaceholderKind::SlideNumber);
  ASSERT_NE(added, nullptr);
  const auto builtin = model_prisk::master::SlideMaster::builtin(12192000, 6858000);
  EXPECT_EQ(added->transform, builtin.placeholder_for(PlaceholderKind::SlideNumber)->transform);
  const auto [paragraph, run] = master.style_defaults(PlaceholderKind::SlideNumber);
  EXPECT_EQ(run.size, 1800u);
  const model_prisk::layout::PlaceholderDef* layout_def = &f.presentation.layouts.at(0).placeholders.at(0);
  for (const auto* def : {added, layout_def}) {
    EXPECT_EQ(def->run_defaults, run);
    EXPECT_EQ(def->paragraph_defaults, paragraph);
    EXPECT_EQ(def->body_defaults, model_prisk::text::BodyProps{}) << "anchored at the top, as without a master one";
  }
  EXPECT_EQ(f.presentation.layouts.at(0).placeholders.at(0).transform.x, 5);
}

TEST(MasterRead, TheColourMapHoldsForTheMasterAndItsLayoutsOnly) {
  MasterFixture f;
  f.master("", {"{type=blank}/p:cSld/p:bg/p:bgPr/a:solidFill/a:schemeClr{val=bg1}"}, ",p:clrMap{bg1=dk1,tx1=lt1}");
  f.read();
  const auto& bg = f.presentation.layouts.at(0).background;
  ASSERT_TRUE(bg);
  const auto dark1 =
      core_model::color::Color(core_model::color::ThemeColor{core_model::color::ThemeColorSlot::Dark1, 0});
  EXPECT_EQ(*bg, model_prisk::theme::Background(model_prisk::shape::Fill(dark1)));
  EXPECT_EQ(f.presentation.master.color_map.tx1, core_model::color::ThemeColorSlot::Light1);
  EXPECT_EQ(fmt_pptx::drawing::color_map(), model_prisk::master::ColorMap{}) << "the previous map is back";
}

TEST(LayoutRead, KindsAndNames) {
  MasterFixture f;
  f.master("", {"{type=obj}/p:cSld{name=\"Title and Content\"}", "{type=obj}/p:cSld{name=Mine}", "{type=obj}/p:cSld",
                "{type=obj}/p:cSld", "{type=cust}/p:cSld{name=Mine}", "/p:cSld", "{type=tx}/p:cSld{name=Words}",
                "{type=title,showMasterSp=0}/p:cSld"});
  f.read();
  auto kinds = f.kinds();
  kinds.resize(8);
  const std::vector<LayoutKind> expected{LayoutKind{BuiltinLayout::TitleContent},
                                         LayoutKind::custom("Mine"),
                                         LayoutKind::custom("Custom Layout"),
                                         LayoutKind::custom("Custom Layout 2"),
                                         LayoutKind::custom("Mine 2"),
                                         LayoutKind::custom("Custom Layout 3"),
                                         LayoutKind::custom("Words"),
                                         LayoutKind{BuiltinLayout::Title}};
  EXPECT_EQ(kinds, expected);
  for (std::size_t i = 0; i < 8; ++i) EXPECT_EQ(f.presentation.layouts[i].name, "") << i;
  EXPECT_FALSE(f.presentation.layouts[7].show_master_shapes);
  EXPECT_TRUE(f.presentation.layouts[0].show_master_shapes);
}

TEST(LayoutRead, PlaceholdersInheritTheMastersFrames) {
  MasterFixture f;
  f.master("," + ph_sp("p:ph{type=body,idx=1}", "/a:xfrm/(a:off{x=10,y=20},a:ext{cx=30,cy=40})"),
           {"{type=title}/p:cSld/p:spTree/(" + ph_sp("p:ph{type=title}") + "," + ph_sp("p:ph{type=pic,idx=3}") + "," +
                ph_sp("p:ph{type=sldImg}") + ")",
            "{type=titleOnly}/p:cSld/p:spTree/" + ph_sp("p:ph{type=title}")});
  f.read();
  const auto& title_layout = f.presentation.layouts.at(0);
  ASSERT_EQ(title_layout.placeholders.size(), 2u);
  EXPECT_EQ(title_layout.placeholders[0].kind, PlaceholderKind::CenteredTitle) << "a title on a title layout";
  EXPECT_EQ(title_layout.placeholders[1].kind, PlaceholderKind::Picture);
  EXPECT_EQ(title_layout.placeholders[1].transform.x, 10) << "the frame of the master's body";
  EXPECT_EQ(f.presentation.layouts.at(1).placeholders.at(0).kind, PlaceholderKind::Title);
  EXPECT_EQ(f.lines(), std::vector<std::string>{"layout placeholder type sldImg dropped"});
}

TEST(LayoutRead, LayoutsRelatedButNotListedComeAfterTheListedOnes) {
  MasterFixture f;
  f.master("", {"{type=blank}/p:cSld"});
  f.part("/ppt/slideLayouts/extra.xml", kLayoutType, xml_testing::part("p:sldLayout{type=title}/p:cSld"));
  f.rel(kMaster, "rId9", "slideLayout", "../slideLayouts/extra.xml");
  f.rel(kMaster, "rId10", "slideLayout", "../slideLayouts/slideLayout1.xml");
  f.rel(kMaster, "rId11", "slideLayout", "../slideLayouts/gone.xml");
  f.read();
  auto kinds = f.kinds();
  ASSERT_EQ(kinds.size(), 11u);
  EXPECT_EQ(kinds[0], LayoutKind{BuiltinLayout::Blank});
  EXPECT_EQ(kinds[1], LayoutKind{BuiltinLayout::Title});
  EXPECT_EQ(kinds[2], LayoutKind{BuiltinLayout::TitleContent});
}

TEST(HeaderFooter, FromTheFlagsAndThePlaceholderTexts) {
  using fmt_pptx::read::PlaceholderText;
  using model_prisk::master::HfDate;
  using model_prisk::text::DateTimeField;
  using model_prisk::text::SlideNumberField;
  using TitleHides = fmt_pptx::master::TitleHides;
  const std::vector<PlaceholderText> texts{
      {PlaceholderKind::DateTime, {"", SlideNumberField{}}}, {PlaceholderKind::DateTime, {"", std::nullopt}},
      {PlaceholderKind::DateTime, {"", DateTimeField{4}}},   {PlaceholderKind::Footer, {"", std::nullopt}},
      {PlaceholderKind::Footer, {"Acme", std::nullopt}},
  };
  const std::vector<PlaceholderText> fixed{{PlaceholderKind::DateTime, {"1 May", std::nullopt}}};
  struct Case {
    const char* what;
    std::string hf;  // empty: none
    std::vector<PlaceholderText> texts;
    TitleHides hides;
    model_prisk::master::HeaderFooter expected;
  };
  const std::vector<Case> cases{
      {"no hf", "", texts, TitleHides::Yes, {HfDate::Off{}, std::nullopt, false, false}},
      {"an empty hf turns all on", "p:hf", {}, TitleHides::No, {HfDate::Auto{1}, "", true, false}},
      {"the first usable texts", "p:hf{sldNum=0}", texts, TitleHides::Yes, {HfDate::Auto{4}, "Acme", false, true}},
      {"a plain date text is fixed",
       "p:hf{ftr=0,sldNum=0}",
       fixed,
       TitleHides::No,
       {HfDate::Fixed{"1 May"}, std::nullopt, false, false}},
      {"all off hides nothing on the title",
       "p:hf{dt=0,ftr=0,sldNum=0}",
       {},
       TitleHides::Yes,
       {HfDate::Off{}, std::nullopt, false, false}},
  };
  for (const auto& c : cases) {
    auto hf = c.hf.empty() ? xml::El{} : el(c.hf);
    EXPECT_EQ(fmt_pptx::master::header_footer_of(c.hf.empty() ? nullptr : &hf, c.texts, c.hides), c.expected) << c.what;
  }
}

TEST(LayoutRead, PlaceholderTypesOfASlideTree) {
  std::vector<std::string> types;
  fmt_pptx::read::collect_ph_types(
      el("p:spTree/(p:grpSp/" + ph_sp("p:ph{type=dt}") + ",mc:AlternateContent/(mc:Choice/" + ph_sp("p:ph{type=body}") +
         ",mc:Fallback/" + ph_sp("p:ph{type=title}") + ")," + ph_sp("p:ph") + ",p:sp)"),
      types);
  EXPECT_EQ(types, (std::vector<std::string>{"dt", "title", "obj"}));
  for (const char* t : {"obj", "pic", "tbl", "dgm", "body", "chart", "media", "clipArt"})
    EXPECT_TRUE(fmt_pptx::read::is_body_like(t)) << t;
  for (const char* t : {"title", "subTitle", "dt", "ftr", "sldNum", "hdr", "Obj"})
    EXPECT_FALSE(fmt_pptx::read::is_body_like(t)) << t;
}

}  // namespace PRISK_UNIQUE_ID
}  // namespace
