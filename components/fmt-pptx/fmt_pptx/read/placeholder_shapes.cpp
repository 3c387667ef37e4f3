/*
 * Filters placeholder nodes out of a shape list and looks up a font size in the XML, giving none
 * when an element or number is missing.
 */
#include "fmt_pptx/read/placeholder_shapes.hpp"

#include "fmt_pptx/master/placeholder_type.hpp"
#include "xml/values.hpp"

namespace fmt_pptx::read {

using xml::El;

std::vector<const El*> without_placeholders(std::vector<const El*> nodes) {
  std::erase_if(nodes, [](const El* node) { return master::ph_of(*node) != nullptr; });
  return nodes;
}

std::optional<std::uint32_t> first_run_size(const El* tx_body) {
  const El* paragraph = tx_body ? tx_body->child("p") : nullptr;
  if (!paragraph) return std::nullopt;
  const El* r_pr = nullptr;
  for (const El* child : paragraph->elements()) {
    if (child->name != "r" && child->name != "fld") continue;
    if ((r_pr = child->child("rPr"))) break;
  }
  // Reached without an rPr only if no run or field had one; an rPr that lacks sz still ends the
  // search.
  if (!r_pr) r_pr = paragraph->child("endParaRPr");
  auto sz = r_pr ? r_pr->attr("sz") : std::nullopt;
  return sz ? xml::parse_u32(*sz) : std::nullopt;
}

}  // namespace fmt_pptx::read
