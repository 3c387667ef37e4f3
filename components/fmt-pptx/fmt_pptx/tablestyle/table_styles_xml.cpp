/*
 * Writes the a:tblStyleLst part in two stages. table_styles_xml first collects the ids to write,
 * in order and without duplicates, from the default, the presentation's styles and the ids its
 * tables use. It then looks each one up through definition and passes the result to write_style,
 * which writes the background and the parts with their text and cell styles. Ids are compared
 * through same_id throughout this code, because the used ids arrive upper-cased while the
 * definitions keep their own spelling.
 */
#include "fmt_pptx/tablestyle/table_styles_xml.hpp"

#include <algorithm>
#include <array>
#include <cctype>
#include <optional>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "fmt_pptx/drawing/color.hpp"
#include "fmt_pptx/drawing/fill_line.hpp"
#include "fmt_pptx/props/namespaces.hpp"
#include "fmt_pptx/table/ids.hpp"
#include "fmt_pptx/tablestyle/used_ids.hpp"
#include "model_prisk/table/builtin_table_style.hpp"
#include "xml/out.hpp"

namespace fmt_pptx::tablestyle {

namespace {

using model_prisk::shape::Line;
using model_prisk::table::TableStyleDef;
using model_prisk::table::TableStylePart;
using xml::Attr;
using xml::XmlOut;

// Folds the ASCII letters only, independent of locale, so "{AB}" equals "{ab}". An exact
// comparison would let one style be listed twice.
bool same_id(std::string_view a, std::string_view b) {
  auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
  return a.size() == b.size() && std::ranges::equal(a, b, {}, lower, lower);
}

void write_text_style(XmlOut& out, const TableStylePart& part) {
  if (!part.bold && !part.italic && !part.text_color) return;
  std::vector<Attr> attrs;
  // An unset optional writes no attribute, while a stored false writes "off"; on reading, the two
  // stay apart.
  if (part.bold) attrs.emplace_back("b", *part.bold ? "on" : "off");
  if (part.italic) attrs.emplace_back("i", *part.italic ? "on" : "off");
  out.start("a:tcTxStyle", attrs);
  // The schema puts the font reference before the text colour.
  out.start("a:fontRef", {{"idx", "minor"}});
  out.empty("a:prstClr", {{"val", "black"}});
  out.end("a:fontRef");
  if (part.text_color) drawing::write_color_with_alpha(out, *part.text_color, 1);
  out.end("a:tcTxStyle");
}

void write_cell_style(XmlOut& out, const TableStylePart& part) {
  const std::array<std::pair<std::string_view, const std::optional<Line>*>, 6> edges{{
      {"a:left", &part.left},
      {"a:right", &part.right},
      {"a:top", &part.top},
      {"a:bottom", &part.bottom},
      {"a:insideH", &part.inside_h},
      {"a:insideV", &part.inside_v},
  }};
  // Checked up front so that no empty a:tcBdr is written for a part that has just a fill.
  const bool any_edge = std::ranges::any_of(edges, [](const auto& e) { return e.second->has_value(); });
  if (!any_edge && !part.fill) {
    out.empty("a:tcStyle");
    return;
  }
  out.start("a:tcStyle");
  if (any_edge) {
    out.start("a:tcBdr");
    for (auto [name, line] : edges) {
      // line points at an optional: one star tests whether the edge is set, two reach the line
      // itself.
      if (!*line) continue;
      out.start(name);
      drawing::write_line_with_ends(out, "a:ln", **line, {}, {});
      out.end(name);
    }
    out.end("a:tcBdr");
  }
  if (part.fill) {
    out.start("a:fill");
    drawing::write_fill(out, *part.fill);
    out.end("a:fill");
  }
  out.end("a:tcStyle");
}

void write_style(XmlOut& out, const TableStyleDef& style) {
  out.start("a:tblStyle", {{"styleId", style.id}, {"styleName", style.name}});
  if (style.background) {
    out.start("a:tblBg");
    drawing::write_fill(out, *style.background);
    out.end("a:tblBg");
  }
  // The schema fixes this sequence, with tblBg ahead of it, so it must not be sorted or regrouped.
  constexpr std::array<std::string_view, 13> kParts{"wholeTbl", "band1H",   "band2H",  "band1V", "band2V",
                                                    "lastCol",  "firstCol", "lastRow", "seCell", "swCell",
                                                    "firstRow", "neCell",   "nwCell"};
  for (std::string_view name : kParts) {
    // The result of part() is dereferenced unchecked, so each name in kParts must be one that
    // TableStyleDef knows.
    const TableStylePart& part = *style.part(name);
    // Empty parts are left out, except wholeTbl, which is written even when it holds nothing.
    if (part.is_empty() && name != "wholeTbl") continue;
    std::string element = "a:" + std::string(name);
    out.start(element);
    write_text_style(out, part);
    write_cell_style(out, part);
    out.end(element);
  }
  out.end("a:tblStyle");
}

// The presentation's own style wins over a built-in one with the same id, and null means that
// neither exists. The pointer may lead into the presentation's list, so it must not outlive or
// survive changes to that list.
const TableStyleDef* definition(const model_prisk::presentation::Presentation& presentation, std::string_view id) {
  auto own = std::ranges::find_if(presentation.table_styles, [&](const TableStyleDef& s) { return same_id(s.id, id); });
  if (own != presentation.table_styles.end()) return &*own;
  return model_prisk::table::builtin_table_style(id);
}

}  // namespace

std::string table_styles_xml(const model_prisk::presentation::Presentation& presentation,
                             std::optional<std::string_view> default_id) {
  const TableStyleDef* kept_default = default_id ? definition(presentation, *default_id) : nullptr;
  // Takes the spelling of the definition found, not of the id passed in. An id that names no style
  // falls back to the built-in default.
  const std::string def = kept_default ? kept_default->id : std::string(table::kDefaultStyleId);
  // The presentation's own styles keep their order (a built-in default before them), so that the
  // file read back lists them as before; built-in styles the tables use follow.
  std::vector<std::string> ids;
  // The first spelling and the first position of an id are kept; later ones that differ just in
  // case are ignored.
  auto add = [&](const std::string& id) {
    if (std::ranges::none_of(ids, [&](const std::string& kept) { return same_id(kept, id); })) ids.push_back(id);
  };
  const bool own_default = std::ranges::any_of(presentation.table_styles,
                                               [&](const TableStyleDef& style) { return same_id(style.id, def); });
  // With own styles A and B and a used built-in C, a default of B gives A, B, C, while a built-in
  // default D gives D, A, B, C.
  if (!own_default) add(def);
  for (const auto& style : presentation.table_styles) add(style.id);
  for (const auto& id : used_ids::of_presentation(presentation)) add(id);

  auto out = XmlOut::create();
  out.start("a:tblStyleLst", {{"xmlns:a", props::kDrawingNs}, {"def", def}});
  // An id used by a table but defined nowhere gets this far and is dropped here, since definition
  // returns null for it.
  for (const auto& id : ids)
    if (const TableStyleDef* style = definition(presentation, id)) write_style(out, *style);
  out.end("a:tblStyleLst");
  return std::move(out).finish();
}

}  // namespace fmt_pptx::tablestyle
