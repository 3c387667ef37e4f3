#pragma once
// One a:hlinkClick (a shape's click action or a run's link) read into a Hyperlink. Links through
// a relationship come back with a relationship-pending target, resolved later per part.
#include <optional>

#include "fmt_pptx/warn/warnings.hpp"
#include "model_prisk/link/hyperlink.hpp"
#include "xml/tree.hpp"

namespace fmt_pptx::link {

// None for a link the model cannot hold (with a warning) and for no link at all (without one).
std::optional<model_prisk::link::Hyperlink> read_hlink(const xml::El& element, warn::Warnings& warnings);

}  // namespace fmt_pptx::link
