#include "model_prisk/anim/transition_rule.hpp"

#include <array>

namespace model_prisk::anim {
namespace {

using D = Direction;
using K = TransitionKind;
using O = TransitionOption;

constexpr DirectionSet kNone{};
constexpr DirectionSet kSides{D::Left, D::Up, D::Right, D::Down};
constexpr DirectionSet kLeftRight{D::Left, D::Right};
constexpr DirectionSet kInOut{D::In, D::Out};

constexpr O kGlitter[] = {O::Diamonds, O::Hexagons};
constexpr O kShred[] = {O::Strips, O::Particles};
constexpr O kReveal[] = {O::Smoothly, O::ThroughBlack};
constexpr O kPageCurl[] = {O::Double, O::Single};
constexpr O kMorph[] = {O::Objects, O::Words, O::Characters};
constexpr std::span<const O> kNoOption{};

// In declaration order of TransitionKind.
constexpr std::array<TransitionRule, kTransitionKindCount> kRules{{
    {K::None, kNone, kNoOption},
    {K::Fade, kNone, kNoOption},
    {K::Push, kSides, kNoOption},
    {K::Wipe, kSides, kNoOption},
    {K::Cover, {D::Left, D::Up, D::Right, D::Down, D::LeftUp, D::RightUp, D::LeftDown, D::RightDown}, kNoOption},
    {K::Split, {D::HorizontalOut, D::HorizontalIn, D::VerticalOut, D::VerticalIn}, kNoOption},
    {K::Cut, kNone, kNoOption},
    {K::Zoom, kInOut, kNoOption},
    {K::Vortex, kSides, kNoOption},
    {K::Ripple, {D::Center, D::LeftUp, D::RightUp, D::LeftDown, D::RightDown}, kNoOption},
    {K::Honeycomb, kNone, kNoOption},
    {K::Glitter, kSides, kGlitter},
    {K::Shred, kInOut, kShred},
    {K::Switch, kLeftRight, kNoOption},
    {K::Flip, kLeftRight, kNoOption},
    {K::Gallery, kLeftRight, kNoOption},
    {K::Cube, kSides, kNoOption},
    {K::Doors, {D::Vertical, D::Horizontal}, kNoOption},
    {K::Box, kSides, kNoOption},
    {K::Reveal, kLeftRight, kReveal},
    {K::FallOver, kLeftRight, kNoOption},
    {K::Drape, kLeftRight, kNoOption},
    {K::Curtains, kNone, kNoOption},
    {K::Wind, kLeftRight, kNoOption},
    {K::Prestige, kNone, kNoOption},
    {K::Fracture, kNone, kNoOption},
    {K::Crush, kNone, kNoOption},
    {K::PeelOff, kLeftRight, kNoOption},
    {K::PageCurl, kLeftRight, kPageCurl},
    {K::Airplane, kLeftRight, kNoOption},
    {K::Origami, kLeftRight, kNoOption},
    {K::Morph, kNone, kMorph},
}};

constexpr bool rows_in_order() {
  for (std::size_t i = 0; i < kRules.size(); ++i)
    if (static_cast<std::size_t>(kRules[i].kind) != i) return false;
  return true;
}
static_assert(rows_in_order(), "one row per transition kind, in declaration order");

}  // namespace

const TransitionRule& transition_rule(TransitionKind kind) { return kRules[static_cast<std::size_t>(kind)]; }

}  // namespace model_prisk::anim
