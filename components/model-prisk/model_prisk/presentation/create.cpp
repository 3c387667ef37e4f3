#include "model_prisk/presentation/presentation.hpp"

namespace model_prisk::presentation {

Presentation Presentation::create() {
  Presentation p = empty(12192000, 6858000);
  // A fresh counter has every id left, so the title slide is always added.
  [[maybe_unused]] auto id = p.add_slide(layout::BuiltinLayout::Title);
  return p;
}

}  // namespace model_prisk::presentation
