#include "fmt_pptx/props/view_props.hpp"

#include <algorithm>
#include <array>
#include <utility>
#include <vector>

#include "base/exact.hpp"
#include "fmt_pptx/props/guide_pos.hpp"
#include "fmt_pptx/props/namespaces.hpp"
#include "fmt_pptx/props/read_guide.hpp"
#include "model_prisk/view/is_rrggbb.hpp"
#include "xml/out.hpp"
#include "xml/values.hpp"

namespace fmt_pptx::props {

namespace {

using model_prisk::view::GuideOrient;
using model_prisk::view::ViewKind;
using model_prisk::view::ViewProps;
using xml::El;
using xml::XmlOut;

constexpr std::int64_t kMinGridSpacing = 18000;
constexpr std::int64_t kMaxGridSpacing = 1828800;  // 2 in
constexpr std::int64_t kMaxPaneSize = 100000;

using xml::bool_attr;

std::optional<std::int64_t> i64_attr(const El* el, std::string_view name) {
  if (!el) return std::nullopt;
  auto v = el->attr(name);
  return v ? xml::parse_i64(*v) : std::nullopt;
}

std::string_view last_view_name(ViewKind kind) {
  switch (kind) {
    case ViewKind::Normal: return {};
    case ViewKind::Outline: return "outlineView";
    case ViewKind::SlideSorter: return "sldSorterView";
    case ViewKind::NotesPage: return "notesView";
    case ViewKind::Reading: return "sldView";
  }
  return {};
}

ViewKind last_view_of(std::optional<std::string_view> name) {
  if (name == "notesView") return ViewKind::NotesPage;
  if (name == "outlineView") return ViewKind::Outline;
  if (name == "sldSorterView" || name == "sldThumbnailView") return ViewKind::SlideSorter;
  return ViewKind::Normal;
}

void write_scale(XmlOut& out, std::uint32_t percent) {
  std::string n = std::to_string(percent);
  out.start("p:scale");
  out.empty("a:sx", {{"n", n}, {"d", "100"}});
  out.empty("a:sy", {{"n", n}, {"d", "100"}});
  out.end("p:scale");
  out.empty("p:origin", {{"x", "0"}, {"y", "0"}});
}

void write_slide_view(XmlOut& out, const ViewProps& v) {
  out.start("p:slideViewPr");
  std::vector<xml::Attr> attrs{{"snapToGrid", v.snap_to_grid ? "1" : "0"}};
  if (v.show_guides) attrs.emplace_back("showGuides", "1");
  out.start("p:cSldViewPr", attrs);
  if (v.zoom) out.start("p:cViewPr");
  else out.start("p:cViewPr", {{"varScale", "1"}});
  write_scale(out, v.zoom.value_or(100));
  out.end("p:cViewPr");
  if (v.guides.empty()) {
    out.empty("p:guideLst");
  } else {
    out.start("p:guideLst");
    for (const auto& g : v.guides) {
      std::string pos = std::to_string(guide_pos_to_file(g.pos));
      if (g.orient == GuideOrient::Horizontal) out.empty("p:guide", {{"orient", "horz"}, {"pos", pos}});
      else out.empty("p:guide", {{"pos", pos}});
    }
    out.end("p:guideLst");
  }
  out.end("p:cSldViewPr");
  out.end("p:slideViewPr");
}

void write_extension(XmlOut& out, const ViewProps& v) {
  out.start("p:extLst");
  out.start("p:ext", {{"uri", kViewExtUri}});
  std::vector<xml::Attr> attrs{{"xmlns:vk", kViewExtNs},
                               {"showGrid", v.show_grid ? "1" : "0"},
                               {"showRuler", v.show_ruler ? "1" : "0"},
                               {"smartGuides", v.snap_to_shapes ? "1" : "0"}};
  if (v.last_view == ViewKind::Reading) attrs.emplace_back("lastView", "reading");
  bool any_colour = std::ranges::any_of(v.guides, [](const auto& g) { return g.color.has_value(); });
  if (!any_colour) {
    out.empty("vk:view", attrs);
  } else {
    out.start("vk:view", attrs);
    for (std::size_t i = 0; i < v.guides.size(); ++i)
      if (v.guides[i].color) out.empty("vk:guideClr", {{"idx", std::to_string(i)}, {"val", *v.guides[i].color}});
    out.end("vk:view");
  }
  out.end("p:ext");
  out.end("p:extLst");
}

void read_slide_view(const El& c_sld_view_pr, ViewProps& v) {
  const El* c_view_pr = c_sld_view_pr.child("cViewPr");
  bool var_scale = c_view_pr && bool_attr(*c_view_pr, "varScale").value_or(false);
  v.zoom = var_scale ? std::nullopt : read_scale(c_view_pr);
  v.snap_to_grid = bool_attr(c_sld_view_pr, "snapToGrid").value_or(true);
  v.show_guides = bool_attr(c_sld_view_pr, "showGuides").value_or(false);
  if (const El* list = c_sld_view_pr.child("guideLst"))
    for (const El* g : list->elements())
      if (g->name == "guide") v.guides.push_back(read_guide_position(*g));
}

void read_extension(const El& ext_lst, ViewProps& v) {
  for (const El* ext : ext_lst.elements()) {
    if (ext->name != "ext" || ext->attr("uri") != kViewExtUri) continue;
    const El* view = ext->child("view");
    if (!view) return;
    v.show_grid = bool_attr(*view, "showGrid").value_or(false);
    v.show_ruler = bool_attr(*view, "showRuler").value_or(false);
    v.snap_to_shapes = bool_attr(*view, "smartGuides").value_or(true);
    if (view->attr("lastView") == "reading") v.last_view = ViewKind::Reading;
    for (const El* clr : view->elements()) {
      if (clr->name != "guideClr") continue;
      auto idx_text = clr->attr("idx");
      auto idx = idx_text ? xml::parse_u32(*idx_text) : std::nullopt;
      auto val = clr->val();
      if (idx && *idx < v.guides.size() && val && model_prisk::view::is_rrggbb(*val))
        v.guides[*idx].color = std::string(*val);
    }
    return;
  }
}

}  // namespace

std::string view_props_xml(const ViewProps& v) {
  auto out = XmlOut::create();
  std::vector<xml::Attr> root{{"xmlns:a", kDrawingNs}, {"xmlns:r", kRelationshipsNs}, {"xmlns:p", kPresentationNs}};
  if (v.last_view != ViewKind::Normal) root.emplace_back("lastView", last_view_name(v.last_view));
  out.start("p:viewPr", root);
  out.start("p:normalViewPr");
  out.empty("p:restoredLeft", {{"sz", std::to_string(v.restored_left)}});
  out.empty("p:restoredTop", {{"sz", std::to_string(v.restored_top)}});
  out.end("p:normalViewPr");
  write_slide_view(out, v);
  out.start("p:sorterViewPr");
  out.start("p:cViewPr");
  write_scale(out, v.sorter_zoom);
  out.end("p:cViewPr");
  out.end("p:sorterViewPr");
  std::string spacing = std::to_string(v.grid_spacing);
  out.empty("p:gridSpacing", {{"cx", spacing}, {"cy", spacing}});
  write_extension(out, v);
  out.end("p:viewPr");
  return std::move(out).finish();
}

ViewProps read_view_props(const El& root) {
  ViewProps v;
  v.last_view = last_view_of(root.attr("lastView"));
  if (const El* normal = root.child("normalViewPr")) {
    if (auto left = i64_attr(normal->child("restoredLeft"), "sz"))
      v.restored_left = static_cast<std::uint32_t>(std::clamp<std::int64_t>(*left, 0, kMaxPaneSize));
    if (auto top = i64_attr(normal->child("restoredTop"), "sz"))
      v.restored_top = static_cast<std::uint32_t>(std::clamp<std::int64_t>(*top, 0, kMaxPaneSize));
  }
  if (const El* sorter = root.child("sorterViewPr"))
    if (auto zoom = read_scale(sorter->child("cViewPr"))) v.sorter_zoom = *zoom;
  if (const El* slide = root.child("slideViewPr"))
    if (const El* c_sld = slide->child("cSldViewPr")) read_slide_view(*c_sld, v);
  if (auto spacing = i64_attr(root.child("gridSpacing"), "cx"))
    v.grid_spacing = std::clamp(*spacing, kMinGridSpacing, kMaxGridSpacing);
  if (const El* ext_lst = root.child("extLst")) read_extension(*ext_lst, v);
  return v;
}

std::optional<std::uint32_t> read_scale(const El* c_view_pr) {
  const El* scale = c_view_pr ? c_view_pr->child("scale") : nullptr;
  const El* sx = scale ? scale->child("sx") : nullptr;
  auto n = i64_attr(sx, "n");
  auto d = i64_attr(sx, "d");
  if (!n || !d || *d <= 0) return std::nullopt;
  // n comes from the file and may be any 64-bit number: multiply in 128 bits.
  base::i128 zoom = (base::i128{*n} * 100 + *d / 2) / *d;
  return static_cast<std::uint32_t>(std::clamp<base::i128>(zoom, 10, 400));
}

}  // namespace fmt_pptx::props
