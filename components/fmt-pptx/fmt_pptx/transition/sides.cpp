/*
 * Translates between directions and their letters by searching one shared table in both
 * directions, so a pair added there is understood by reading and writing alike.
 */
#include "fmt_pptx/transition/sides.hpp"

#include <array>
#include <utility>

namespace fmt_pptx::transition {

namespace {
constexpr std::array<std::pair<Direction, std::string_view>, 8> kSides{{
    {Direction::Left, "l"},
    {Direction::Up, "u"},
    {Direction::Right, "r"},
    {Direction::Down, "d"},
    {Direction::LeftUp, "lu"},
    {Direction::RightUp, "ru"},
    {Direction::LeftDown, "ld"},
    {Direction::RightDown, "rd"},
}};
}  // namespace

std::optional<Direction> side_from(std::string_view text) {
  for (const auto& [d, letters] : kSides)
    if (letters == text) return d;
  return std::nullopt;
}

// An absent direction gives none, as does one missing from the table, such as Direction::In.
std::optional<std::string_view> side_letters(std::optional<Direction> direction) {
  if (!direction) return std::nullopt;
  for (const auto& [d, letters] : kSides)
    if (d == *direction) return letters;
  return std::nullopt;
}

}  // namespace fmt_pptx::transition
