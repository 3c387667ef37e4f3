// Decks written by other programs, drawn in the editor's own window as their files say: each case
// builds a small deck from a corpus file with slides of its own XML and reads the drawn text nodes.
#include <gtk/gtk.h>
#include <webkit2/webkit2.h>

#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <tuple>
#include <vector>

#include "fmt_ooxml/package.hpp"
#include "page_driver.hpp"
#include "real_page.hpp"

namespace {

using gui_test::run_script;
using gui_test::run_until;
using namespace std::chrono_literals;
namespace package = fmt_ooxml::package;

constexpr std::string_view kNs = R"(xmlns:a="http://schemas.openxmlformats.org/drawingml/2006/main" )"
                                 R"(xmlns:r="http://schemas.openxmlformats.org/officeDocument/2006/relationships" )"
                                 R"(xmlns:p="http://schemas.openxmlformats.org/presentationml/2006/main")";
constexpr std::string_view kRels = "http://schemas.openxmlformats.org/officeDocument/2006/relationships/";

package::Package::PartName name_of(std::string text) { return *package::Package::PartName::create(std::move(text)); }

// A text box at (x, y) of size w × h EMU with this body (bodyPr, lstStyle and paragraphs).
std::string text_box(int id, std::string_view name, long x, long y, long w, long h, std::string_view body) {
  return "<p:sp><p:nvSpPr><p:cNvPr id=\"" + std::to_string(id) + "\" name=\"" + std::string(name) +
         "\"/><p:cNvSpPr txBox=\"1\"/><p:nvPr/></p:nvSpPr><p:spPr><a:xfrm><a:off x=\"" + std::to_string(x) + "\" y=\"" +
         std::to_string(y) + "\"/><a:ext cx=\"" + std::to_string(w) + "\" cy=\"" + std::to_string(h) +
         "\"/></a:xfrm><a:prstGeom prst=\"rect\"><a:avLst/></a:prstGeom><a:noFill/></p:spPr><p:txBody>" +
         std::string(body) + "</p:txBody></p:sp>";
}

std::string slide_of(std::string_view shapes) {
  return "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?><p:sld " + std::string(kNs) +
         "><p:cSld><p:spTree><p:nvGrpSpPr><p:cNvPr id=\"1\" name=\"\"/><p:cNvGrpSpPr/><p:nvPr/></p:nvGrpSpPr>"
         "<p:grpSpPr/>" +
         std::string(shapes) + "</p:spTree></p:cSld><p:clrMapOvr><a:masterClrMapping/></p:clrMapOvr></p:sld>";
}

// The corpus's empty 4:3 deck with these slides on its layout `layout` (7, blank, unless told),
// opening in the normal view; `edit_layout` and `edit_master` change that layout's and the
// master's XML first.
std::string deck_of(const std::vector<std::string>& slides, int layout = 7,
                    const std::function<void(std::string&)>& edit_layout = {},
                    const std::function<void(std::string&)>& edit_master = {}) {
  std::ifstream in(std::filesystem::path(PRISK_CORPUS) / "pptx" / "default.pptx", std::ios::binary);
  const std::string bytes(std::istreambuf_iterator<char>(in), {});
  auto pkg = package::Package::open(bytes);
  if (!pkg) return {};
  const auto presentation = name_of("/ppt/presentation.xml");
  auto rels = *pkg->relationships(presentation);
  std::string ids;
  for (std::size_t i = 0; i < slides.size(); ++i) {
    const std::string n = std::to_string(i + 1);
    const auto part = name_of("/ppt/slides/slide" + n + ".xml");
    pkg->insert_part(part, "application/vnd.openxmlformats-officedocument.presentationml.slide+xml", slides[i]);
    package::Package::Relationships own;
    own.add(
        {"rId1", std::string(kRels) + "slideLayout", "../slideLayouts/slideLayout" + std::to_string(layout) + ".xml"});
    pkg->set_relationships(part, std::move(own));
    rels.add({"rIdSlide" + n, std::string(kRels) + "slide", "slides/slide" + n + ".xml"});
    ids += "<p:sldId id=\"" + std::to_string(256 + i) + "\" r:id=\"rIdSlide" + n + "\"/>";
  }
  pkg->set_relationships(presentation, std::move(rels));
  std::string xml = pkg->part(presentation)->data;
  const std::string masters_end = "</p:sldMasterIdLst>";
  xml.insert(xml.find(masters_end) + masters_end.size(), "<p:sldIdLst>" + ids + "</p:sldIdLst>");
  pkg->insert_part(presentation, std::string(pkg->content_type_of(presentation).value_or("")), std::move(xml));
  for (const auto& [edit, part] :
       {std::pair{&edit_layout, "/ppt/slideLayouts/slideLayout" + std::to_string(layout) + ".xml"},
        std::pair{&edit_master, std::string("/ppt/slideMasters/slideMaster1.xml")}}) {
    if (!*edit) continue;
    const auto name = name_of(part);
    std::string xml = pkg->part(name)->data;
    (*edit)(xml);
    pkg->insert_part(name, std::string(pkg->content_type_of(name).value_or("")), std::move(xml));
  }
  const auto view = name_of("/ppt/viewProps.xml");
  pkg->insert_part(view, std::string(pkg->content_type_of(view).value_or("")), "<p:viewPr " + std::string(kNs) + "/>");
  return pkg->write().value_or("");
}

class ForeignDeckDrawing : public gui_test::RealPage {
 protected:
  webapp::Window* open(std::string_view file, const std::vector<std::string>& slides, int layout = 7,
                       const std::function<void(std::string&)>& edit_layout = {},
                       const std::function<void(std::string&)>& edit_master = {}) {
    const std::string bytes = deck_of(slides, layout, edit_layout, edit_master);
    EXPECT_FALSE(bytes.empty());
    webapp::Window* main = start({put(file, bytes)});
    if (!main) return nullptr;
    EXPECT_TRUE(title_becomes(main, std::string(file) + " – Velkora Prisk")) << title(main);
    EXPECT_TRUE(slide_is_drawn(main));
    return main;
  }

  // Runs a script with `stage` (the slide view's stage) and `texts(shape name)` (the text nodes
  // drawn in the shape named so, as {text, x, y, width, size, family} with positions on the page).
  static std::string drawn(webapp::Window* w, std::string_view body) {
    return run_script(w->view(),
                      "const stage = window.Konva?.stages.find(s => s.container().closest('[data-testid=slide-view]'));"
                      "if (!stage) return null;"
                      "const texts = (id) => { const g = stage.findOne('#' + id); if (!g) return [];"
                      " return g.find('Text').map(t => { const r = t.getClientRect();"
                      " return {text: t.text(), x: r.x, y: Math.round(r.y), width: r.width, size: t.fontSize(),"
                      " family: t.fontFamily()}; }); };"
                      "const frame = (id) => stage.findOne('#' + id)?.findOne('.geometry')?.getClientRect();" +
                          std::string(body));
  }

  // The "shape-<id>" node id of the shape whose text starts with `text`, waiting for it to be drawn.
  static std::string shape_with(webapp::Window* w, std::string_view text) {
    std::string id;
    run_until(
        [&] {
          id = drawn(w, "const t = stage.find('Text').find(n => n.text().startsWith(" + json(text) +
                            ")); return t?.findAncestor('.shape')?.id() ?? null");
          return id != "null" && !id.empty();
        },
        20s);
    return id.size() > 2 ? id.substr(1, id.size() - 2) : id;
  }

  static std::string json(std::string_view text) { return "\"" + std::string(text) + "\""; }
};

// A text box that does not wrap keeps its paragraph's alignment: centred text is drawn about the
// box's middle (it was drawn from the left edge), right-aligned text ends at the right edge.
TEST_F(ForeignDeckDrawing, TextThatDoesNotWrapKeepsItsAlignment) {
  auto body = [](std::string_view algn, std::string_view text) {
    return "<a:bodyPr wrap=\"none\" rtlCol=\"0\"><a:noAutofit/></a:bodyPr><a:lstStyle/><a:p><a:pPr algn=\"" +
           std::string(algn) + "\"/><a:r><a:rPr lang=\"en-US\" sz=\"2400\"/><a:t>" + std::string(text) +
           "</a:t></a:r></a:p>";
  };
  webapp::Window* main =
      open("unwrapped.pptx", {slide_of(text_box(2, "Centred", 914400, 914400, 5486400, 914400, body("ctr", "Centred")) +
                                       text_box(3, "Right", 914400, 2743200, 5486400, 914400, body("r", "Right")))});
  ASSERT_TRUE(main);
  for (const auto& [text, where] : {std::pair{"Centred", "(f.x + f.width / 2) - (t.x + t.width / 2)"},
                                    std::pair{"Right", "(f.x + f.width) - (t.x + t.width)"}}) {
    const std::string id = shape_with(main, text);
    // The distance from the box's middle (or right edge less its inset) to the text's, in page pixels.
    const std::string off =
        drawn(main, "const f = frame('" + id + "'); const [t] = texts('" + id +
                        "'); if (!f || !t) return null; const inset = " + (std::string(text) == "Right" ? "1" : "0") +
                        " * 91440 / 9525 * f.width / (5486400 / 9525); return Math.round(" + where + " - inset)");
    ASSERT_NE(off, "null") << text;
    EXPECT_LE(std::abs(std::stoi(off)), 2) << text << " is " << off << " px off";
  }
}

// Text in Office's fonts is drawn in their metric twins, so that a line the writing program fitted
// in its box still fits: each box is 4 % wider than its text in the font's own widths (in any other
// sans or serif face the sentence is 8 to 15 % wider and wraps).
TEST_F(ForeignDeckDrawing, OfficeFontsKeepTheirLineBreaks) {
  struct Face {
    const char* family;
    const char* twin;
    double width;  // of the sentence at 24 pt, in pixels
  };
  const Face faces[] = {{"Arial", "Liberation Sans", 633.2},
                        {"Times New Roman", "Liberation Serif", 584.8},
                        {"Courier New", "Liberation Mono", 825.7},
                        {"Cambria", "Caladea", 582.2}};
  std::string shapes;
  int id = 2;
  long y = 457200;
  for (const Face& face : faces) {
    const long w = static_cast<long>((face.width * 1.04 + 2 * 9.6) * 9525);
    shapes += text_box(id++, face.family, 228600, y, w, 685800,
                       std::string("<a:bodyPr wrap=\"square\" rtlCol=\"0\"><a:noAutofit/></a:bodyPr><a:lstStyle/>") +
                           "<a:p><a:r><a:rPr lang=\"en-US\" sz=\"2400\"><a:latin typeface=\"" + face.family +
                           "\"/></a:rPr><a:t>The quick brown fox jumps over the lazy dog</a:t></a:r></a:p>");
    y += 1371600;
  }
  webapp::Window* main = open("office-fonts.pptx", {slide_of(shapes)});
  ASSERT_TRUE(main);
  ASSERT_FALSE(shape_with(main, "The quick").empty());
  for (const Face& face : faces) {
    // The lines of the text drawn in this family, and the family list it is drawn with.
    const std::string lines =
        drawn(main, std::string("const nodes = stage.find('Text').filter(t => t.fontFamily().replace(/\"/g, '')"
                                ".startsWith('") +
                        face.family +
                        "')); return [new Set(nodes.map(t => Math.round(t.y()))).size, nodes[0]?.fontFamily()]");
    EXPECT_EQ(lines.substr(0, 3), "[1,") << face.family << ": " << lines;
    EXPECT_NE(lines.find(face.twin), std::string::npos) << face.family << ": " << lines;
  }
}

// A video in the show stands on its poster frame until it plays: this machine has no decoder for the
// corpus movie, and the show put a black box (with the web engine's placard) over the poster.
TEST_F(ForeignDeckDrawing, AVideoInTheShowShowsItsPosterFrameUntilItPlays) {
  webapp::Window* main = start({corpus_deck("shp-movie-props.pptx")});
  ASSERT_TRUE(main);
  ASSERT_TRUE(title_becomes(main, "shp-movie-props.pptx – Velkora Prisk")) << title(main);
  run_script(main->view(),
             "window.dispatchEvent(new KeyboardEvent('keydown', {key: 'F5', code: 'F5', bubbles: true, cancelable: "
             "true})); return null");
  const std::string in_show = "const v = document.querySelector('[data-testid=presenter] video');";
  ASSERT_TRUE(run_until([&] { return run_script(main->view(), in_show + "return v !== null") == "true"; }, 20s));
  // The show's slide draws the poster; the video over it lets it be seen.
  EXPECT_TRUE(run_until(
      [&] {
        return run_script(main->view(),
                          "const s = window.Konva?.stages.find(s => s.container().closest('[data-testid=show-slide]'));"
                          " return s?.findOne('.media-poster')?.findOne('Image') !== undefined") == "true";
      },
      20s));
  EXPECT_EQ(
      run_script(main->view(), in_show + "const style = getComputedStyle(v); return style.visibility === 'hidden' || "
                                         "style.backgroundColor === 'rgba(0, 0, 0, 0)'"),
      "true");
}

// A slide on a pattern background gives its pixels to the print pages, the sorter's pictures and
// the problem report: the web engine refuses them from a canvas that drew an SVG picture, which the
// pattern's tile was, so the printed slide came out empty.
TEST_F(ForeignDeckDrawing, APatternBackgroundLeavesTheSlidesPixelsReadable) {
  const std::string background =
      "<p:bg><p:bgPr><a:pattFill prst=\"dkDnDiag\"><a:fgClr><a:srgbClr val=\"C00000\"/></a:fgClr><a:bgClr>"
      "<a:srgbClr val=\"FFFFFF\"/></a:bgClr></a:pattFill><a:effectLst/></p:bgPr></p:bg>";
  std::string slide = slide_of(text_box(2, "Title", 914400, 914400, 5486400, 914400,
                                        "<a:bodyPr/><a:lstStyle/><a:p><a:r><a:rPr lang=\"en-US\"/><a:t>On a "
                                        "pattern</a:t></a:r></a:p>"));
  slide.insert(slide.find("<p:spTree>"), background);
  webapp::Window* main = open("pattern.pptx", {slide});
  ASSERT_TRUE(main);
  ASSERT_FALSE(shape_with(main, "On a pattern").empty());
  const std::string read =
      drawn(main,
            "const bg = stage.findOne('.slide-background-picture'); if (!bg?.fillPatternImage()) return 'no pattern';"
            " try { stage.toDataURL(); return 'readable'; } catch (e) { return String(e); }");
  EXPECT_EQ(read, "\"readable\"");
}

// A layout that swaps dark and light (bg1 is dk1, tx1 is lt1) draws everything a slide on it
// inherits through its map: the layout's own background and the master's title and body styles, at
// every level, come out dark with light text (the master's text was drawn black on the dark slide).
TEST_F(ForeignDeckDrawing, ADarkLayoutDrawsItsSlidesDarkWithLightText) {
  auto placeholder = [](int id, std::string_view ph, std::string_view paragraphs) {
    return "<p:sp><p:nvSpPr><p:cNvPr id=\"" + std::to_string(id) +
           "\" name=\"Placeholder\"/><p:cNvSpPr><a:spLocks noGrp=\"1\"/></p:cNvSpPr><p:nvPr>" + std::string(ph) +
           "</p:nvPr></p:nvSpPr><p:spPr/><p:txBody><a:bodyPr/><a:lstStyle/>" + std::string(paragraphs) +
           "</p:txBody></p:sp>";
  };
  const std::string slide = slide_of(
      placeholder(2, "<p:ph type=\"title\"/>", "<a:p><a:r><a:rPr lang=\"en-US\"/><a:t>Dark title</a:t></a:r></a:p>") +
      placeholder(3, "<p:ph idx=\"1\"/>",
                  "<a:p><a:r><a:rPr lang=\"en-US\"/><a:t>First level</a:t></a:r></a:p>"
                  "<a:p><a:pPr lvl=\"1\"/><a:r><a:rPr lang=\"en-US\"/><a:t>Second level</a:t></a:r></a:p>"));
  auto darken = [](std::string& xml) {
    const std::string name = "<p:cSld name=\"Title and Content\">";
    xml.insert(xml.find(name) + name.size(), "<p:bg><p:bgRef idx=\"1001\"><a:schemeClr val=\"bg1\"/></p:bgRef></p:bg>");
    const std::string plain = "<p:clrMapOvr><a:masterClrMapping/></p:clrMapOvr>";
    xml.replace(
        xml.find(plain), plain.size(),
        "<p:clrMapOvr><a:overrideClrMapping bg1=\"dk1\" tx1=\"lt1\" bg2=\"dk2\" tx2=\"lt2\" accent1=\"accent1\" "
        "accent2=\"accent2\" accent3=\"accent3\" accent4=\"accent4\" accent5=\"accent5\" accent6=\"accent6\" "
        "hlink=\"hlink\" folHlink=\"folHlink\"/></p:clrMapOvr>");
  };
  webapp::Window* main = open("dark-layout.pptx", {slide}, 2, darken);
  ASSERT_TRUE(main);
  ASSERT_FALSE(shape_with(main, "Second level").empty());
  // The background's colour, then the colour each text is drawn in.
  EXPECT_EQ(drawn(main,
                  "const bg = stage.findOne('.slide-background') ?? stage.findOne('Rect');"
                  " return [bg?.fill(), ...['Dark title', 'First level', 'Second level'].map("
                  "t => stage.find('Text').find(n => n.text() === t)?.fill())]"),
            R"(["#000000","#FFFFFF","#FFFFFF","#FFFFFF"])");
}

// A table whose style is named by a built-in id the file does not define is drawn in that style's
// colours as the other program mixes them: Medium Style 2's body is dark 1 at a:tint 20 % and its
// bands at 40 %, mixed with white in linear light (E7E7E7 and CBCBCB on black), not a raised
// lightness (CCCCCC and 999999; on a navy theme that was a bright blue).
TEST_F(ForeignDeckDrawing, ABuiltInTableStyleIsDrawnInItsMixedTints) {
  std::string rows;
  for (const char* text : {"Head", "Band", "Plain"})
    rows += std::string(
                "<a:tr h=\"370840\"><a:tc><a:txBody><a:bodyPr/><a:lstStyle/><a:p><a:r><a:rPr lang=\"en-US\"/>"
                "<a:t>") +
            text + "</a:t></a:r></a:p></a:txBody><a:tcPr/></a:tc></a:tr>";
  const std::string frame =
      "<p:graphicFrame><p:nvGraphicFramePr><p:cNvPr id=\"2\" name=\"Table\"/><p:cNvGraphicFramePr><a:graphicFrameLocks "
      "noGrp=\"1\"/></p:cNvGraphicFramePr><p:nvPr/></p:nvGraphicFramePr><p:xfrm><a:off x=\"914400\" y=\"914400\"/>"
      "<a:ext cx=\"3657600\" cy=\"1112520\"/></p:xfrm><a:graphic><a:graphicData "
      "uri=\"http://schemas.openxmlformats.org/drawingml/2006/table\"><a:tbl><a:tblPr firstRow=\"1\" bandRow=\"1\">"
      "<a:tableStyleId>{073A0DAA-6AF3-43AB-8588-CEC1D06C72B9}</a:tableStyleId></a:tblPr><a:tblGrid><a:gridCol "
      "w=\"3657600\"/></a:tblGrid>" +
      rows + "</a:tbl></a:graphicData></a:graphic></p:graphicFrame>";
  webapp::Window* main = open("table-style.pptx", {slide_of(frame)});
  ASSERT_TRUE(main);
  ASSERT_FALSE(shape_with(main, "Plain").empty());
  EXPECT_EQ(drawn(main, "return stage.find('.table-cell').slice(1).map(r => r.fill())"), R"(["#CBCBCB","#E7E7E7"])");
}

// Bullets of symbol fonts are drawn as the characters their glyphs show wherever the slide is: in
// the editor's slide, its picture in the slide list and the show (a Wingdings "l" is a disc, "§" a
// square, "Ø" an arrowhead and "v" a diamond, a Symbol "·" a bullet; they were drawn as the letters).
TEST_F(ForeignDeckDrawing, SymbolFontBulletsAreDrawnAsTheirGlyphsInEveryView) {
  std::string paragraphs;
  for (const auto& [font, slot, text] : {std::tuple{"Wingdings", "l", "Disc"}, std::tuple{"Wingdings", "§", "Square"},
                                         std::tuple{"Wingdings", "\xEF\x83\x98", "Arrowhead"},
                                         std::tuple{"Wingdings", "v", "Diamond"}, std::tuple{"Symbol", "·", "Bullet"}})
    paragraphs += std::string("<a:p><a:pPr><a:buFont typeface=\"") + font + "\"/><a:buChar char=\"" + slot +
                  "\"/></a:pPr><a:r><a:rPr lang=\"en-US\"/><a:t>" + text + "</a:t></a:r></a:p>";
  const std::string body =
      "<p:sp><p:nvSpPr><p:cNvPr id=\"2\" name=\"Body\"/><p:cNvSpPr><a:spLocks noGrp=\"1\"/></p:cNvSpPr><p:nvPr><p:ph "
      "idx=\"1\"/></p:nvPr></p:nvSpPr><p:spPr/><p:txBody><a:bodyPr/><a:lstStyle/>" +
      paragraphs + "</p:txBody></p:sp>";
  webapp::Window* main = open("symbol-bullets.pptx", {slide_of(body)}, 2);
  ASSERT_TRUE(main);
  ASSERT_FALSE(shape_with(main, "Arrowhead").empty());
  const std::string want = R"(["●","Disc","▪","Square","➢","Arrowhead","❖","Diamond","•","Bullet"])";
  // The texts drawn on the first stage inside `where`, or null while there is none.
  auto texts_in = [&](std::string_view where) {
    return run_script(main->view(),
                      "const s = window.Konva?.stages.find(s => s.container().closest('" + std::string(where) +
                          "')); const t = s?.find('Text').map(t => t.text()); return t?.length ? t : null");
  };
  EXPECT_EQ(texts_in("[data-testid=slide-view]"), want);
  std::string thumbnail;
  EXPECT_TRUE(run_until([&] { return (thumbnail = texts_in("[data-testid=thumbnail]")) == want; }, 20s)) << thumbnail;
  run_script(main->view(),
             "window.dispatchEvent(new KeyboardEvent('keydown', {key: 'F5', code: 'F5', bubbles: true, cancelable: "
             "true})); return null");
  std::string show;
  EXPECT_TRUE(run_until([&] { return (show = texts_in("[data-testid=show-slide]")) == want; }, 20s)) << show;
}

// A subtitle is body text: where its layout turns the bullet off for the first level only (as
// decks from other programs do), its deeper levels take the master's body bullets ("–" and "•" on
// the corpus deck's master). They were drawn without bullets, in the first level's style.
TEST_F(ForeignDeckDrawing, ASubtitlesDeeperLevelsTakeTheMastersBullets) {
  std::string paragraphs;
  for (const auto& [level, text] : {std::pair{0, "Opening line"}, std::pair{1, "A point"}, std::pair{2, "A detail"}})
    paragraphs += "<a:p><a:pPr lvl=\"" + std::to_string(level) + "\"/><a:r><a:rPr lang=\"en-US\"/><a:t>" + text +
                  "</a:t></a:r></a:p>";
  const std::string subtitle =
      "<p:sp><p:nvSpPr><p:cNvPr id=\"2\" name=\"Subtitle\"/><p:cNvSpPr><a:spLocks noGrp=\"1\"/></p:cNvSpPr><p:nvPr>"
      "<p:ph type=\"subTitle\" idx=\"1\"/></p:nvPr></p:nvSpPr><p:spPr/><p:txBody><a:bodyPr/><a:lstStyle/>" +
      paragraphs + "</p:txBody></p:sp>";
  // The Title Slide layout's subtitle keeps only its first level's style (centred, no bullet).
  webapp::Window* main = open("subtitle-levels.pptx", {slide_of(subtitle)}, 1, [](std::string& xml) {
    const auto from = xml.find("</a:lvl1pPr>", xml.find("type=\"subTitle\"")) + std::string("</a:lvl1pPr>").size();
    xml.erase(from, xml.find("</a:lstStyle>", from) - from);
  });
  ASSERT_TRUE(main);
  const std::string id = shape_with(main, "A detail");
  ASSERT_FALSE(id.empty());
  EXPECT_EQ(drawn(main, "return texts('" + id + "').map(t => t.text)"),
            R"(["Opening line","–","A point","•","A detail"])");
}

// A master's body placeholder may style its deeper levels in its own list style (decks from other
// programs do): its bullet wins over the master's text style of that level ("»" over "–" here).
// The master's text style was drawn.
TEST_F(ForeignDeckDrawing, AMasterPlaceholdersListStyleGivesItsLevelsBullets) {
  const std::string body =
      "<p:sp><p:nvSpPr><p:cNvPr id=\"2\" name=\"Body\"/><p:cNvSpPr><a:spLocks noGrp=\"1\"/></p:cNvSpPr><p:nvPr><p:ph "
      "idx=\"1\"/></p:nvPr></p:nvSpPr><p:spPr/><p:txBody><a:bodyPr/><a:lstStyle/><a:p><a:r><a:rPr lang=\"en-US\"/>"
      "<a:t>First</a:t></a:r></a:p><a:p><a:pPr lvl=\"1\"/><a:r><a:rPr lang=\"en-US\"/><a:t>Second</a:t></a:r></a:p>"
      "</p:txBody></p:sp>";
  webapp::Window* main = open("master-list-style.pptx", {slide_of(body)}, 2, {}, [](std::string& xml) {
    const auto body_ph = xml.find("<p:ph type=\"body\" idx=\"1\"/>");
    const auto list = xml.find("<a:lstStyle/>", body_ph);
    xml.replace(list, std::string("<a:lstStyle/>").size(),
                "<a:lstStyle><a:lvl2pPr><a:buFont typeface=\"Arial\"/><a:buChar char=\"»\"/></a:lvl2pPr></a:lstStyle>");
  });
  ASSERT_TRUE(main);
  const std::string id = shape_with(main, "Second");
  ASSERT_FALSE(id.empty());
  EXPECT_EQ(drawn(main, "return texts('" + id + "').map(t => t.text)"), R"(["•","First","»","Second"])");
}

// A slide's footer whose layout has no footer placeholder (a Blank layout without its footers) is
// drawn in the master's footer style: 12 pt, centred. It was drawn in the plain 18 pt text style,
// as every placeholder without a definition on its layout was (a body lost its master's bullets).
TEST_F(ForeignDeckDrawing, APlaceholderItsLayoutLacksTakesTheMastersStyle) {
  const std::string footer =
      "<p:sp><p:nvSpPr><p:cNvPr id=\"2\" name=\"Footer\"/><p:cNvSpPr><a:spLocks noGrp=\"1\"/></p:cNvSpPr><p:nvPr>"
      "<p:ph type=\"ftr\" sz=\"quarter\" idx=\"11\"/></p:nvPr></p:nvSpPr><p:spPr/><p:txBody><a:bodyPr/><a:lstStyle/>"
      "<a:p><a:r><a:rPr lang=\"en-US\"/><a:t>Footer words</a:t></a:r></a:p></p:txBody></p:sp>";
  webapp::Window* main = open("orphan-footer.pptx", {slide_of(footer)}, 7, [](std::string& xml) {
    for (auto at = xml.find("<p:sp>"); at != std::string::npos; at = xml.find("<p:sp>"))
      xml.erase(at, xml.find("</p:sp>", at) + std::string("</p:sp>").size() - at);
  });
  ASSERT_TRUE(main);
  const std::string id = shape_with(main, "Footer words");
  ASSERT_FALSE(id.empty());
  // Sizes in slide pixels: 12 pt is 16 px.
  EXPECT_EQ(drawn(main, "return texts('" + id + "').map(t => [t.text, Math.round(t.size)])"),
            R"([["Footer words",16]])");
}

}  // namespace
