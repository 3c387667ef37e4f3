#pragma once
// Fresh node ids for the shapes of a master or a layout that comes in from another file or
// presentation.
#include <expected>
#include <vector>

#include "model_prisk/presentation/presentation.hpp"
#include "model_prisk/shape/shape.hpp"
#include "prisk_core/doc/prisk_error.hpp"

namespace prisk_core::doc::rich {

// Numbers every shape of the list and its group members from the counter (unnamed shapes get
// their default name), then re-aims the connectors among them at the new ids: ids from elsewhere
// would otherwise leave them attached to nothing, or to an unrelated shape of this presentation.
std::expected<void, PriskError> renumber_design_shapes(model_prisk::presentation::Presentation& presentation,
                                                       std::vector<model_prisk::shape::Shape>& shapes);

}  // namespace prisk_core::doc::rich
