#pragma once
// run_diff: the character properties of a run reduced to what it changes over inherited ones.
#include "core_model/run_properties.hpp"

namespace model_prisk::text {

// The properties that `props` sets to a value `base` does not hold, among the nine that PPTX files and
// drawing use (font, size, bold, italic, underline, strike, color, highlight, vertical align);
// every other field is unset in the result.
core_model::run::RunProperties run_diff(const core_model::run::RunProperties& props,
                                        const core_model::run::RunProperties& base);

}  // namespace model_prisk::text
