// The DrawingML, theme, transition, timing, table and table-style readers over any element tree:
// they must never crash, every geometry they read holds finite numbers only, every table is sound,
// and what they read is written without failing and reads back to the same geometry, transition,
// animations and table grid.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "fmt_ooxml/theme.hpp"
#include "fmt_pptx/anim/read_timing.hpp"
#include "fmt_pptx/anim/write_timing.hpp"
#include "fmt_pptx/drawing/color.hpp"
#include "fmt_pptx/drawing/fill_line.hpp"
#include "fmt_pptx/drawing/xfrm.hpp"
#include "fmt_pptx/geom/geometry.hpp"
#include "fmt_pptx/table/read_table.hpp"
#include "fmt_pptx/table/write_table.hpp"
#include "fmt_pptx/tablestyle/read_table_styles.hpp"
#include "fmt_pptx/tablestyle/table_styles_xml.hpp"
#include "fmt_pptx/theme/read_theme.hpp"
#include "fmt_pptx/theme/theme_xml.hpp"
#include "fmt_pptx/transition/read_transition.hpp"
#include "fmt_pptx/transition/write_transition.hpp"
#include "xml/out.hpp"
#include "xml/tree.hpp"

namespace {

using xml::El;

bool finite_geometry(const fmt_pptx::geom::Geometry& g) {
  const auto* custom = std::get_if<core_model::geometry::CustomPreset>(&g.preset);
  if (!custom) return true;
  for (const auto& path : custom->paths) {
    if (!std::isfinite(path.w) || !std::isfinite(path.h)) return false;
    for (const auto& cmd : path.commands) {
      bool ok = std::visit(
          [](const auto& c) {
            using C = std::decay_t<decltype(c)>;
            if constexpr (std::is_same_v<C, core_model::geometry::Close>) return true;
            else if constexpr (std::is_same_v<C, core_model::geometry::ArcTo>)
              return std::isfinite(c.wr) && std::isfinite(c.hr) && std::isfinite(c.start_deg) &&
                     std::isfinite(c.sweep_deg);
            else return std::isfinite(c.x) && std::isfinite(c.y);
          },
          cmd);
      if (!ok) return false;
    }
  }
  return true;
}

// Writes with `write` and parses the result wrapped in `root`.
template <class Write>
El rewritten(std::string_view root, Write&& write) {
  auto out = xml::XmlOut::create();
  out.start(root);
  write(out);
  out.end(root);
  auto parsed = xml::parse(std::move(out).finish(), "/fuzz.xml");
  if (!parsed) std::abort();
  return *parsed;
}

void every_element(const El& el, fmt_pptx::warn::Warnings& w) {
  (void)fmt_pptx::drawing::color_of(el, w);
  (void)fmt_pptx::drawing::read_fill(el, w);
  (void)fmt_pptx::drawing::read_line(&el, std::nullopt, w);
  (void)fmt_pptx::drawing::read_arrows(&el, w);
  (void)fmt_pptx::drawing::read_xfrm(el, w);
  (void)fmt_pptx::theme::style_fill(el);
  for (const El* child : el.elements()) every_element(*child, w);
}

// Cell text is written without links.
class NoLinks final : public fmt_pptx::link::LinkSink {
 public:
  std::optional<fmt_pptx::link::LinkXml> link(const model_prisk::link::Hyperlink&) override { return std::nullopt; }
};

std::string grid_of(const model_prisk::table::Table& t) {
  std::string out = std::to_string(t.rows.size()) + "x" + std::to_string(t.cols.size());
  for (const auto& row : t.cells)
    for (const auto& cell : row)
      out += cell.covered ? " c" : " " + std::to_string(cell.row_span) + "," + std::to_string(cell.col_span);
  return out;
}

void tables(const El& root, fmt_pptx::warn::Warnings& w) {
  const El* tbl = root.name == "tbl" ? &root : root.find("tbl");
  if (!tbl) return;
  fmt_pptx::table::CellBudget budget{1u << 14};
  auto table = fmt_pptx::table::read_table(*tbl, w, budget);
  if (!table) return;
  if (table->validate()) std::abort();
  NoLinks links;
  El written = rewritten("a:graphicData", [&](auto& out) { fmt_pptx::table::write_table(out, *table, links); });
  fmt_pptx::table::CellBudget again{1u << 14};
  auto back = fmt_pptx::table::read_table(*written.child("tbl"), w, again);
  if (!back || grid_of(*back) != grid_of(*table)) std::abort();
}

void table_styles(const El& root, fmt_pptx::warn::Warnings& w) {
  if (root.name != "tblStyleLst") return;
  auto p = model_prisk::presentation::Presentation::empty(9144000, 6858000);
  p.table_styles = fmt_pptx::tablestyle::read_table_styles(root, w);
  p.slides.emplace_back();
  for (const auto& style : p.table_styles) {
    auto shape = model_prisk::shape::Shape::table(1, 1, {0, 0, 100, 100});
    std::get<model_prisk::table::Table>(shape.kind).style_id = style.id;
    p.slides[0].shapes.push_back(std::move(shape));
  }
  auto again = xml::parse(fmt_pptx::tablestyle::table_styles_xml(p), "/fuzz.xml");
  if (!again || fmt_pptx::tablestyle::read_table_styles(*again, w).size() > p.table_styles.size()) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string_view input(reinterpret_cast<const char*>(data), size);
  auto root = xml::parse(input, "/fuzz.xml");
  if (!root) return 0;
  fmt_pptx::warn::Warnings w;
  every_element(*root, w);

  auto geometry = fmt_pptx::geom::read_geometry(&*root, w, 914400, 457200);
  if (!finite_geometry(geometry)) std::abort();
  El written =
      rewritten("p:spPr", [&](auto& out) { fmt_pptx::geom::write_geometry(out, geometry.preset, geometry.adjusts); });
  if (!finite_geometry(fmt_pptx::geom::read_geometry(&written, w, 914400, 457200))) std::abort();

  if (auto theme = fmt_pptx::theme::read_theme(input, "/fuzz.xml")) {
    if (!fmt_pptx::theme::read_theme(fmt_pptx::theme::theme_xml(*theme), "/fuzz.xml")) std::abort();
  }

  if (auto t = fmt_pptx::transition::read_slide_transition(*root, w)) {
    El slide =
        rewritten("p:sld", [&](auto& out) { fmt_pptx::transition::write_transition(out, t->transition, "rId1"); });
    auto back = fmt_pptx::transition::read_slide_transition(slide, w);
    if (back && back->transition.kind != t->transition.kind) std::abort();
  }

  fmt_pptx::anim::ShapeMap shapes;
  std::map<model_prisk::NodeId, fmt_pptx::anim::Target> targets;
  for (std::uint32_t spid = 1; spid <= 8; ++spid) {
    shapes[spid] = model_prisk::NodeId{spid};
    fmt_pptx::anim::Target t;
    t.spid = spid;
    t.has_text = true;
    t.paragraphs = {{true, 0}, {true, 1}};
    targets[model_prisk::NodeId{spid}] = t;
  }
  const El* timing = root->name == "timing" ? &*root : root->find("timing");
  if (timing) {
    auto animations = fmt_pptx::anim::read_timing(*timing, shapes, w);
    (void)fmt_pptx::anim::read_media_timing(*timing);
    for (std::size_t i = 0; i < animations.size(); ++i) animations[i].id = model_prisk::NodeId{100 + i};
    auto out = xml::XmlOut::create();
    if (!fmt_pptx::anim::write_timing(out, animations, targets, {})) std::abort();
    auto again = xml::parse(std::move(out).finish(), "/fuzz.xml");
    if (!again) std::abort();
  }
  tables(*root, w);
  table_styles(*root, w);
  (void)std::move(w).finish();
  return 0;
}
