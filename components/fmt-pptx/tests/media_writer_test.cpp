// Pictures, clips and backgrounds as the slide writer writes them, and the package-wide naming of
// media parts.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "drawing_fixture.hpp"
#include "fmt_pptx/master/write_background.hpp"
#include "fmt_pptx/parts/builtin_poster.hpp"
#include "write_fixture.hpp"
#include "xml_testing/xml.hpp"

namespace {
namespace PRISK_UNIQUE_ID {

using core_model::media::MediaId;
using fmt_pptx::write::MediaAs;
using fmt_pptx::write::MediaParts;
using fmt_pptx_testing::add_media;
using fmt_pptx_testing::shape_of;
using fmt_pptx_testing::write_shapes;
using model_prisk::picture::PictureProps;
using model_prisk::shape::PictureShape;
using model_prisk::shape::Shape;
using testing::HasSubstr;
using testing::Not;

model_prisk::presentation::Presentation deck() {
  return model_prisk::presentation::Presentation::empty(9144000, 5143500);
}

TEST(MediaParts, NamesEachItemOnceByItsKind) {
  auto p = deck();
  const std::vector<std::pair<std::string, std::string>> types{
      {"image/png", "media/image1.png"},     {"image/jpg", "media/image2.jpeg"}, {"image/x-emf", "media/image3.emf"},
      {"image/svg+xml", "media/image4.svg"}, {"image/heic", "media/image5.bin"}, {"image/pn", "media/image6.bin"}};
  MediaParts parts;
  for (std::size_t i = 0; i < types.size(); ++i) {
    const auto id = add_media(p, types[i].first, "bytes" + std::to_string(i));
    auto name = parts.part_of(p, id, MediaAs::Image);
    ASSERT_TRUE(name);
    EXPECT_EQ(*name, types[i].second) << types[i].first;
    EXPECT_EQ(parts.part_of(p, id, MediaAs::Image), name);  // the same part again, nothing added
  }
  const auto clip = add_media(p, "video/mp4", "movie");
  EXPECT_EQ(parts.part_of(p, clip, MediaAs::Clip), "media/media1.mp4");
  ASSERT_EQ(parts.parts.size(), types.size() + 1);
  EXPECT_EQ(parts.parts.back().bytes, "movie");
  EXPECT_EQ(parts.parts.back().content_type, "video/mp4");

  auto missing = parts.part_of(p, MediaId(42), MediaAs::Image);
  ASSERT_FALSE(missing);
  EXPECT_EQ(missing.error().text(), "invalid presentation: a shape references missing media 42");
}

// The p:blipFill and the effects of one picture.
TEST(PictureWriter, BlipEffectsCropAndShadow) {
  struct Case {
    const char* name;
    std::function<void(PictureProps&)> set;
    std::vector<std::string> present;
  };
  const std::vector<Case> cases{
      {"plain",
       [](PictureProps&) {},
       {"<p:blipFill><a:blip r:embed=\"rId1\"/><a:stretch><a:fillRect/></a:stretch>",
        "<a:prstGeom prst=\"rect\"><a:avLst/></a:prstGeom>"}},
      {"transparency", [](PictureProps& p) { p.transparency = 0.25; }, {"<a:alphaModFix amt=\"75000\"/>"}},
      {"transparency beyond 1", [](PictureProps& p) { p.transparency = 1.5; }, {"<a:alphaModFix amt=\"0\"/>"}},
      {"sepia",
       [](PictureProps& p) { p.recolor = model_prisk::picture::Sepia{}; },
       {"<a:duotone><a:srgbClr val=\"000000\"/><a:srgbClr val=\"D9C3A5\"/></a:duotone>"}},
      {"black and white",
       [](PictureProps& p) { p.recolor = model_prisk::picture::BlackWhite{0.5}; },
       {"<a:biLevel thresh=\"50000\"/>"}},
      {"brightness only", [](PictureProps& p) { p.brightness = -0.2; }, {"<a:lum bright=\"-20000\"/>"}},
      {"crop left",
       [](PictureProps& p) { p.crop.left = 0.1; },
       {"<a:blip r:embed=\"rId1\"/><a:srcRect l=\"10000\"/><a:stretch>"}},
      {"tiny crops", [](PictureProps& p) { p.crop = {0.000004, 0.000004, 0, 0}; }, {"<a:srcRect/>"}},
      {"negative crop", [](PictureProps& p) { p.crop.bottom = -0.5; }, {"<a:srcRect b=\"-50000\"/>"}},
      {"shadow",
       [](PictureProps& p) { p.shadow = model_prisk::picture::Shadow{{}, 0.5, -3, 40, -45}; },
       {"<a:effectLst><a:outerShdw blurRad=\"0\" dist=\"40\" dir=\"18900000\" algn=\"tl\" rotWithShape=\"0\">"}},
      {"crop geometry",
       [](PictureProps& p) { p.geometry = core_model::geometry::NamedPreset::Ellipse; },
       {"<a:prstGeom prst=\"ellipse\">"}},
  };
  for (const auto& c : cases) {
    auto p = deck();
    const auto image = add_media(p, "image/png", "png");
    PictureShape picture{image, {}};
    c.set(picture.props);
    MediaParts parts;
    auto w = write_shapes(p, parts, {shape_of(2, picture)});
    ASSERT_TRUE(w) << c.name;
    for (const auto& s : c.present) EXPECT_THAT(w->xml, HasSubstr(s)) << c.name;
  }
}

TEST(PictureWriter, OneRelationshipPerMediaInAPartAndOnePartPerPackage) {
  auto p = deck();
  const auto image = add_media(p, "image/png", "png");
  const PictureShape picture{image, {}};
  MediaParts parts;
  auto first = write_shapes(p, parts, {shape_of(2, picture), shape_of(3, picture)});
  auto second = write_shapes(p, parts, {shape_of(4, picture)});
  ASSERT_TRUE(first && second);
  ASSERT_EQ(first->rels.size(), 1U);
  EXPECT_EQ(first->rels.list()[0].target, "../media/image1.png");
  EXPECT_EQ(first->rels.list()[0].rel_type, fmt_pptx::write::kImageRelType);
  ASSERT_EQ(second->rels.size(), 1U);
  EXPECT_EQ(second->rels.list()[0].target, "../media/image1.png");
  EXPECT_EQ(parts.parts.size(), 1U);

  // A background of the same picture in one part shares the relationship too.
  auto writer = fmt_pptx::write::SlideWriter::create(p, {}, parts, {});
  ASSERT_TRUE(writer.background(model_prisk::theme::PictureFill{.media = image}));
  ASSERT_TRUE(writer.picture(shape_of(2, picture), image, {}));
  EXPECT_EQ(writer.rels.size(), 1U);
}

TEST(PictureWriter, MissingMediaFailsEveryKind) {
  auto p = deck();
  const MediaId missing(9);
  model_prisk::clip::MediaClip clip;
  clip.media = missing;
  const std::vector<Shape> shapes{
      shape_of(2, PictureShape{missing, {}}), shape_of(3, clip),
      shape_of(4, model_prisk::shape::GroupShape{{shape_of(5, PictureShape{missing, {}})}})};
  for (const auto& shape : shapes) {
    MediaParts parts;
    auto w = write_shapes(p, parts, {shape});
    ASSERT_FALSE(w);
    EXPECT_EQ(w.error(), fmt_pptx::Error(fmt_pptx::Error::InvalidPresentation{"a shape references missing media 9"}));
  }
  MediaParts parts;
  auto writer = fmt_pptx::write::SlideWriter::create(p, {}, parts, {});
  EXPECT_FALSE(writer.background(model_prisk::theme::PictureFill{.media = missing}));
}

TEST(MediaWriter, ClipsWithTheBuiltInPoster) {
  auto p = deck();
  const auto a = add_media(p, "image/png", "a");
  const auto b = add_media(p, "image/jpeg", "b");
  const auto movie = add_media(p, "video/mp4", "movie");
  const auto sound = add_media(p, "audio/mpeg", "sound");
  MediaParts parts;
  ASSERT_TRUE(parts.part_of(p, a, MediaAs::Image));
  ASSERT_TRUE(parts.part_of(p, b, MediaAs::Image));

  model_prisk::clip::MediaClip video;
  video.media = movie;
  video.trim_end_ms = 2500;
  video.bookmarks = {{"start", 10}};
  model_prisk::clip::MediaClip audio;
  audio.kind = model_prisk::clip::MediaKind::Audio;
  audio.media = sound;
  auto w = write_shapes(p, parts, {shape_of(2, video), shape_of(3, audio)});
  ASSERT_TRUE(w) << w.error().text();

  // The poster is stored once, after the two images already named, and shared.
  EXPECT_EQ(parts.default_poster, "media/image3.png");
  const auto poster =
      std::ranges::find(parts.parts, std::string("media/image3.png"), &fmt_pptx::write::MediaPart::name);
  ASSERT_NE(poster, parts.parts.end());
  EXPECT_EQ(poster->bytes, fmt_pptx::parts::builtin_poster());
  std::vector<std::pair<std::string, std::string>> rels;
  for (const auto& r : w->rels) rels.emplace_back(r.rel_type.substr(r.rel_type.rfind('/') + 1), r.target);
  const std::vector<std::pair<std::string, std::string>> expected{
      {"media", "../media/media1.mp4"}, {"video", "../media/media1.mp4"}, {"image", "../media/image3.png"},
      {"media", "../media/media2.mp3"}, {"audio", "../media/media2.mp3"}, {"image", "../media/image3.png"}};
  EXPECT_EQ(rels, expected);

  EXPECT_THAT(w->xml, HasSubstr("<a:hlinkClick r:id=\"\" action=\"ppaction://media\"/>"));
  EXPECT_THAT(w->xml, HasSubstr("<a:videoFile r:link=\"rId2\"/><p:extLst><p:ext uri=\"{DAA4B4D4-6D71-4841-9C94-"
                                "3DE7FCFB9230}\"><p14:media xmlns:p14=\"http://schemas.microsoft.com/office/"
                                "powerpoint/2010/main\" r:embed=\"rId1\"><p14:trim end=\"2500\"/><p14:bmkLst>"
                                "<p14:bmk name=\"start\" time=\"10\"/></p14:bmkLst></p14:media>"));
  EXPECT_THAT(w->xml, HasSubstr("<a:audioFile r:link=\"rId5\"/>"));
  EXPECT_THAT(w->xml, HasSubstr("r:embed=\"rId4\"/></p:ext>"));  // an audio clip without trims: empty p14:media
  ASSERT_EQ(w->media.size(), 2U);
  EXPECT_EQ(w->media[0].spid, 2U);
  EXPECT_EQ(w->media[1].spid, 3U);
  EXPECT_EQ(w->media[1].clip, audio);
}

TEST(MediaWriter, AClickActionReplacesTheMediaAction) {
  auto p = deck();
  model_prisk::clip::MediaClip clip;
  clip.media = add_media(p, "video/mp4", "movie");
  Shape shape = shape_of(2, clip);
  shape.click_action =
      model_prisk::link::Hyperlink{model_prisk::link::SlideRef(model_prisk::link::NextSlide{}), std::nullopt};
  MediaParts parts;
  auto w = write_shapes(p, parts, {shape});
  ASSERT_TRUE(w);
  EXPECT_THAT(w->xml, HasSubstr("action=\"ppaction://hlinkshowjump?jump=nextslide\""));
  EXPECT_THAT(w->xml, Not(HasSubstr("ppaction://media")));
}

TEST(BackgroundWriter, EveryKind) {
  using model_prisk::theme::Background;
  model_prisk::theme::BgGradient gradient;
  gradient.angle_deg = -90;
  gradient.stops = {{.pos = 1.2, .color = core_model::color::Rgb{255, 0, 0}, .transparency = 0}};
  model_prisk::theme::BgGradient circle;
  circle.shape = model_prisk::theme::GradientShape::Circle;
  const std::vector<std::pair<Background, std::string>> cases{
      {Background(model_prisk::shape::Fill{}), "p:bg/p:bgPr/(a:noFill,a:effectLst)"},
      {Background(model_prisk::shape::Fill(core_model::color::Color(core_model::color::Rgb{0, 10, 255}))),
       "p:bg/p:bgPr/(a:solidFill/a:srgbClr{val=000AFF},a:effectLst)"},
      {Background(model_prisk::theme::BgStyleRef{1001, core_model::color::Rgb{1, 1, 1}}),
       "p:bg/p:bgRef{idx=1001}/a:srgbClr{val=010101}"},
      {Background(gradient),
       "p:bg/p:bgPr/(a:gradFill{flip=none,rotWithShape=1}/(a:gsLst/a:gs{pos=100000}/a:srgbClr{val=FF0000},"
       "a:lin{ang=16200000,scaled=1},a:tileRect),a:effectLst)"},
      {Background(circle),
       "p:bg/p:bgPr/(a:gradFill{flip=none,rotWithShape=1}/(a:gsLst,a:path{path=circle}/"
       "a:fillToRect{l=50000,t=50000,r=50000,b=50000},a:tileRect),a:effectLst)"},
      {Background(model_prisk::theme::PatternFill{"dkDnDiag", core_model::color::Rgb{},
                                                  core_model::color::Rgb{255, 255, 255}}),
       "p:bg/p:bgPr/(a:pattFill{prst=dkDnDiag}/(a:fgClr/a:srgbClr{val=000000},a:bgClr/a:srgbClr{val=FFFFFF}),"
       "a:effectLst)"},
  };
  for (const auto& [background, expected] : cases) {
    auto p = deck();
    MediaParts parts;
    auto writer = fmt_pptx::write::SlideWriter::create(p, {}, parts, {});
    ASSERT_TRUE(writer.background(background));
    const auto body = std::move(writer.out).finish().substr(xml::kDeclaration.size());
    EXPECT_TRUE(xml_testing::xml_equal(body, xml_testing::cxml(expected)));
  }
}

TEST(BackgroundWriter, Pictures) {
  auto p = deck();
  const auto image = add_media(p, "image/png", "png");
  const std::vector<std::pair<model_prisk::theme::PictureFill, std::string>> cases{
      {{.media = image, .tile = true},
       "p:bg/p:bgPr/(a:blipFill{dpi=0,rotWithShape=1}/(a:blip{r:embed=rId1},a:srcRect,"
       "a:tile{tx=0,ty=0,sx=100000,sy=100000,flip=none,algn=tl}),a:effectLst)"},
      {{.media = image, .transparency = 0.4, .offsets = {0.1, 0, 0, 0}},
       "p:bg/p:bgPr/(a:blipFill{dpi=0,rotWithShape=1}/(a:blip{r:embed=rId1}/a:alphaModFix{amt=60000},a:srcRect,"
       "a:stretch/a:fillRect{l=10000,t=0,r=0,b=0}),a:effectLst)"},
  };
  for (const auto& [fill, expected] : cases) {
    MediaParts parts;
    auto writer = fmt_pptx::write::SlideWriter::create(p, {}, parts, {});
    ASSERT_TRUE(writer.background(fill));
    const auto body = std::move(writer.out).finish().substr(xml::kDeclaration.size());
    EXPECT_TRUE(xml_testing::xml_equal(body, xml_testing::cxml(expected)));
  }
}

}  // namespace PRISK_UNIQUE_ID
}  // namespace
