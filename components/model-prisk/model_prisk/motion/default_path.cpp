#include "model_prisk/motion/default_path.hpp"

#include <string_view>

namespace model_prisk::motion {
namespace {

using anim::Direction;
using anim::Effect;

// The paths in the normal form of format_path, so a preset path read from a file and written back
// compares equal to its entry here.
struct PresetPath {
  Effect effect;
  std::optional<Direction> direction;  // none: every other direction, and no direction
  std::string_view path;
};

constexpr PresetPath kPresets[] = {
    {Effect::PathLines, Direction::Left, "M 0 0 L -0.25 0 E"},
    {Effect::PathLines, Direction::Up, "M 0 0 L 0 -0.25 E"},
    {Effect::PathLines, Direction::Right, "M 0 0 L 0.25 0 E"},
    {Effect::PathLines, std::nullopt, "M 0 0 L 0 0.25 E"},
    {Effect::PathArcs, Direction::Left,
     "M 0 0 C -0.069 0 -0.125 0.056 -0.125 0.125 C -0.125 0.194 -0.069 0.25 0 0.25 E"},
    {Effect::PathArcs, Direction::Up, "M 0 0 C 0 -0.069 0.056 -0.125 0.125 -0.125 C 0.194 -0.125 0.25 -0.069 0.25 0 E"},
    {Effect::PathArcs, Direction::Right, "M 0 0 C 0.069 0 0.125 0.056 0.125 0.125 C 0.125 0.194 0.069 0.25 0 0.25 E"},
    {Effect::PathArcs, std::nullopt, "M 0 0 C 0 0.069 0.056 0.125 0.125 0.125 C 0.194 0.125 0.25 0.069 0.25 0 E"},
    {Effect::PathTurns, Direction::Up, "M 0 0 L 0.125 0 C 0.194 0 0.25 -0.056 0.25 -0.125 L 0.25 -0.25 E"},
    {Effect::PathTurns, Direction::RightUp, "M 0 0 L 0 -0.125 C 0 -0.194 0.056 -0.25 0.125 -0.25 L 0.25 -0.25 E"},
    {Effect::PathTurns, Direction::RightDown, "M 0 0 L 0 0.125 C 0 0.194 0.056 0.25 0.125 0.25 L 0.25 0.25 E"},
    {Effect::PathTurns, std::nullopt, "M 0 0 L 0.125 0 C 0.194 0 0.25 0.056 0.25 0.125 L 0.25 0.25 E"},
    {Effect::PathShapes, std::nullopt,
     "M 0 0 C 0 0.069 0.056 0.125 0.125 0.125 C 0.194 0.125 0.25 0.069 0.25 0 C 0.25 -0.069 0.194 -0.125 0.125 -0.125 "
     "C 0.056 -0.125 0 -0.069 0 0 Z E"},
    {Effect::PathLoops, std::nullopt,
     "M 0 0 C 0.05 0.1 0.15 0.1 0.15 0 C 0.15 -0.1 0.05 -0.1 0.08 0 C 0.11 0.1 0.21 0.1 0.25 0 E"},
};

}  // namespace

std::optional<std::string> default_path(Effect effect, std::optional<Direction> direction) {
  // Rows of one effect come with their own directions first, then the row for all others.
  for (const PresetPath& p : kPresets) {
    if (p.effect != effect) continue;
    if (!p.direction || p.direction == direction) return std::string(p.path);
  }
  return std::nullopt;
}

}  // namespace model_prisk::motion
