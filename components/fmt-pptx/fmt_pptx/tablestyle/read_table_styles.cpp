/*
 * Turns each custom a:tblStyle into a TableStyleDef. read_table_styles picks the elements and
 * routes their children by name: table parts go to read_part, the background to read_background,
 * and anything else becomes a warning. read_part gathers text, borders and fill, leaving unset
 * whatever the markup does not state, so that unset stays distinct from switched off. The helpers
 * share one list of warnings and absorb faults, so a bad colour costs one property and not the
 * style.
 */
#include "fmt_pptx/tablestyle/read_table_styles.hpp"

#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <utility>
#include <variant>

#include "fmt_pptx/drawing/color.hpp"
#include "fmt_pptx/drawing/fill_line.hpp"
#include "model_prisk/table/builtin_table_style.hpp"

namespace fmt_pptx::tablestyle {

namespace {

using model_prisk::shape::Fill;
using model_prisk::shape::Line;
using model_prisk::table::TableStyleDef;
using model_prisk::table::TableStylePart;
using xml::El;

// Three outcomes: "on" and "off" are explicit, and a missing attribute or any other text means the
// part does not say.
std::optional<bool> on_off(const El& el, std::string_view name) {
  auto v = el.attr(name);
  if (v == "on") return true;
  if (v == "off") return false;
  return std::nullopt;
}

// The idx of an a:lnRef as a line width: 1, 2 or 3 give 0.5, 1 or 1.5 pt. Anything that is not a
// plain unsigned number in 64 bits, and 0, count as 1; values past 3 as 3.
core_model::units::Emu ln_ref_width(std::optional<std::string_view> idx) {
  std::string_view digits = idx.value_or("");
  // One leading plus is accepted, so "+2" reads as 2, while "+" alone leaves no digits and counts
  // as invalid.
  if (digits.starts_with('+')) digits.remove_prefix(1);
  std::uint64_t n = 0;
  bool valid = !digits.empty();
  for (char d : digits) {
    // The limit is tested before multiplying, because unsigned arithmetic would wrap silently.
    // With n at 1844674407370955161, a next digit of 5 just fits and a 6 is refused.
    if (d < '0' || d > '9' || n > (std::numeric_limits<std::uint64_t>::max() - (d - '0')) / 10) {
      valid = false;
      break;
    }
    n = n * 10 + static_cast<std::uint64_t>(d - '0');
  }
  // The loop can stop with a partial value, as "2x" does with n at 2, so the flag decides and not
  // n alone.
  if (!valid || n == 0) n = 1;
  constexpr std::array<core_model::units::Emu, 3> kWidths{6350, 12700, 19050};
  // n is at least 1 here, so the subtraction cannot wrap: 2 picks 12700, and 7 is capped to 3 and
  // picks 19050.
  return kWidths[std::min<std::uint64_t>(n, 3) - 1];
}

// An explicit ln wins over lnRef. A reference becomes a solid single line in its own colour, and
// without a readable colour there is no line at all.
std::optional<Line> edge_of(const El& edge, warn::Warnings& w) {
  if (const El* ln = edge.child("ln")) return drawing::read_line(ln, std::nullopt, w);
  const El* ln_ref = edge.child("lnRef");
  if (!ln_ref) return std::nullopt;
  auto color = drawing::read_color(*ln_ref, w);
  if (!color) return std::nullopt;
  return Line{Fill{*color}, ln_ref_width(ln_ref->attr("idx")), model_prisk::shape::LineDash::Solid,
              model_prisk::shape::LineCompound::Single};
}

void read_borders(const El& tc_bdr, TableStylePart& part, warn::Warnings& w) {
  constexpr std::array<std::pair<std::string_view, std::optional<Line> TableStylePart::*>, 6> kEdges{{
      {"left", &TableStylePart::left},
      {"right", &TableStylePart::right},
      {"top", &TableStylePart::top},
      {"bottom", &TableStylePart::bottom},
      {"insideH", &TableStylePart::inside_h},
      {"insideV", &TableStylePart::inside_v},
  }};
  // A repeated edge overwrites the earlier one, even with nothing if the later one has no readable
  // line.
  for (const El* child : tc_bdr.elements()) {
    auto edge = std::ranges::find_if(kEdges, [&](const auto& e) { return e.first == child->name; });
    if (edge == kEdges.end()) w.add(warn::Note::create(warn::Code::TableStyleDiagonal));
    else part.*(edge->second) = edge_of(*child, w);
  }
}

TableStylePart read_part(const El& element, warn::Warnings& w) {
  TableStylePart part;
  if (const El* text = element.child("tcTxStyle")) {
    part.bold = on_off(*text, "b");
    part.italic = on_off(*text, "i");
    part.text_color = drawing::read_color(*text, w);
  }
  if (const El* cell = element.child("tcStyle")) {
    if (const El* tc_bdr = cell->child("tcBdr")) read_borders(*tc_bdr, part, w);
    // An explicit fill wins over fillRef, even when it reads as none. The idx of a fillRef is not
    // consulted here: its colour becomes a plain solid fill.
    if (const El* fill = cell->child("fill")) {
      part.fill = drawing::read_fill(*fill, w);
    } else if (const El* fill_ref = cell->child("fillRef")) {
      if (auto color = drawing::read_color(*fill_ref, w)) part.fill = Fill{*color};
    }
    if (cell->child("cell3D")) w.add(warn::Note::create(warn::Code::TableStyleThreeD));
  }
  return part;
}

// A background given by reference to the theme's second fill style lightens a plain theme colour,
// as that style does.
std::optional<Fill> read_background(const El& tbl_bg, warn::Warnings& w) {
  const El* fill_ref = tbl_bg.child("fillRef");
  if (!fill_ref) return drawing::read_fill(tbl_bg, w);
  auto color = drawing::read_color(*fill_ref, w);
  if (!color) return std::nullopt;
  auto* theme = std::get_if<core_model::color::ThemeColor>(&*color);
  // A theme colour that already carries a tint keeps it, and fixed colours or another idx pass
  // through as read.
  if (theme && theme->tint == 0 && fill_ref->attr("idx") == "2") theme->tint = 0.27;
  return Fill{*color};
}

}  // namespace

std::vector<TableStyleDef> read_table_styles(const El& root, warn::Warnings& w) {
  std::vector<TableStyleDef> styles;
  for (const El* element : root.elements()) {
    if (element->name != "tblStyle") continue;
    auto id = element->attr("styleId");
    // A style without an id could not be referred to by a table, so it is skipped together with
    // the built-in ones, without a warning.
    if (!id || model_prisk::table::builtin_table_style(*id)) continue;
    auto style = TableStyleDef::create(*id, element->attr("styleName").value_or(""));
    for (const El* child : element->elements()) {
      // part_mut gives null for a name that is not a table part, which lets the chain fall through
      // to the background and then to the warning.
      if (TableStylePart* part = style.part_mut(child->name)) *part = read_part(*child, w);
      else if (child->name == "tblBg") style.background = read_background(*child, w);
      else w.add(warn::Note::create(warn::Code::TableStylePartDropped).with("part", child->name));
    }
    styles.push_back(std::move(style));
  }
  return styles;
}

}  // namespace fmt_pptx::tablestyle
