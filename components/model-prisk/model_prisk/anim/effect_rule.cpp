/*
 * Holds the effect table, built at compile time, and the lookup into it. The constants ahead of
 * the table name the column values that rows share: kind masks, direction sets, amount ranges and
 * the colour and path flags. effect_rule() uses the effect's number as the row index, and a
 * static_assert keeps the rows in step with the enum so that this index finds the right row.
 */
#include "model_prisk/anim/effect_rule.hpp"

#include <array>
#include <limits>

namespace model_prisk::anim {
namespace {

using D = Direction;
using E = Effect;
using AK = AnimationKind;
using Colour = EffectRule::Colour;
using MotionPath = EffectRule::MotionPath;

// Packs kinds into a mask with the bit numbering that EffectRule::available_for reads back.
// Entrance is 0 and Exit is 2, so the pair gives 1 | 4 = 5; asking for Exit computes (5 >> 2) & 1
// = 1, for Emphasis (5 >> 1) & 1 = 0. Eight bits leave room for kinds numbered up to 7.
constexpr std::uint8_t kinds(std::initializer_list<AK> ks) {
  std::uint8_t bits = 0;
  // The OR is done in a wider integer type, hence the cast back to eight bits.
  for (AK k : ks) bits = static_cast<std::uint8_t>(bits | (1U << static_cast<unsigned>(k)));
  return bits;
}

constexpr std::uint8_t kEntranceExit = kinds({AK::Entrance, AK::Exit});
constexpr std::uint8_t kEmphasis = kinds({AK::Emphasis});
constexpr std::uint8_t kPath = kinds({AK::Path});
constexpr std::uint8_t kMedia = kinds({AK::Media});

// An empty set contains nothing, so an effect with it refuses every direction that is set.
constexpr DirectionSet kNoDirection{};
// The order inside the braces does not matter, as each direction only sets its own bit: Left, Up,
// Right and Down are 0 to 3, giving 1 + 2 + 4 + 8 = 15.
constexpr DirectionSet kEffectSides{D::Down, D::Left, D::Right, D::Up};
constexpr DirectionSet kEffectInOut{D::In, D::Out};
// Not interchangeable with HorizontalIn, HorizontalOut and their vertical counterparts, which are
// separate values that only the split row lists.
constexpr DirectionSet kAxes{D::Horizontal, D::Vertical};

constexpr std::int32_t kMinInt = std::numeric_limits<std::int32_t>::min();
constexpr std::int32_t kMaxInt = std::numeric_limits<std::int32_t>::max();
// The rows hold spans, which point at these arrays without owning them, so the arrays must live as
// long as the table. An amount passes if any one range holds it: 5 is above {1, 4} and below {8,
// 8}, so it is refused.
constexpr AmountRange kSpokes[] = {{1, 4}, {8, 8}};             // wheel: 1, 2, 3, 4 or 8 spokes
// Two ranges that leave out just 0: -90 falls in the first, 90 in the second.
constexpr AmountRange kTurn[] = {{kMinInt, -1}, {1, kMaxInt}};  // spin: any angle but 0 degrees
// Starts at 1, so a size of 0 is refused, while the transparency range below admits 0.
constexpr AmountRange kSize[] = {{1, 1000}};                    // growShrink: percent of the size
constexpr AmountRange kTransparency[] = {{0, 100}};             // transparency: percent
// With no ranges to search, accepts_amount returns false for every amount, 0 included.
constexpr std::span<const AmountRange> kNoAmount{};

// Colour and MotionPath are distinct scoped enums, so a row with its last two columns swapped does
// not compile.
constexpr auto kColour = Colour::Yes;
constexpr auto kNoColour = Colour::No;
constexpr auto kMotion = MotionPath::Yes;
constexpr auto kNoMotion = MotionPath::No;

// In declaration order of Effect.
constexpr std::array<EffectRule, kEffectCount> kEffectRules{{
    {E::Appear, kEntranceExit, kNoDirection, kNoAmount, kNoColour, kNoMotion},
    {E::Fade, kEntranceExit, kNoDirection, kNoAmount, kNoColour, kNoMotion},
    {E::FlyIn,
     kEntranceExit,
     {D::Down, D::Left, D::Right, D::Up, D::LeftDown, D::RightDown, D::LeftUp, D::RightUp},
     kNoAmount,
     kNoColour,
     kNoMotion},
    {E::Float, kEntranceExit, {D::Up, D::Down}, kNoAmount, kNoColour, kNoMotion},
    {E::Split,
     kEntranceExit,
     {D::HorizontalIn, D::HorizontalOut, D::VerticalIn, D::VerticalOut},
     kNoAmount,
     kNoColour,
     kNoMotion},
    {E::Wipe, kEntranceExit, kEffectSides, kNoAmount, kNoColour, kNoMotion},
    {E::Circle, kEntranceExit, kEffectInOut, kNoAmount, kNoColour, kNoMotion},
    {E::Box, kEntranceExit, kEffectInOut, kNoAmount, kNoColour, kNoMotion},
    {E::Diamond, kEntranceExit, kEffectInOut, kNoAmount, kNoColour, kNoMotion},
    {E::Plus, kEntranceExit, kEffectInOut, kNoAmount, kNoColour, kNoMotion},
    {E::Wheel, kEntranceExit, kNoDirection, kSpokes, kNoColour, kNoMotion},
    {E::RandomBars, kEntranceExit, kAxes, kNoAmount, kNoColour, kNoMotion},
    {E::GrowTurn, kEntranceExit, kNoDirection, kNoAmount, kNoColour, kNoMotion},
    {E::Zoom, kEntranceExit, {D::ObjectCenter, D::SlideCenter}, kNoAmount, kNoColour, kNoMotion},
    {E::Swivel, kEntranceExit, kAxes, kNoAmount, kNoColour, kNoMotion},
    {E::Bounce, kEntranceExit, kNoDirection, kNoAmount, kNoColour, kNoMotion},
    {E::Pulse, kEmphasis, kNoDirection, kNoAmount, kNoColour, kNoMotion},
    {E::ColorPulse, kEmphasis, kNoDirection, kNoAmount, kColour, kNoMotion},
    {E::Teeter, kEmphasis, kNoDirection, kNoAmount, kNoColour, kNoMotion},
    {E::Spin, kEmphasis, kNoDirection, kTurn, kNoColour, kNoMotion},
    {E::GrowShrink, kEmphasis, kNoDirection, kSize, kNoColour, kNoMotion},
    {E::Desaturate, kEmphasis, kNoDirection, kNoAmount, kNoColour, kNoMotion},
    {E::Darken, kEmphasis, kNoDirection, kNoAmount, kNoColour, kNoMotion},
    {E::Lighten, kEmphasis, kNoDirection, kNoAmount, kNoColour, kNoMotion},
    {E::Transparency, kEmphasis, kNoDirection, kTransparency, kNoColour, kNoMotion},
    {E::ObjectColor, kEmphasis, kNoDirection, kNoAmount, kColour, kNoMotion},
    {E::LineColor, kEmphasis, kNoDirection, kNoAmount, kColour, kNoMotion},
    {E::FillColor, kEmphasis, kNoDirection, kNoAmount, kColour, kNoMotion},
    {E::BrushColor, kEmphasis, kNoDirection, kNoAmount, kColour, kNoMotion},
    {E::FontColor, kEmphasis, kNoDirection, kNoAmount, kColour, kNoMotion},
    {E::Underline, kEmphasis, kNoDirection, kNoAmount, kNoColour, kNoMotion},
    {E::BoldFlash, kEmphasis, kNoDirection, kNoAmount, kNoColour, kNoMotion},
    {E::BoldReveal, kEmphasis, kNoDirection, kNoAmount, kNoColour, kNoMotion},
    {E::Wave, kEmphasis, kNoDirection, kNoAmount, kNoColour, kNoMotion},
    {E::PathLines, kPath, kEffectSides, kNoAmount, kNoColour, kMotion},
    {E::PathArcs, kPath, kEffectSides, kNoAmount, kNoColour, kMotion},
    {E::PathTurns, kPath, {D::Down, D::RightDown, D::Up, D::RightUp}, kNoAmount, kNoColour, kMotion},
    {E::PathShapes, kPath, kNoDirection, kNoAmount, kNoColour, kMotion},
    {E::PathLoops, kPath, kNoDirection, kNoAmount, kNoColour, kMotion},
    {E::PathCustom, kPath, kNoDirection, kNoAmount, kNoColour, kMotion},
    {E::MediaPlay, kMedia, kNoDirection, kNoAmount, kNoColour, kNoMotion},
    {E::MediaPause, kMedia, kNoDirection, kNoAmount, kNoColour, kNoMotion},
    {E::MediaStop, kMedia, kNoDirection, kNoAmount, kNoColour, kNoMotion},
}};

// Compares each row's effect with its index. With Fade and FlyIn swapped, row 1 would hold 2 and
// the result is false. A row missing at the end is caught too: it is filled with the default
// effect, Appear, whose 0 differs from the index.
constexpr bool effect_rows_in_order() {
  for (std::size_t i = 0; i < kEffectRules.size(); ++i)
    if (static_cast<std::size_t>(kEffectRules[i].effect) != i) return false;
  return true;
}
// Stops the build on a misplaced row, which would otherwise apply one effect's rules to another.
static_assert(effect_rows_in_order(), "one row per effect, in declaration order");

}  // namespace

// The reference is to a constant with static storage, so callers may keep it. The index is not
// range-checked: effect must be one of the declared enumerators.
const EffectRule& effect_rule(Effect effect) { return kEffectRules[static_cast<std::size_t>(effect)]; }

}  // namespace model_prisk::anim
