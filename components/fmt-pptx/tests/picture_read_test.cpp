// Pictures and clips: their images and media imported from the package once, the picture
// properties, the clip extension data and the built-in poster.
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "drawing_fixture.hpp"
#include "fmt_pptx/parts/builtin_poster.hpp"
#include "fmt_pptx/read/picture.hpp"
#include "reader_fixture.hpp"

namespace {
namespace PRISK_UNIQUE_ID {

using fmt_pptx_testing::el;
using fmt_pptx_testing::pn;
using model_prisk::shape::Shape;
namespace picture = model_prisk::picture;

constexpr const char* kSlide = "/ppt/slides/slide1.xml";

struct PicFixture : fmt_pptx_testing::ReaderFixture {
  PicFixture() {
    part("/ppt/media/image1.png", "image/png", "PNG1");
    part("/ppt/media/image2.png", "image/png", "PNG1");
    part("/ppt/media/movie.mp4", "video/mp4", "MP4");
    part("/ppt/media/poster.png", "image/png", std::string(fmt_pptx::parts::builtin_poster()));
    rel(kSlide, "rId1", "image", "../media/image1.png");
    rel(kSlide, "rId2", "image", "../media/image2.png");
    rel(kSlide, "rId3", "image", "../media/gone.png");
    rel(kSlide, "rId4", "video", "../media/movie.mp4");
    rel(kSlide, "rId5", "video", "http://example.com/movie.mp4", fmt_ooxml::relationships::TargetMode::External);
    rel(kSlide, "rId6", "image", "../media/poster.png");
  }
  std::optional<Shape> read(const std::string& notation) {
    return fmt_pptx::read::read_picture(reader(), el(notation), {}, fmt_pptx::read::SlideCtx::for_part(pn(kSlide)));
  }
};

const std::string kFrame = "p:spPr/a:xfrm/(a:off{x=10,y=20},a:ext{cx=300,cy=200})";

std::string pic(const std::string& blip_fill, const std::string& sp_pr_extra = "") {
  return "p:pic/(p:nvPicPr/(p:cNvPr{id=4,name=Photo},p:nvPr),p:blipFill/" + blip_fill +
         ",p:spPr/(a:xfrm/(a:off{x=10,y=20},a:ext{cx=300,cy=200})" + sp_pr_extra + "))";
}

TEST(Picture, PropertiesFromTheBlipAndShapeProperties) {
  struct Case {
    const char* what;
    std::string notation;
    picture::PictureProps expected;
    std::vector<std::string> warnings;
  };
  picture::PictureProps crop;
  crop.crop = picture::Crop{0.1, 0, 0, 0.25};
  picture::PictureProps lum;
  lum.brightness = 0.2, lum.contrast = -0.1, lum.transparency = 0.6;
  picture::PictureProps sepia;
  sepia.recolor = picture::Sepia{};
  picture::PictureProps duo;
  duo.recolor = picture::Duotone{{0, 0, 0}, {255, 255, 255}};
  picture::PictureProps ellipse;
  ellipse.geometry = core_model::geometry::Preset(core_model::geometry::NamedPreset::Ellipse);
  picture::PictureProps shadow;
  shadow.shadow = picture::Shadow{core_model::color::Color(core_model::color::Rgb{0, 0, 0}), 1, 5, 6, 90};
  const std::vector<Case> cases{
      {"crop", pic("(a:blip{r:embed=rId1},a:srcRect{l=10000,b=25000})"), crop, {}},
      {"lum, then the alpha; a later child wins",
       pic("a:blip{r:embed=rId1}/(a:lum{bright=10000},a:lum{bright=20000,contrast=-10000},a:alphaModFix{amt=40000})"),
       lum,
       {}},
      {"black and D9C3A5 is sepia",
       pic("a:blip{r:embed=rId1}/a:duotone/(a:srgbClr{val=000000},a:srgbClr{val=D9C3A5})"),
       sepia,
       {}},
      {"other colours are a duotone",
       pic("a:blip{r:embed=rId1}/a:duotone/(a:srgbClr{val=000000},a:srgbClr{val=FFFFFF})"),
       duo,
       {}},
      {"three colours",
       pic("a:blip{r:embed=rId1}/a:duotone/(a:srgbClr{val=000000},a:srgbClr{val=D9C3A5},a:srgbClr{val=111111})"),
       {},
       {"picture duotone without two colours dropped"}},
      {"an unknown effect and a tile",
       pic("(a:blip{r:embed=rId1}/a:clrChange,a:tile)"),
       {},
       {"tiled picture fill read as stretched", "picture effect clrChange dropped"}},
      {"a rect preset is no crop shape", pic("a:blip{r:embed=rId1}", ",a:prstGeom{prst=rect}"), {}, {}},
      {"an ellipse is", pic("a:blip{r:embed=rId1}", ",a:prstGeom{prst=ellipse}"), ellipse, {}},
      {"an outer shadow without a colour is black; other effects are dropped",
       pic("a:blip{r:embed=rId1}", ",a:effectLst/(a:glow,a:outerShdw{blurRad=5,dist=6,dir=5400000})"),
       shadow,
       {"picture effects other than an outer shadow dropped"}},
  };
  for (const auto& c : cases) {
    PicFixture f;
    auto shape = f.read(c.notation);
    ASSERT_TRUE(shape) << c.what;
    const auto* p = std::get_if<model_prisk::shape::PictureShape>(&shape->kind);
    ASSERT_TRUE(p) << c.what;
    EXPECT_EQ(p->props, c.expected) << c.what;
    EXPECT_EQ(f.lines(), c.warnings) << c.what;
    EXPECT_EQ(shape->name, "Photo") << c.what;
    EXPECT_EQ(shape->id.value, 4u) << c.what;
    EXPECT_EQ(shape->transform.w, 300) << c.what;
  }
}

TEST(Picture, ImagesAreImportedOnceAndMissingOnesDropThePicture) {
  PicFixture f;
  auto a = f.read(pic("a:blip{r:embed=rId1}"));
  auto b = f.read(pic("a:blip{r:embed=rId1}"));
  auto c = f.read(pic("a:blip{r:embed=rId2}"));
  ASSERT_TRUE(a && b && c);
  auto media = [](const Shape& s) { return std::get<model_prisk::shape::PictureShape>(s.kind).media; };
  EXPECT_EQ(media(*a), media(*b));
  EXPECT_EQ(media(*a), media(*c)) << "equal bytes of another part share the stored item";
  EXPECT_EQ(f.consumed.size(), 2u);

  struct Case {
    const char* what;
    std::string notation;
    std::string warning;
  };
  const std::vector<Case> cases{
      {"no blip", "p:pic/(p:blipFill," + kFrame + ")", "picture without image dropped"},
      {"linked", pic("a:blip{r:link=rId1}"), "linked (external) pictures dropped"},
      {"no id", pic("a:blip"), "picture without image dropped"},
      {"dangling", pic("a:blip{r:embed=rId9}"), "picture with dangling relationship rId9 dropped"},
      {"missing part", pic("a:blip{r:embed=rId3}"), "image part /ppt/media/gone.png missing; picture dropped"},
      {"no frame and no placeholder", "p:pic/(p:nvPicPr/p:cNvPr,p:blipFill/a:blip{r:embed=rId1})",
       "shape without position dropped"},
      {"an unknown placeholder type inherits nothing",
       "p:pic/(p:nvPicPr/(p:cNvPr,p:nvPr/p:ph{type=sldImg}),p:blipFill/a:blip{r:embed=rId1})",
       "shape without position dropped"},
  };
  for (const auto& c : cases) {
    PicFixture g;
    EXPECT_FALSE(g.read(c.notation)) << c.what;
    EXPECT_EQ(g.lines(), std::vector<std::string>{c.warning}) << c.what;
  }
}

TEST(Picture, ClipsWithTheirPartsPostersAndExtensionData) {
  auto video = [](const std::string& file, const std::string& media, const std::string& poster_rid) {
    return "p:pic/(p:nvPicPr/(p:cNvPr{id=7,name=Clip},p:nvPr/(" + file + media +
           ")),p:blipFill/a:blip{r:embed=" + poster_rid + "}," + kFrame + ")";
  };
  {
    PicFixture f;
    auto shape = f.read(video("a:videoFile{r:link=rId4}", "", "rId1"));
    ASSERT_TRUE(shape);
    const auto* clip = std::get_if<model_prisk::clip::MediaClip>(&shape->kind);
    ASSERT_TRUE(clip) << "an internal r:link is the clip's part";
    EXPECT_EQ(clip->kind, model_prisk::clip::MediaKind::Video);
    EXPECT_EQ(f.presentation.media.get(clip->media)->content_type, "video/mp4");
    EXPECT_TRUE(clip->poster);
    EXPECT_TRUE(f.lines().empty());
  }
  {
    PicFixture f;
    auto shape = f.read(video("a:videoFile{r:link=rId5}", "", "rId1"));
    ASSERT_TRUE(shape && std::holds_alternative<model_prisk::shape::PictureShape>(shape->kind));
    EXPECT_EQ(f.lines(), std::vector<std::string>{"linked (not embedded) audio/video kept as its poster picture"});
  }
  {
    PicFixture f;
    auto shape =
        f.read(video("a:audioFile{r:link=rId5}",
                     ",p:extLst/p:ext/p14:media{r:embed=rId4}/(p14:trim{st=1500.6,end=-20},p14:fade{in=NaN,out=inf},"
                     "p14:bmkLst/(p14:bmk{name=Intro,time=5},p14:bmk{name=Intro,time=9},p14:bmk{time=3},"
                     "p14:bmk{name=End,time=10.5}))",
                     "rId6"));
    ASSERT_TRUE(shape);
    const auto* clip = std::get_if<model_prisk::clip::MediaClip>(&shape->kind);
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->kind, model_prisk::clip::MediaKind::Audio);
    EXPECT_EQ(clip->trim_start_ms, 1501u);
    EXPECT_EQ(clip->trim_end_ms, 0u);
    EXPECT_EQ(clip->fade_in_ms, 0u);
    EXPECT_EQ(clip->fade_out_ms, 0u);
    EXPECT_EQ(clip->bookmarks, (std::vector<model_prisk::clip::Bookmark>{{"Intro", 5}, {"End", 11}}));
    EXPECT_FALSE(clip->poster) << "the built-in poster is no poster of the clip";
    EXPECT_EQ(f.consumed.count(pn("/ppt/media/poster.png")), 1u) << "and does not count as unused";
  }
  {
    PicFixture f;
    auto shape = f.read(video("a:videoFile", ",p:extLst/p:ext/mc14:media{r:embed=rId4}/p14:trim{st=100}", "rId1"));
    ASSERT_TRUE(shape);
    const auto* clip = std::get_if<model_prisk::clip::MediaClip>(&shape->kind);
    ASSERT_TRUE(clip) << "another prefix still names the part";
    EXPECT_EQ(clip->trim_start_ms, 0u) << "but gives no extension data";
  }
}

// A PNG header (no pixel data) that declares a picture of the size.
std::string png_of(std::uint32_t width, std::uint32_t height) {
  std::string b("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR", 16);
  for (std::uint32_t v : {width, height})
    for (int shift = 24; shift >= 0; shift -= 8) b += static_cast<char>(v >> shift & 0xFF);
  return b + std::string("\x08\x06\0\0\0", 5);
}

// A picture's bytes are kept whatever pixel count its header declares: only what is decoded to
// draw it is bounded, by the shell. Nothing is dropped and nothing is warned about.
TEST(Picture, PicturesOfAnyPixelCountAreKeptWhole) {
  struct Case {
    const char* what;
    std::string image;  // the bytes of image1.png
  };
  const Case cases[] = {
      {"8192 x 8192", png_of(8192, 8192)},
      {"a pixel more", png_of(8192, 8193)},
      {"a phone's 108 megapixels", png_of(12000, 9000)},
      {"a panorama", png_of(40000, 5000)},
      {"a declared size that overflows 32 bits", png_of(0xFFFFFFFF, 0xFFFFFFFF)},
  };
  for (const auto& c : cases) {
    PicFixture f;
    f.part("/ppt/media/image1.png", "image/png", c.image);
    auto shape = f.read(pic("a:blip{r:embed=rId1}"));
    ASSERT_TRUE(shape) << c.what;
    EXPECT_EQ(f.lines(), std::vector<std::string>{}) << c.what;
    const auto& picture = std::get<model_prisk::shape::PictureShape>(shape->kind);
    const auto* item = f.reader().presentation.media.get(picture.media);
    ASSERT_TRUE(item) << c.what;
    EXPECT_EQ(std::string(item->data.span().begin(), item->data.span().end()), c.image) << c.what;
  }
}

TEST(Picture, MillisecondsRoundAndClamp) {
  struct Case {
    std::optional<std::string_view> text;
    std::uint32_t ms;
  };
  for (auto c : std::vector<Case>{{"1500.5", 1501},
                                  {"-20", 0},
                                  {"NaN", 0},
                                  {"inf", 0},
                                  {"x", 0},
                                  {std::nullopt, 0},
                                  {"4294967295.4", std::numeric_limits<std::uint32_t>::max()},
                                  {"1e300", std::numeric_limits<std::uint32_t>::max()}})
    EXPECT_EQ(fmt_pptx::read::read_ms(c.text), c.ms) << c.text.value_or("(none)");
}

TEST(BuiltinPoster, IsA320By180RgbPng) {
  const std::string_view png = fmt_pptx::parts::builtin_poster();
  ASSERT_GT(png.size(), 33u);
  EXPECT_EQ(png.substr(0, 8), std::string_view("\x89PNG\r\n\x1a\n", 8));
  EXPECT_EQ(png.substr(12, 4), "IHDR");
  auto be32 = [&](std::size_t at) {
    return (std::uint32_t(std::uint8_t(png[at])) << 24) | (std::uint32_t(std::uint8_t(png[at + 1])) << 16) |
           (std::uint32_t(std::uint8_t(png[at + 2])) << 8) | std::uint32_t(std::uint8_t(png[at + 3]));
  };
  EXPECT_EQ(be32(16), 320u);
  EXPECT_EQ(be32(20), 180u);
  EXPECT_EQ(png[24], 8) << "8 bits per channel";
  EXPECT_EQ(png[25], 2) << "RGB without alpha";
  EXPECT_EQ(png.substr(png.size() - 8, 4), "IEND");
}

}  // namespace PRISK_UNIQUE_ID
}  // namespace
