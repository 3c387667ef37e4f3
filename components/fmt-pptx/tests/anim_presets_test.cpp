#include <gtest/gtest.h>

#include "fmt_pptx/anim/presets.hpp"

namespace {
namespace PRISK_UNIQUE_ID {

using fmt_pptx::anim::AnimationKind;
using fmt_pptx::anim::Direction;
using fmt_pptx::anim::Effect;
using fmt_pptx::anim::PresetEffect;

TEST(AnimPresets, WrittenIdsAndSubtypes) {
  struct Case {
    Effect effect;
    std::optional<Direction> direction;
    std::optional<std::int32_t> amount;
    std::uint32_t id, subtype;
  };
  const Case cases[] = {
      {Effect::Float, Direction::Down, {}, 47, 0},
      {Effect::Float, {}, {}, 42, 0},
      {Effect::PathTurns, Direction::Right, {}, 50, 0},
      {Effect::PathTurns, Direction::LeftDown, {}, 50, 0},
      {Effect::PathTurns, Direction::RightUp, {}, 57, 0},
      {Effect::PathLines, Direction::Left, {}, 35, 0},
      {Effect::PathArcs, {}, {}, 37, 0},
      {Effect::Wheel, {}, 3, 21, 3},
      {Effect::Wheel, {}, {}, 21, 1},
      {Effect::Wheel, {}, -2, 21, 0},
      {Effect::FlyIn, {}, {}, 2, 4},
      {Effect::FlyIn, Direction::LeftDown, {}, 2, 12},
      {Effect::Zoom, Direction::SlideCenter, {}, 53, 528},
      {Effect::Split, {}, {}, 16, 37},
      {Effect::Circle, Direction::Out, {}, 6, 32},
      {Effect::Spin, {}, 90, 8, 0},
      {Effect::PathCustom, {}, {}, 0, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.effect));
    EXPECT_EQ(fmt_pptx::anim::preset_id(c.effect, c.direction), c.id);
    EXPECT_EQ(fmt_pptx::anim::preset_subtype(c.effect, c.direction, c.amount), c.subtype);
  }
}

TEST(AnimPresets, ReadIds) {
  struct Case {
    AnimationKind kind;
    std::uint32_t id;
    std::optional<PresetEffect> effect;
  };
  const Case cases[] = {
      {AnimationKind::Entrance, 23, PresetEffect{AnimationKind::Entrance, Effect::Zoom, {}}},
      {AnimationKind::Exit, 53, PresetEffect{AnimationKind::Exit, Effect::Zoom, {}}},
      {AnimationKind::Entrance, 47, PresetEffect{AnimationKind::Entrance, Effect::Float, Direction::Down}},
      {AnimationKind::Exit, 26, PresetEffect{AnimationKind::Exit, Effect::Bounce, {}}},
      {AnimationKind::Emphasis, 26, PresetEffect{AnimationKind::Emphasis, Effect::Pulse, {}}},
      {AnimationKind::Path, 2, PresetEffect{AnimationKind::Path, Effect::PathCustom, {}}},
      {AnimationKind::Path, 64, PresetEffect{AnimationKind::Path, Effect::PathLines, Direction::Right}},
      {AnimationKind::Path, 1, PresetEffect{AnimationKind::Path, Effect::PathShapes, {}}},
      {AnimationKind::Media, 2, PresetEffect{AnimationKind::Media, Effect::MediaPause, {}}},
      {AnimationKind::Entrance, 99, std::nullopt},
      {AnimationKind::Emphasis, 2, std::nullopt},
      {AnimationKind::Media, 0, std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.id);
    EXPECT_EQ(fmt_pptx::anim::effect_of_preset(c.kind, c.id), c.effect);
  }
  EXPECT_EQ(fmt_pptx::anim::direction_of_subtype(Effect::Zoom, 16), Direction::ObjectCenter);
  EXPECT_EQ(fmt_pptx::anim::direction_of_subtype(Effect::Circle, 16), Direction::In);
  EXPECT_EQ(fmt_pptx::anim::direction_of_subtype(Effect::Wheel, 16), std::nullopt);
  EXPECT_EQ(fmt_pptx::anim::kind_of_class("mediacall"), AnimationKind::Media);
  EXPECT_EQ(fmt_pptx::anim::kind_of_class("Entr"), std::nullopt);
}

}  // namespace PRISK_UNIQUE_ID
}  // namespace
