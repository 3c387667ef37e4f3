#pragma once
// The table style ids that the tables of a presentation use, upper-cased, for deciding which
// style definitions the table-style part carries.
#include <set>
#include <span>
#include <string>

#include "model_prisk/presentation/presentation.hpp"
#include "model_prisk/shape/shape.hpp"

namespace fmt_pptx::tablestyle::used_ids {

// Adds the style id of every table among the shapes, groups searched to any depth.
void walk(std::span<const model_prisk::shape::Shape> shapes, std::set<std::string>& ids);

// The ids of the tables on every slide and on the master and layouts of every design, the extra
// designs included.
std::set<std::string> of_presentation(const model_prisk::presentation::Presentation& presentation);

}  // namespace fmt_pptx::tablestyle::used_ids
