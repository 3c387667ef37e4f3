#pragma once
// TransitionKind: the visual effect with which a slide replaces the one before in a slide show.
// Kind none has no visual effect but can still carry a duration, the advance rules and a sound.
// Which directions and options each kind takes is the table of transition_rule.hpp.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <utility>

#include "json/json.hpp"

namespace model_prisk::anim {

enum class TransitionKind : std::uint8_t {
  None,
  Fade,
  Push,
  Wipe,
  Cover,
  Split,
  Cut,
  Zoom,
  Vortex,
  Ripple,
  Honeycomb,
  Glitter,
  Shred,
  Switch,
  Flip,
  Gallery,
  Cube,
  Doors,
  Box,
  Reveal,
  FallOver,
  Drape,
  Curtains,
  Wind,
  Prestige,
  Fracture,
  Crush,
  PeelOff,
  PageCurl,
  Airplane,
  Origami,
  Morph,
};

inline constexpr std::size_t kTransitionKindCount = 32;

}  // namespace model_prisk::anim

template <>
struct json::Enum<model_prisk::anim::TransitionKind> {
  using V = model_prisk::anim::TransitionKind;
  static constexpr std::string_view name = "TransitionKind";
  static constexpr std::array<std::pair<V, std::string_view>, model_prisk::anim::kTransitionKindCount> names{{
      {V::None, "none"},         {V::Fade, "fade"},           {V::Push, "push"},
      {V::Wipe, "wipe"},         {V::Cover, "cover"},         {V::Split, "split"},
      {V::Cut, "cut"},           {V::Zoom, "zoom"},           {V::Vortex, "vortex"},
      {V::Ripple, "ripple"},     {V::Honeycomb, "honeycomb"}, {V::Glitter, "glitter"},
      {V::Shred, "shred"},       {V::Switch, "switch"},       {V::Flip, "flip"},
      {V::Gallery, "gallery"},   {V::Cube, "cube"},           {V::Doors, "doors"},
      {V::Box, "box"},           {V::Reveal, "reveal"},       {V::FallOver, "fallOver"},
      {V::Drape, "drape"},       {V::Curtains, "curtains"},   {V::Wind, "wind"},
      {V::Prestige, "prestige"}, {V::Fracture, "fracture"},   {V::Crush, "crush"},
      {V::PeelOff, "peelOff"},   {V::PageCurl, "pageCurl"},   {V::Airplane, "airplane"},
      {V::Origami, "origami"},   {V::Morph, "morph"},
  }};
};
JSON_CODEC(model_prisk::anim::TransitionKind);
