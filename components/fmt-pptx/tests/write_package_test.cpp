// What the writer produces is a sound package for any reader: every part well-formed XML (but
// media and workbooks) with a content type, every internal target present, every part reachable
// from the package relationships, and no two part names equal ignoring ASCII case.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <set>
#include <string>
#include <vector>

#include "fmt_ooxml/package.hpp"
#include "fmt_pptx/write/write_pptx.hpp"
#include "fmt_pptx/write/write_thmx.hpp"
#include "package_soundness.hpp"
#include "write_fixture.hpp"
#include "xml/tree.hpp"

namespace {
namespace PRISK_UNIQUE_ID {

using fmt_ooxml::package::Package;
using fmt_ooxml::part_name::PartName;
using fmt_ooxml::relationships::TargetMode;
using fmt_pptx_testing::add_media;
using fmt_pptx_testing::expect_sound;
using fmt_pptx_testing::shape_of;
using model_prisk::NodeId;
using model_prisk::presentation::Presentation;

// A deck that uses every kind of part: pictures shared between slides, a clip with the built-in
// poster, a chart with its workbook, a table, a group and a connector, notes, a transition sound,
// a picture background on the master and a second design.
Presentation rich_deck() {
  auto p = Presentation::empty(12192000, 6858000);
  const auto png = add_media(p, "image/png", "png bytes");
  const auto jpg = add_media(p, "image/jpeg", "jpeg bytes");
  const auto movie = add_media(p, "video/mp4", "movie bytes");
  const auto sound = add_media(p, "audio/wav", "sound bytes");
  p.master.background = model_prisk::theme::PictureFill{.media = jpg};
  for (std::uint64_t s = 0; s < 3; ++s) {
    model_prisk::slide::Slide slide;
    slide.id = NodeId(1000 + s);
    slide.layout = p.layouts[s % 2].kind;
    slide.shapes.push_back(shape_of(1100 + s * 10, model_prisk::shape::PictureShape{png, {}}));
    model_prisk::clip::MediaClip clip;
    clip.media = movie;
    slide.shapes.push_back(shape_of(1101 + s * 10, clip));
    slide.shapes.push_back(
        shape_of(1102 + s * 10, model_prisk::shape::ShapeKind::Chart(
                                    model_prisk::chart::ChartShape::sample(core_model::chart::ChartKind::Bar{}))));
    slide.shapes.push_back(shape_of(1103 + s * 10, model_prisk::shape::Shape::table(2, 2, {.w = 100, .h = 100}).kind));
    model_prisk::connector::Connector connector;
    connector.start = model_prisk::connector::Attach{NodeId(1100 + s * 10), 1};
    slide.shapes.push_back(shape_of(1104 + s * 10, connector));
    slide.shapes.push_back(shape_of(1105 + s * 10, model_prisk::shape::GroupShape{{shape_of(1106 + s * 10, {})}}));
    if (s != 1) slide.notes = "Notes of slide " + std::to_string(s + 1);
    model_prisk::anim::Transition transition;
    transition.sound = model_prisk::anim::PlaySound{sound, false};
    slide.transition = transition;
    p.slides.push_back(std::move(slide));
  }
  model_prisk::design::Design extra;
  extra.id = 3;
  extra.master = p.master;
  extra.layouts = {p.layouts[0]};
  extra.theme = p.theme;
  extra.theme.name = "Second";
  p.designs.push_back(extra);
  p.slides[2].design = 3;
  return p;
}

TEST(WritePackage, EveryPartIsSoundAndReachable) {
  const auto p = rich_deck();
  auto written = fmt_pptx::write::write_with_context(p, {});
  ASSERT_TRUE(written) << written.error().text();
  expect_sound(*written);
  // The same model gives the same bytes.
  EXPECT_EQ(fmt_pptx::write::write_with_context(p, {}), written);

  auto package = Package::open(*written);
  ASSERT_TRUE(package);
  std::vector<std::string> media;
  for (const auto& [name, part] : package->parts())
    if (name.text().starts_with("/ppt/media/") || name.text().starts_with("/ppt/embeddings/"))
      media.push_back(name.text());
  // One part per media item however many slides use it (the poster counted once), one workbook per chart.
  EXPECT_EQ(std::ranges::count_if(media, [](const auto& n) { return n.starts_with("/ppt/embeddings/"); }), 3);
  EXPECT_EQ(std::ranges::count_if(media, [](const auto& n) { return n.starts_with("/ppt/media/"); }), 5);
}

TEST(WritePackage, ThemeFilesAreSoundToo) {
  auto written = fmt_pptx::write::write_thmx(rich_deck());
  ASSERT_TRUE(written) << written.error().text();
  expect_sound(*written);
}

}  // namespace PRISK_UNIQUE_ID
}  // namespace
