#pragma once
// DirectionSet: a set of directions, one bit per value, for the tables that say which directions
// an animation effect or a transition kind accepts.
#include <cstdint>
#include <initializer_list>

#include "model_prisk/anim/direction.hpp"

namespace model_prisk::anim {

class DirectionSet {
 public:
  constexpr DirectionSet() = default;
  constexpr DirectionSet(std::initializer_list<Direction> ds) {
    for (Direction d : ds) bits_ |= bit(d);
  }
  constexpr bool contains(Direction d) const { return (bits_ & bit(d)) != 0; }

 private:
  static constexpr std::uint32_t bit(Direction d) { return std::uint32_t{1} << static_cast<unsigned>(d); }
  std::uint32_t bits_ = 0;
};

}  // namespace model_prisk::anim
