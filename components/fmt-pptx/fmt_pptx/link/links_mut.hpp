#pragma once
// Every hyperlink slot of a shape list, in order: each shape's click action, then the runs of an
// auto shape's text, a group's children, or the runs of a table's cells row by row.
#include <functional>
#include <optional>
#include <span>

#include "model_prisk/link/hyperlink.hpp"
#include "model_prisk/shape/shape.hpp"

namespace fmt_pptx::link {

using LinkSlot = std::optional<model_prisk::link::Hyperlink>;

void links_mut(std::span<model_prisk::shape::Shape> shapes, const std::function<void(LinkSlot&)>& f);

}  // namespace fmt_pptx::link
