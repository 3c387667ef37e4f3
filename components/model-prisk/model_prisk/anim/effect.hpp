/*
 * Gives each effect a number from 0 to 42 and the name it has in JSON. The number is also the
 * effect's row in the table of effect_rule.cpp, and the JSON name, capitalized, is what validation
 * messages print. A new effect therefore needs an enumerator, a higher count, a name pair and a
 * table row at the same position.
 */
#pragma once
// Effect: what an animation does to its shape. The effect table (effect_rule.hpp) says for which
// animation kinds each effect is available and which directions, amounts, colours and motion paths
// it takes. "pathLines" to "pathCustom" are the motion-path presets.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <utility>

#include "json/json.hpp"

namespace model_prisk::anim {

// Values follow from position: Appear is 0, Wheel 10, MediaStop 42. Inserting or moving an
// enumerator renumbers those after it, and the rows of the effect table must move with them.
enum class Effect : std::uint8_t {
  Appear,
  Fade,
  FlyIn,
  Float,
  Split,
  Wipe,
  Circle,
  Box,
  Diamond,
  Plus,
  Wheel,
  RandomBars,
  GrowTurn,
  Zoom,
  Swivel,
  Bounce,
  Pulse,
  ColorPulse,
  Teeter,
  Spin,
  GrowShrink,
  Desaturate,
  Darken,
  Lighten,
  Transparency,
  ObjectColor,
  LineColor,
  FillColor,
  BrushColor,
  FontColor,
  Underline,
  BoldFlash,
  BoldReveal,
  Wave,
  PathLines,
  PathArcs,
  PathTurns,
  PathShapes,
  PathLoops,
  PathCustom,
  MediaPlay,
  MediaPause,
  MediaStop,
};

// Sizes both the name list below and the effect table, so it must equal the number of enumerators:
// the last one, MediaStop, is 42, plus one.
inline constexpr std::size_t kEffectCount = 43;

}  // namespace model_prisk::anim

template <>
struct json::Enum<model_prisk::anim::Effect> {
  using E = model_prisk::anim::Effect;
  static constexpr std::string_view name = "Effect";
  // Each pair carries its own enumerator. Too many pairs fail to compile, but a missing one would
  // leave a trailing entry of Appear with an empty name.
  static constexpr std::array<std::pair<E, std::string_view>, model_prisk::anim::kEffectCount> names{{
      {E::Appear, "appear"},
      {E::Fade, "fade"},
      {E::FlyIn, "flyIn"},
      {E::Float, "float"},
      {E::Split, "split"},
      {E::Wipe, "wipe"},
      {E::Circle, "circle"},
      {E::Box, "box"},
      {E::Diamond, "diamond"},
      {E::Plus, "plus"},
      {E::Wheel, "wheel"},
      {E::RandomBars, "randomBars"},
      {E::GrowTurn, "growTurn"},
      {E::Zoom, "zoom"},
      {E::Swivel, "swivel"},
      {E::Bounce, "bounce"},
      {E::Pulse, "pulse"},
      {E::ColorPulse, "colorPulse"},
      {E::Teeter, "teeter"},
      {E::Spin, "spin"},
      {E::GrowShrink, "growShrink"},
      {E::Desaturate, "desaturate"},
      {E::Darken, "darken"},
      {E::Lighten, "lighten"},
      {E::Transparency, "transparency"},
      {E::ObjectColor, "objectColor"},
      {E::LineColor, "lineColor"},
      {E::FillColor, "fillColor"},
      {E::BrushColor, "brushColor"},
      {E::FontColor, "fontColor"},
      {E::Underline, "underline"},
      {E::BoldFlash, "boldFlash"},
      {E::BoldReveal, "boldReveal"},
      {E::Wave, "wave"},
      {E::PathLines, "pathLines"},
      {E::PathArcs, "pathArcs"},
      {E::PathTurns, "pathTurns"},
      {E::PathShapes, "pathShapes"},
      {E::PathLoops, "pathLoops"},
      {E::PathCustom, "pathCustom"},
      {E::MediaPlay, "mediaPlay"},
      {E::MediaPause, "mediaPause"},
      {E::MediaStop, "mediaStop"},
  }};
};
JSON_CODEC(model_prisk::anim::Effect);
