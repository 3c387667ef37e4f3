#pragma once
// The guide lists of masters, layouts and notes pages (p15:sldGuideLst, p15:notesGuideLst), each
// stored in a p:ext of the owner's p:extLst under the extension uri the owner uses.
#include <string_view>
#include <vector>

#include "model_prisk/view/guide.hpp"
#include "xml/out.hpp"
#include "xml/tree.hpp"

namespace fmt_pptx::props {

// The colour a guide without one of its own is written with; read back, it means no colour.
inline constexpr std::string_view kDefaultGuideColor = "FBAE40";

// One p:ext with uri = `uri` holding `list_name` (e.g. "p15:sldGuideLst"); nothing for no guides.
void write_p15_guides(xml::XmlOut& out, std::string_view uri, std::string_view list_name,
                      const std::vector<model_prisk::view::Guide>& guides);

// The list of the first p:ext of `owner`'s p:extLst that holds a child named `list_local`
// ("sldGuideLst", "notesGuideLst"); empty when there is none.
std::vector<model_prisk::view::Guide> read_p15_guides(const xml::El& owner, std::string_view list_local);

}  // namespace fmt_pptx::props
