/*
 * Supplies the steps shared by the shape readers. One part copies id, name, alt text, flags and
 * click action from the non-visual element; the other handles placeholders. placeholder_ref
 * classifies the ph element, and its result is what inherited_xfrm needs to find a frame in the
 * layouts or master. Absent elements and unreadable attributes fall back to defaults, so the
 * readers need not test for them.
 */
#include "fmt_pptx/read/shape_context.hpp"

#include <functional>

#include "fmt_pptx/link/read_hlink.hpp"
#include "fmt_pptx/master/placeholder_type.hpp"
#include "fmt_pptx/read/lookups.hpp"
#include "xml/values.hpp"

namespace fmt_pptx::read {

namespace {

using model_prisk::layout::BuiltinLayout;
using xml::El;

// A null element, an absent attribute and an unreadable value all count as false.
bool flag(const El* el, std::string_view name) {
  auto v = el ? el->attr(name) : std::nullopt;
  return v && xml::parse_bool(*v).value_or(false);
}

// In the non-visual element, the first cNv…Pr other than cNvPr, then its first …Locks child.
bool lock_aspect(const El& nv) {
  for (const El* child : nv.elements()) {
    if (!child->name.starts_with("cNv") || child->name == "cNvPr") continue;
    for (const El* locks : child->elements())
      if (locks->name.size() > 4 && locks->name.ends_with("Locks")) return flag(locks, "noChangeAspect");
    // The first matching cNv element decides alone; later siblings are not searched for locks.
    return false;
  }
  return false;
}

bool has_mouse_over(const El& element) {
  for (const El* child : element.elements())
    if (child->name.starts_with("nv") && child->find("hlinkMouseOver")) return true;
  return false;
}

}  // namespace

// For parts read without a slide layout behind them: a blank layout stands in, and there is no own
// layout to search.
SlideCtx SlideCtx::for_part(fmt_ooxml::part_name::PartName part) {
  model_prisk::layout::Layout blank;
  blank.kind = BuiltinLayout::Blank;
  return SlideCtx{std::move(blank), std::nullopt, std::move(part)};
}

const El* non_visual_of(const El& shape) {
  for (const El* child : shape.elements())
    if (child->name.starts_with("nv")) return child;
  return nullptr;
}

// Id and name may come from different elements. The id is taken from the first child starting with
// "nv", whatever its full name, while the name needs the child called `own_nv` and stays empty
// without it.
NonVisual read_non_visual(const El& shape, std::string_view own_nv) {
  NonVisual nv;
  if (const El* first = non_visual_of(shape))
    if (const El* c_nv_pr = first->child("cNvPr")) {
      auto id = c_nv_pr->attr("id");
      nv.id = id ? xml::parse_u32(*id).value_or(0) : 0;
    }
  nv.alt = alt_of(shape);
  if (const El* own = shape.child(own_nv))
    if (const El* c_nv_pr = own->child("cNvPr")) nv.name = std::string(c_nv_pr->attr("name").value_or(""));
  return nv;
}

model_prisk::shape::Shape with_action(model_prisk::shape::Shape shape, const El& element, warn::Warnings& warnings) {
  const El* nv = non_visual_of(element);
  const El* c_nv_pr = nv ? nv->child("cNvPr") : nullptr;
  // Both flags are overwritten, not merged: a shape element without non-visual properties ends up
  // visible and with its aspect unlocked.
  shape.hidden = flag(c_nv_pr, "hidden");
  shape.lock_aspect = nv && lock_aspect(*nv);
  if (const El* click = c_nv_pr ? c_nv_pr->child("hlinkClick") : nullptr)
    shape.click_action = link::read_hlink(*click, warnings);
  if (has_mouse_over(element)) warnings.add(warn::Note::create(warn::Code::ShapeMouseOver));
  return shape;
}

std::optional<PlaceholderRef> placeholder_ref(const El& shape, const SlideCtx& ctx, PlaceholderOf of,
                                              warn::Warnings& warnings) {
  const El* nv = non_visual_of(shape);
  const El* nv_pr = nv ? nv->child("nvPr") : nullptr;
  const El* ph = nv_pr ? nv_pr->child("ph") : nullptr;
  if (!ph) return std::nullopt;
  PlaceholderRef ref{ph, std::nullopt, std::nullopt};
  // The same ph type can map to another kind on a title layout, so the layout's kind has to be
  // known before the type is translated.
  const bool title_layout = ctx.layout.kind == model_prisk::layout::LayoutKind{BuiltinLayout::Title};
  ref.kind =
      master::kind_of_type(master::ph_type(*ph), title_layout ? master::TitleLayout::Yes : master::TitleLayout::No);
  if (!ref.kind) {
    if (of == PlaceholderOf::Sp)
      warnings.add(
          warn::Note::create(warn::Code::PlaceholderPlainText).with("phType", std::string(master::ph_type(*ph))));
    // The reference is still returned, with ph set and kind and idx empty. Callers must therefore
    // test `kind` as well as the optional itself before treating the shape as a placeholder.
    return ref;
  }
  if (master::read_as_content(master::ph_type(*ph)))
    warnings.add(
        warn::Note::create(warn::Code::PlaceholderContentType).with("phType", std::string(master::ph_type(*ph))));
  auto idx_text = ph->attr("idx");
  auto idx = idx_text ? xml::parse_u32(*idx_text) : std::nullopt;
  // idx="0" is stored as no index, the same as an absent attribute; idx="3" is stored as 3.
  if (idx && *idx != 0) ref.idx = idx;
  return ref;
}

std::optional<model_prisk::shape::Transform> inherited_xfrm(const model_prisk::presentation::Presentation& presentation,
                                                            const El& ph,
                                                            std::optional<model_prisk::layout::PlaceholderKind> kind,
                                                            const SlideCtx& ctx) {
  // An unknown kind gets a second try from the type alone, so a caller without a PlaceholderRef
  // can use this too.
  if (!kind) kind = master::kind_of_type(master::ph_type(ph), master::TitleLayout::No);
  if (!kind) return std::nullopt;
  // Here a readable idx of 0 is an index like any other.
  auto idx_text = ph.attr("idx");
  auto idx = idx_text ? xml::parse_u32(*idx_text) : std::nullopt;
  const model_prisk::layout::PlaceholderDef* def = nullptr;
  // The first definition found wins, from the most specific source to the most general. The master
  // is asked by kind only, as its lookup takes no index.
  if (ctx.own_layout) def = ctx.own_layout->find(*kind, idx);
  if (!def) def = ctx.layout.find(*kind, idx);
  if (!def) def = presentation.master.placeholder_for(*kind);
  if (!def) return std::nullopt;
  return def->transform;
}

}  // namespace fmt_pptx::read
