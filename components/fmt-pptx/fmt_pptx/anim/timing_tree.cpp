#include "fmt_pptx/anim/timing_tree.hpp"

#include "xml/values.hpp"

namespace fmt_pptx::anim {

const El* unwrap_alternate(const El& el) {
  if (el.name != "AlternateContent") return &el;
  for (const El* choice : el.elements()) {
    if (choice->name != "Choice") continue;
    auto kids = choice->elements();
    if (!kids.empty()) return kids.front();
  }
  if (const El* fallback = el.child("Fallback")) {
    auto kids = fallback->elements();
    if (!kids.empty()) return kids.front();
  }
  return nullptr;
}

std::vector<const El*> child_list(const El& el) {
  std::vector<const El*> out;
  for (const El* child : el.elements())
    if (const El* e = unwrap_alternate(*child)) out.push_back(e);
  return out;
}

std::vector<const El*> node_children(const El& node) {
  const El* ctn = node.child("cTn");
  const El* list = ctn ? ctn->child("childTnLst") : nullptr;
  return list ? child_list(*list) : std::vector<const El*>{};
}

std::vector<const El*> root_nodes(const El& timing) {
  const El* tn_lst = timing.child("tnLst");
  const El* par = tn_lst ? tn_lst->child("par") : nullptr;
  return par ? node_children(*par) : std::vector<const El*>{};
}

void descendants(const El& el, std::string_view name, std::vector<const El*>& out) {
  for (const El* child : el.elements()) {
    if (child->name == name) out.push_back(child);
    descendants(*child, name, out);
  }
}

std::optional<std::uint32_t> start_delay(const El* st_cond_lst) {
  if (!st_cond_lst) return std::nullopt;
  for (const El* cond : st_cond_lst->elements()) {
    auto v = cond->attr("delay");
    if (!v) continue;
    if (auto n = xml::parse_u32(*v)) return n;
  }
  return std::nullopt;
}

}  // namespace fmt_pptx::anim
