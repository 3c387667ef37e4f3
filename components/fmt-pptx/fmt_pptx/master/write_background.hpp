#pragma once
// The p:bg of a slide, layout or master for every background but a picture (which needs an image
// relationship, so the slide writer writes it). Colours go through the thread's colour map.

#include "model_prisk/theme/background.hpp"
#include "xml/out.hpp"

namespace fmt_pptx::master {

// A picture background reached here is written as no fill. Cannot fail.
void write_background(xml::XmlOut& out, const model_prisk::theme::Background& background);

}  // namespace fmt_pptx::master
