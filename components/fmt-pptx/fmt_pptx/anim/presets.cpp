#include "fmt_pptx/anim/presets.hpp"

#include <array>
#include <utility>

namespace fmt_pptx::anim {

namespace {

using D = Direction;
using E = Effect;

enum class Family : std::uint8_t { EntranceExit, Emphasis, Path, Media };

struct Row {
  E effect;
  Family family;
  std::uint32_t id;  // written, and read within the family
  std::array<D, 8> dirs;
  std::uint8_t dir_count;
  std::optional<D> default_dir;
  std::uint32_t dur;
  bool subtype_dir;  // the direction is coded in the subtype
};

constexpr std::array<D, 8> none{};
constexpr std::array<D, 8> eight{D::Down, D::Left, D::Right, D::Up, D::LeftDown, D::RightDown, D::LeftUp, D::RightUp};
constexpr std::array<D, 8> up_down{D::Up, D::Down};
constexpr std::array<D, 8> split_dirs{D::HorizontalIn, D::HorizontalOut, D::VerticalIn, D::VerticalOut};
constexpr std::array<D, 8> four{D::Down, D::Left, D::Right, D::Up};
constexpr std::array<D, 8> in_out{D::In, D::Out};
constexpr std::array<D, 8> horz_vert{D::Horizontal, D::Vertical};
constexpr std::array<D, 8> centers{D::ObjectCenter, D::SlideCenter};
constexpr std::array<D, 8> turns{D::Down, D::RightDown, D::Up, D::RightUp};

constexpr auto EX = Family::EntranceExit;
constexpr auto EM = Family::Emphasis;
constexpr auto PA = Family::Path;
constexpr auto ME = Family::Media;

// In the order of the Effect enumeration.
constexpr std::array<Row, model_prisk::anim::kEffectCount> kRows{{
    {E::Appear, EX, 1, none, 0, {}, 0, false},
    {E::Fade, EX, 10, none, 0, {}, 500, false},
    {E::FlyIn, EX, 2, eight, 8, D::Down, 500, true},
    {E::Float, EX, 42, up_down, 2, D::Up, 1000, false},
    {E::Split, EX, 16, split_dirs, 4, D::VerticalOut, 500, true},
    {E::Wipe, EX, 22, four, 4, D::Down, 500, true},
    {E::Circle, EX, 6, in_out, 2, D::In, 2000, true},
    {E::Box, EX, 4, in_out, 2, D::In, 2000, true},
    {E::Diamond, EX, 8, in_out, 2, D::In, 2000, true},
    {E::Plus, EX, 13, in_out, 2, D::In, 2000, true},
    {E::Wheel, EX, 21, none, 0, {}, 2000, false},
    {E::RandomBars, EX, 14, horz_vert, 2, D::Horizontal, 500, true},
    {E::GrowTurn, EX, 31, none, 0, {}, 500, false},
    {E::Zoom, EX, 53, centers, 2, D::ObjectCenter, 500, true},
    {E::Swivel, EX, 19, horz_vert, 2, D::Horizontal, 2000, true},
    {E::Bounce, EX, 26, none, 0, {}, 2000, false},
    {E::Pulse, EM, 26, none, 0, {}, 500, false},
    {E::ColorPulse, EM, 27, none, 0, {}, 500, false},
    {E::Teeter, EM, 32, none, 0, {}, 500, false},
    {E::Spin, EM, 8, none, 0, {}, 2000, false},
    {E::GrowShrink, EM, 6, none, 0, {}, 2000, false},
    {E::Desaturate, EM, 25, none, 0, {}, 500, false},
    {E::Darken, EM, 24, none, 0, {}, 500, false},
    {E::Lighten, EM, 30, none, 0, {}, 500, false},
    {E::Transparency, EM, 9, none, 0, {}, 500, false},
    {E::ObjectColor, EM, 19, none, 0, {}, 2000, false},
    {E::LineColor, EM, 7, none, 0, {}, 2000, false},
    {E::FillColor, EM, 1, none, 0, {}, 2000, false},
    {E::BrushColor, EM, 16, none, 0, {}, 500, false},
    {E::FontColor, EM, 3, none, 0, {}, 2000, false},
    {E::Underline, EM, 18, none, 0, {}, 500, false},
    {E::BoldFlash, EM, 10, none, 0, {}, 500, false},
    {E::BoldReveal, EM, 15, none, 0, {}, 500, false},
    {E::Wave, EM, 34, none, 0, {}, 500, false},
    {E::PathLines, PA, 42, four, 4, D::Down, 2000, false},
    {E::PathArcs, PA, 37, four, 4, D::Down, 2000, false},
    {E::PathTurns, PA, 50, turns, 4, D::Down, 2000, false},
    {E::PathShapes, PA, 1, none, 0, {}, 2000, false},
    {E::PathLoops, PA, 24, none, 0, {}, 2000, false},
    {E::PathCustom, PA, 0, none, 0, {}, 2000, false},
    {E::MediaPlay, ME, 1, none, 0, {}, 0, false},
    {E::MediaPause, ME, 2, none, 0, {}, 0, false},
    {E::MediaStop, ME, 3, none, 0, {}, 0, false},
}};

// Ids that carry a direction, both ways; any other direction writes the default's id.
struct DirectedId {
  E effect;
  D direction;
  std::uint32_t id;
};
constexpr std::array<DirectedId, 14> kDirectedIds{{
    {E::Float, D::Up, 42},
    {E::Float, D::Down, 47},
    {E::PathLines, D::Left, 35},
    {E::PathLines, D::Down, 42},
    {E::PathLines, D::Up, 63},
    {E::PathLines, D::Right, 64},
    {E::PathArcs, D::Down, 37},
    {E::PathArcs, D::Up, 44},
    {E::PathArcs, D::Left, 51},
    {E::PathArcs, D::Right, 58},
    {E::PathTurns, D::RightDown, 36},
    {E::PathTurns, D::Up, 43},
    {E::PathTurns, D::Down, 50},
    {E::PathTurns, D::RightUp, 57},
}};

constexpr std::array<std::pair<D, std::uint32_t>, model_prisk::anim::kDirectionCount> kSubtypes{{
    {D::Left, 8},         {D::Up, 1},          {D::Right, 2},         {D::Down, 4},           {D::LeftUp, 9},
    {D::RightUp, 3},      {D::LeftDown, 12},   {D::RightDown, 6},     {D::HorizontalOut, 42}, {D::HorizontalIn, 26},
    {D::VerticalOut, 37}, {D::VerticalIn, 21}, {D::In, 16},           {D::Out, 32},           {D::Horizontal, 10},
    {D::Vertical, 5},     {D::Center, 0},      {D::ObjectCenter, 16}, {D::SlideCenter, 528},
}};

constexpr std::array<std::pair<AnimationKind, std::string_view>, 5> kClasses{{
    {AnimationKind::Entrance, "entr"},
    {AnimationKind::Emphasis, "emph"},
    {AnimationKind::Exit, "exit"},
    {AnimationKind::Path, "path"},
    {AnimationKind::Media, "mediacall"},
}};

const Row& row(E effect) { return kRows[static_cast<std::size_t>(effect)]; }

std::uint32_t subtype_code(D d) { return kSubtypes[static_cast<std::size_t>(d)].second; }

Family family_of(AnimationKind kind) {
  switch (kind) {
    case AnimationKind::Entrance:
    case AnimationKind::Exit: return EX;
    case AnimationKind::Emphasis: return EM;
    case AnimationKind::Path: return PA;
    default: return ME;
  }
}

}  // namespace

std::string_view preset_class(AnimationKind kind) {
  for (const auto& [k, name] : kClasses)
    if (k == kind) return name;
  return "entr";
}

std::optional<AnimationKind> kind_of_class(std::string_view preset_class) {
  for (const auto& [k, name] : kClasses)
    if (name == preset_class) return k;
  return std::nullopt;
}

std::span<const Direction> effect_directions(Effect effect) {
  const Row& r = row(effect);
  return std::span<const Direction>(r.dirs.data(), r.dir_count);
}

std::optional<Direction> default_direction(Effect effect) { return row(effect).default_dir; }

std::uint32_t default_duration(Effect effect) { return row(effect).dur; }

bool direction_in_subtype(Effect effect) { return row(effect).subtype_dir; }

std::uint32_t preset_id(Effect effect, std::optional<Direction> direction) {
  const Row& r = row(effect);
  D d = direction ? *direction : r.default_dir.value_or(D::Down);
  for (const auto& x : kDirectedIds)
    if (x.effect == effect && x.direction == d) return x.id;
  return r.id;
}

std::uint32_t preset_subtype(Effect effect, std::optional<Direction> direction, std::optional<std::int32_t> amount) {
  if (effect == E::Wheel) {
    if (!amount) return 1;
    return *amount > 0 ? static_cast<std::uint32_t>(*amount) : 0;
  }
  const Row& r = row(effect);
  if (!r.subtype_dir) return 0;
  return subtype_code(direction ? *direction : *r.default_dir);
}

std::optional<PresetEffect> effect_of_preset(AnimationKind kind, std::uint32_t id) {
  Family family = family_of(kind);
  if (family == PA || family == EX)
    for (const auto& x : kDirectedIds)
      if (x.id == id && row(x.effect).family == family) return PresetEffect{kind, x.effect, x.direction};
  if (family == EX && id == 23) return PresetEffect{kind, E::Zoom, {}};
  for (const Row& r : kRows)
    if (r.family == family && r.id == id && r.effect != E::PathCustom) return PresetEffect{kind, r.effect, {}};
  if (family == PA) return PresetEffect{kind, E::PathCustom, {}};
  return std::nullopt;
}

std::optional<Direction> direction_of_subtype(Effect effect, std::uint32_t subtype) {
  for (Direction d : effect_directions(effect))
    if (subtype_code(d) == subtype) return d;
  return std::nullopt;
}

}  // namespace fmt_pptx::anim
