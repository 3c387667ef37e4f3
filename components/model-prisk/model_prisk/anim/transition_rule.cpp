/*
 * Holds one constant row per transition kind and finds a row by using the kind's numeric value as
 * the index, without a search. A compile-time check ties the row order to the enum. Callers get a
 * reference into static data, which stays valid for the whole run.
 */
#include "model_prisk/anim/transition_rule.hpp"

#include <array>

namespace model_prisk::anim {
namespace {

using D = Direction;
using TK = TransitionKind;
using O = TransitionOption;

constexpr DirectionSet kNone{};
constexpr DirectionSet kTransitionSides{D::Left, D::Up, D::Right, D::Down};
constexpr DirectionSet kLeftRight{D::Left, D::Right};
constexpr DirectionSet kTransitionInOut{D::In, D::Out};

// Order matters in these lists: the first entry plays when a transition names no option, so
// swapping two entries changes such transitions. The rows hold spans over these arrays and do not
// copy them.
constexpr O kGlitter[] = {O::Diamonds, O::Hexagons};
constexpr O kShred[] = {O::Strips, O::Particles};
constexpr O kReveal[] = {O::Smoothly, O::ThroughBlack};
constexpr O kPageCurl[] = {O::Double, O::Single};
constexpr O kMorph[] = {O::Objects, O::Words, O::Characters};
constexpr std::span<const O> kNoOption{};

// In declaration order of TransitionKind.
constexpr std::array<TransitionRule, kTransitionKindCount> kTransitionRules{{
    {TK::None, kNone, kNoOption},
    {TK::Fade, kNone, kNoOption},
    {TK::Push, kTransitionSides, kNoOption},
    {TK::Wipe, kTransitionSides, kNoOption},
    {TK::Cover, {D::Left, D::Up, D::Right, D::Down, D::LeftUp, D::RightUp, D::LeftDown, D::RightDown}, kNoOption},
    {TK::Split, {D::HorizontalOut, D::HorizontalIn, D::VerticalOut, D::VerticalIn}, kNoOption},
    {TK::Cut, kNone, kNoOption},
    {TK::Zoom, kTransitionInOut, kNoOption},
    {TK::Vortex, kTransitionSides, kNoOption},
    {TK::Ripple, {D::Center, D::LeftUp, D::RightUp, D::LeftDown, D::RightDown}, kNoOption},
    {TK::Honeycomb, kNone, kNoOption},
    {TK::Glitter, kTransitionSides, kGlitter},
    {TK::Shred, kTransitionInOut, kShred},
    {TK::Switch, kLeftRight, kNoOption},
    {TK::Flip, kLeftRight, kNoOption},
    {TK::Gallery, kLeftRight, kNoOption},
    {TK::Cube, kTransitionSides, kNoOption},
    {TK::Doors, {D::Vertical, D::Horizontal}, kNoOption},
    {TK::Box, kTransitionSides, kNoOption},
    {TK::Reveal, kLeftRight, kReveal},
    {TK::FallOver, kLeftRight, kNoOption},
    {TK::Drape, kLeftRight, kNoOption},
    {TK::Curtains, kNone, kNoOption},
    {TK::Wind, kLeftRight, kNoOption},
    {TK::Prestige, kNone, kNoOption},
    {TK::Fracture, kNone, kNoOption},
    {TK::Crush, kNone, kNoOption},
    {TK::PeelOff, kLeftRight, kNoOption},
    {TK::PageCurl, kLeftRight, kPageCurl},
    {TK::Airplane, kLeftRight, kNoOption},
    {TK::Origami, kLeftRight, kNoOption},
    {TK::Morph, kNone, kMorph},
}};

// Compares each row's kind with its index: Fade is 1 and must sit in row 1. A forgotten last row
// is caught too, as the empty row at index 31 would have kind None, which is 0.
constexpr bool transition_rows_in_order() {
  for (std::size_t i = 0; i < kTransitionRules.size(); ++i)
    if (static_cast<std::size_t>(kTransitionRules[i].kind) != i) return false;
  return true;
}
static_assert(transition_rows_in_order(), "one row per transition kind, in declaration order");

}  // namespace

// The index is not checked, so the kind must be a declared enumerator.
const TransitionRule& transition_rule(TransitionKind kind) { return kTransitionRules[static_cast<std::size_t>(kind)]; }

}  // namespace model_prisk::anim
