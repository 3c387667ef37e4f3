// Whole packages through read_with_context: masters as designs, slides of extra designs, slide
// links in every design, layouts no master lists, sections, unused parts and the errors of a
// package that cannot be read.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "deck_fixture.hpp"
#include "fmt_pptx/drawing/color_map.hpp"
#include "fmt_pptx/read/read_pptx.hpp"
#include "round_trip_fixture.hpp"

namespace {
namespace PRISK_UNIQUE_ID {

using fmt_pptx_testing::Deck;
using model_prisk::layout::BuiltinLayout;
using model_prisk::layout::LayoutKind;

// The extension uri under which the deck below puts its section list.
const std::string kSections = "{521415D9-36F7-43E2-AB2F-B90AF26B5E84}";

// Builds a master with the smallest shape tree. extra_tree goes inside the tree after p:grpSpPr,
// and rest follows p:cSld. Both are pasted in as they are, so a non-empty one has to start with
// its own comma.
std::string master_xml(const std::string& name, const std::string& extra_tree = "", const std::string& rest = "") {
  return "p:sldMaster/(p:cSld{name=" + name + "}/p:spTree/(p:nvGrpSpPr,p:grpSpPr" + extra_tree + ")" + rest + ")";
}

// Three masters (the second with a layout, a slide link and a slide of its own), a layout that no
// master lists, two slides in sections out of order, a broken notes part and two unused comments.
Deck three_masters() {
  Deck d;
  // Slide ids 256 and 257 have relationships, but rId99 is defined nowhere, which makes 258 the
  // dangling entry. Section A names the second slide and section B the first, so the sections
  // contradict the slide order.
  d.part(
      "/ppt/presentation.xml", "presentation.main+xml",
      "p:presentation/(p:sldMasterIdLst/(p:sldMasterId{id=2147483648,r:id=rId1},p:sldMasterId{id=2147483650,r:id=rId2},"
      "p:sldMasterId{id=2147483652,r:id=rId3}),p:sldIdLst/(p:sldId{id=256,r:id=rId11},p:sldId{id=257,r:id=rId12},"
      "p:sldId{id=258,r:id=rId99}),p:sldSz{cx=9144000,cy=6858000},p:extLst/p:ext{uri=\"" +
          kSections +
          "\"}/p14:sectionLst/(p14:section{name=A}/p14:sldIdLst/p14:sldId{id=257},p14:section{name=B}/p14:sldIdLst/"
          "p14:sldId{id=256}))");
  d.rel("/ppt/presentation.xml", "rId1", "slideMaster", "slideMasters/slideMaster1.xml");
  d.rel("/ppt/presentation.xml", "rId2", "slideMaster", "slideMasters/slideMaster2.xml");
  d.rel("/ppt/presentation.xml", "rId3", "slideMaster", "slideMasters/slideMaster3.xml");
  d.rel("/ppt/presentation.xml", "rId11", "slide", "slides/slide1.xml");
  d.rel("/ppt/presentation.xml", "rId12", "slide", "slides/slide2.xml");
  // The first master's map turns bg1 into dk2. This unusual mapping lets a test tell whether a
  // colour was resolved through this master or through the default map.
  d.part("/ppt/slideMasters/slideMaster1.xml", "slideMaster+xml", master_xml("M1", "", ",p:clrMap{bg1=dk2}"));
  // The Jump shape links to slide 1 through this master's own rId5. Masters are parts of their
  // own, so the ids are looked up in the relationships of the part that uses them; rId1 here is a
  // layout, while in the presentation it is a master.
  d.part("/ppt/slideMasters/slideMaster2.xml", "slideMaster+xml",
         master_xml("M2",
                    ",p:sp/(p:nvSpPr/p:cNvPr{id=5,name=Jump}/a:hlinkClick{r:id=rId5,action=ppaction://hlinksldjump},"
                    "p:spPr/a:xfrm/(a:off,a:ext{cx=1,cy=1}))",
                    ",p:sldLayoutIdLst/p:sldLayoutId{r:id=rId1}"));
  d.rel("/ppt/slideMasters/slideMaster2.xml", "rId1", "slideLayout", "../slideLayouts/slideLayout2.xml");
  d.rel("/ppt/slideMasters/slideMaster2.xml", "rId5", "slide", "../slides/slide1.xml");
  d.part("/ppt/slideMasters/slideMaster3.xml", "slideMaster+xml", master_xml("M3"));
  d.part("/ppt/slideLayouts/slideLayout2.xml", "slideLayout+xml", "p:sldLayout{type=blank}/p:cSld");
  // Only slide 1 refers to this layout. Its background uses bg1, so the colour it ends up with
  // depends on which master's map is in force while it is read.
  d.part("/ppt/slideLayouts/orphan.xml", "slideLayout+xml",
         "p:sldLayout{type=secHead}/p:cSld/p:bg/p:bgPr/a:solidFill/a:schemeClr{val=bg1}");
  d.part("/ppt/slides/slide1.xml", "slide+xml", "p:sld/p:cSld/p:spTree/(p:nvGrpSpPr,p:grpSpPr)");
  d.rel("/ppt/slides/slide1.xml", "rId1", "slideLayout", "../slideLayouts/orphan.xml");
  d.rel("/ppt/slides/slide1.xml", "rId2", "notesSlide", "../notesSlides/notesSlide1.xml");
  // The element is left unclosed, so the notes cannot be parsed. The slide must survive this and
  // lose just its notes.
  d.raw("/ppt/notesSlides/notesSlide1.xml", fmt_pptx_testing::kPml + "notesSlide+xml", "<p:notes");
  d.part("/ppt/slides/slide2.xml", "slide+xml", "p:sld/p:cSld/p:spTree/(p:nvGrpSpPr,p:grpSpPr)");
  d.rel("/ppt/slides/slide2.xml", "rId1", "slideLayout", "../slideLayouts/slideLayout2.xml");
  // No relationship points to either comments part, so they can be noticed only by going through
  // the parts of the package. Two of them are needed to show that equal warnings are counted
  // together.
  d.raw("/ppt/comments/comment1.xml", fmt_pptx_testing::kPml + "comments+xml", "<x/>");
  d.raw("/ppt/comments/comment2.xml", fmt_pptx_testing::kPml + "comments+xml", "<x/>");
  return d;
}

TEST(PptxRead, MastersBecomeDesignsAndSlidesFollowTheirDesign) {
  auto read = fmt_pptx::read::read_with_context(three_masters().bytes());
  ASSERT_TRUE(read) << read.error().text();
  const auto& p = read->presentation;
  // The first master becomes the presentation's own design, and the other two become designs 1 and
  // 2.
  ASSERT_EQ(p.designs.size(), 2u);
  EXPECT_EQ(p.designs[0].id, 1u);
  EXPECT_EQ(p.designs[1].id, 2u);
  EXPECT_EQ(p.designs[0].master.name, "M2");
  EXPECT_EQ(p.designs[1].master.name, "M3");
  // This master lists a single layout; the built-in ones it lacks are added, which brings it to
  // 11.
  EXPECT_EQ(p.designs[0].layouts.size(), 11u);
  ASSERT_EQ(p.slides.size(), 2u) << "the dangling entry is skipped";
  // Slide 1 uses the layout that no master lists, so it falls to the primary design, shown by an
  // empty value. Slide 2's layout belongs to the second master, so the slide gets design 1.
  EXPECT_EQ(p.slides[0].design, std::nullopt);
  EXPECT_EQ(p.slides[1].design, 1u);
  EXPECT_EQ(p.slides[1].layout, LayoutKind{BuiltinLayout::Blank});
  EXPECT_EQ(p.master.name, "M1") << "the primary design is in place after the slide of design 1";
  EXPECT_EQ(p.designs[0].master.name, "M2");
  EXPECT_EQ(p.slide_size.width, 9144000);
  // The colour map is state kept outside the reader's result. After the read it must be at its
  // default, although the first master set bg1 to dk2; otherwise whatever is resolved next would
  // use this deck's colours.
  EXPECT_EQ(fmt_pptx::drawing::color_map(), model_prisk::master::ColorMap{});
}

// A link on an extra design's master names a slide: it must end as that slide's id, since a
// pending link would be written into a relationships part as it stands.
TEST(PptxRead, SlideLinksOfEveryDesignAreResolved) {
  auto read = fmt_pptx::read::read_with_context(three_masters().bytes());
  ASSERT_TRUE(read);
  const auto& shapes = read->presentation.designs.at(0).master.shapes;
  ASSERT_EQ(shapes.size(), 1u);
  ASSERT_TRUE(shapes[0].click_action);
  using model_prisk::link::SlideRef;
  // The master is read from rId5, which leads to slide1.xml, the first slide of the presentation.
  // The expected target is therefore taken from that slide's id and not from a fixed number.
  EXPECT_EQ(shapes[0].click_action->target,
            model_prisk::link::LinkTarget(SlideRef(read->presentation.slides.at(0).id)));
}

// A layout part no master lists is read when a slide names it, under the primary master's colour
// map, like the layouts the master lists.
TEST(PptxRead, AnOnDemandLayoutReadsThroughThePrimaryColourMap) {
  auto read = fmt_pptx::read::read_with_context(three_masters().bytes());
  ASSERT_TRUE(read);
  // The type secHead makes the unlisted layout the SectionHeader, so it is found under that kind
  // like a built-in one.
  const auto* layout = read->presentation.layout(LayoutKind{BuiltinLayout::SectionHeader});
  ASSERT_TRUE(layout && layout->background);
  // With the primary master's map, bg1 leads to dk2, hence Dark2. Had the layout been read under
  // the default map, bg1 would have given a light colour.
  const auto dark2 =
      core_model::color::Color(core_model::color::ThemeColor{core_model::color::ThemeColorSlot::Dark2, 0});
  EXPECT_EQ(*layout->background, model_prisk::theme::Background(model_prisk::shape::Fill(dark2)));
  EXPECT_EQ(read->presentation.layouts.size(), 11u) << "it takes the generated layout's place";
}

TEST(PptxRead, WarningsOfThePackage) {
  auto read = fmt_pptx::read::read_with_context(three_masters().bytes());
  ASSERT_TRUE(read);
  // The order is part of the check: the notes warning, raised while slide 1 is read, comes before
  // the one for the dangling third entry, and the findings on sections and comments follow.
  const std::vector<std::string> expected{"speaker notes dropped", "slide with dangling relationship dropped",
                                          "sections out of slide order rearranged", "comments dropped (2x)"};
  EXPECT_EQ(fmt_pptx_testing::lines_but_layouts(*read), expected);
  // Looks the record up by its code. The two comments parts share one record with a count of 2,
  // which the text line shows as "(2x)".
  const auto comments =
      std::ranges::find(read->records, std::string("pptx.comments.dropped"), &fmt_pptx::warn::ReaderWarning::code);
  ASSERT_NE(comments, read->records.end());
  EXPECT_EQ(comments->count, 2u);
  // Sections have to follow the slide order, and here the second slide belonged to the first
  // section. The outcome is an empty first section and a second one holding both slides, so no
  // slide loses its section.
  const auto& sections = read->presentation.sections;
  ASSERT_EQ(sections.size(), 2u);
  EXPECT_TRUE(sections[0].slide_ids.empty());
  EXPECT_EQ(sections[1].slide_ids.size(), 2u);
}

// Each warning says what became of what it names.
TEST(PptxRead, WarningsSayWhatHappened) {
  // Ten of the eleven built-in layouts, without Blank. This line is expected in every case below,
  // and after any warning about the shapes or the theme.
  const std::string all_but_blank =
      "built-in layouts the design lacks added: Title Slide, Title and Content, Section Header, Two Content, "
      "Comparison, Title Only, Content with Caption, Picture with Caption, Title and Vertical Text, Vertical Title "
      "and Text";
  // Differs only in the placeholder type, so a warning in one case and its absence in another must
  // come from the type. It has a frame of its own and index 10.
  auto media_ph = [](const std::string& type) {
    return "p:sp/(p:nvSpPr/(p:cNvPr{id=2,name=M},p:cNvSpPr,p:nvPr/p:ph{type=" + type +
           ",idx=10}),p:spPr/a:xfrm/(a:off{x=1,y=2},a:ext{cx=3,cy=4}))";
  };
  struct Case {
    const char* what;
    std::string shapes;
    bool theme_picture;
    std::vector<std::string> lines;
  };
  // Types media and clipArt are both read as content placeholders, each with a line naming the
  // type. An ordinary body raises none. The theme picture raises two: one for the theme part
  // having relationships, one for the fill that loses its picture.
  const Case cases[] = {
      {"a plain deck", "", false, {all_but_blank}},
      {"a media placeholder",
       media_ph("media"),
       false,
       {"placeholder type media read as a content placeholder", all_but_blank}},
      {"a clip art placeholder",
       media_ph("clipArt"),
       false,
       {"placeholder type clipArt read as a content placeholder", all_but_blank}},
      {"a body placeholder", media_ph("body"), false, {all_but_blank}},
      {"a theme with a picture",
       "",
       true,
       {"/ppt/theme/theme1.xml: theme has its own relationships; a generated theme part is written",
        "/ppt/theme/theme1.xml: theme picture fills read as solid fills; their pictures dropped", all_but_blank}},
  };
  for (const auto& c : cases) {
    fmt_pptx_testing::OneSlide slide;
    slide.shapes = c.shapes;
    auto deck = fmt_pptx_testing::one_slide_deck(slide);
    // The theme has to be reachable from the master, and the picture from the theme, for both
    // theme warnings to arise. The image's bytes are not a real PNG, and no warning about that is
    // expected.
    if (c.theme_picture) {
      deck.part("/ppt/theme/theme1.xml", "application/vnd.openxmlformats-officedocument.theme+xml",
                "a:theme{name=T}/a:themeElements/a:fmtScheme/a:bgFillStyleLst/a:blipFill/a:blip{r:embed=rId1}");
      deck.rel("/ppt/slideMasters/slideMaster1.xml", "rId9", "theme", "../theme/theme1.xml");
      deck.rel("/ppt/theme/theme1.xml", "rId1", "image", "../media/image1.png");
      deck.raw("/ppt/media/image1.png", "image/png", "not read");
    }
    auto read = fmt_pptx::read::read_with_context(deck.bytes());
    ASSERT_TRUE(read) << c.what << ": " << read.error().text();
    // Compares the whole list, so an additional or reordered line fails as well as a missing one.
    EXPECT_EQ(read->lines, c.lines) << c.what;
  }
}

TEST(PptxRead, PackagesThatCannotBeRead) {
  struct Case {
    const char* what;
    std::string bytes;
    std::string error_start;
  };
  // Left as the fixture makes it: the error expected below shows that the package names
  // /ppt/presentation.xml as its main part without containing it.
  Deck no_presentation;
  Deck no_rel;
  // Without package relationships there is no way to find the main part, so the error names the
  // missing relationship instead of a path.
  no_rel.package.package_relationships_mut().clear();
  Deck broken;
  broken.raw("/ppt/presentation.xml", fmt_pptx_testing::kPml + "presentation.main+xml", "<p:presentation");
  // The slide part exists and is well formed, but its root is empty. Unlike a dangling slide
  // entry, which is skipped, this makes the whole read fail.
  Deck slide_without_c_sld;
  slide_without_c_sld.part("/ppt/presentation.xml", "presentation.main+xml",
                           "p:presentation/p:sldIdLst/p:sldId{id=256,r:id=rId1}");
  slide_without_c_sld.rel("/ppt/presentation.xml", "rId1", "slide", "slides/slide1.xml");
  slide_without_c_sld.part("/ppt/slides/slide1.xml", "slide+xml", "p:sld");
  // A theme file's main part is its theme: it has no slides to open.
  Deck theme_file;
  theme_file.part("/ppt/presentation.xml", "application/vnd.openxmlformats-officedocument.theme+xml",
                  "a:theme{name=T}/a:themeElements");
  // An empty error_start matches any text, so those two cases only check that reading fails. The
  // others fix the beginning of the message, which names the part at fault.
  const std::vector<Case> cases{
      {"not a package", "hello", ""},
      {"no presentation part", no_presentation.bytes(), "missing part: /ppt/presentation.xml"},
      {"no officeDocument relationship", no_rel.bytes(), "missing part: officeDocument relationship"},
      {"malformed presentation part", broken.bytes(), ""},
      {"a slide without p:cSld", slide_without_c_sld.bytes(), "malformed /ppt/slides/slide1.xml: no p:cSld"},
      {"a theme file", theme_file.bytes(),
       "invalid presentation: this is a theme file: it holds a design and no slides; apply it to a presentation with "
       "Design > Browse for Themes"},
  };
  for (const auto& c : cases) {
    auto read = fmt_pptx::read::read_with_context(c.bytes);
    ASSERT_FALSE(read) << c.what;
    EXPECT_TRUE(read.error().text().starts_with(c.error_start)) << c.what << ": " << read.error().text();
  }
}

// A template (with or without macros) opens as a presentation, and the reader says so: a save
// writes a presentation. Taken as a design source it is read without that warning.
TEST(PptxRead, ATemplateOpensAsAPresentationThatSaysSo) {
  for (const char* type : {"application/vnd.openxmlformats-officedocument.presentationml.template.main+xml",
                           "application/vnd.ms-powerpoint.template.macroEnabled.main+xml"}) {
    // Adds the content type to any failure message, since both rounds of the loop run the same
    // checks.
    SCOPED_TRACE(type);
    Deck d;
    d.part("/ppt/presentation.xml", type, "p:presentation/p:sldIdLst/p:sldId{id=256,r:id=rId1}");
    d.rel("/ppt/presentation.xml", "rId1", "slide", "slides/slide1.xml");
    d.part("/ppt/slides/slide1.xml", "slide+xml", "p:sld/p:cSld/p:spTree/(p:nvGrpSpPr,p:grpSpPr)");
    auto read = fmt_pptx::read::read_with_context(d.bytes());
    ASSERT_TRUE(read) << read.error().text();
    EXPECT_EQ(read->presentation.slides.size(), 1u);
    // Exactly one record: the missing master and slide size in this small deck raise nothing
    // themselves.
    ASSERT_EQ(read->records.size(), 1u);
    EXPECT_EQ(read->records[0].code, "pptx.package.template");
    // The same bytes are read once more for their design, where nothing is going to be saved under
    // another type, so even the template record must be absent.
    auto design = fmt_pptx::read::read_with_context(d.bytes(), fmt_pptx::read::ReadFor::Design);
    ASSERT_TRUE(design);
    EXPECT_TRUE(design->records.empty());
  }
}

TEST(PptxRead, AnEmptyPresentationKeepsTheBuiltInDesign) {
  Deck d;
  // Only cx is given. Taking the 100 and combining it with a default height would make a size
  // nobody chose, so the whole default size is used.
  d.part("/ppt/presentation.xml", "presentation.main+xml", "p:presentation/p:sldSz{cx=100}");
  auto read = fmt_pptx::read::read_with_context(d.bytes());
  ASSERT_TRUE(read) << read.error().text();
  EXPECT_EQ(read->presentation.slide_size.width, 12192000) << "both sizes or neither";
  EXPECT_EQ(read->presentation.layouts.size(), 11u);
  // A deck without masters keeps the built-in design as it is. Its 11 layouts do not count as
  // added, so there is no line about them as there is for a deck whose master lacks some.
  EXPECT_TRUE(read->lines.empty());
  EXPECT_FALSE(read->context.theme_part);
}

// A size a save could not keep is read as the nearest one it keeps (1 to 56 inches), so that the
// saved file opens with the size the first opening showed.
TEST(PptxRead, ASlideSizeOutOfRangeIsReadAsTheSizeASaveKeeps) {
  struct Case {
    std::string cx, cy;
    std::int64_t width, height;
  };
  // One inch is 914400 units, so the limits are 914400 and 56 x 914400 = 51206400. 914399 goes up
  // by one and 51206401 down by one, while the limits themselves stay. Each side is handled by
  // itself, so 12192000 is kept next to a corrected height. Values outside 32 bits, like
  // -2147483649 and 99999999999, must also end at the nearest limit and not wrap round or count as
  // missing.
  const std::vector<Case> cases{
      {"12192000", "-2147483649", 12192000, 914400},   {"0", "914399", 914400, 914400},
      {"51206401", "99999999999", 51206400, 51206400}, {"914400", "51206400", 914400, 51206400},
      {"9144000", "6858000", 9144000, 6858000},
  };
  for (const auto& c : cases) {
    Deck d;
    d.part("/ppt/presentation.xml", "presentation.main+xml", "p:presentation/p:sldSz{cx=" + c.cx + ",cy=" + c.cy + "}");
    // The round trip reads the deck, saves it and reads the saved bytes. Both results are checked
    // against the same size, so a correction made only while saving would fail at the first one.
    auto r = fmt_pptx_testing::round_trip(d.bytes());
    ASSERT_TRUE(r.first && r.second) << c.cx << " x " << c.cy;
    const model_prisk::presentation::SlideSize expected{c.width, c.height};
    EXPECT_EQ(r.first->presentation.slide_size, expected) << c.cx << " x " << c.cy << " as read";
    EXPECT_EQ(r.second->presentation.slide_size, expected) << c.cx << " x " << c.cy << " after a save";
  }
}

// An entity reference nobody defined is dropped from the text, as before, and now with a warning
// naming the part; a slide whose text has none raises nothing of the kind.
TEST(PptxRead, TextLostToAnUndefinedEntityIsWarnedOf) {
  // Written as raw XML split around the text, so that the entity reference reaches the parser
  // exactly as typed.
  const std::string slide_head =
      "<p:sld xmlns:p=\"p\" xmlns:a=\"a\"><p:cSld><p:spTree><p:nvGrpSpPr/><p:grpSpPr/><p:sp><p:nvSpPr>"
      "<p:cNvPr id=\"2\" name=\"T\"/><p:cNvSpPr/><p:nvPr/></p:nvSpPr><p:spPr><a:xfrm><a:off x=\"0\" y=\"0\"/>"
      "<a:ext cx=\"10\" cy=\"10\"/></a:xfrm></p:spPr><p:txBody><a:bodyPr/><a:p><a:r><a:t>";
  const std::string slide_tail = "</a:t></a:r></a:p></p:txBody></p:sp></p:spTree></p:cSld></p:sld>";
  const std::string warning =
      "entity references that name no character dropped from the text of /ppt/slides/slide1.xml";
  // No document type declares lol9, so that reference has no character to stand for. amp is one of
  // the five entities XML itself defines, and the second round shows that it raises no warning.
  for (const auto& [text, warned] : {std::pair<std::string, bool>{"Foo &lol9; Bar", true}, {"Foo &amp; Bar", false}}) {
    Deck d;
    d.part("/ppt/presentation.xml", "presentation.main+xml",
           "p:presentation/(p:sldIdLst/p:sldId{id=256,r:id=rId1},p:sldSz{cx=9144000,cy=6858000})");
    d.rel("/ppt/presentation.xml", "rId1", "slide", "slides/slide1.xml");
    d.raw("/ppt/slides/slide1.xml", fmt_pptx_testing::kPml + "slide+xml", slide_head + text + slide_tail);
    auto read = fmt_pptx::read::read_with_context(d.bytes());
    ASSERT_TRUE(read) << text;
    // Counts this one line and leaves others alone, so a further warning about this small deck
    // would not disturb the test.
    EXPECT_EQ(std::ranges::count(read->lines, warning), warned ? 1 : 0) << text;
    // Losing the reference costs only that piece of text; the slide itself must still be there.
    ASSERT_EQ(read->presentation.slides.size(), 1u);
  }
}

}  // namespace PRISK_UNIQUE_ID
}  // namespace
