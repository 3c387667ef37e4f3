#pragma once
// The groups around a shape: their frames on the slide, outermost first, found on the way down
// to the shape.
#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "core_model/geometry/records.hpp"
#include "model_prisk/node_id.hpp"
#include "model_prisk/shape/shape.hpp"

namespace model_prisk::connector {

// True when the id is in the list or below it; `stack` then ends with the frames on the slide of
// the groups that enclose the shape (a group sought is not itself pushed). On false the stack is
// as it was.
bool ancestors(std::span<const shape::Shape> shapes, NodeId id, std::vector<shape::Transform>& stack);

// The same walk giving the shape found (the first in depth-first order), null when there is none.
const shape::Shape* locate(std::span<const shape::Shape> shapes, NodeId id, std::vector<shape::Transform>& stack);

// A connection site on the slide together with the frame on the slide of its shape, from one walk
// of the tree (see Slide::site_position).
struct PlacedSite {
  core_model::geometry::Site site;
  shape::Transform frame;
};
std::optional<PlacedSite> placed_site(std::span<const shape::Shape> shapes, NodeId id, std::uint32_t site);

// A shape found together with the frame on the slide of the group right around it (none at the
// top level).
struct Located {
  const shape::Shape* shape = nullptr;
  std::optional<shape::Transform> group;
};
// Two shapes from one walk of the tree: for each id what `locate` would give (the ids may be equal).
std::array<Located, 2> locate_pair(std::span<const shape::Shape> shapes, NodeId first, NodeId second);

// The site of a shape found with the frame of its group (as above), placed on the slide.
std::optional<PlacedSite> placed_site(const Located& found, std::uint32_t site);

}  // namespace model_prisk::connector
