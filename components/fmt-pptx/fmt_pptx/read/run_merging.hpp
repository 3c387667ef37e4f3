#pragma once
// Neighbouring runs of equal formatting and link joined once every link of the presentation is
// resolved. The text body reader joins runs as it reads them, but two links through different
// relationships (or to one slide by two paths) only compare equal once resolved: joined then, a
// file saved and read again gives the same runs as the first read.
#include "model_prisk/presentation/presentation.hpp"

namespace fmt_pptx::read {

void merge_equal_runs(model_prisk::presentation::Presentation& presentation);

}  // namespace fmt_pptx::read
