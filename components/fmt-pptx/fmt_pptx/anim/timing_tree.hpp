#pragma once
// Walking a p:timing tree as office applications and the timing writer build it: child lists with
// mc:AlternateContent unwrapped, the root nodes under the tmRoot node, descendants by name and the
// start delay of a node.
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "xml/tree.hpp"

namespace fmt_pptx::anim {

using xml::El;

// An mc:AlternateContent stands for the first element child of its first Choice that has one, else
// for the first element child of its Fallback, else for nothing; any other element for itself.
const El* unwrap_alternate(const El& el);

// The element children of `el`, each unwrapped.
std::vector<const El*> child_list(const El& el);

// The children of p:tnLst/p:par/p:cTn/p:childTnLst.
std::vector<const El*> root_nodes(const El& timing);

// The children of the node's p:cTn/p:childTnLst.
std::vector<const El*> node_children(const El& node);

// Appends every descendant named `name` (not `el` itself), in document order.
void descendants(const El& el, std::string_view name, std::vector<const El*>& out);

// The first readable "delay" among the conditions of a p:stCondLst ("indefinite" is not readable).
std::optional<std::uint32_t> start_delay(const El* st_cond_lst);

}  // namespace fmt_pptx::anim
