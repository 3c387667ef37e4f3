#pragma once
// p:sld into one Slide appended to the presentation: its layout (a layout part no master listed
// is read on demand) and the layout kind its placeholders fit, its colour map while it is read,
// notes text, background, shapes, transition with its sound, and animations with the playback
// settings of its clips. A slide of an extra design is read with that design swapped in.
#include <expected>

#include "fmt_ooxml/part_name.hpp"
#include "fmt_pptx/error.hpp"
#include "fmt_pptx/read/reader.hpp"
#include "model_prisk/node_id.hpp"

namespace fmt_pptx::read {

std::expected<model_prisk::NodeId, Error> read_slide(Reader& reader, const fmt_ooxml::part_name::PartName& part);

}  // namespace fmt_pptx::read
