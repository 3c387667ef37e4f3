/*
 * Builds the slideless presentation in dependency order, the master before the layouts generated
 * from it.
 */
#include "model_prisk/presentation/presentation.hpp"

namespace model_prisk::presentation {

Presentation Presentation::empty(core_model::units::Emu width, core_model::units::Emu height) {
  // The default constructor would call create(), which calls empty() again, without end.
  Presentation p{Bare{}};
  p.slide_size = {width, height};
  p.master = master::SlideMaster::builtin(width, height);
  p.layouts.reserve(builtin_layout_order.size());
  for (layout::BuiltinLayout kind : builtin_layout_order)
    p.layouts.push_back(layout::Layout::from_master(kind, p.master, width, height));
  p.media = core_model::media::MediaStore::create();
  p.next_id = 1;
  return p;
}

}  // namespace model_prisk::presentation
