#pragma once
// A master's header and footer settings: which of date, footer and slide number its p:hf turns
// on, with the date's form and the footer's text taken from the texts of the date and footer
// placeholders of the master and its layouts.
#include <span>

#include "fmt_pptx/read/placeholder_def.hpp"
#include "model_prisk/master/header_footer.hpp"
#include "xml/tree.hpp"

namespace fmt_pptx::master {

enum class TitleHides : bool { No, Yes };

// `texts` in order: the master's placeholders, then its layouts'. `title_hides` is set when the
// title layout's own p:hf turns all three off.
model_prisk::master::HeaderFooter header_footer_of(const xml::El* hf, std::span<const read::PlaceholderText> texts,
                                                   TitleHides title_hides);

}  // namespace fmt_pptx::master
