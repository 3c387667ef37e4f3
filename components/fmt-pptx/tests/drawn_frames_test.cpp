// Graphic frames kept as what they show: a diagram as the shapes of the drawing stored for it, an
// embedded object as its picture. The fixtures follow the two diagram decks and the object deck of
// the corpus: the drawing named by the data part's dataModelExt through the slide's relationships,
// text with a frame of its own (txXfrm), the object's picture in the fallback of its alternate
// content, an EMF image.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

#include "drawing_fixture.hpp"
#include "fmt_pptx/read/shape_tree.hpp"
#include "reader_fixture.hpp"
#include "round_trip_fixture.hpp"
#include "xml_testing/xml.hpp"

namespace {
namespace PRISK_UNIQUE_ID {

using fmt_pptx_testing::el;
using fmt_pptx_testing::pn;
using model_prisk::shape::AutoShape;
using model_prisk::shape::GroupShape;
using model_prisk::shape::PictureShape;
using model_prisk::shape::Shape;
using model_prisk::shape::Transform;

constexpr const char* kSlide = "/ppt/slides/slide1.xml";
constexpr const char* kDrawingWarning = "diagram kept as its drawing, a group of shapes; it is no longer a diagram";
constexpr const char* kObjectWarning = "embedded or linked object kept as its picture; the object itself is not kept";
const std::string kDgm = "application/vnd.openxmlformats-officedocument.drawingml.diagram";

Transform box(std::int64_t x, std::int64_t y, std::int64_t w, std::int64_t h, double rotation = 0) {
  Transform t;
  t.x = x, t.y = y, t.w = w, t.h = h;
  t.rotation_deg = rotation;
  return t;
}

std::string xfrm(const std::string& name, std::int64_t x, std::int64_t y, std::int64_t cx, std::int64_t cy,
                 const std::string& attrs = "") {
  return name + attrs + "/(a:off{x=" + std::to_string(x) + ",y=" + std::to_string(y) +
         "},a:ext{cx=" + std::to_string(cx) + ",cy=" + std::to_string(cy) + "})";
}

std::string text_of(const Shape& shape) {
  const auto* auto_shape = std::get_if<AutoShape>(&shape.kind);
  if (!auto_shape || !auto_shape->text) return "<none>";
  std::string text;
  for (const auto& paragraph : auto_shape->text->paragraphs)
    for (const auto& run : paragraph.runs) text += run.text;
  return text;
}

// One shape of a diagram's drawing as its writer stores it: outline, style, text and text frame.
std::string drawing_sp(const std::string& prst, const std::string& adjusts, const std::string& own_xfrm,
                       const std::string& text, const std::string& text_xfrm) {
  std::string run =
      text.empty() ? "a:endParaRPr{lang=en-US,sz=1600}" : "a:r/(a:rPr{lang=en-US,sz=1600},a:t\"" + text + "\")";
  return "dsp:sp{modelId=m}/(dsp:nvSpPr/(dsp:cNvPr{id=0},dsp:cNvSpPr),dsp:spPr/(" + own_xfrm +
         ",a:prstGeom{prst=" + prst + "}/a:avLst" + adjusts +
         ",a:solidFill/a:schemeClr{val=accent1},a:ln/a:noFill),dsp:style/(a:lnRef{idx=0}/"
         "a:scrgbClr{r=0,g=0,b=0},a:fillRef{idx=3}/a:scrgbClr{r=0,g=0,b=0},a:effectRef{idx=2}/"
         "a:scrgbClr{r=0,g=0,b=0},a:fontRef{idx=minor}/a:schemeClr{val=lt1}),dsp:txBody/(a:bodyPr{lIns=60960,"
         "tIns=60960,rIns=60960,bIns=60960,numCol=1,spcCol=1270,anchor=ctr}/a:noAutofit,a:lstStyle,a:p/(" +
         run + "))," + text_xfrm + ")";
}

// A rounded rectangle whose text frame is its own text rectangle, a hexagon turned a quarter
// whose text stands upright in a frame of its own, and an arrow without text.
std::string drawing_xml() {
  return "dsp:drawing/dsp:spTree/(dsp:nvGrpSpPr/(dsp:cNvPr{id=0},dsp:cNvGrpSpPr),dsp:grpSpPr," +
         drawing_sp("roundRect", "/a:gd{name=adj,fmla=\"val 10000\"}", xfrm("a:xfrm", 3354, 851360, 1002556, 601534),
                    "shapes[5]", xfrm("dsp:txXfrm", 20972, 868978, 967320, 566298)) +
         "," +
         drawing_sp("hexagon", "/(a:gd{name=adj,fmla=\"val 25000\"},a:gd{name=vf,fmla=\"val 115470\"})",
                    xfrm("a:xfrm", 1546961, 67259, 1016000, 883920, "{rot=5400000}"), "Step",
                    xfrm("dsp:txXfrm", 1750745, 159546, 608432, 699346, "{rot=-5400000}")) +
         "," +
         drawing_sp("rightArrow", "", xfrm("a:xfrm", 1106166, 1027810, 212542, 248634), "",
                    xfrm("dsp:txXfrm", 1106166, 1077537, 148779, 149180)) +
         ")";
}

std::string diagram_frame(const std::string& rel_ids = "dgm:relIds{r:dm=rId2,r:lo=rId3,r:qs=rId4,r:cs=rId5}",
                          bool placed = true) {
  return "p:graphicFrame/(p:nvGraphicFramePr/(p:cNvPr{id=8,name=Diagram 7},p:cNvGraphicFramePr,p:nvPr)," +
         (placed ? xfrm("p:xfrm", 4788024, 3501008, 3816424, 2304256) + "," : std::string()) +
         "a:graphic/a:graphicData{uri=http://schemas.openxmlformats.org/drawingml/2006/diagram}/" + rel_ids + ")";
}

// The diagram's parts beside a slide; the drawing is named from the data part by `drawing_rel`
// of the slide (as both corpus decks do) or, with `on_data`, of the data part.
template <typename Fixture>
void put(Fixture& f, std::string_view name, const std::string& type, const std::string& notation) {
  if constexpr (std::is_same_v<Fixture, fmt_pptx_testing::Deck>) f.part(name, type, notation);
  else f.part(name, type, xml_testing::part(notation));
}

template <typename Fixture>
void diagram_parts(Fixture& f, bool with_drawing = true, bool on_data = false,
                   const std::string& drawing = drawing_xml()) {
  put(f, "/ppt/diagrams/data1.xml", kDgm + "Data+xml",
      "dgm:dataModel/(dgm:ptLst,dgm:extLst/a:ext{uri=x}/dsp:dataModelExt{relId=rId6})");
  put(f, "/ppt/diagrams/layout1.xml", kDgm + "Layout+xml", "dgm:layoutDef");
  put(f, "/ppt/diagrams/quickStyle1.xml", kDgm + "Style+xml", "dgm:styleDef");
  put(f, "/ppt/diagrams/colors1.xml", kDgm + "Colors+xml", "dgm:colorsDef");
  if (with_drawing)
    put(f, "/ppt/diagrams/drawing1.xml", "application/vnd.ms-office.drawingml.diagramDrawing+xml", drawing);
  f.rel(kSlide, "rId2", "diagramData", "../diagrams/data1.xml");
  f.rel(kSlide, "rId3", "diagramLayout", "../diagrams/layout1.xml");
  f.rel(kSlide, "rId4", "diagramQuickStyle", "../diagrams/quickStyle1.xml");
  f.rel(kSlide, "rId5", "diagramColors", "../diagrams/colors1.xml");
  if (on_data) f.rel("/ppt/diagrams/data1.xml", "rId6", "diagramDrawing", "drawing1.xml");
  else f.rel(kSlide, "rId6", "diagramDrawing", "../diagrams/drawing1.xml");
}

struct TreeFixture : fmt_pptx_testing::ReaderFixture {
  fmt_pptx::read::SlideCtx ctx = fmt_pptx::read::SlideCtx::for_part(pn(kSlide));
  std::vector<Shape> read(const std::string& children) {
    return fmt_pptx::read::read_tree(reader(), el("p:spTree/(" + children + ")"), {}, ctx);
  }
};

TEST(DrawnFrames, ADiagramIsReadAsTheGroupOfItsDrawingsShapes) {
  TreeFixture f;
  diagram_parts(f);
  auto shapes = f.read(diagram_frame());
  ASSERT_EQ(shapes.size(), 1u);
  const Shape& group = shapes[0];
  EXPECT_EQ(group.name, "Diagram 7");
  EXPECT_EQ(group.id.value, 8u);
  EXPECT_EQ(group.transform, box(4788024, 3501008, 3816424, 2304256)) << "at the frame's place";
  const auto& children = std::get<GroupShape>(group.kind).children;
  ASSERT_EQ(children.size(), 4u);

  // The drawing is laid out from the frame's corner.
  EXPECT_EQ(children[0].transform, box(3354, 851360, 1002556, 601534));
  EXPECT_EQ(text_of(children[0]), "shapes[5]") << "text that fits the shape's own text rectangle stays in it";
  EXPECT_EQ(children[1].transform, box(1546961, 67259, 1016000, 883920, 90));
  EXPECT_EQ(std::get<AutoShape>(children[1].kind).geometry.prst(), "hexagon");
  EXPECT_EQ(text_of(children[1]), "<none>") << "the turned shape hands its text on";
  EXPECT_EQ(children[2].transform, box(1750745, 159546, 608432, 699346)) << "the text upright in its own frame";
  EXPECT_EQ(text_of(children[2]), "Step");
  EXPECT_EQ(std::get<AutoShape>(children[2].kind).geometry.prst(), "rect");
  EXPECT_TRUE(children[2].text_color && children[2].text_color == children[1].text_color) << "the style's text colour";
  EXPECT_TRUE(std::holds_alternative<model_prisk::shape::Fill::None>(children[2].fill));
  EXPECT_EQ(text_of(children[3]), "") << "an empty text stays with its shape";
  for (const Shape& child : children) EXPECT_EQ(child.id.value, 0u) << "the drawing's ids are not the slide's";

  for (const char* part : {"/ppt/diagrams/data1.xml", "/ppt/diagrams/layout1.xml", "/ppt/diagrams/quickStyle1.xml",
                           "/ppt/diagrams/colors1.xml", "/ppt/diagrams/drawing1.xml"})
    EXPECT_TRUE(f.consumed.contains(pn(part))) << part << " is not reported again as dropped";
  EXPECT_EQ(f.lines(), std::vector<std::string>{kDrawingWarning});
}

TEST(DrawnFrames, ADiagramFindsItsDrawingOrIsDropped) {
  struct Case {
    const char* what;
    bool with_drawing, on_data, placed;
    std::string rel_ids;
    bool kept;
    std::vector<std::string> warnings;
  };
  const std::string ids = "dgm:relIds{r:dm=rId2,r:lo=rId3,r:qs=rId4,r:cs=rId5}";
  const std::vector<Case> cases{
      {"the drawing named through the data part's relationships", true, true, true, ids, true, {kDrawingWarning}},
      {"no drawing part", false, false, true, ids, false, {"graphic frames (diagrams, embedded objects) dropped"}},
      {"no data part named",
       true,
       false,
       true,
       "dgm:relIds{r:lo=rId3}",
       false,
       {"graphic frames (diagrams, embedded objects) dropped"}},
      {"a data part that is not there",
       true,
       false,
       true,
       "dgm:relIds{r:dm=rId9}",
       false,
       {"graphic frames (diagrams, embedded objects) dropped"}},
      {"a frame without a position", true, false, false, ids, false, {"shape without position dropped"}},
  };
  for (const auto& c : cases) {
    TreeFixture f;
    diagram_parts(f, c.with_drawing, c.on_data);
    auto shapes = f.read(diagram_frame(c.rel_ids, c.placed));
    EXPECT_EQ(shapes.size(), c.kept ? 1u : 0u) << c.what;
    EXPECT_EQ(f.lines(), c.warnings) << c.what;
    EXPECT_EQ(f.consumed.contains(pn("/ppt/diagrams/data1.xml")), c.kept) << c.what << ": dropped parts are reported";
  }

  // Frames naming one drawing do not each copy its shapes: a crafted deck could hold many.
  TreeFixture f;
  diagram_parts(f);
  EXPECT_EQ(f.read(diagram_frame() + "," + diagram_frame() + "," + diagram_frame()).size(), 1u);
  EXPECT_EQ(f.lines(),
            (std::vector<std::string>{kDrawingWarning, "graphic frames (diagrams, embedded objects) dropped (2x)"}));
}

// A link in a drawing's text is named by the drawing's relationships; the slide's own rId1 is
// its layout.
TEST(DrawnFrames, ALinkInADrawingGoesWhereTheDrawingSays) {
  TreeFixture f;
  std::string drawing = drawing_xml();
  const std::string run = "a:rPr{lang=en-US,sz=1600},a:t\"shapes[5]\"";
  drawing.replace(drawing.find(run), run.size(), "a:rPr{lang=en-US,sz=1600}/a:hlinkClick{r:id=rId1},a:t\"shapes[5]\"");
  diagram_parts(f, true, false, drawing);
  f.rel(kSlide, "rId1", "slideLayout", "../slideLayouts/slideLayout1.xml");
  f.rel("/ppt/diagrams/drawing1.xml", "rId1", "hyperlink", "https://example.org/",
        fmt_ooxml::relationships::TargetMode::External);
  auto shapes = f.read(diagram_frame());
  ASSERT_EQ(shapes.size(), 1u);
  const auto& text = std::get<AutoShape>(std::get<GroupShape>(shapes[0].kind).children.at(0).kind).text;
  ASSERT_TRUE(text && !text->paragraphs.empty() && !text->paragraphs[0].runs.empty());
  const auto& link = text->paragraphs[0].runs[0].hyperlink;
  ASSERT_TRUE(link);
  EXPECT_EQ(link->target, model_prisk::link::LinkTarget(std::string("https://example.org/")));
  EXPECT_EQ(f.lines(), std::vector<std::string>{kDrawingWarning});
}

// A diagram frame in a group: its drawing follows the group's scale, as the frame does.
TEST(DrawnFrames, ADiagramInAGroupIsScaledWithIt) {
  TreeFixture f;
  diagram_parts(f);
  auto shapes = f.read(
      "p:grpSp/(p:grpSpPr/a:xfrm/(a:off{x=0,y=0},a:ext{cx=1000,cy=1000},a:chOff{x=0,y=0},"
      "a:chExt{cx=2000,cy=2000})," +
      diagram_frame() + ")");
  ASSERT_EQ(shapes.size(), 1u);
  const auto& frame = std::get<GroupShape>(shapes[0].kind).children.at(0);
  EXPECT_EQ(frame.transform, box(2394012, 1750504, 1908212, 1152128));
  EXPECT_EQ(std::get<GroupShape>(frame.kind).children.at(0).transform, box(1677, 425680, 501278, 300767));
}

// An object frame as the corpus deck has it: the choice's oleObj without a picture, the
// fallback's with one, an EMF image.
std::string object_frame(const std::string& graphic_data) {
  return "p:graphicFrame/(p:nvGraphicFramePr/(p:cNvPr{id=2,name=Object 1},p:cNvGraphicFramePr/"
         "a:graphicFrameLocks{noChangeAspect=1},p:nvPr)," +
         xfrm("p:xfrm", 4089400, 3124200, 965200, 609600) +
         ",a:graphic/a:graphicData{uri=http://schemas.openxmlformats.org/presentationml/2006/ole}/" + graphic_data +
         ")";
}

std::string object_pic(const std::string& blip_fill_rest = "") {
  return "p:pic/(p:nvPicPr/(p:cNvPr{id=0},p:cNvPicPr,p:nvPr),p:blipFill/(a:blip{r:embed=rId4}" + blip_fill_rest +
         ",a:stretch/a:fillRect),p:spPr/(" + xfrm("a:xfrm", 100, 200, 300, 400) + ",a:prstGeom{prst=rect}/a:avLst))";
}

std::string ole_obj(const std::string& content, const std::string& spid = "") {
  return "p:oleObj{" + spid +
         "name=Worksheet,showAsIcon=1,r:id=rId3,imgW=965200,imgH=609600,progId=Excel.Sheet.12}/(p:embed" +
         (content.empty() ? "" : "," + content) + ")";
}

TEST(DrawnFrames, AnObjectIsReadAsItsPicture) {
  const std::string emf = std::string("\x01\x00\x00\x00 EMF", 8);
  struct Case {
    const char* what;
    std::string graphic_data;
    bool with_image;
    bool kept;
    double crop_left;
    std::vector<std::string> warnings;
    bool legacy_read = false;      // the legacy drawing holds only this object's shape
    std::string more_legacy = "";  // other shapes of the legacy drawing
  };
  const std::vector<Case> cases{
      {"the fallback's picture",
       "mc:AlternateContent/(mc:Choice{Requires=v}/" + ole_obj("", "spid=_x0000_s1026,") + ",mc:Fallback/" +
           ole_obj(object_pic()) + ")",
       true,
       true,
       0,
       {kObjectWarning},
       true},
      {"a legacy drawing that holds a control's shape too",
       "mc:AlternateContent/(mc:Choice{Requires=v}/" + ole_obj("", "spid=_x0000_s1026,") + ",mc:Fallback/" +
           ole_obj(object_pic()) + ")",
       true,
       true,
       0,
       {kObjectWarning},
       false,
       "<v:shape id=\"_x0000_s2050\" type=\"#_x0000_t201\"/>"},
      {"an object standing alone, its picture cropped",
       ole_obj(object_pic(",a:srcRect{l=25000}")),
       true,
       true,
       0.25,
       {kObjectWarning}},
      {"the picture the legacy drawing holds for the object",
       "mc:AlternateContent/(mc:Choice{Requires=v}/" + ole_obj("", "spid=_x0000_s1026,") + ",mc:Fallback/" +
           ole_obj("") + ")",
       true,
       true,
       0,
       {kObjectWarning},
       true},
      {"an object without a picture",
       ole_obj(""),
       true,
       false,
       0,
       {"graphic frames (diagrams, embedded objects) dropped"}},
      {"a picture whose image is missing",
       ole_obj(object_pic()),
       false,
       false,
       0,
       {"image part /ppt/media/image1.emf missing; picture dropped"}},
  };
  for (const auto& c : cases) {
    TreeFixture f;
    if (c.with_image) f.part("/ppt/media/image1.emf", "image/x-emf", emf);
    f.part("/ppt/embeddings/Microsoft_Excel_Worksheet.xlsx",
           "application/vnd.openxmlformats-officedocument.spreadsheetml.sheet", "PK");
    f.rel(kSlide, "rId3", "package", "../embeddings/Microsoft_Excel_Worksheet.xlsx");
    f.rel(kSlide, "rId4", "image", "../media/image1.emf");
    // The legacy drawing of the corpus deck, its picture named by the drawing's relationships.
    f.part("/ppt/drawings/vmlDrawing1.vml", "application/vnd.openxmlformats-officedocument.vmlDrawing",
           "<xml xmlns:v=\"urn:schemas-microsoft-com:vml\" xmlns:o=\"urn:schemas-microsoft-com:office:office\">"
           "<v:shapetype id=\"_x0000_t75\"/><v:shape id=\"_x0000_s1026\" type=\"#_x0000_t75\" "
           "style='position:absolute;left:322pt;top:246pt;width:76pt;height:48pt'><v:fill on=\"f\"/>"
           "<v:imagedata o:relid=\"rId1\" o:title=\"\"/></v:shape>" +
               c.more_legacy + "</xml>");
    f.rel(kSlide, "rId1", "vmlDrawing", "../drawings/vmlDrawing1.vml");
    f.rel("/ppt/drawings/vmlDrawing1.vml", "rId1", "image", "../media/image1.emf");
    auto shapes = f.read(object_frame(c.graphic_data));
    EXPECT_EQ(f.lines(), c.warnings) << c.what;
    EXPECT_EQ(f.consumed.contains(pn("/ppt/drawings/vmlDrawing1.vml")), c.legacy_read)
        << c.what << ": a legacy drawing of nothing but kept objects is not reported as dropped";
    ASSERT_EQ(shapes.size(), c.kept ? 1u : 0u) << c.what;
    if (!c.kept) continue;
    const Shape& shape = shapes[0];
    EXPECT_EQ(shape.name, "Object 1") << c.what;
    EXPECT_EQ(shape.id.value, 2u) << c.what;
    EXPECT_TRUE(shape.lock_aspect) << c.what << ": the frame's locks";
    EXPECT_EQ(shape.transform, box(4089400, 3124200, 965200, 609600)) << c.what << ": at the frame's place";
    const auto& picture = std::get<PictureShape>(shape.kind);
    EXPECT_EQ(picture.props.crop.left, c.crop_left) << c.what;
    const auto* media = f.presentation.media.get(picture.media);
    ASSERT_NE(media, nullptr) << c.what;
    EXPECT_EQ(media->content_type, "image/x-emf") << c.what;
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(media->data.data()), media->data.size()), emf)
        << c.what << ": the bytes kept";
    EXPECT_TRUE(f.consumed.contains(pn("/ppt/embeddings/Microsoft_Excel_Worksheet.xlsx")))
        << c.what << ": the object's part is named by the warning";
  }
}

// Opened, saved and opened again, the diagram and the object stay what they showed: ordinary
// shapes and a picture, which the file now holds in place of the diagram's parts and the object.
TEST(DrawnFrames, DiagramsAndObjectsKeepWhatTheyShowThroughSaves) {
  const std::string emf = std::string("\x01\x00\x00\x00 EMF", 8);
  fmt_pptx_testing::OneSlide slide;
  // The object's relationships follow the diagram's.
  std::string object = object_frame("mc:AlternateContent/(mc:Choice{Requires=v}/" + ole_obj("") + ",mc:Fallback/" +
                                    ole_obj(object_pic()) + ")");
  for (auto [from, to] : {std::pair{"rId3", "rId7"}, std::pair{"rId4", "rId8"}})
    for (auto at = object.find(from); at != std::string::npos; at = object.find(from)) object.replace(at, 4, to);
  slide.shapes = diagram_frame() + "," + object;
  auto deck = fmt_pptx_testing::one_slide_deck(slide);
  diagram_parts(deck);
  deck.raw("/ppt/media/image1.emf", "image/x-emf", emf);
  deck.raw("/ppt/embeddings/Microsoft_Excel_Worksheet.xlsx",
           "application/vnd.openxmlformats-officedocument.spreadsheetml.sheet", "PK");
  deck.rel(kSlide, "rId7", "package", "../embeddings/Microsoft_Excel_Worksheet.xlsx");
  deck.rel(kSlide, "rId8", "image", "../media/image1.emf");
  const auto r = fmt_pptx_testing::round_trip(deck.bytes());
  ASSERT_TRUE(r.first && r.second);
  EXPECT_EQ(fmt_pptx_testing::lines_but_layouts(*r.first), (std::vector<std::string>{kDrawingWarning, kObjectWarning}));
  EXPECT_EQ(r.second->lines, std::vector<std::string>{}) << "the saved file holds ordinary shapes and a picture";
  EXPECT_EQ(r.second->presentation, r.first->presentation);
  EXPECT_TRUE(r.saved_again == r.saved) << "the second save differs";

  const auto& shapes = r.second->presentation.slides.at(0).shapes;
  ASSERT_EQ(shapes.size(), 2u);
  EXPECT_EQ(std::get<GroupShape>(shapes[0].kind).children.size(), 4u);
  EXPECT_EQ(shapes[1].transform, box(4089400, 3124200, 965200, 609600));
  const std::string written = fmt_pptx_testing::part_of(r.saved, "/ppt/media/image1.emf");
  EXPECT_EQ(written, emf) << "the EMF picture is written whatever the page can decode";
  EXPECT_EQ(fmt_pptx_testing::part_of(r.saved, "/ppt/diagrams/drawing1.xml"), "");
  const std::string slide_xml = fmt_pptx_testing::part_of(r.saved, kSlide);
  EXPECT_NE(slide_xml.find("<a:t>shapes[5]</a:t>"), std::string::npos);
  EXPECT_EQ(slide_xml.find("graphicFrame"), std::string::npos);
}

}  // namespace PRISK_UNIQUE_ID
}  // namespace
