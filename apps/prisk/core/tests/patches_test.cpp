// How the connector, picture, table-cell and media patches read and are laid over their targets:
// null where it removes, values brought into range, the lists and maps they replace.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "command_cases.hpp"

namespace {
namespace PRISK_UNIQUE_ID {

using namespace prisk_core::command;
using model_prisk::NodeId;
using prisk_core_test::expect_fails;
using prisk_core_test::read_value;

// Reads `patch` and lays it over a copy of `target`.
template <class Patch, class Target>
Target patched(const std::string& patch, Target target) {
  // The target is taken by value, so a fixture such as `glued` or `shaped` can serve many cases
  // without one patch leaking into the next.
  auto p = read_value<Patch>(patch);
  // A patch that can't be read is recorded as a failure and the target comes back unpatched. The
  // caller's comparison still runs, and `p` is never dereferenced without a value.
  if (!p) {
    ADD_FAILURE() << patch << ": " << p.error().message();
    return target;
  }
  p->apply_to(target);
  return target;
}

TEST(ConnectorPatch, BendsEndsAndAdjustValues) {
  using model_prisk::connector::Attach;
  using model_prisk::connector::Connector;
  // Both ends are attached and two adjust values are set, so that a cleared end, a kept end and a
  // dropped adjust value can be told apart later.
  Connector glued;
  glued.start = Attach{NodeId(3), 1};
  glued.end = Attach{NodeId(4), 2};
  glued.adjust = {{"adj1", 1000}, {"adj2", 2000}};

  // Bends are brought into 1 to 4: 0 becomes 1 and 9 becomes 4, while 2 and 3 pass unchanged.
  for (auto [bends, kept] : std::vector<std::pair<int, int>>{{0, 1}, {2, 2}, {3, 3}, {9, 4}}) {
    EXPECT_EQ(patched<ConnectorPatch>(R"({"bends":)" + std::to_string(bends) + "}", glued).bends, kept) << bends;
  }
  // Null works by field here: it detaches the optional `start`, but leaves `head` equal to the
  // target's. `end` isn't named in the patch and stays glued to shape 4.
  Connector c = patched<ConnectorPatch>(R"({"start":null,"head":null,"kind":"elbow","adjust":{"adj1":5}})", glued);
  EXPECT_EQ(c.start, std::nullopt);
  EXPECT_EQ(c.end, glued.end);
  EXPECT_EQ(c.head, glued.head);
  EXPECT_EQ(c.kind, core_model::geometry::ConnectorKind::Elbow);
  // The adjust map is replaced and not merged, so "adj2" is gone although the patch never mentions
  // it.
  EXPECT_EQ(c.adjust, (core_model::geometry::Adjusts{{"adj1", 5}}));
  EXPECT_EQ(patched<ConnectorPatch>(R"({"end":{"shape":9,"site":0}})", glued).end, (Attach{NodeId(9), 0}));
  // An empty patch must be an identity, or sending one would alter fields nobody named.
  EXPECT_EQ(patched<ConnectorPatch>("{}", glued), glued);

  // These fail while being read, before anything is laid over a target. A bend count of 9 fits u8
  // and is clamped later, but 256 doesn't fit and is an error.
  expect_fails<ConnectorPatch>({
      {R"({"start":{"shape":-1,"site":0}})", "invalid value: integer `-1`, expected u64"},
      {R"({"bends":256})", "invalid value: integer `256`, expected u8"},
  });
}

TEST(PicturePatch, ClampsAndGeometryChanges) {
  using core_model::geometry::Preset;
  using model_prisk::picture::PictureProps;
  // `plain` has no geometry set but does have an adjust value; `shaped` differs from it by the
  // ellipse alone. The table below tells from that value whether the patch threw the adjusts away.
  PictureProps plain;
  plain.adjust = {{"adj", 16667}};
  PictureProps shaped = plain;
  shaped.geometry = *Preset::from_prst("ellipse");

  // Brightness stops at 1 and contrast at -1, while transparency has its lower bound at 0: 1.5
  // becomes 1.0, -3 becomes -1.0 and -0.2 becomes 0.0.
  const PictureProps bright = patched<PicturePatch>(R"({"brightness":1.5,"contrast":-3,"transparency":-0.2})", plain);
  EXPECT_EQ(bright.brightness, 1.0);
  EXPECT_EQ(bright.contrast, -1.0);
  EXPECT_EQ(bright.transparency, 0.0);
  EXPECT_EQ(patched<PicturePatch>(R"({"brightness":null})", shaped), shaped);

  // `target` is a reference, so the cases rely on `plain` and `shaped` outliving the table.
  struct Case {
    std::string patch;
    const PictureProps& target;
    bool has_geometry;
    bool keeps_adjust;
  };
  // Adjust values belong to one geometry, so they are dropped when the geometry really changes.
  // Ellipse over ellipse keeps them, and so does null over a picture that had none; ellipse to
  // roundRect, ellipse to null and none to ellipse empty the map.
  for (const auto& c : std::vector<Case>{{R"({"geometry":"ellipse"})", plain, true, false},
                                         {R"({"geometry":"ellipse"})", shaped, true, true},
                                         {R"({"geometry":"roundRect"})", shaped, true, false},
                                         {R"({"geometry":null})", shaped, false, false},
                                         {R"({"geometry":null})", plain, false, true},
                                         {"{}", shaped, true, true}}) {
    const PictureProps after = patched<PicturePatch>(c.patch, c.target);
    EXPECT_EQ(after.geometry.has_value(), c.has_geometry) << c.patch;
    EXPECT_EQ(after.adjust == plain.adjust, c.keeps_adjust) << c.patch;
    // There is no partial result: the map is either the old one or empty.
    EXPECT_TRUE(after.adjust == plain.adjust || after.adjust.empty()) << c.patch;
  }
}

TEST(TableCellPatch, FillBordersAndTextOfTheCell) {
  using model_prisk::shape::Fill;
  using model_prisk::table::TableCell;
  // Fill and left border are set beforehand so that null has something to remove. An explicit
  // `NoFill` is a value of its own, distinct from having no fill at all.
  TableCell cell = TableCell::create();
  cell.fill = Fill(model_prisk::shape::NoFill{});
  cell.borders.left = model_prisk::shape::Line{};

  // Null removes the optional fill and border, but for `vert` and `anchor` it leaves the text
  // properties as they were.
  const TableCell cleared = patched<TableCellPatch>(R"({"fill":null,"left":null,"vert":null,"anchor":null})", cell);
  EXPECT_EQ(cleared.fill, std::nullopt);
  EXPECT_EQ(cleared.borders.left, std::nullopt);
  EXPECT_EQ(cleared.text.props, cell.text.props);

  const TableCell set = patched<TableCellPatch>(
      R"({"fill":{"kind":"none"},"diagUp":{},"anchor":"bottom","margins":{"left":1,"top":2,"right":3,"bottom":4}})",
      TableCell::create());
  EXPECT_EQ(set.fill, cell.fill);
  // An empty object is enough to create a border line; null would have meant no line.
  EXPECT_TRUE(set.borders.diag_up.has_value());
  EXPECT_EQ(set.text.props.anchor, model_prisk::text::Anchor::Bottom);
  // The four margins differ, so two swapped sides would show up here.
  EXPECT_EQ(set.text.props.insets, (model_prisk::text::Insets{1, 2, 3, 4}));
  // Cell properties and cell text share one text body, and patching the former must not disturb
  // the paragraphs.
  EXPECT_EQ(set.text.paragraphs, TableCell::create().text.paragraphs);
}

TEST(MediaPatch, VolumeAndBookmarks) {
  using model_prisk::clip::Bookmark;
  using model_prisk::clip::MediaClip;
  MediaClip clip;
  clip.loop = true;
  clip.volume = 50000;

  // Volume is capped at 100000, so 250000 is cut down. `loop` starts as true so that a null
  // wrongly read as false would be noticed.
  const MediaClip loud = patched<MediaPatch>(R"({"volume":250000,"loop":null})", clip);
  EXPECT_EQ(loud.volume, 100000u);
  EXPECT_TRUE(loud.loop);
  EXPECT_EQ(patched<MediaPatch>(R"({"volume":70000,"muted":true})", clip).volume, 70000u);

  const MediaClip marked = patched<MediaPatch>(
      R"({"bookmarks":[{"name":"a","timeMs":5000},{"name":"b","timeMs":1000},{"name":"c","timeMs":3000},
                       {"name":"d","timeMs":1000}]})",
      clip);
  // Bookmarks are sorted by time, and equal times keep the order they were sent in: "b" and "d"
  // both lie at 1000, and "b" came first.
  EXPECT_EQ(marked.bookmarks, (std::vector<Bookmark>{{"b", 1000}, {"d", 1000}, {"c", 3000}, {"a", 5000}}));
  // Names are left to the clip's validation.
  EXPECT_EQ(patched<MediaPatch>(R"({"bookmarks":[{"name":"","timeMs":1}]})", clip).bookmarks.size(), 1u);
}

using namespace prisk_core::command;
using model_prisk::anim::Animation;
using model_prisk::anim::Direction;
using model_prisk::anim::Effect;

// Fields other than effect and direction keep their defaults, so the result also serves as the
// expected value in whole-object comparisons.
Animation with(Effect effect, std::optional<Direction> direction = std::nullopt) {
  Animation a;
  a.effect = effect;
  a.direction = direction;
  return a;
}

TEST(AnimationPatch, DropsWhatTheEffectCannotUse) {
  // A changed effect keeps the old direction if the new effect has it too. Wipe takes Left but not
  // LeftDown, and fade takes none.
  EXPECT_EQ(patched<AnimationPatch>(R"({"effect":"wipe"})", with(Effect::FlyIn, Direction::LeftDown)).direction,
            std::nullopt);
  EXPECT_EQ(patched<AnimationPatch>(R"({"effect":"wipe"})", with(Effect::FlyIn, Direction::Left)).direction,
            Direction::Left);
  EXPECT_EQ(patched<AnimationPatch>(R"({"effect":"fade"})", with(Effect::FlyIn, Direction::Left)).direction,
            std::nullopt);
  EXPECT_EQ(patched<AnimationPatch>(R"({"direction":null})", with(Effect::FlyIn, Direction::Left)).direction,
            std::nullopt);
  EXPECT_EQ(patched<AnimationPatch>(R"({"direction":"up","effect":"fade"})", with(Effect::FlyIn)).direction,
            Direction::Up);  // given, so kept for validation to refuse

  // Amount, colour and path are filled in together, to show that one change of effect clears each
  // of them.
  Animation decorated = with(Effect::PathCustom);
  decorated.amount = 30;
  decorated.color = "FF0000";
  decorated.path = "M 0 0 L 1 1 E";
  const Animation faded = patched<AnimationPatch>(R"({"effect":"fade"})", decorated);
  // These are optionals, so the test is whether a value is held; an amount of 0 would count as
  // held.
  EXPECT_FALSE(faded.amount || faded.color || faded.path);
  EXPECT_EQ(faded.effect, Effect::Fade);
  EXPECT_EQ(patched<AnimationPatch>(R"({"effect":"pathLines"})", with(Effect::PathCustom)).path, std::nullopt);
  // Dropping follows a change of effect. A patch that names no effect, or names the one already
  // set, leaves the path alone.
  EXPECT_EQ(patched<AnimationPatch>(R"({"durationMs":500})", decorated).path, decorated.path);
  EXPECT_EQ(patched<AnimationPatch>(R"({"effect":"pathCustom"})", decorated).path, decorated.path);

  // A value the patch gives stays, for validation to judge.
  EXPECT_EQ(patched<AnimationPatch>(R"({"amount":30})", with(Effect::Spin)).amount, 30);
  // Fade drops an amount left over from another effect, as above, yet keeps one that comes with
  // the patch itself.
  EXPECT_EQ(patched<AnimationPatch>(R"({"amount":30})", with(Effect::Fade)).amount, 30);

  Animation triggered = with(Effect::Appear);
  triggered.start_on = model_prisk::anim::StartOn(model_prisk::NodeId(4));
  // Null clears the trigger, while a null `kind` leaves the kind at the default it already had.
  EXPECT_EQ(patched<AnimationPatch>(R"({"startOn":null,"kind":null})", triggered), with(Effect::Appear));
  EXPECT_EQ(patched<AnimationPatch>("{}", triggered), triggered);
}

}  // namespace PRISK_UNIQUE_ID
}  // namespace
