// The background commands: the checks of a background about to be installed, the three targets,
// and the inverses of a slide's plain fill over every kind of old background.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <set>
#include <string>
#include <vector>

#include "command_check.hpp"
#include "engine_fixtures.hpp"
#include "prisk_core/doc/prisk_document.hpp"

namespace prisk_core_test {
namespace {
namespace PRISK_UNIQUE_ID {

using core_model::color::Color;
using core_model::color::Rgb;
using model_prisk::layout::BuiltinLayout;
using model_prisk::layout::LayoutKind;
using model_prisk::theme::Background;
using model_prisk::theme::BgGradient;
using model_prisk::theme::BgStop;
using model_prisk::theme::PatternFill;
using model_prisk::theme::PictureFill;
using prisk_core::command::BackgroundTarget;
using prisk_core::command::RestoreSlideContent;
using prisk_core::command::SetBackground;
using prisk_core::command::SetSlideBackground;

const Color red = Rgb{0xFF, 0, 0};
const Color blue = Rgb{0, 0, 0xFF};

// Three slides (1, 4, 7) and one picture in the store.
struct Fixture {
  // Must be declared before `picture`: members are initialised in this order, and the picture is
  // inserted into this presentation's media store.
  Presentation p = with_slides(3);
  core_model::media::MediaId picture = p.media.insert("image/png", std::vector<std::uint8_t>{1, 2, 3});
};

// Starts from a default fill and lets `change` set what a case needs, so a row names just the
// fields it is about. The id is not looked up here, which lets a case use one that is not stored.
PictureFill picture_of(core_model::media::MediaId id, auto change) {
  PictureFill fill;
  fill.media = id;
  change(fill);
  return fill;
}

// Stops lie half a unit apart: three of them sit at 0, 0.5 and 1. A count of 1 gives the gradient
// that the checks refuse as too short.
BgGradient gradient(std::size_t stops) {
  BgGradient g;
  for (std::size_t i = 0; i < stops; ++i) g.stops.push_back(BgStop{double(i) / 2, red, 0});
  return g;
}

// Sends a background to the Title Only layout, a target that takes theme styles as well as fills.
// The empty last field leaves the layout's master graphics setting alone.
PriskCommand on_layout(Background background) {
  return SetBackground{LayoutKind(BuiltinLayout::TitleOnly), std::move(background), std::nullopt};
}

// The limits themselves are accepted: offsets of 10 and -10, tile scales of 0.01 and 100, a
// transparency of 1. The neighbouring rows step just outside. Pattern names are matched with their
// case, so "sphere" passes and "Sphere" is unknown.
TEST(BackgroundChecksTest, PictureGradientAndPatternBounds) {
  Fixture f;
  const auto id = f.picture;
  // Every ordered comparison with a NaN is false, so a check that merely asks for "too small" or
  // "too large" would let it through. The rows using it pin that it is refused.
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const std::string scale = "background picture offsets or scale out of range";
  const std::string transparency = "background transparency must be 0\u20261";
  struct Case {
    const char* name;
    Background background;
    std::string error;  // empty: accepted
  };
  const std::vector<Case> cases{
      {"offsets of 10", picture_of(id, [](auto& p) { p.offsets = {10, -10, 10, -10}; }), ""},
      {"an offset of 10.5", picture_of(id, [](auto& p) { p.offsets = {0, 0, 10.5, 0}; }), scale},
      {"a tile offset of -10.5", picture_of(id, [](auto& p) { p.tile_offset = {0, -10.5}; }), scale},
      {"a tile offset not a number", picture_of(id, [&](auto& p) { p.tile_offset = {nan, 0}; }), scale},
      {"tile scales 0.01 and 100", picture_of(id, [](auto& p) { p.tile_scale = {0.01, 100}; }), ""},
      {"a tile scale of 0.005", picture_of(id, [](auto& p) { p.tile_scale = {0.005, 1}; }), scale},
      {"a tile scale above 100", picture_of(id, [](auto& p) { p.tile_scale = {1, 100.5}; }), scale},
      {"transparency 1", picture_of(id, [](auto& p) { p.transparency = 1; }), ""},
      {"transparency 1.0001", picture_of(id, [](auto& p) { p.transparency = 1.0001; }), transparency},
      {"transparency not a number", picture_of(id, [&](auto& p) { p.transparency = nan; }), transparency},
      {"transparency before geometry",
       picture_of(id,
                  [](auto& p) {
                    // Breaks two rules at once, with the scale of 0 below. The transparency
                    // message must win, which fixes the order of the two checks.
                    p.transparency = -0.5;
                    p.tile_scale = {0, 0};
                  }),
       transparency},
      {"a picture not stored", picture_of(core_model::media::MediaId(99), [](auto&) {}),
       "background picture 99 is not in the media store"},
      {"two gradient stops", gradient(2), ""},
      {"one gradient stop", gradient(1), "a gradient needs 2\u201310 stops, not 1"},
      {"sphere", PatternFill{"sphere", red, blue}, ""},
      {"weave", PatternFill{"weave", red, blue}, "unknown pattern \"weave\""},
      {"a preset in another case", PatternFill{"Sphere", red, blue}, "unknown pattern \"Sphere\""},
      {"a theme style", Background::Style{1002, red}, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // f.p is not moved from, as the later cases need it again with its stored picture.
    auto d = document_of(f.p);
    if (c.error.empty()) {
      ASSERT_TRUE(expect_applies(d, on_layout(c.background)));
      // The background is installed exactly as given, with no field adjusted on the way.
      EXPECT_EQ(d.presentation.layout(BuiltinLayout::TitleOnly)->background, std::optional(c.background));
    } else {
      expect_refused(d, on_layout(c.background), invalid_command(c.error));
    }
  }
}

// The third field of SetBackground says whether to hide the master's graphics: true hides them,
// nothing leaves the setting as it is. The master itself accepts no value there, and even false is
// refused.
TEST(BackgroundTargetsTest, MasterLayoutAndSlides) {
  Fixture f;
  // Differs from the built-in background, so that resetting the master and the old value kept in
  // the inverse can both be recognised.
  f.p.master.background = Background(model_prisk::shape::Fill(red));
  const Background style = Background::Style{1003, blue};
  const model_prisk::master::SlideMaster builtin_master;
  struct Case {
    const char* name;
    SetBackground command;
    std::string error;
  };
  // The last row combines an unknown layout with a gradient of one stop. The layout is reported,
  // so the target is resolved before the background is checked. The style refused for slides is
  // the same one that the master and a layout accept further down.
  const std::vector<Case> refused{
      {"the master hides nothing",
       {BackgroundTarget::Master{}, gradient(2), false},
       "the master has no master graphics to hide"},
      {"a style on slides", {std::vector{NodeId{1}}, style, std::nullopt}, "slides take explicit background fills"},
      {"an unknown layout", {LayoutKind::custom("Agenda"), gradient(2), std::nullopt}, "unknown layout custom:Agenda"},
      {"the layout is looked up first",
       {LayoutKind::custom("Agenda"), gradient(1), std::nullopt},
       "unknown layout custom:Agenda"},
  };
  for (const auto& c : refused) {
    SCOPED_TRACE(c.name);
    auto d = document_of(f.p);
    expect_refused(d, c.command, invalid_command(c.error));
  }
  {
    auto d = document_of(f.p);
    // Slide 4 exists, but 5 is the id of one of its shapes. One bad entry is enough to refuse the
    // whole list.
    expect_refused(d, SetBackground{std::vector{NodeId{4}, NodeId{5}}, gradient(2), std::nullopt},
                   PriskError{PriskError::UnknownSlide{NodeId{5}}});
  }

  // The steps from here on share one document and build on each other, so their order matters.
  auto d = document_of(f.p);
  // The master has no state without a background, so clearing it means going back to the one of a
  // newly built SlideMaster.
  auto master = expect_applies(d, SetBackground{BackgroundTarget::Master{}, std::nullopt, std::nullopt});
  ASSERT_TRUE(master);
  EXPECT_EQ(d.presentation.master.background, builtin_master.background);
  // The inverse carries the master as it was before the command. std::get throws if it is another
  // kind of command, which fails the test.
  EXPECT_EQ(std::get<prisk_core::command::RestoreDesign>(master->inverse).master.background, f.p.master.background);
  ASSERT_TRUE(expect_applies(d, SetBackground{BackgroundTarget::Master{}, style, std::nullopt}));
  EXPECT_EQ(d.presentation.master.background, style);

  ASSERT_TRUE(expect_applies(d, SetBackground{LayoutKind(BuiltinLayout::Blank), style, true}));
  const auto* blank = d.presentation.layout(BuiltinLayout::Blank);
  EXPECT_EQ(blank->background, std::optional(style));
  EXPECT_FALSE(blank->show_master_shapes);
  // Both optional fields are empty but act differently: the empty background removes the layout's
  // own one, while the empty hide field changes nothing, so the graphics hidden by the previous
  // step stay hidden.
  ASSERT_TRUE(expect_applies(d, SetBackground{LayoutKind(BuiltinLayout::Blank), std::nullopt, std::nullopt}));
  // Looked up again and not reused, so the test does not rely on the old pointer staying valid
  // across a command.
  blank = d.presentation.layout(BuiltinLayout::Blank);
  EXPECT_EQ(blank->background, std::nullopt);
  EXPECT_FALSE(blank->show_master_shapes);

  ASSERT_TRUE(expect_applies(d, SetBackground{std::vector{NodeId{7}}, gradient(3), true}));
  EXPECT_EQ(d.presentation.slides[2].background, std::optional<Background>(gradient(3)));
  EXPECT_FALSE(d.presentation.slides[2].show_master_shapes);
}

// With 1, 1, 4 the second entry is dropped, but 1, 4, 1 stays as three entries, since the equal
// ones are not next to each other. An empty list is accepted and edits nothing.
TEST(BackgroundTargetsTest, OnlyNeighbouringRepeatsOfASlideAreDropped) {
  const std::vector<std::pair<std::vector<NodeId>, std::vector<NodeId>>> cases{
      {{NodeId{1}, NodeId{1}, NodeId{4}}, {NodeId{1}, NodeId{4}}},
      {{NodeId{1}, NodeId{4}, NodeId{1}}, {NodeId{1}, NodeId{4}, NodeId{1}}},
      {{}, {}},
  };
  for (const auto& [listed, edited] : cases) {
    Fixture f;
    auto d = document_of(f.p);
    auto checked = expect_applies(d, SetBackground{listed, gradient(2), std::nullopt});
    ASSERT_TRUE(checked);
    std::vector<NodeId> restored;
    for (const auto& slide : std::get<RestoreSlideContent>(checked->inverse).slides) restored.push_back(slide.id);
    // The inverse holds one entry for each edit in the listed order, so for 1, 4, 1 slide 1
    // appears twice.
    EXPECT_EQ(restored, edited);
    // The patch names a slide once however often it was edited: for 1, 4, 1 it holds two slides
    // against three entries in the inverse.
    EXPECT_EQ(checked->patch.slides.size(), std::set(edited.begin(), edited.end()).size());
  }
}

// Undo of a plain fill puts back any old background, also one that "setBackground" would refuse
// (a theme style, a pattern the list lacks, as files bring them), by the slide as it was.
TEST(SlideBackgroundTest, EveryOldBackgroundComesBack) {
  // The undo uses the narrowest command able to carry the old background: the plain fill command,
  // the general background command, or the whole slide content where the general command would
  // refuse the value.
  enum class Inverse { Plain, General, Whole };
  struct Case {
    const char* name;
    std::optional<Background> old;
    Inverse inverse;
  };
  Fixture f;
  const std::vector<Case> cases{
      {"none", std::nullopt, Inverse::Plain},
      {"a fill", Background(model_prisk::shape::Fill(blue)), Inverse::Plain},
      {"no fill", Background(model_prisk::shape::Fill(model_prisk::shape::NoFill{})), Inverse::Plain},
      {"a gradient", gradient(2), Inverse::General},
      {"a known pattern", PatternFill{"sphere", red, blue}, Inverse::General},
      {"a stored picture", picture_of(f.picture, [](auto&) {}), Inverse::General},
      {"a theme style", Background::Style{1001, red}, Inverse::Whole},
      {"a pattern outside the list", PatternFill{"weave", red, blue}, Inverse::Whole},
      {"a broken gradient", gradient(1), Inverse::Whole},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Presentation p = f.p;
    // Written straight into the presentation, past the checks of the commands. This is the way an
    // unlisted pattern or a gradient of one stop gets onto the slide.
    p.slides[1].background = c.old;
    auto d = document_of(p);
    // The new fill is the same for all cases, so the kind of inverse depends on the old background
    // alone.
    auto checked = expect_applies(d, SetSlideBackground{NodeId{4}, model_prisk::shape::Fill(red)});
    ASSERT_TRUE(checked);
    EXPECT_EQ(d.presentation.slides[1].background, std::optional(Background(model_prisk::shape::Fill(red))));
    EXPECT_EQ(checked->patch.slides.size(), 1u);
    const auto& inverse = checked->inverse;
    switch (c.inverse) {
      // No background and an explicit NoFill both land here: the command takes an optional fill,
      // so it can express either.
      case Inverse::Plain: EXPECT_TRUE(std::holds_alternative<SetSlideBackground>(inverse)); break;
      case Inverse::General: EXPECT_TRUE(std::holds_alternative<SetBackground>(inverse)); break;
      case Inverse::Whole: EXPECT_TRUE(std::holds_alternative<RestoreSlideContent>(inverse)); break;
    }
  }
}

TEST(SlideBackgroundTest, ClearsAndLeavesTheRestOfTheSlide) {
  Fixture f;
  f.p.slides[0].background = Background(model_prisk::shape::Fill(blue));
  // Hidden graphics show whether the command touches more than the background: the flag must still
  // be false after the clearing.
  f.p.slides[0].show_master_shapes = false;
  auto d = document_of(f.p);
  // A missing fill is the request to clear the slide's own background.
  ASSERT_TRUE(expect_applies(d, R"({"type":"setSlideBackground","slide":1})"));
  EXPECT_EQ(d.presentation.slides[0].background, std::nullopt);
  EXPECT_FALSE(d.presentation.slides[0].show_master_shapes);
  // Id 2 is in use, but by a shape of slide 1, so it does not count as a slide.
  expect_refused(d, R"({"type":"setSlideBackground","slide":2})", PriskError{PriskError::UnknownSlide{NodeId{2}}});
}

TEST(BackgroundPictureTest, StoredFirstAndTakenOutWithUndoOnlyWhenNew) {
  Fixture f;
  auto d = document_of(f.p);
  auto fresh = expect_applies(d, R"({"type":"setBackgroundPicture","target":{"kind":"master"},
      "contentType":"image/png","bytesBase64":"CQkJ","tile":true,"transparency":0.25})");
  ASSERT_TRUE(fresh);
  // A reference into the document, which is why it is read to the end before the next command
  // runs.
  const auto& shown = std::get<PictureFill>(d.presentation.master.background);
  EXPECT_NE(shown.media, f.picture);
  EXPECT_EQ(shown, picture_of(shown.media, [](auto& p) {
              p.tile = true;
              p.transparency = 0.25;
            }));
  // The picture of the fixture plus the new one.
  EXPECT_EQ(d.presentation.media.size(), 2u);
  // The order of the undo steps matters: the old design comes back first, so the master no longer
  // names the picture when it is taken out of the store.
  const auto& steps = std::get<prisk_core::command::Compound>(fresh->inverse).commands;
  ASSERT_EQ(steps.size(), 2u);
  EXPECT_TRUE(std::holds_alternative<prisk_core::command::RestoreDesign>(steps[0]));
  EXPECT_EQ(steps[1], PriskCommand(prisk_core::command::RemoveMedia{shown.media}));

  // Bytes the store holds already: the background names the stored item, and undo leaves it.
  auto known = expect_applies(d, R"({"type":"setBackgroundPicture","target":{"kind":"slides","value":[4]},
      "contentType":"image/png","bytesBase64":"AQID"})");
  ASSERT_TRUE(known);
  // A single restore of the slide and no compound: a step removing the media would take away an
  // item that was there before the command.
  EXPECT_TRUE(std::holds_alternative<RestoreSlideContent>(known->inverse));
  EXPECT_EQ(std::get<PictureFill>(*d.presentation.slides[1].background).media, f.picture);
}

// The first row has neither a content type nor readable base64, and the content type is reported
// first. Base64 of a wrong length is a BadRequest, not an invalid command. The remaining rows
// carry a well-formed picture and fail on the transparency or the target.
TEST(BackgroundPictureTest, ARefusalLeavesTheStoreAsItWas) {
  Fixture f;
  auto d = document_of(f.p);
  // A fragment without braces, to be put behind a comma in the commands below.
  const std::string picture = R"("contentType":"image/png","bytesBase64":"CQkJ")";
  const std::vector<std::pair<std::string, PriskError>> cases{
      {R"({"type":"setBackgroundPicture","target":{"kind":"master"},"contentType":"","bytesBase64":"***"})",
       invalid_command("missing content type")},
      {R"({"type":"setBackgroundPicture","target":{"kind":"master"},"contentType":"image/png","bytesBase64":"CQk"})",
       PriskError{PriskError::BadRequest{"invalid base64: base64 length 3 is not a multiple of 4"}}},
      {R"({"type":"setBackgroundPicture","target":{"kind":"master"},"transparency":2,)" + picture + "}",
       invalid_command("background transparency must be 0\u20261")},
      {R"({"type":"setBackgroundPicture","target":{"kind":"layout","value":"custom:X"},)" + picture + "}",
       invalid_command("unknown layout custom:X")},
      {R"({"type":"setBackgroundPicture","target":{"kind":"slides","value":[4,6]},)" + picture + "}",
       PriskError{PriskError::UnknownSlide{NodeId{6}}}},
  };
  // All rows run on one document, so a picture left behind by a refused command would still be
  // there for the next row.
  for (const auto& [command, error] : cases) {
    SCOPED_TRACE(command);
    expect_refused(d, command, error);
  }
}

}  // namespace PRISK_UNIQUE_ID
}  // namespace
}  // namespace prisk_core_test
