#include "fmt_pptx/props/p15_guides.hpp"

#include <string>

#include "fmt_pptx/props/guide_pos.hpp"
#include "fmt_pptx/props/read_guide.hpp"
#include "fmt_pptx/transition/write_transition.hpp"
#include "model_prisk/view/is_rrggbb.hpp"
#include "xml/values.hpp"

namespace fmt_pptx::props {

using model_prisk::view::Guide;
using model_prisk::view::GuideOrient;
using xml::El;

void write_p15_guides(xml::XmlOut& out, std::string_view uri, std::string_view list_name,
                      const std::vector<Guide>& guides) {
  if (guides.empty()) return;
  out.start("p:ext", {{"uri", uri}});
  out.start(list_name, {{"xmlns:p15", transition::kP15Namespace}});
  for (std::size_t i = 0; i < guides.size(); ++i) {
    const Guide& g = guides[i];
    std::string id = std::to_string(i + 1);
    std::string pos = std::to_string(guide_pos_to_file(g.pos));
    std::vector<xml::Attr> attrs{{"id", id}};
    if (g.orient == GuideOrient::Horizontal) attrs.emplace_back("orient", "horz");
    attrs.emplace_back("pos", pos);
    attrs.emplace_back("userDrawn", "1");
    out.start("p15:guide", attrs);
    out.start("p15:clr");
    out.empty("a:srgbClr", {{"val", g.color ? std::string_view(*g.color) : kDefaultGuideColor}});
    out.end("p15:clr");
    out.end("p15:guide");
  }
  out.end(list_name);
  out.end("p:ext");
}

std::vector<Guide> read_p15_guides(const El& owner, std::string_view list_local) {
  std::vector<Guide> guides;
  const El* ext_lst = owner.child("extLst");
  if (!ext_lst) return guides;
  for (const El* ext : ext_lst->elements()) {
    if (ext->name != "ext") continue;
    const El* list = ext->child(list_local);
    if (!list) continue;
    for (const El* g : list->elements()) {
      if (g->name != "guide") continue;
      Guide guide = read_guide_position(*g);
      const El* clr = g->child("clr");
      const El* srgb = clr ? clr->child("srgbClr") : nullptr;
      auto val = srgb ? srgb->val() : std::nullopt;
      if (val && model_prisk::view::is_rrggbb(*val)) {
        std::string upper = upper_color(*val);
        if (upper != kDefaultGuideColor) guide.color = std::move(upper);
      }
      guides.push_back(std::move(guide));
    }
    break;
  }
  return guides;
}

}  // namespace fmt_pptx::props
