#pragma once
// The date, footer and slide-number placeholder shapes that a slide of a layout receives from a
// master's header and footer settings. New slides get them, and so do slides that new settings
// are applied to.
#include <vector>

#include "model_prisk/layout/layout.hpp"
#include "model_prisk/master/header_footer.hpp"
#include "model_prisk/master/slide_master.hpp"
#include "model_prisk/presentation/slide_size.hpp"
#include "model_prisk/shape/shape.hpp"

namespace model_prisk::presentation {

// The shapes the settings ask for, in the order date, footer, slide number; none when all three
// are off, or when the settings leave title slides bare and the layout is of the built-in title
// kind. Each is the empty placeholder shape of the first definition of its kind in the layout,
// else in the master, else in the built-in master for the slide size (with index 10, 11 or 12),
// its text one paragraph of one run: the date-time field of an automatic date (empty text), the
// fixed date's text, the footer text (also when empty), or "‹#›" with the slide-number field. The
// shapes have id 0 and no name; the caller numbers and names them.
std::vector<shape::Shape> header_footer_shapes(const master::HeaderFooter& settings, const layout::Layout& layout,
                                               const master::SlideMaster& master, const SlideSize& size);

}  // namespace model_prisk::presentation
