// The package writer: which parts exist, their order and relationship ids, notes, themes, and the
// errors of an inconsistent model, after which the thread's tables are as they were.
#include "fmt_pptx/write/write_pptx.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "fmt_ooxml/package.hpp"
#include "fmt_ooxml/zip_archive.hpp"
#include "fmt_pptx/chart/workbook_xlsx.hpp"
#include "fmt_pptx/drawing/color_map.hpp"
#include "fmt_pptx/drawing/date_texts.hpp"
#include "fmt_pptx/read/design_file.hpp"
#include "fmt_pptx/read/read_pptx.hpp"
#include "fmt_pptx/theme/theme_xml.hpp"
#include "fmt_pptx/write/write_thmx.hpp"
#include "stored_zip.hpp"
#include "write_fixture.hpp"

namespace {
namespace PRISK_UNIQUE_ID {

using fmt_ooxml::package::Package;
using fmt_ooxml::part_name::PartName;
using fmt_pptx::write::write_with_context;
using fmt_pptx_testing::shape_of;
using model_prisk::NodeId;
using model_prisk::layout::BuiltinLayout;
using model_prisk::presentation::Presentation;
using testing::HasSubstr;

// A deck of one design with two layouts and `n` slides of the second one.
Presentation deck(std::size_t n) {
  // Sizes are in EMU, 914400 to the inch, so this slide is 10 by 5.625 inches.
  auto p = Presentation::empty(9144000, 5143500);
  // Exactly two layouts keep the part lists below short enough to spell out. The second one, which
  // the slides use, is written as slideLayout2.xml.
  p.layouts.resize(2);
  for (std::size_t i = 0; i < n; ++i) {
    model_prisk::slide::Slide s;
    // Slides get the ids 100, 101 and so on, clear of the single-digit shape ids that the tests
    // add.
    s.id = NodeId(100 + i);
    s.layout = p.layouts[1].kind;
    p.slides.push_back(s);
  }
  return p;
}

// Opens written bytes for inspection. It returns a value, so it can't use ASSERT; a failed write
// or open is recorded with EXPECT and an empty package is returned, which leaves the caller
// running. That is why callers that depend on a part check its pointer first.
Package opened(const std::expected<std::string, fmt_pptx::Error>& bytes) {
  EXPECT_TRUE(bytes) << (bytes ? "" : bytes.error().text());
  auto package = Package::open(bytes ? *bytes : std::string());
  EXPECT_TRUE(package);
  return package ? std::move(*package) : Package::create();
}

// Keeps the order in which the package yields its parts, so a comparison with a vector checks the
// order as well as the set of names.
std::vector<std::string> part_names(const Package& package) {
  std::vector<std::string> out;
  for (const auto& [name, part] : package.parts()) out.emplace_back(name.text());
  return out;
}

// Pairs of relationship id and target, in stored order. A part without relationships gives an
// empty list, and the name must be a valid part name because the result of create is dereferenced
// unchecked.
std::vector<std::pair<std::string, std::string>> rels_of(const Package& package, std::string name) {
  std::vector<std::pair<std::string, std::string>> out;
  const auto* rels = package.relationships(*PartName::create(std::move(name)));
  if (rels == nullptr) return out;
  for (const auto& r : *rels) out.emplace_back(r.id, r.target);
  return out;
}

TEST(WritePptx, TwoSlidesOneWithNotes) {
  auto p = deck(2);
  // Only the second slide has notes, which shows that a notes part takes its slide's number: the
  // single notes part is notesSlide2.xml, not notesSlide1.xml.
  p.slides[1].notes = "Say hello";
  const auto package = opened(write_with_context(p, {}));
  // Vector equality pins the order too. The notes master's theme is theme2.xml and comes before
  // the deck's theme1.xml, because the numbers don't follow the position in the package.
  EXPECT_EQ(part_names(package),
            (std::vector<std::string>{
                "/ppt/presentation.xml", "/ppt/slideMasters/slideMaster1.xml", "/ppt/slideLayouts/slideLayout1.xml",
                "/ppt/slideLayouts/slideLayout2.xml", "/ppt/slides/slide1.xml", "/ppt/slides/slide2.xml",
                "/ppt/notesMasters/notesMaster1.xml", "/ppt/notesSlides/notesSlide2.xml", "/ppt/theme/theme2.xml",
                "/ppt/theme/theme1.xml", "/ppt/presProps.xml", "/ppt/viewProps.xml", "/ppt/tableStyles.xml",
                "/docProps/core.xml", "/docProps/app.xml"}));
  // Ids run on through the list: the master takes rId1, the two slides rId2 and rId3, and the
  // fixed parts start at rId4. The notes master comes last, so its id depends on the number of
  // slides.
  EXPECT_EQ(rels_of(package, "/ppt/presentation.xml"),
            (std::vector<std::pair<std::string, std::string>>{{"rId1", "slideMasters/slideMaster1.xml"},
                                                              {"rId2", "slides/slide1.xml"},
                                                              {"rId3", "slides/slide2.xml"},
                                                              {"rId4", "presProps.xml"},
                                                              {"rId5", "viewProps.xml"},
                                                              {"rId6", "theme/theme1.xml"},
                                                              {"rId7", "tableStyles.xml"},
                                                              {"rId8", "notesMasters/notesMaster1.xml"}}));
  EXPECT_EQ(rels_of(package, "/ppt/slides/slide2.xml"),
            (std::vector<std::pair<std::string, std::string>>{{"rId1", "../slideLayouts/slideLayout2.xml"},
                                                              {"rId2", "../notesSlides/notesSlide2.xml"}}));
  // The slide and its notes point at each other, so both directions have to name the same pair of
  // parts.
  EXPECT_EQ(rels_of(package, "/ppt/notesSlides/notesSlide2.xml"),
            (std::vector<std::pair<std::string, std::string>>{{"rId1", "../notesMasters/notesMaster1.xml"},
                                                              {"rId2", "../slides/slide2.xml"}}));
  EXPECT_EQ(rels_of(package, "/ppt/notesMasters/notesMaster1.xml"),
            (std::vector<std::pair<std::string, std::string>>{{"rId1", "../theme/theme2.xml"}}));
  const auto* presentation = package.part(*PartName::create("/ppt/presentation.xml"));
  ASSERT_NE(presentation, nullptr);
  // The id in the XML must match the relationship list checked above, where the notes master is
  // rId8.
  EXPECT_THAT(presentation->data, HasSubstr("<p:notesMasterIdLst><p:notesMasterId r:id=\"rId8\"/>"));
  EXPECT_THAT(package.part(*PartName::create("/ppt/notesSlides/notesSlide2.xml"))->data,
              HasSubstr("<a:t>Say hello</a:t>"));
  ASSERT_NE(package.package_relationships(), nullptr);
  EXPECT_EQ(package.package_relationships()->size(), 3U);
}

TEST(WritePptx, NoSlidesAndKeptTheme) {
  auto p = deck(0);
  fmt_pptx::read::PptxContext context;
  // The extra space makes these bytes differ from what the writer would generate for the same
  // theme, so the check below can tell kept bytes from fresh ones. No theme_part_theme is set
  // here, which leaves the bytes themselves as the only record of what they mean.
  context.theme_part = fmt_pptx::theme::theme_xml(p.theme) + " ";  // still reads as the same theme
  auto package = opened(write_with_context(p, context));
  const auto names = part_names(package);
  EXPECT_EQ(std::ranges::count_if(names, [](const auto& n) { return n.starts_with("/ppt/slides/"); }), 0);
  // The prefix covers both notesSlides and notesMasters: without any notes, the notes master is
  // left out as well.
  EXPECT_EQ(std::ranges::count_if(names, [](const auto& n) { return n.starts_with("/ppt/notes"); }), 0);
  EXPECT_EQ(package.part(*PartName::create("/ppt/theme/theme1.xml"))->data, *context.theme_part);
  EXPECT_THAT(package.part(*PartName::create("/docProps/app.xml"))->data, HasSubstr("<Slides>0</Slides>"));

  // The context still holds the old bytes, but they no longer describe this theme, so the writer
  // has to generate the part from the model.
  p.theme.name = "Edited";
  package = opened(write_with_context(p, context));
  EXPECT_EQ(package.part(*PartName::create("/ppt/theme/theme1.xml"))->data, fmt_pptx::theme::theme_xml(p.theme));

  // A read keeps what the bytes read as beside them, and the writer compares that instead: bytes
  // marked after the read are still written while the theme is unchanged, not once it is edited.
  auto written = write_with_context(deck(0), {});
  ASSERT_TRUE(written);
  auto read = fmt_pptx::read::read_with_context(*written);
  // Both fields are needed below: the bytes to be marked, and the theme they were read as, which
  // the writer compares with the model.
  ASSERT_TRUE(read && read->context.theme_part && read->context.theme_part_theme);
  EXPECT_EQ(*read->context.theme_part_theme, read->presentation.theme);
  *read->context.theme_part += "  ";
  package = opened(write_with_context(read->presentation, read->context));
  // The two added spaces came through the save, so the bytes were copied and not generated again
  // from the equal theme.
  EXPECT_EQ(package.part(*PartName::create("/ppt/theme/theme1.xml"))->data, *read->context.theme_part);
  read->presentation.theme.name = "Edited";
  package = opened(write_with_context(read->presentation, read->context));
  EXPECT_EQ(package.part(*PartName::create("/ppt/theme/theme1.xml"))->data,
            fmt_pptx::theme::theme_xml(read->presentation.theme));
}

TEST(WritePptx, HiddenSlideAndMissingLayout) {
  auto p = deck(1);
  p.slides[0].hidden = true;
  p.slides[0].show_master_shapes = false;
  p.slides[0].design = 42;  // no such design: the primary one
  // No layout in the deck has this custom kind, so the writer can't resolve it among the two that
  // exist.
  p.slides[0].layout = model_prisk::layout::LayoutKind::custom("Nowhere");
  const auto package = opened(write_with_context(p, {}));
  // The expected text runs without a gap from the namespace to p:cSld, so it fixes the order of
  // the two attributes and rules out others between them.
  EXPECT_THAT(package.part(*PartName::create("/ppt/slides/slide1.xml"))->data,
              HasSubstr("xmlns:p=\"http://schemas.openxmlformats.org/presentationml/2006/main\" showMasterSp=\"0\" "
                        "show=\"0\"><p:cSld>"));
  // The custom kind the slide names is added to the design as a third layout.
  EXPECT_EQ(rels_of(package, "/ppt/slides/slide1.xml").at(0).second, "../slideLayouts/slideLayout3.xml");
}

// Each case spoils a fresh two-slide deck in one way and expects the exact error text. The colour
// map and date texts installed for this thread must be back in place afterwards, although the
// write stopped partway.
TEST(WritePptx, InconsistentModelsFailAndRestoreTheThreadTables) {
  struct Case {
    const char* name;
    std::function<void(Presentation&)> spoil;
    std::string message;
  };
  const std::vector<Case> cases{
      {"missing picture",
       [](Presentation& p) {
         // The deck holds no media item with this id, and the number in the message is the id
         // itself.
         p.slides[1].shapes.push_back(shape_of(7, model_prisk::shape::PictureShape{core_model::media::MediaId(5), {}}));
       },
       "invalid presentation: a shape references missing media 5"},
      {"missing sound",
       [](Presentation& p) {
         model_prisk::anim::Transition t;
         // A transition's sound goes through the same media check as a picture, so the message
         // speaks of a shape here too.
         t.sound = model_prisk::anim::PlaySound{core_model::media::MediaId(6), false};
         p.slides[0].transition = t;
       },
       "invalid presentation: a shape references missing media 6"},
      {"animation on a missing shape",
       [](Presentation& p) {
         // The slide does have a shape, number 7, but the animation points at 999. The message
         // names the animation's id and counts slides from one, so slides[1] is reported as slide
         // 2.
         model_prisk::anim::Animation a;
         a.id = NodeId(42);
         a.shape = NodeId(999);
         p.slides[1].shapes.push_back(shape_of(7, {}));
         p.slides[1].animations.push_back(a);
       },
       "invalid presentation: animation 42 targets a shape that is not on slide 2"},
      {"missing master media",
       [](Presentation& p) {
         // Media used by the master is checked as well, not just media used on slides.
         p.master.shapes.push_back(shape_of(8, model_prisk::shape::PictureShape{core_model::media::MediaId(3), {}}));
       },
       "invalid presentation: a shape references missing media 3"},
  };
  model_prisk::master::ColorMap mine;
  // The test's own map puts Dark1 in bg1, while each deck below puts Light2 there. If a failed
  // write left the deck's map installed, the comparison with mine would fail.
  mine.bg1 = core_model::color::ThemeColorSlot::Dark1;
  fmt_pptx::drawing::ColorMapGuard colors(mine);
  fmt_pptx::drawing::DateTexts dates{{1, "Monday"}};
  // Both guards must stay named and alive through the loop, since the checks after each write
  // expect the values they installed.
  auto date_guard = fmt_pptx::drawing::use_date_texts(dates);
  for (const auto& c : cases) {
    auto p = deck(2);
    p.master.color_map.bg1 = core_model::color::ThemeColorSlot::Light2;
    fmt_pptx::read::PptxContext context;
    // Differs from the thread's \"Monday\" for the same key, so a table left behind by the write
    // would return \"Tuesday\".
    context.date_texts = {{1, "Tuesday"}};
    c.spoil(p);
    auto written = write_with_context(p, context);
    // Has to be an ASSERT: calling error() on a result that holds a value is undefined.
    ASSERT_FALSE(written) << c.name;
    EXPECT_EQ(written.error().text(), c.message) << c.name;
    EXPECT_EQ(fmt_pptx::drawing::color_map(), mine) << c.name;
    EXPECT_EQ(fmt_pptx::drawing::date_text(1), "Monday") << c.name;
  }
}

// A save stores the workbook the read recognised as built from a chart's data, exactly as the file
// held it (this program's own zip or another's), only while the chart still holds that data;
// edited data gets a workbook of its own.
TEST(WritePptx, RecognisedWorkbooksStandOnlyForUnchangedData) {
  // One change to the chart's data, and whether the workbook from the file is still expected in
  // the saved package afterwards.
  struct Edit {
    const char* name;
    std::function<void(model_prisk::chart::ChartData&)> edit;
    bool unchanged;
  };
  // The edits need a sample chart with at least one series holding a value and at least two
  // categories; at() throws if that stops being true.
  const std::vector<Edit> edits{
      {"unchanged", [](model_prisk::chart::ChartData&) {}, true},
      {"value edited", [](model_prisk::chart::ChartData& d) { d.series.at(0).values.at(0) = 99.5; }, false},
      {"category renamed", [](model_prisk::chart::ChartData& d) { d.categories.at(1) = "Renamed"; }, false},
  };
  const auto kWorkbook = *PartName::create("/ppt/embeddings/Microsoft_Excel_Worksheet1.xlsx");
  auto p = deck(1);
  p.slides[0].shapes.push_back(shape_of(7, model_prisk::shape::ShapeKind::Chart(model_prisk::chart::ChartShape::sample(
                                               core_model::chart::ChartKind::Bar{}))));
  const auto written = write_with_context(p, {});
  ASSERT_TRUE(written);
  // The same deck with its workbook's entries stored instead of deflated.
  auto restored = opened(written);
  const auto* ours = restored.part(kWorkbook);
  ASSERT_NE(ours, nullptr);
  // A copy, because the part is replaced further down while these bytes are still needed as the
  // expected workbook of the unmodified deck.
  const std::string own_bytes = ours->data;
  const auto entries = fmt_ooxml::package::read_zip(own_bytes, {});
  ASSERT_TRUE(entries);
  std::vector<fmt_ooxml::package::ZipOut> list;
  // Same entries in the same order, so just the zip encoding changes and the workbook's content
  // stays equal.
  for (const auto& entry : *entries) list.push_back({entry.name, entry.data});
  const std::string stored = fmt_pptx_testing::stored_zip(list);
  // If both encodings gave the same bytes, the second source would repeat the first and prove
  // nothing about zips written differently.
  ASSERT_NE(stored, own_bytes);
  restored.insert_part(kWorkbook, ours->content_type, stored);
  const auto restored_bytes = restored.write();
  ASSERT_TRUE(restored_bytes);

  // The members are references, so the strings they name must outlive the loop; all of them are
  // locals of this test.
  struct Source {
    const char* name;
    const std::string& deck;
    const std::string& workbook;
  };
  for (const Source& source : {Source{"our own zip", *written, own_bytes}, Source{"stored", *restored_bytes, stored}})
    for (const auto& e : edits) {
      // Two sources with three edits make six runs. Each reads the deck anew, because the edit
      // changes the presentation in place.
      auto read = fmt_pptx::read::read_with_context(source.deck);
      ASSERT_TRUE(read) << source.name << ", " << e.name;
      ASSERT_EQ(read->context.workbooks.size(), 1U) << source.name << ", " << e.name;
      // The recognised workbook is held in the context, byte for byte as found, before any edit is
      // made.
      const auto held = read->context.workbooks[0].bytes.span();
      EXPECT_EQ(std::string(held.begin(), held.end()), source.workbook) << source.name << ": as the file held it";
      // Points at the first chart inside the presentation itself, not at a copy, so that the edit
      // below reaches the model that is written.
      model_prisk::chart::ChartShape* chart = nullptr;
      for (auto& shape : read->presentation.slides.at(0).shapes)
        if (auto* boxed = std::get_if<model_prisk::shape::ShapeKind::Chart>(&shape.kind); boxed && !chart)
          chart = &boxed->get();
      ASSERT_NE(chart, nullptr) << source.name << ", " << e.name;
      // A recognised workbook is not attached to the chart as well; the context is where it is
      // kept.
      EXPECT_FALSE(chart->workbook) << source.name << ", " << e.name;
      e.edit(chart->data);
      const auto package = opened(write_with_context(read->presentation, read->context));
      const auto* workbook = package.part(kWorkbook);
      ASSERT_NE(workbook, nullptr) << source.name << ", " << e.name;
      // With the value set to 99.5, for example, the saved part must equal a workbook generated
      // from the edited data. With no edit it must equal the source's bytes, including the stored
      // encoding this writer would not have chosen.
      EXPECT_EQ(workbook->data, e.unchanged ? source.workbook : fmt_pptx::chart::workbook_xlsx(chart->data).value())
          << source.name << ", " << e.name;
    }
}

// A chart's own theme (its colours and fonts in place of the deck's) is kept through open and
// save, as the part and the relationship another program wrote.
TEST(WritePptx, AChartKeepsItsOwnTheme) {
  const auto kChart = *PartName::create("/ppt/charts/chart1.xml");
  const auto kTheme = *PartName::create("/ppt/theme/themeOverride1.xml");
  // The line break after the declaration is CR LF, and the text is compared whole after reading
  // and after saving, so any reformatting on the way would show.
  const std::string theme =
      "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\r\n<a:themeOverride "
      "xmlns:a=\"http://schemas.openxmlformats.org/drawingml/2006/main\"><a:clrScheme name=\"Red\"><a:accent1>"
      "<a:srgbClr val=\"C00000\"/></a:accent1></a:clrScheme></a:themeOverride>";
  auto p = deck(1);
  p.slides[0].shapes.push_back(shape_of(7, model_prisk::shape::ShapeKind::Chart(model_prisk::chart::ChartShape::sample(
                                               core_model::chart::ChartKind::Bar{}))));
  auto package = opened(write_with_context(p, {}));
  package.insert_part(kTheme, std::string(fmt_pptx::write::kThemeOverrideType), theme);
  // Works on a copy of the chart's relationships and then sets it back whole, so the ones the
  // writer made stay beside the added one.
  auto rels = *package.relationships(kChart);
  // The target is relative to the chart's folder: from /ppt/charts, ../theme/themeOverride1.xml
  // leads to /ppt/theme/themeOverride1.xml, the part inserted above.
  rels.add_with_mode("http://schemas.openxmlformats.org/officeDocument/2006/relationships/themeOverride",
                     "../theme/themeOverride1.xml", fmt_ooxml::relationships::TargetMode::Internal);
  package.set_relationships(kChart, rels);
  const auto file = package.write();
  ASSERT_TRUE(file);

  auto read = fmt_pptx::read::read_with_context(*file);
  ASSERT_TRUE(read);
  const auto& shape = read->presentation.slides.at(0).shapes.at(0);
  const auto* chart = std::get_if<model_prisk::shape::ShapeKind::Chart>(&shape.kind);
  ASSERT_NE(chart, nullptr);
  ASSERT_TRUE(chart->get().theme_override);
  // The override is an id into the presentation's media, where the part's bytes are held unparsed.
  const auto* held = read->presentation.media.get(*chart->get().theme_override);
  ASSERT_NE(held, nullptr);
  EXPECT_EQ(std::string(held->data.span().begin(), held->data.span().end()), theme);
  // Nothing of the chart or its theme is reported lost (the small deck's missing layouts are).
  for (const std::string& line : read->lines)
    EXPECT_TRUE(line.find("chart") == std::string::npos && line.find("theme") == std::string::npos) << line;

  const auto saved = write_with_context(read->presentation, read->context);
  const auto out = opened(saved);
  const auto* part = out.part(kTheme);
  ASSERT_NE(part, nullptr);
  EXPECT_EQ(part->data, theme);
  EXPECT_EQ(out.content_type_of(kTheme), fmt_pptx::write::kThemeOverrideType);
  const auto chart_rels = rels_of(out, "/ppt/charts/chart1.xml");
  // Searches by target alone, because the id this relationship gets on saving is not part of the
  // promise.
  EXPECT_NE(std::ranges::find(chart_rels, "../theme/themeOverride1.xml", &std::pair<std::string, std::string>::second),
            chart_rels.end());
  auto again = fmt_pptx::read::read_with_context(*saved);
  ASSERT_TRUE(again);
  // Reading the saved file and writing it again must change nothing, which also catches an
  // override that is dropped or renumbered on a second pass.
  EXPECT_EQ(write_with_context(again->presentation, again->context), saved);
}

TEST(WriteThmx, AThemeFileOfThePrimaryDesign) {
  auto p = deck(1);
  auto bytes = fmt_pptx::write::write_thmx(p);
  const auto package = opened(bytes);
  const auto main = package.main_document_part();
  ASSERT_TRUE(main);
  // In a theme file the main document is the theme part itself, under /theme instead of /ppt.
  EXPECT_EQ(main->text(), "/theme/theme/theme1.xml");
  EXPECT_EQ(package.content_type_of(*main), "application/vnd.openxmlformats-officedocument.theme+xml");
  // The theme leads to the master, and the master leads back to the theme as its last
  // relationship, checked below. A reader starting at the main document needs the first link to
  // find the master.
  EXPECT_EQ(rels_of(package, "/theme/theme/theme1.xml"),
            (std::vector<std::pair<std::string, std::string>>{{"rId1", "../slideMasters/slideMaster1.xml"}}));
  // The deck has a slide, yet neither it nor any document properties are written.
  EXPECT_EQ(part_names(package).size(), 4U);  // theme, master, two layouts
  EXPECT_EQ(rels_of(package, "/theme/slideMasters/slideMaster1.xml").back().second, "../theme/theme1.xml");

  // Taken before the failing write, to be compared with the thread's map after it.
  model_prisk::master::ColorMap before = fmt_pptx::drawing::color_map();
  p.master.color_map.tx1 = core_model::color::ThemeColorSlot::Accent2;
  // The missing picture makes the write fail while the deck has its own colour map, with tx1 moved
  // to Accent2, so a map left installed would show.
  p.master.shapes.push_back(shape_of(9, model_prisk::shape::PictureShape{core_model::media::MediaId(4), {}}));
  auto failed = fmt_pptx::write::write_thmx(p);
  ASSERT_FALSE(failed);
  EXPECT_EQ(failed.error().text(), "invalid presentation: a shape references missing media 4");
  EXPECT_EQ(fmt_pptx::drawing::color_map(), before);
}

TEST(DesignFile, AWrittenThemeFileReadsBackAsATheme) {
  auto p = deck(1);
  p.master.name = "Mine";
  p.theme.name = "Written";
  auto bytes = fmt_pptx::write::write_thmx(p);
  ASSERT_TRUE(bytes);
  // The size passed in differs from the 9144000 by 5143500 of the written deck, and the result has
  // the passed one: a theme file takes its slide size from the caller.
  auto read = fmt_pptx::read_design_file(*bytes, 12192000, 6858000);
  ASSERT_TRUE(read) << read.error().text();
  EXPECT_EQ(read->presentation.theme.name, "Written");
  EXPECT_EQ(read->presentation.master.name, "Mine");  // found through the theme's slideMaster relationship
  EXPECT_EQ(read->presentation.slide_size.width, 12192000);
  // The theme part relates its master, so its bytes are not kept for a later save.
  EXPECT_EQ(read->context.theme_part, std::nullopt);

  // Without a master: the theme, the built-in master and layouts, and one warning.
  auto bare = Package::create();
  bare.insert_part(*PartName::create("/theme/theme/theme1.xml"),
                   "application/vnd.openxmlformats-officedocument.theme+xml", fmt_pptx::theme::theme_xml(p.theme));
  // Marks the theme as the package's main document. The target is relative to the package root, so
  // it names /theme/theme/theme1.xml.
  bare.package_relationships_mut().add_with_mode(std::string(fmt_ooxml::package::kOfficeDocumentType),
                                                 "theme/theme/theme1.xml",
                                                 fmt_ooxml::relationships::TargetMode::Internal);
  auto alone = fmt_pptx::read_design_file(*bare.write(), 9144000, 6858000);
  ASSERT_TRUE(alone) << alone.error().text();
  // Checked with ASSERT because the next line indexes the first record.
  ASSERT_EQ(alone->records.size(), 1U);
  EXPECT_EQ(alone->records[0].code, "pptx.theme.noMaster");
  // The built-in master is laid out for the size given in the call, so the comparison uses the
  // same two numbers.
  EXPECT_EQ(alone->presentation.master, model_prisk::master::SlideMaster::builtin(9144000, 6858000));
  EXPECT_TRUE(alone->context.theme_part);  // no relationships of its own: kept

  // A presentation is read whole, at its own size.
  auto pptx = fmt_pptx::write::write_with_context(deck(1), {});
  ASSERT_TRUE(pptx);
  // The 100 by 100 passed here must have no effect, since the deck brings its own width of
  // 9144000.
  auto whole = fmt_pptx::read_design_file(*pptx, 100, 100);
  ASSERT_TRUE(whole);
  EXPECT_EQ(whole->presentation.slides.size(), 1U);
  EXPECT_EQ(whole->presentation.slide_size.width, 9144000);
}

}  // namespace PRISK_UNIQUE_ID
}  // namespace
