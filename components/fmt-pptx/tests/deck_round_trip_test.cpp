// Decks as other programs write them, opened, saved and opened again: what the user wrote is still
// there after the save, and a second save gives the same file.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "fmt_pptx/drawing/xfrm.hpp"
#include "fmt_pptx/parts/builtin_poster.hpp"
#include "fmt_pptx/parts/document_props.hpp"
#include "fmt_pptx/parts/presentation_parts.hpp"
#include "round_trip_fixture.hpp"

namespace {
namespace PRISK_UNIQUE_ID {

using fmt_pptx_testing::lines_but_layouts;
using fmt_pptx_testing::one_slide_deck;
using fmt_pptx_testing::OneSlide;
using fmt_pptx_testing::round_trip;
using model_prisk::shape::PictureShape;

const model_prisk::shape::Shape* first_shape(const std::optional<fmt_pptx::read::PptxRead>& read) {
  if (!read || read->presentation.slides.empty() || read->presentation.slides[0].shapes.empty()) return nullptr;
  return &read->presentation.slides[0].shapes[0];
}

// A picture whose blipFill stands in mc:AlternateContent shows its fallback image.
TEST(DeckRoundTrip, APictureInAlternateContentKeepsItsFallbackImage) {
  const std::string frame = "p:spPr/(a:xfrm/(a:off{x=100,y=200},a:ext{cx=3000,cy=2000}),a:prstGeom{prst=rect})";
  struct Case {
    const char* what;
    std::string content;
  };
  const Case cases[] = {
      {"choice and fallback",
       "mc:AlternateContent/(mc:Choice{Requires=ma}/p:blipFill/a:blip{r:embed=rId3},"
       "mc:Fallback/p:blipFill/(a:blip{r:embed=rId2},a:stretch/a:fillRect))"},
      {"a choice alone",
       "mc:AlternateContent/mc:Choice{Requires=ma}/p:blipFill/(a:blip{r:embed=rId2},a:srcRect{l=10000})"},
  };
  for (const auto& c : cases) {
    OneSlide slide;
    slide.shapes = "p:pic/(p:nvPicPr/(p:cNvPr{id=4,name=Photo},p:cNvPicPr,p:nvPr)," + c.content + "," + frame + ")";
    auto deck = one_slide_deck(slide);
    deck.raw("/ppt/media/image1.png", "image/png", "\x89PNG fallback");
    deck.raw("/ppt/media/image2.svg", "image/svg+xml", "<svg/>");
    deck.rel("/ppt/slides/slide1.xml", "rId2", "image", "../media/image1.png");
    deck.rel("/ppt/slides/slide1.xml", "rId3", "image", "../media/image2.svg");
    const auto r = round_trip(deck.bytes());
    for (const auto* read : {&r.first, &r.second}) {
      const auto* shape = first_shape(*read);
      ASSERT_NE(shape, nullptr) << c.what;
      const auto* picture = std::get_if<PictureShape>(&shape->kind);
      ASSERT_NE(picture, nullptr) << c.what;
      const auto* media = (*read)->presentation.media.get(picture->media);
      ASSERT_NE(media, nullptr) << c.what;
      EXPECT_EQ(std::string(reinterpret_cast<const char*>(media->data.data()), media->data.size()), "\x89PNG fallback")
          << c.what;
      EXPECT_EQ(shape->transform.w, 3000) << c.what;
    }
    EXPECT_EQ(r.second->presentation, r.first->presentation) << c.what;
    EXPECT_TRUE(r.saved_again == r.saved) << c.what << ": the second save differs";
  }
}

// A shape whose style gives an effect but no readable text colour keeps no text colour of its
// own through saves, whatever the font reference held.
TEST(DeckRoundTrip, AStyledShapeWithoutATextColourGainsNone) {
  const std::vector<std::pair<const char*, std::string>> cases{
      {"no colour", "a:fontRef{idx=minor}"},
      {"a scheme colour without a value", "a:fontRef{idx=minor}/a:schemeClr"},
      {"no font reference", ""},
  };
  for (const auto& [what, font] : cases) {
    OneSlide slide;
    slide.shapes =
        "p:sp/(p:nvSpPr/(p:cNvPr{id=4,name=Box},p:cNvSpPr,p:nvPr),p:spPr/(a:xfrm/(a:off{x=0,y=0},"
        "a:ext{cx=3000,cy=2000}),a:prstGeom{prst=triangle}),p:style/(a:lnRef{idx=0},a:fillRef{idx=0},"
        "a:effectRef{idx=2}/a:schemeClr{val=accent1}" +
        (font.empty() ? "" : "," + font) + "))";
    const auto r = round_trip(one_slide_deck(slide).bytes());
    for (const auto* read : {&r.first, &r.second}) {
      const auto* shape = first_shape(*read);
      ASSERT_NE(shape, nullptr) << what;
      EXPECT_EQ(shape->effect_ref, 2) << what;
      EXPECT_FALSE(shape->text_color) << what;
    }
    EXPECT_EQ(r.second->presentation, r.first->presentation) << what;
  }
}

// Title, author, dates and the user's own properties stay; the modified date is the save's.
TEST(DeckRoundTrip, DocumentPropertiesStayWithTheirModifiedDateUpdated) {
  auto deck = one_slide_deck({});
  const std::string core = xml_testing::part(
      "cp:coreProperties{xmlns:cp=http://schemas.openxmlformats.org/package/2006/metadata/core-properties,"
      "xmlns:dc=http://purl.org/dc/elements/1.1/,xmlns:dcterms=http://purl.org/dc/terms/,"
      "xmlns:xsi=http://www.w3.org/2001/XMLSchema-instance}/(dc:title\"Quarterly review\",dc:creator\"Ana\","
      "dcterms:created{xsi:type=dcterms:W3CDTF}\"2020-01-02T03:04:05Z\","
      "dcterms:modified{xsi:type=dcterms:W3CDTF}\"2020-02-03T04:05:06Z\")");
  const std::string custom = xml_testing::part(
      "Properties{xmlns=http://schemas.openxmlformats.org/officeDocument/2006/custom-properties,"
      "xmlns:vt=http://schemas.openxmlformats.org/officeDocument/2006/docPropsVTypes}/"
      "property{fmtid=\"{D5CDD505-2E9C-101B-9397-08002B2CF9AE}\",pid=2,name=Client}/vt:lpwstr\"Acme\"");
  deck.raw("/docProps/core.xml", "application/vnd.openxmlformats-package.core-properties+xml", core);
  deck.raw("/docProps/custom.xml", std::string(fmt_pptx::parts::kCustomPropsContentType), custom);
  auto& rels = deck.package.package_relationships_mut();
  rels.add({"rId2", std::string(fmt_pptx::parts::kCorePropsType), "docProps/core.xml"});
  rels.add({"rId3", std::string(fmt_pptx::parts::kCustomPropsType), "/docProps/custom.xml"});

  const auto r = round_trip(deck.bytes(), "2026-12-27T10:00:00Z");
  ASSERT_TRUE(r.second);
  const std::string saved_core = fmt_pptx_testing::part_of(r.saved, "/docProps/core.xml");
  std::string expected = core;
  expected.replace(expected.find("2020-02-03T04:05:06Z"), 20, "2026-12-27T10:00:00Z");
  EXPECT_EQ(saved_core, expected);
  EXPECT_EQ(fmt_pptx_testing::part_of(r.saved, "/docProps/custom.xml"), custom);
  EXPECT_EQ(r.second->context.document_props, (fmt_pptx::parts::DocumentProps{expected, custom}));
  EXPECT_TRUE(r.saved_again == r.saved) << "the second save differs";

  // A new presentation keeps its empty core properties and has no custom ones.
  fmt_pptx::read::PptxContext at_ten;
  at_ten.saved_at = "2026-12-27T10:00:00Z";
  auto fresh =
      fmt_pptx::write::write_with_context(model_prisk::presentation::Presentation::empty(12192000, 6858000), at_ten);
  ASSERT_TRUE(fresh);
  EXPECT_EQ(fmt_pptx_testing::part_of(*fresh, "/docProps/core.xml"), fmt_pptx::parts::core_xml());
  EXPECT_EQ(fmt_pptx_testing::part_of(*fresh, "/docProps/custom.xml"), "");
}

TEST(DeckRoundTrip, TheModifiedDateOfKeptCoreProperties) {
  const std::string root =
      "<cp:coreProperties xmlns:cp=\"c\" xmlns:dcterms=\"http://purl.org/dc/terms/\" xmlns:xsi=\"x\">";
  const std::string end = "</cp:coreProperties>";
  struct Case {
    const char* what;
    std::string kept;
    std::string saved_at;
    std::string expected;
  };
  const Case cases[] = {
      {"replaced",
       root + "<dc:title>T</dc:title><dcterms:modified xsi:type=\"dcterms:W3CDTF\">old</dcterms:modified>" + end,
       "2026-12-27T10:00:00Z",
       root +
           "<dc:title>T</dc:title><dcterms:modified "
           "xsi:type=\"dcterms:W3CDTF\">2026-12-27T10:00:00Z</dcterms:modified>" +
           end},
      {"an empty element gets the date", root + "<dcterms:modified xsi:type=\"dcterms:W3CDTF\"/>" + end, "2026",
       root + "<dcterms:modified xsi:type=\"dcterms:W3CDTF\">2026</dcterms:modified>" + end},
      {"added before the end", root + "<dc:title>T</dc:title>" + end, "2026",
       root +
           "<dc:title>T</dc:title><dcterms:modified xmlns:dcterms=\"http://purl.org/dc/terms/\" "
           "xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" "
           "xsi:type=\"dcterms:W3CDTF\">2026</dcterms:modified>" +
           end},
      {"a deeper modified is not the document's", root + "<x><modified>old</modified></x>" + end, "2026",
       root +
           "<x><modified>old</modified></x><dcterms:modified xmlns:dcterms=\"http://purl.org/dc/terms/\" "
           "xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" "
           "xsi:type=\"dcterms:W3CDTF\">2026</dcterms:modified>" +
           end},
      {"no save time", root + "<dcterms:modified>old</dcterms:modified>" + end, "",
       root + "<dcterms:modified>old</dcterms:modified>" + end},
      {"unreadable bytes stay", root + "<dcterms:modified>old</x>", "2026", root + "<dcterms:modified>old</x>"},
  };
  for (const auto& c : cases) EXPECT_EQ(fmt_pptx::parts::core_xml_saved(c.kept, c.saved_at), c.expected) << c.what;
}

// Table and chart frames carry no placeholder role once written, and a slide may hold no
// placeholder at all: each slide still reads back on the layout it had.
TEST(DeckRoundTrip, SlidesKeepTheirLayoutThroughTwoSaves) {
  const std::string title =
      "p:sp/(p:nvSpPr/(p:cNvPr{id=2,name=T},p:cNvSpPr,p:nvPr/p:ph{type=title}),p:spPr,"
      "p:txBody/(a:bodyPr,a:p/a:r/a:t\"Plan\"))";
  const std::string table =
      "p:graphicFrame/(p:nvGraphicFramePr/(p:cNvPr{id=3,name=Table},p:cNvGraphicFramePr,p:nvPr/p:ph{idx=1}),"
      "p:xfrm/(a:off{x=100,y=200},a:ext{cx=3000,cy=400}),"
      "a:graphic/a:graphicData{uri=http://schemas.openxmlformats.org/drawingml/2006/table}/a:tbl/"
      "(a:tblGrid/a:gridCol{w=3000},a:tr{h=400}/a:tc/a:txBody/(a:bodyPr,a:p/a:r/a:t\"1\")))";
  const std::string layout =
      "p:sldLayout{type=obj}/p:cSld{name=Title and Content}/p:spTree/(p:nvGrpSpPr,p:grpSpPr,"
      "p:sp/(p:nvSpPr/(p:cNvPr{id=2,name=Title},p:cNvSpPr,p:nvPr/p:ph{type=title}),p:spPr),"
      "p:sp/(p:nvSpPr/(p:cNvPr{id=3,name=Content},p:cNvSpPr,p:nvPr/p:ph{idx=1}),p:spPr))";
  struct Case {
    const char* what;
    std::string shapes;
  };
  const Case cases[] = {
      {"a table in the content placeholder", title + "," + table},
      {"only a table in a placeholder", table},
      {"no placeholder at all", ""},
  };
  for (const auto& c : cases) {
    OneSlide slide;
    slide.shapes = c.shapes;
    slide.layout = layout;
    const auto r = round_trip(one_slide_deck(slide).bytes());
    ASSERT_TRUE(r.second) << c.what;
    EXPECT_EQ(r.first->presentation.slides.at(0).layout,
              model_prisk::layout::LayoutKind(model_prisk::layout::BuiltinLayout::TitleContent))
        << c.what;
    EXPECT_EQ(r.second->presentation.slides.at(0).layout, r.first->presentation.slides.at(0).layout) << c.what;
    EXPECT_EQ(r.second->presentation, r.first->presentation) << c.what;
    EXPECT_TRUE(r.saved_again == r.saved) << c.what << ": the second save differs";
  }
}

// A slide keeps the layout its file names even when the layout lacks a placeholder the slide
// holds: it is neither given another layout at open nor linked to another one by a save.
TEST(DeckRoundTrip, SlidesKeepTheLayoutTheFileNames) {
  auto ph = [](int id, const std::string& attrs) {
    return "p:sp/(p:nvSpPr/(p:cNvPr{id=" + std::to_string(id) + ",name=P" + std::to_string(id) +
           "},p:cNvSpPr,p:nvPr/p:ph" + attrs +
           "),p:spPr/a:xfrm/(a:off{x=10,y=20},a:ext{cx=300,cy=40}),"
           "p:txBody/(a:bodyPr,a:p/a:r/a:t\"Text\"))";
  };
  auto layout = [](const std::string& type, const std::string& name, const std::string& placeholders) {
    return "p:sldLayout{type=" + type + "}/p:cSld{name=\"" + name + "\"}/p:spTree/(p:nvGrpSpPr,p:grpSpPr" +
           placeholders + ")";
  };
  const std::string table_ph =
      ",p:graphicFrame/(p:nvGraphicFramePr/(p:cNvPr{id=3,name=Table},p:cNvGraphicFramePr,p:nvPr/p:ph{type=tbl,idx=10}),"
      "p:xfrm/(a:off{x=100,y=200},a:ext{cx=3000,cy=400}),a:graphic/a:graphicData)";
  using model_prisk::layout::BuiltinLayout;
  using model_prisk::layout::LayoutKind;
  struct Case {
    const char* what;
    std::string layout, shapes;
    LayoutKind kind;
  };
  const Case cases[] = {
      {"a title on the Blank layout", layout("blank", "Blank", ""), ph(2, "{type=title}"), BuiltinLayout::Blank},
      {"a subtitle on Title and Content", layout("obj", "Title and Content", "," + ph(2, "{type=title}")),
       ph(2, "{type=ctrTitle}") + "," + ph(3, "{type=subTitle,idx=1}"), BuiltinLayout::TitleContent},
      {"a title on Two Content without one", layout("twoObj", "Two Content", ""), ph(2, "{type=title}"),
       BuiltinLayout::TwoContent},
      {"a table placeholder on a custom table layout", layout("cust", "Tables", table_ph), ph(2, "{type=tbl,idx=10}"),
       LayoutKind::custom("Tables")},
  };
  for (const auto& c : cases) {
    OneSlide slide;
    slide.shapes = c.shapes;
    slide.layout = c.layout;
    const auto r = round_trip(one_slide_deck(slide).bytes());
    ASSERT_TRUE(r.second) << c.what;
    EXPECT_EQ(r.first->presentation.slides.at(0).layout, c.kind) << c.what;
    EXPECT_EQ(r.second->presentation.slides.at(0).layout, c.kind) << c.what;
    EXPECT_EQ(lines_but_layouts(*r.first), std::vector<std::string>{}) << c.what;
  }
}

// Runs whose links go through different relationships to one address are equal only once the
// links are resolved; they are joined then, so the second read gives the runs of the first.
TEST(DeckRoundTrip, EqualRunsJoinInOnePass) {
  auto run = [](std::string_view rid, std::string_view text) {
    return "a:r/(a:rPr{lang=en-US}/a:hlinkClick{r:id=" + std::string(rid) + "},a:t\"" + std::string(text) + "\")";
  };
  struct Case {
    const char* what;
    std::string runs;
    std::vector<std::string> expected;
  };
  const Case cases[] = {
      {"three runs, two links to one address",
       run("rId2", "[") + "," + run("rId3", "1") + "," + run("rId3", "]"),
       {"[1]"}},
      {"a field between them stays a run of its own",
       run("rId2", "[") + ",a:fld{id=\"{B6F15528-21DE-4FAA-801E-634DDDAF4B2B}\",type=slidenum}/a:t\"1\"," +
           run("rId3", "]") + "," + run("rId2", "!"),
       {"[", "1", "]!"}},
  };
  for (const auto& c : cases) {
    OneSlide slide;
    slide.shapes =
        "p:sp/(p:nvSpPr/(p:cNvPr{id=2,name=T},p:cNvSpPr,p:nvPr/p:ph{type=title}),p:spPr,"
        "p:txBody/(a:bodyPr,a:p/(" +
        c.runs + ")))";
    auto deck = one_slide_deck(slide);
    for (const char* rid : {"rId2", "rId3"})
      deck.rel("/ppt/slides/slide1.xml", rid, "hyperlink", "https://example.com/",
               fmt_ooxml::relationships::TargetMode::External);
    const auto r = round_trip(deck.bytes());
    for (const auto* read : {&r.first, &r.second}) {
      const auto* shape = first_shape(*read);
      ASSERT_NE(shape, nullptr) << c.what;
      std::vector<std::string> texts;
      for (const auto& text_run : std::get<model_prisk::shape::AutoShape>(shape->kind).text->paragraphs.at(0).runs)
        texts.push_back(text_run.text);
      EXPECT_EQ(texts, c.expected) << c.what;
    }
    EXPECT_EQ(r.second->presentation, r.first->presentation) << c.what;
    EXPECT_TRUE(r.saved_again == r.saved) << c.what << ": the second save differs";
  }
}

// Links to places in the document (a footnote anchor "#_ftn1", a hyperlink relationship to one of
// the slides) are kept through two saves beside a web link, each run with its own.
TEST(DeckRoundTrip, InDocumentLinksStay) {
  auto run = [](std::string_view rid, std::string_view text) {
    return "a:r/(a:rPr{lang=en-US}/a:hlinkClick{r:id=" + std::string(rid) + "},a:t\"" + std::string(text) + "\")";
  };
  OneSlide slide;
  slide.shapes =
      "p:sp/(p:nvSpPr/(p:cNvPr{id=2,name=T},p:cNvSpPr,p:nvPr),p:spPr/a:xfrm/(a:off,a:ext{cx=9,cy=9}),"
      "p:txBody/(a:bodyPr,a:p/(" +
      run("rId2", "1") + "," + run("rId3", "2") + "," + run("rId4", "3") + "," + run("rId5", "4") + ")))";
  auto deck = one_slide_deck(slide);
  deck.rel("/ppt/slides/slide1.xml", "rId2", "hyperlink", "#_ftn1");
  deck.rel("/ppt/slides/slide1.xml", "rId3", "hyperlink", "#_ftnref1");
  deck.rel("/ppt/slides/slide1.xml", "rId4", "hyperlink", "slide1.xml");
  deck.rel("/ppt/slides/slide1.xml", "rId5", "hyperlink", "https://example.com/",
           fmt_ooxml::relationships::TargetMode::External);
  const auto r = round_trip(deck.bytes());
  ASSERT_TRUE(r.second);
  EXPECT_TRUE(lines_but_layouts(*r.first).empty());
  const auto& first_slide = r.first->presentation.slides.at(0);
  std::vector<model_prisk::link::LinkTarget> targets;
  for (const auto& text_run :
       std::get<model_prisk::shape::AutoShape>(first_slide.shapes.at(0).kind).text->paragraphs.at(0).runs)
    if (text_run.hyperlink) targets.push_back(text_run.hyperlink->target);
  const std::vector<model_prisk::link::LinkTarget> expected{std::string("#_ftn1"), std::string("#_ftnref1"),
                                                            model_prisk::link::SlideRef{first_slide.id},
                                                            std::string("https://example.com/")};
  EXPECT_EQ(targets, expected);
  EXPECT_EQ(r.second->presentation, r.first->presentation);
  EXPECT_TRUE(r.saved_again == r.saved) << "the second save differs";
}

// A video as other programs time it: played in the click sequence by a command whose length is the
// clip's (3166 ms), and paused by a click on itself. Both stay through two saves.
TEST(DeckRoundTrip, AClipKeepsItsPlayLengthAndItsClickToPause) {
  auto effect = [](int id, int preset, std::string_view cmd, std::string_view dur) {
    return "p:par/p:cTn{id=" + std::to_string(id) +
           ",fill=hold}/(p:stCondLst/p:cond{delay=0},p:childTnLst/p:par/"
           "p:cTn{presetID=" +
           std::to_string(preset) +
           ",presetClass=mediacall,presetSubtype=0,fill=hold,nodeType=clickEffect}/(p:stCondLst/p:cond{delay=0},"
           "p:childTnLst/p:cmd{type=call,cmd=\"" +
           std::string(cmd) + "\"}/p:cBhvr/(p:cTn{dur=" + std::string(dur) + ",fill=hold},p:tgtEl/p:spTgt{spid=2})))";
  };
  OneSlide slide;
  slide.shapes =
      "p:pic/(p:nvPicPr/(p:cNvPr{id=2,name=Clip},p:cNvPicPr,p:nvPr/a:videoFile{r:link=rId3}),"
      "p:blipFill/a:blip{r:embed=rId4},p:spPr/a:xfrm/(a:off,a:ext{cx=9,cy=9}))";
  slide.slide_rest =
      "p:timing/p:tnLst/p:par/p:cTn{id=1,dur=indefinite,restart=never,nodeType=tmRoot}/p:childTnLst/("
      "p:seq{concurrent=1,nextAc=seek}/p:cTn{id=2,dur=indefinite,nodeType=mainSeq}/p:childTnLst/p:par/"
      "p:cTn{id=3,fill=hold}/(p:stCondLst/p:cond{delay=indefinite},p:childTnLst/" +
      effect(4, 1, "playFrom(0.0)", "3166") +
      "),p:seq{concurrent=1,nextAc=seek}/(p:cTn{id=7,restart=whenNotActive,fill=hold,evtFilter=cancelBubble,"
      "nodeType=interactiveSeq}/(p:stCondLst/p:cond{evt=onClick,delay=0}/p:tgtEl/p:spTgt{spid=2},p:childTnLst/"
      "p:par/p:cTn{id=8,fill=hold}/(p:stCondLst/p:cond{delay=0},p:childTnLst/" +
      effect(9, 2, "togglePause", "1") +
      ")),p:nextCondLst/p:cond{evt=onClick,delay=0}/p:tgtEl/p:spTgt{spid=2}),"
      "p:video/p:cMediaNode{vol=80000}/(p:cTn{id=12,fill=hold,display=0}/p:stCondLst/p:cond{delay=indefinite},"
      "p:tgtEl/p:spTgt{spid=2}))";
  // The clip's media in the file, or linked from outside (then the clip is kept as its poster).
  auto deck = [&](bool linked) {
    auto d = one_slide_deck(slide);
    d.raw("/ppt/media/image1.png", "image/png", std::string(fmt_pptx::parts::builtin_poster()));
    if (linked) {
      d.rel("/ppt/slides/slide1.xml", "rId3", "video", "http://example.com/movie.mp4",
            fmt_ooxml::relationships::TargetMode::External);
    } else {
      d.raw("/ppt/media/media1.mp4", "video/mp4", "MP4");
      d.rel("/ppt/slides/slide1.xml", "rId3", "video", "../media/media1.mp4");
    }
    d.rel("/ppt/slides/slide1.xml", "rId4", "image", "../media/image1.png");
    return d.bytes();
  };
  // A clip kept as a picture takes no media commands: they go with a warning, and the deck stays
  // one the editor opens.
  {
    auto poster = fmt_pptx::read::read_with_context(deck(true));
    ASSERT_TRUE(poster);
    EXPECT_EQ(poster->presentation.validate(), std::nullopt);
    EXPECT_TRUE(poster->presentation.slides.at(0).animations.empty());
    EXPECT_EQ(lines_but_layouts(*poster),
              (std::vector<std::string>{"linked (not embedded) audio/video kept as its poster picture",
                                        "animations of dropped shapes dropped"}));
  }
  const auto r = round_trip(deck(false));
  ASSERT_TRUE(r.second);
  EXPECT_EQ(lines_but_layouts(*r.first), std::vector<std::string>{});
  EXPECT_EQ(r.first->presentation.validate(), std::nullopt);
  const auto& first_slide = r.first->presentation.slides.at(0);
  const auto& clip = std::get<model_prisk::clip::MediaClip>(first_slide.shapes.at(0).kind);
  EXPECT_EQ(clip.start, model_prisk::clip::MediaStart::InClickSequence);
  ASSERT_EQ(first_slide.animations.size(), 1u);
  EXPECT_EQ(first_slide.animations[0].effect, model_prisk::anim::Effect::MediaPause);
  EXPECT_EQ(first_slide.animations[0].start_on, model_prisk::anim::StartOn{first_slide.shapes[0].id});
  EXPECT_EQ(r.first->context.plays, (std::vector<fmt_pptx::read::KnownPlay>{{clip.media, 0, 0, 3166}}));

  const std::string written = fmt_pptx_testing::part_of(r.saved, "/ppt/slides/slide1.xml");
  EXPECT_NE(written.find("cmd=\"togglePause\""), std::string::npos);
  EXPECT_NE(written.find("dur=\"3166\""), std::string::npos);
  EXPECT_EQ(r.second->presentation, r.first->presentation);
  EXPECT_EQ(r.second->context.plays, r.first->context.plays);
  EXPECT_TRUE(r.saved_again == r.saved) << "the second save differs";
}

// A frame whose extent is negative reads as the empty extent a save writes for it, so the saved
// deck opens with the shapes it was read with, in a group or not.
TEST(DeckRoundTrip, ANegativeExtentReadsAsTheOneASaveKeeps) {
  const std::string sp =
      "p:sp/(p:nvSpPr/(p:cNvPr{id=3,name=S},p:cNvSpPr,p:nvPr),"
      "p:spPr/(a:xfrm/(a:off{x=10,y=20},a:ext{cx=-1,cy=500}),a:prstGeom{prst=rect}))";
  struct Case {
    const char* what;
    std::string shapes;
  };
  const Case cases[] = {
      {"a shape", sp},
      {"a shape in a group",
       "p:grpSp/(p:nvGrpSpPr/(p:cNvPr{id=2,name=G},p:cNvGrpSpPr,p:nvPr),"
       "p:grpSpPr/a:xfrm/(a:off{x=0,y=0},a:ext{cx=1000,cy=1000},a:chOff{x=0,y=0},a:chExt{cx=1000,cy=1000})," +
           sp + ")"},
      {"a group of negative extent",
       "p:grpSp/(p:nvGrpSpPr/(p:cNvPr{id=2,name=G},p:cNvGrpSpPr,p:nvPr),"
       "p:grpSpPr/a:xfrm/(a:off{x=0,y=0},a:ext{cx=-1,cy=1000},a:chOff{x=0,y=0},a:chExt{cx=1000,cy=1000})," +
           sp + ")"},
  };
  for (const auto& c : cases) {
    OneSlide slide;
    slide.shapes = c.shapes;
    const auto r = round_trip(one_slide_deck(slide).bytes());
    ASSERT_TRUE(r.second) << c.what;
    EXPECT_EQ(r.second->presentation, r.first->presentation) << c.what;
    EXPECT_TRUE(r.saved_again == r.saved) << c.what << ": the second save differs";
  }
}

// Custom table styles no table uses, and the file's default style, stay through two saves.
TEST(DeckRoundTrip, TableStylesAndTheDefaultStay) {
  auto deck = one_slide_deck({});
  deck.part("/ppt/tableStyles.xml", "tableStyles+xml",
            "a:tblStyleLst{def=\"{C0FFEE00-0000-0000-0000-000000000002}\"}/("
            "a:tblStyle{styleId=\"{C0FFEE00-0000-0000-0000-000000000001}\",styleName=Red}/"
            "a:wholeTbl/a:tcStyle/a:fill/a:solidFill/a:srgbClr{val=FF0000},"
            "a:tblStyle{styleId=\"{C0FFEE00-0000-0000-0000-000000000002}\",styleName=Blue}/"
            "a:wholeTbl/a:tcStyle/a:fill/a:solidFill/a:srgbClr{val=0000FF})");
  deck.rel("/ppt/presentation.xml", "rId3", "tableStyles", "tableStyles.xml");
  const auto r = round_trip(deck.bytes());
  ASSERT_TRUE(r.second);
  ASSERT_EQ(r.second->presentation.table_styles.size(), 2u);
  EXPECT_EQ(r.second->presentation.table_styles, r.first->presentation.table_styles);
  EXPECT_EQ(r.second->context.default_table_style, "{C0FFEE00-0000-0000-0000-000000000002}");
  auto styles = xml::parse(fmt_pptx_testing::part_of(r.saved, "/ppt/tableStyles.xml"), "/t.xml");
  ASSERT_TRUE(styles);
  EXPECT_EQ(styles->attr("def"), "{C0FFEE00-0000-0000-0000-000000000002}");
  EXPECT_TRUE(r.saved_again == r.saved) << "the second save differs";
}

// A table that names no style stays without one through two saves, whatever default the deck's
// table-style part gives new tables: it is written with the no-style id, never with the default.
TEST(DeckRoundTrip, ATableWithoutAStyleStaysWithout) {
  const std::string table =
      "p:graphicFrame/(p:nvGraphicFramePr/(p:cNvPr{id=3,name=Table},p:cNvGraphicFramePr,p:nvPr),"
      "p:xfrm/(a:off{x=100,y=200},a:ext{cx=3000,cy=400}),"
      "a:graphic/a:graphicData{uri=http://schemas.openxmlformats.org/drawingml/2006/table}/a:tbl/"
      "(a:tblPr{firstRow=1,bandRow=1},a:tblGrid/a:gridCol{w=3000},a:tr{h=400}/a:tc/a:txBody/(a:bodyPr,a:p/a:r/"
      "a:t\"1\")))";
  const std::string default_id(model_prisk::table::default_style_id);
  for (const std::string& def : {default_id, std::string("{C0FFEE00-0000-0000-0000-000000000002}")}) {
    OneSlide slide;
    slide.shapes = table;
    auto deck = one_slide_deck(slide);
    deck.part("/ppt/tableStyles.xml", "tableStyles+xml", "a:tblStyleLst{def=\"" + def + "\"}");
    deck.rel("/ppt/presentation.xml", "rId3", "tableStyles", "tableStyles.xml");
    const auto r = round_trip(deck.bytes());
    ASSERT_TRUE(r.second) << def;
    for (const auto* read : {&r.first, &r.second}) {
      const auto* shape = first_shape(*read);
      ASSERT_NE(shape, nullptr) << def;
      const auto* read_table = std::get_if<model_prisk::table::Table>(&shape->kind);
      ASSERT_NE(read_table, nullptr) << def;
      EXPECT_EQ(read_table->style_id, std::nullopt) << def;
    }
    const std::string written = fmt_pptx_testing::part_of(r.saved, "/ppt/slides/slide1.xml");
    EXPECT_NE(written.find("<a:tableStyleId>{2D5ABB26-0587-4C30-8999-92F81FD0307C}</a:tableStyleId>"),
              std::string::npos)
        << written;
    EXPECT_EQ(r.second->presentation, r.first->presentation) << def;
    EXPECT_TRUE(r.saved_again == r.saved) << def << ": the second save differs";
  }
}

// A position past what 64 bits hold (2^63) is read as the largest a file may hold, with a warning,
// and saved as that; it no longer becomes 0 without a word.
TEST(DeckRoundTrip, AnOutOfRangePositionIsBroughtWithinRangeAndSaidSo) {
  OneSlide slide;
  slide.shapes =
      "p:sp/(p:nvSpPr/(p:cNvPr{id=4,name=Box},p:cNvSpPr,p:nvPr),p:spPr/(a:xfrm/(a:off{x=9223372036854775808,"
      "y=-9223372036854775809},a:ext{cx=3000,cy=2000}),a:prstGeom{prst=rect}))";
  const auto r = round_trip(one_slide_deck(slide).bytes());
  ASSERT_TRUE(r.second);
  const auto* shape = first_shape(r.first);
  ASSERT_NE(shape, nullptr);
  EXPECT_EQ(shape->transform.x, fmt_pptx::drawing::kMaxCoordinate);
  EXPECT_EQ(shape->transform.y, fmt_pptx::drawing::kMinCoordinate);
  std::vector<std::string> codes;
  for (const auto& warning : r.first->records)
    if (warning.code != "pptx.layout.generated") codes.push_back(warning.code);
  EXPECT_EQ(codes, std::vector<std::string>{"pptx.shape.coordinateClamped"});
  EXPECT_TRUE(r.second->records.empty());
  EXPECT_EQ(r.second->presentation, r.first->presentation);
  EXPECT_TRUE(r.saved_again == r.saved) << "the second save differs";
}

// An empty line keeps its size through saves: the end mark of an empty paragraph is written back,
// so the text below it stays where it was.
TEST(DeckRoundTrip, AnEmptyParagraphKeepsItsSize) {
  OneSlide slide;
  slide.shapes =
      "p:sp/(p:nvSpPr/(p:cNvPr{id=4,name=Box},p:cNvSpPr{txBox=1},p:nvPr),p:spPr/(a:xfrm/(a:off{x=0,y=0},"
      "a:ext{cx=3000,cy=2000}),a:prstGeom{prst=rect}),p:txBody/(a:bodyPr,a:p/a:r/(a:rPr{sz=2000},a:t\"Top\"),"
      "a:p/a:endParaRPr{lang=en-US,sz=6000,dirty=0},a:p/a:r/(a:rPr{sz=2000},a:t\"Below\")))";
  const auto r = round_trip(one_slide_deck(slide).bytes());
  ASSERT_TRUE(r.second);
  for (const auto* read : {&r.first, &r.second}) {
    const auto* shape = first_shape(*read);
    ASSERT_NE(shape, nullptr);
    const auto& text = std::get<model_prisk::shape::AutoShape>(shape->kind).text;
    ASSERT_TRUE(text);
    ASSERT_EQ(text->paragraphs.size(), 3u);
    EXPECT_TRUE(text->paragraphs[1].runs.empty());
    EXPECT_EQ(text->paragraphs[1].end_props.size, 6000u);
  }
  EXPECT_NE(fmt_pptx_testing::part_of(r.saved, "/ppt/slides/slide1.xml").find("<a:p><a:endParaRPr sz=\"6000\"/></a:p>"),
            std::string::npos);
  EXPECT_EQ(r.second->presentation, r.first->presentation);
  EXPECT_TRUE(r.saved_again == r.saved) << "the second save differs";
}

// A theme part with relationships of its own is written anew, and its path gradient keeps its
// focus (here the lower right corner) where it was set to the centre.
TEST(DeckRoundTrip, AThemeGradientKeepsItsFocus) {
  auto deck = one_slide_deck({});
  deck.part("/ppt/theme/theme1.xml", "application/vnd.openxmlformats-officedocument.theme+xml",
            "a:theme{name=T}/a:themeElements/(a:clrScheme{name=C}/a:dk1/a:srgbClr{val=000000},"
            "a:fmtScheme{name=F}/(a:fillStyleLst/(a:solidFill/a:schemeClr{val=phClr},"
            "a:gradFill{rotWithShape=1}/(a:gsLst/(a:gs{pos=0}/a:schemeClr{val=phClr},a:gs{pos=100000}/"
            "a:schemeClr{val=phClr}),a:path{path=circle}/a:fillToRect{l=100000,t=100000})),"
            "a:bgFillStyleLst/a:blipFill/a:blip{r:embed=rId1}))");
  deck.rel("/ppt/slideMasters/slideMaster1.xml", "rId2", "theme", "../theme/theme1.xml");
  deck.raw("/ppt/media/image1.png", "image/png", "\x89PNG theme");
  deck.rel("/ppt/theme/theme1.xml", "rId1", "image", "../media/image1.png");
  const auto r = round_trip(deck.bytes());
  ASSERT_TRUE(r.second);
  const std::string theme = fmt_pptx_testing::part_of(r.saved, "/ppt/theme/theme1.xml");
  EXPECT_NE(theme.find("<a:fillToRect l=\"100000\" t=\"100000\" r=\"0\" b=\"0\"/>"), std::string::npos) << theme;
  const auto& fills = r.second->presentation.theme.format.fill_styles;
  ASSERT_EQ(fills.size(), 2u);
  const auto* gradient = std::get_if<model_prisk::theme::Gradient>(&fills[1]);
  ASSERT_NE(gradient, nullptr);
  EXPECT_EQ(gradient->focus, (model_prisk::theme::GradientFocus{100000, 100000, 0, 0}));
  EXPECT_EQ(r.second->presentation, r.first->presentation);
  EXPECT_TRUE(r.saved_again == r.saved) << "the second save differs";
}

// A shape without a fill of its own shows the theme fill its style names (the third, a gradient)
// and keeps that reference through saves; a fill of its own wins over the reference as before.
TEST(DeckRoundTrip, AShapeKeepsItsStylesThemeFill) {
  const auto sp = [](const std::string& fill) {
    return "p:sp/(p:nvSpPr/(p:cNvPr{id=4,name=Box},p:cNvSpPr,p:nvPr),p:spPr/(a:xfrm/(a:off{x=0,y=0},"
           "a:ext{cx=3000,cy=2000}),a:prstGeom{prst=rect}" +
           fill +
           "),p:style/(a:lnRef{idx=1}/a:schemeClr{val=accent1},a:fillRef{idx=3}/a:schemeClr{val=accent2},"
           "a:effectRef{idx=2}/a:schemeClr{val=accent1},a:fontRef{idx=minor}/a:schemeClr{val=lt1}))";
  };
  const core_model::color::Color accent2 = core_model::color::ThemeColor{core_model::color::ThemeColorSlot::Accent2, 0};
  struct Case {
    const char* what;
    std::string fill;
    std::optional<model_prisk::shape::FillRef> fill_ref;
    std::string written;  // in the saved slide
  };
  const Case cases[] = {
      {"no fill of its own", "", model_prisk::shape::FillRef{3, accent2},
       "<a:fillRef idx=\"3\"><a:schemeClr val=\"accent2\"/></a:fillRef>"},
      {"a fill of its own", ",a:solidFill/a:srgbClr{val=FF0000}", std::nullopt, "<a:fillRef idx=\"0\"/>"},
  };
  for (const auto& c : cases) {
    OneSlide slide;
    slide.shapes = sp(c.fill);
    const auto r = round_trip(one_slide_deck(slide).bytes());
    ASSERT_TRUE(r.second) << c.what;
    for (const auto* read : {&r.first, &r.second}) {
      const auto* shape = first_shape(*read);
      ASSERT_NE(shape, nullptr) << c.what;
      EXPECT_EQ(shape->fill_ref, c.fill_ref) << c.what;
      EXPECT_EQ(shape->effect_ref, 2) << c.what;
    }
    const std::string written = fmt_pptx_testing::part_of(r.saved, "/ppt/slides/slide1.xml");
    EXPECT_NE(written.find(c.written), std::string::npos) << c.what << ": " << written;
    // The style's fill shows only where the shape has none of its own.
    EXPECT_EQ(written.find("<a:noFill/></p:spPr>") == std::string::npos, true) << c.what;
    EXPECT_EQ(r.second->presentation, r.first->presentation) << c.what;
    EXPECT_TRUE(r.saved_again == r.saved) << c.what << ": the second save differs";
  }
}

// The deck's default text style, which text outside placeholders inherits, stays; a new
// presentation keeps the built-in one.
TEST(DeckRoundTrip, TheDefaultTextStyleStays) {
  OneSlide slide;
  slide.presentation_rest =
      "p:defaultTextStyle/(a:defPPr/a:defRPr{lang=en-US},"
      "a:lvl1pPr{marL=0,algn=ctr}/a:defRPr{sz=2400}/(a:solidFill/a:srgbClr{val=FFFF00},a:latin{typeface=Arial}),"
      "a:lvl2pPr{marL=457200}/a:defRPr{sz=2000})";
  const auto r = round_trip(one_slide_deck(slide).bytes());
  ASSERT_TRUE(r.second);
  const auto& style = r.first->presentation.default_text_style;
  ASSERT_TRUE(style);
  ASSERT_EQ(style->size(), 9u);
  EXPECT_EQ(style->at(0).run.size, 2400u);
  EXPECT_EQ(style->at(0).run.color, core_model::color::Color(core_model::color::Rgb{0xFF, 0xFF, 0}));
  EXPECT_EQ(style->at(0).run.font, core_model::font::FontFace::named("Arial"));
  EXPECT_EQ(style->at(0).paragraph.alignment, model_prisk::text::Alignment::Center);
  EXPECT_EQ(style->at(1).run.size, 2000u);
  EXPECT_EQ(style->at(8).margin_left, 457200) << "a missing level repeats the one above it";
  EXPECT_EQ(r.second->presentation.default_text_style, style);
  EXPECT_EQ(r.second->presentation, r.first->presentation);
  EXPECT_TRUE(r.saved_again == r.saved) << "the second save differs";

  const auto fresh = round_trip(one_slide_deck({}).bytes());
  ASSERT_TRUE(fresh.second);
  EXPECT_EQ(fresh.first->presentation.default_text_style, std::nullopt);
  const std::string written = fmt_pptx_testing::part_of(fresh.saved, "/ppt/presentation.xml");
  EXPECT_NE(written.find("<p:defaultTextStyle><a:defPPr><a:defRPr lang=\"en-US\"/></a:defPPr><a:lvl1pPr marL=\"0\" "
                         "algn=\"l\" defTabSz=\"914400\""),
            std::string::npos);
}

// A run's Latin, East Asian and complex-script typefaces are each written as they were read.
TEST(DeckRoundTrip, EastAsianAndComplexScriptFontsStay) {
  OneSlide slide;
  slide.shapes =
      "p:sp/(p:nvSpPr/(p:cNvPr{id=2,name=Text},p:cNvSpPr{txBox=1},p:nvPr),p:spPr/(a:xfrm/(a:off,a:ext{cx=3000,cy=500}),"
      "a:prstGeom{prst=rect}),p:txBody/(a:bodyPr,a:p/(a:r/(a:rPr{lang=zh-CN,altLang=en-US}/"
      "(a:latin{typeface=+mn-ea},a:ea{typeface=+mn-ea},a:cs{typeface=+mj-cs}),a:t\"\u4E2D\u6587\"),"
      "a:r/(a:rPr{lang=ar-SA}/(a:ea{typeface=SimSun},a:cs{typeface=Arial}),a:t\"\u0639\"))))";
  const auto r = round_trip(one_slide_deck(slide).bytes());
  ASSERT_TRUE(r.second);
  using core_model::font::FontFace;
  using core_model::font::ThemeFontSlot;
  const auto* shape = first_shape(r.second);
  ASSERT_NE(shape, nullptr);
  const auto& runs = std::get<model_prisk::shape::AutoShape>(shape->kind).text->paragraphs.at(0).runs;
  ASSERT_EQ(runs.size(), 2u);
  EXPECT_EQ(runs[0].props.font, FontFace::theme(ThemeFontSlot::MinorEastAsian));
  EXPECT_EQ(runs[0].props.east_asian_font, FontFace::theme(ThemeFontSlot::MinorEastAsian));
  EXPECT_EQ(runs[0].props.complex_script_font, FontFace::theme(ThemeFontSlot::MajorComplexScript));
  EXPECT_EQ(runs[1].props.font, std::nullopt);
  EXPECT_EQ(runs[1].props.east_asian_font, FontFace::named("SimSun"));
  EXPECT_EQ(runs[1].props.complex_script_font, FontFace::named("Arial"));
  const std::string xml = fmt_pptx_testing::part_of(r.saved, "/ppt/slides/slide1.xml");
  EXPECT_NE(xml.find("<a:latin typeface=\"+mn-ea\"/><a:ea typeface=\"+mn-ea\"/><a:cs typeface=\"+mj-cs\"/>"),
            std::string::npos);
  EXPECT_EQ(r.second->presentation, r.first->presentation);
  EXPECT_TRUE(r.saved_again == r.saved) << "the second save differs";
}

// A line drawn as a shape (p:sp, line geometry, an empty text body, a style's text colour) stays
// a shape with its text colour; a connection line stays a connection line.
TEST(DeckRoundTrip, LinesStayTheKindOfShapeTheyWere) {
  const std::string frame = "p:spPr/(a:xfrm/(a:off{x=0,y=0},a:ext{cx=3000,cy=0}),a:prstGeom{prst=line})";
  const std::string style =
      "p:style/(a:lnRef{idx=1}/a:schemeClr{val=accent1},a:fillRef{idx=0}/a:schemeClr{val=accent1},"
      "a:effectRef{idx=0}/a:schemeClr{val=accent1},a:fontRef{idx=minor}/a:schemeClr{val=accent2})";
  struct Case {
    const char* what;
    std::string shape;
    const char* element;  // the one the save writes
    bool text_colour;
  };
  const Case cases[] = {
      {"a shape",
       "p:sp/(p:nvSpPr/(p:cNvPr{id=4,name=Rule},p:cNvSpPr,p:nvPr)," + frame + "," + style +
           ",p:txBody/(a:bodyPr,a:lstStyle,a:p))",
       "<p:sp>", true},
      {"a shape without a text body", "p:sp/(p:nvSpPr/(p:cNvPr{id=4,name=Rule},p:cNvSpPr,p:nvPr)," + frame + ")",
       "<p:sp>", false},
      {"a connection line", "p:cxnSp/(p:nvCxnSpPr/(p:cNvPr{id=4,name=Rule},p:cNvCxnSpPr,p:nvPr)," + frame + ")",
       "<p:cxnSp>", false},
  };
  for (const auto& c : cases) {
    OneSlide slide;
    slide.shapes = c.shape;
    const auto r = round_trip(one_slide_deck(slide).bytes());
    ASSERT_TRUE(r.first && r.second) << c.what;
    for (const auto* read : {&r.first, &r.second}) {
      const auto* shape = first_shape(*read);
      ASSERT_NE(shape, nullptr) << c.what;
      EXPECT_TRUE(std::holds_alternative<model_prisk::shape::AutoShape>(shape->kind)) << c.what;
      EXPECT_EQ(shape->text_color.has_value(), c.text_colour) << c.what;
    }
    EXPECT_NE(fmt_pptx_testing::part_of(r.saved, "/ppt/slides/slide1.xml").find(c.element), std::string::npos)
        << c.what;
    EXPECT_EQ(r.second->presentation, r.first->presentation) << c.what;
    EXPECT_TRUE(r.saved_again == r.saved) << c.what << ": the second save differs";
  }
}

// A chart area's picture fill keeps its picture through saves, as a slide background does.
// A photo of any pixel count and media larger than the file stay whole through saves: nothing is
// dropped for its size. Only a deck whose pictures and media would pass the package's budget is
// refused, with a message that names it.
TEST(DeckRoundTrip, PhotosOfAnyPixelCountAndMediaLargerThanTheFileStay) {
  std::string photo("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR\0\0\x2e\xe0\0\0\x23\x28\x08\x02\0\0\0", 29);  // 12000 x 9000
  photo += std::string(3000, 'p');
  const std::string sound(200000, 's');  // far larger than the file it is deflated into
  OneSlide slide;
  slide.shapes =
      "p:pic/(p:nvPicPr/(p:cNvPr{id=2,name=Photo},p:cNvPicPr,p:nvPr),p:blipFill/a:blip{r:embed=rId2},"
      "p:spPr/a:xfrm/(a:off,a:ext{cx=9,cy=9})),"
      "p:pic/(p:nvPicPr/(p:cNvPr{id=3,name=Sound},p:cNvPicPr,p:nvPr/a:audioFile{r:link=rId3}),"
      "p:blipFill/a:blip{r:embed=rId4},p:spPr/a:xfrm/(a:off,a:ext{cx=9,cy=9}))";
  auto deck = one_slide_deck(slide);
  deck.raw("/ppt/media/image1.png", "image/png", photo);
  deck.raw("/ppt/media/media1.wav", "audio/wav", sound);
  deck.raw("/ppt/media/image2.png", "image/png", std::string(fmt_pptx::parts::builtin_poster()));
  deck.rel("/ppt/slides/slide1.xml", "rId2", "image", "../media/image1.png");
  deck.rel("/ppt/slides/slide1.xml", "rId3", "audio", "../media/media1.wav");
  deck.rel("/ppt/slides/slide1.xml", "rId4", "image", "../media/image2.png");
  const std::string bytes = deck.bytes();
  ASSERT_LT(bytes.size(), sound.size() / 10);
  const auto r = round_trip(bytes);
  ASSERT_TRUE(r.second);
  EXPECT_EQ(lines_but_layouts(*r.first), std::vector<std::string>{});
  for (const auto* read : {&r.first, &r.second}) {
    std::vector<std::string> held;
    for (const auto& [id, item] : read->value().presentation.media.iter())
      held.emplace_back(item.data.span().begin(), item.data.span().end());
    EXPECT_NE(std::ranges::find(held, photo), held.end());
    EXPECT_NE(std::ranges::find(held, sound), held.end());
  }
  const auto& shapes = r.second->presentation.slides.at(0).shapes;
  ASSERT_EQ(shapes.size(), 2u);
  EXPECT_TRUE(std::holds_alternative<PictureShape>(shapes[0].kind));
  EXPECT_TRUE(std::holds_alternative<model_prisk::clip::MediaClip>(shapes[1].kind));

  // Past the package's budget the deck is refused whole, with what passed it.
  const auto refused =
      fmt_pptx::read::read_with_context(bytes, fmt_pptx::read::ReadFor::Open, {.binary_size_floor = 1000});
  ASSERT_FALSE(refused);
  EXPECT_EQ(refused.error().text(),
            "zip error: the pictures, media and embedded files inflate past the limit of 1000 bytes plus the size of "
            "the file");
}

TEST(DeckRoundTrip, AChartAreaKeepsItsPicture) {
  OneSlide slide;
  slide.shapes =
      "p:graphicFrame/(p:nvGraphicFramePr/(p:cNvPr{id=5,name=Chart},p:cNvGraphicFramePr,p:nvPr),"
      "p:xfrm/(a:off{x=0,y=0},a:ext{cx=4000,cy=3000}),a:graphic/"
      "a:graphicData{uri=\"http://schemas.openxmlformats.org/drawingml/2006/chart\"}/c:chart{r:id=rId2})";
  auto deck = one_slide_deck(slide);
  // A bar chart of one value whose chart area has the fill `sp_pr` holds.
  const auto chart_part = [](const std::string& sp_pr) {
    return "c:chartSpace/(c:chart/c:plotArea/(c:layout,c:barChart/(c:barDir{val=col},c:grouping{val=clustered},"
           "c:ser/(c:idx{val=0},c:order{val=0},c:val/c:numLit/(c:formatCode\"General\",c:ptCount{val=1},"
           "c:pt{idx=0}/c:v\"1\")),c:axId{val=1},c:axId{val=2}),c:catAx/(c:axId{val=1},c:crossAx{val=2}),"
           "c:valAx/(c:axId{val=2},c:crossAx{val=1})),c:spPr/" +
           sp_pr + ")";
  };
  const std::string kChartType = "application/vnd.openxmlformats-officedocument.drawingml.chart+xml";
  deck.part("/ppt/charts/chart1.xml", kChartType, chart_part("a:blipFill/(a:blip{r:embed=rId1},a:stretch/a:fillRect)"));
  deck.raw("/ppt/media/image9.png", "image/png", "\x89PNG chart area");
  deck.rel("/ppt/charts/chart1.xml", "rId1", "image", "../media/image9.png");
  deck.rel("/ppt/slides/slide1.xml", "rId2", "chart", "../charts/chart1.xml");
  const auto r = round_trip(deck.bytes());
  ASSERT_TRUE(r.first && r.second);
  for (const auto* read : {&r.first, &r.second}) {
    const auto* shape = first_shape(*read);
    ASSERT_NE(shape, nullptr);
    const auto* chart = std::get_if<model_prisk::shape::ShapeKind::Chart>(&shape->kind);
    ASSERT_NE(chart, nullptr);
    const auto& area = (*chart)->chart.chart_area;
    ASSERT_TRUE(area && area->fill);
    const auto* picture = std::get_if<core_model::chart::AreaFill::Picture>(&*area->fill);
    ASSERT_NE(picture, nullptr);
    const auto bytes = picture->media.data.span();
    EXPECT_EQ(std::string(bytes.begin(), bytes.end()), "\x89PNG chart area");
    EXPECT_EQ(picture->media.content_type, "image/png");
  }
  EXPECT_EQ(r.second->presentation, r.first->presentation);
  EXPECT_TRUE(r.saved_again == r.saved) << "the second save differs";

  // A picture fill whose picture is missing is dropped with a warning, not kept empty.
  auto lost = one_slide_deck(slide);
  lost.part("/ppt/charts/chart1.xml", kChartType, chart_part("a:blipFill/a:blip{r:embed=rId7}"));
  lost.rel("/ppt/slides/slide1.xml", "rId2", "chart", "../charts/chart1.xml");
  const auto l = round_trip(lost.bytes());
  ASSERT_TRUE(l.first && l.second);
  const auto* chart = std::get_if<model_prisk::shape::ShapeKind::Chart>(&first_shape(l.first)->kind);
  ASSERT_NE(chart, nullptr);
  EXPECT_FALSE((*chart)->chart.chart_area);
  EXPECT_EQ(l.second->presentation, l.first->presentation);
  const auto& lines = l.first->lines;
  EXPECT_NE(std::ranges::find(lines, "chart picture fills without their picture dropped"), lines.end());
}

}  // namespace PRISK_UNIQUE_ID
}  // namespace
