#pragma once
// presProps.xml (p:presentationPr): the slide-show settings. Reading is tolerant: a missing
// element or an unreadable value gives the default, and nothing fails.
#include <string>

#include "model_prisk/view/show_settings.hpp"
#include "xml/tree.hpp"

namespace fmt_pptx::props {

// The whole part, declaration included; settings at their defaults give an empty root.
std::string pres_props_xml(const model_prisk::view::ShowSettings& settings);

// From the part's root element.
model_prisk::view::ShowSettings read_pres_props(const xml::El& root);

}  // namespace fmt_pptx::props
