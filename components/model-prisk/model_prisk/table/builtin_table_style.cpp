// The recipes of the built-in table style families. Each recipe is a compact table of rows; a
// row fills one or two parts with a fill, up to six lines, a text colour and bold. Colours are
// theme colours named relative to the style: its colour C (dark1 for the plain style, the
// accent otherwise) and, for Dark Style 2, the paired colour C2.
#include "model_prisk/table/builtin_table_style.hpp"

#include <array>
#include <span>
#include <string>

#include "core_model/color.hpp"
#include "core_model/theme_color_slot.hpp"
#include "core_model/units.hpp"

namespace model_prisk::tablestyle {

namespace {

using core_model::color::ThemeColor;
using core_model::color::ThemeColorSlot;
using core_model::units::Emu;
using shape::Fill;
using shape::Line;
using shape::LineCompound;
using table::TableStyleDef;
using table::TableStylePart;

enum class Ink : std::uint8_t { Unset, NoFill, Dark1, Light1, C, C2 };

// A tint above 0 is an a:tint of the style's definition: the colour mixed with white (Color's
// white_mix), except where it says otherwise.
struct Paint {
  Ink ink = Ink::Unset;
  double tint = 0;
  bool white_mix = false;
};

struct LineSpec {
  Paint paint;
  Emu width = 0;
  LineCompound compound = LineCompound::Single;
};

using PartMember = TableStylePart TableStyleDef::*;

// Lines in the order left, right, top, bottom, insideH, insideV.
struct StyleRow {
  std::array<PartMember, 2> parts;  // the second may be null
  Paint fill;
  std::array<LineSpec, 6> lines;
  Paint text;
  bool bold = false;
};

constexpr Paint none{Ink::NoFill};
constexpr Paint d1{Ink::Dark1};
constexpr Paint l1{Ink::Light1};
constexpr Paint c{Ink::C};
constexpr Paint c2{Ink::C2};
constexpr Paint ct(double tint) { return {Ink::C, tint, tint > 0}; }
constexpr Paint d1t(double tint) { return {Ink::Dark1, tint, tint > 0}; }
// A background tint of the table's fill reference, a raised lightness.
constexpr Paint ct_lightness(double tint) { return {Ink::C, tint, false}; }

constexpr LineSpec U{};              // line left unset
constexpr LineSpec NL{none, 12700};  // the none line: removes the border it lies on
constexpr LineSpec ln(Paint p, Emu w) { return {p, w}; }
constexpr LineSpec dbl(Paint p, Emu w) { return {p, w, LineCompound::Double}; }
constexpr std::array<LineSpec, 6> all(LineSpec l) { return {l, l, l, l, l, l}; }
constexpr std::array<LineSpec, 6> no_lines{};
constexpr std::array<LineSpec, 6> only_top(LineSpec l) { return {U, U, l, U, U, U}; }
constexpr std::array<LineSpec, 6> only_bottom(LineSpec l) { return {U, U, U, l, U, U}; }
constexpr std::array<LineSpec, 6> only_left(LineSpec l) { return {l, U, U, U, U, U}; }
constexpr std::array<LineSpec, 6> only_right(LineSpec l) { return {U, l, U, U, U, U}; }

constexpr auto W = &TableStyleDef::whole;
constexpr auto B1H = &TableStyleDef::band1_h;
constexpr auto B1V = &TableStyleDef::band1_v;
constexpr auto B2V = &TableStyleDef::band2_v;
constexpr auto FR = &TableStyleDef::first_row;
constexpr auto LR = &TableStyleDef::last_row;
constexpr auto FC = &TableStyleDef::first_col;
constexpr auto LC = &TableStyleDef::last_col;
constexpr auto SE = &TableStyleDef::se_cell;
constexpr auto SW = &TableStyleDef::sw_cell;
constexpr auto NE = &TableStyleDef::ne_cell;
constexpr auto NW = &TableStyleDef::nw_cell;
constexpr PartMember X = nullptr;

constexpr Paint unset{};
constexpr bool yes = true;

const StyleRow themed1_plain[] = {{{W, X}, none, all(NL), d1}};
const StyleRow themed1_accent[] = {
    {{W, X}, none, all(ln(c, 6350)), d1},
    {{B1H, X}, ct(0.16), no_lines, unset},
    {{B1V, X}, ct(0.16), {U, U, ln(c, 6350), ln(c, 6350), U, U}, unset},
    {{FR, X}, c, {ln(c, 6350), ln(c, 6350), ln(c, 6350), ln(l1, 12700), NL, NL}, l1, yes},
    {{LR, X}, none, {ln(c, 6350), ln(c, 6350), ln(c, 12700), ln(c, 12700), NL, NL}, unset, yes},
    {{FC, X}, unset, {ln(c, 6350), ln(c, 12700), ln(c, 6350), ln(c, 6350), ln(c, 6350), NL}, unset, yes},
    {{LC, X}, unset, {ln(c, 12700), ln(c, 6350), ln(c, 6350), ln(c, 6350), ln(c, 6350), NL}, unset, yes},
};
const StyleRow themed2_plain[] = {{{W, X}, none, all(ln(d1, 12700)), d1}};
const StyleRow themed2_accent[] = {
    {{W, X}, none, {ln(ct(0.5), 6350), ln(ct(0.5), 6350), ln(ct(0.5), 6350), ln(ct(0.5), 6350), NL, NL}, l1},
    {{B1H, B1V}, ct(0.2), no_lines, unset},
    {{FR, X}, none, only_bottom(ln(l1, 19050)), unset, yes},
    {{LR, X}, none, only_top(ln(l1, 12700)), unset, yes},
    {{FC, X}, unset, only_right(ln(l1, 12700)), unset, yes},
    {{LC, X}, unset, only_left(ln(l1, 12700)), unset, yes},
    {{SE, X}, unset, {NL, U, NL, U, U, U}, unset},
    {{SW, X}, unset, {U, NL, NL, U, U, U}, unset},
    {{NE, X}, unset, only_bottom(NL), unset},
};
const StyleRow light1[] = {
    {{W, X}, none, {NL, NL, ln(c, 12700), ln(c, 12700), NL, NL}, d1},
    {{B1H, B1V}, ct(0.8), no_lines, unset},
    {{FR, X}, none, only_bottom(ln(c, 12700)), unset, yes},
    {{LR, X}, none, only_top(ln(c, 12700)), unset, yes},
    {{FC, LC}, unset, no_lines, unset, yes},
};
const StyleRow light2[] = {
    {{W, X}, none, {ln(c, 6350), ln(c, 6350), ln(c, 6350), ln(c, 6350), NL, NL}, d1},
    {{B1H, X}, unset, {U, U, ln(c, 6350), ln(c, 6350), U, U}, unset},
    {{B1V, B2V}, unset, {ln(c, 6350), ln(c, 6350), U, U, U, U}, unset},
    {{FR, X}, c, no_lines, l1, yes},
    {{LR, X}, unset, only_top(dbl(c, 50800)), unset, yes},
    {{FC, LC}, unset, no_lines, unset, yes},
};
const StyleRow light3[] = {
    {{W, X}, none, all(ln(c, 12700)), d1},
    {{B1H, B1V}, ct(0.8), no_lines, unset},
    {{FR, X}, none, only_bottom(ln(c, 25400)), unset, yes},
    {{LR, X}, none, only_top(dbl(c, 50800)), unset, yes},
    {{FC, LC}, unset, no_lines, unset, yes},
};
const StyleRow medium1[] = {
    {{W, X}, l1, {ln(c, 12700), ln(c, 12700), ln(c, 12700), ln(c, 12700), ln(c, 12700), NL}, d1},
    {{B1H, B1V}, ct(0.8), no_lines, unset},
    {{FR, X}, c, no_lines, l1, yes},
    {{LR, X}, l1, only_top(dbl(c, 50800)), unset, yes},
    {{FC, LC}, unset, no_lines, unset, yes},
};
const StyleRow medium2[] = {
    {{W, X}, ct(0.8), all(ln(l1, 12700)), d1},
    {{B1H, B1V}, ct(0.6), no_lines, unset},
    {{FR, X}, c, only_bottom(ln(l1, 38100)), l1, yes},
    {{LR, X}, c, only_top(ln(l1, 38100)), l1, yes},
    {{FC, LC}, c, no_lines, l1, yes},
};
const StyleRow medium3[] = {
    {{W, X}, l1, {NL, NL, ln(d1, 25400), ln(d1, 25400), NL, NL}, d1},
    {{B1H, B1V}, d1t(0.8), no_lines, unset},
    {{FR, X}, c, only_bottom(ln(d1, 25400)), l1, yes},
    {{LR, X}, l1, only_top(dbl(d1, 50800)), unset, yes},
    {{FC, LC}, c, no_lines, l1, yes},
    {{SE, SW}, unset, no_lines, d1, yes},
};
const StyleRow medium4[] = {
    {{W, X}, ct(0.8), all(ln(c, 12700)), d1}, {{B1H, B1V}, ct(0.6), no_lines, unset},
    {{FR, X}, ct(0.8), no_lines, unset, yes}, {{LR, X}, ct(0.8), only_top(ln(c, 25400)), unset, yes},
    {{FC, LC}, unset, no_lines, unset, yes},
};
const StyleRow dark1_plain[] = {
    {{W, X}, ct(0.8), all(NL), l1},
    {{B1H, B1V}, ct(0.6), no_lines, unset},
    {{FR, X}, d1, only_bottom(ln(l1, 25400)), unset, yes},
    {{LR, X}, ct(0.4), only_top(ln(l1, 25400)), unset, yes},
    {{FC, X}, ct(0.4), only_right(ln(l1, 25400)), unset, yes},
    {{LC, X}, ct(0.4), only_left(ln(l1, 25400)), unset, yes},
    {{SE, NE}, unset, only_left(NL), unset},
    {{SW, NW}, unset, only_right(NL), unset},
};
const StyleRow dark1_accent[] = {
    {{W, X}, c, all(NL), l1},
    {{B1H, B1V}, ct(-0.4), no_lines, unset},
    {{FR, X}, d1, only_bottom(ln(l1, 25400)), unset, yes},
    {{LR, X}, ct(-0.6), only_top(ln(l1, 25400)), unset, yes},
    {{FC, X}, ct(-0.4), only_right(ln(l1, 25400)), unset, yes},
    {{LC, X}, ct(-0.4), only_left(ln(l1, 25400)), unset, yes},
    {{SE, NE}, unset, only_left(NL), unset},
    {{SW, NW}, unset, only_right(NL), unset},
};
const StyleRow dark2[] = {
    {{W, X}, ct(0.8), all(NL), d1},          {{B1H, B1V}, ct(0.6), no_lines, unset},
    {{FR, X}, c2, no_lines, l1, yes},        {{LR, X}, ct(0.8), only_top(dbl(d1, 50800)), unset, yes},
    {{FC, LC}, unset, no_lines, unset, yes},
};

struct FamilyInfo {
  std::string_view name;
  std::string_view plain_name;
  std::span<const StyleRow> plain;
  std::span<const StyleRow> accent;
  Paint background_plain;
  Paint background_accent;
};

// Indexed by Family.
const std::array<FamilyInfo, 11> families{{
    {"Themed Style 1", "No Style, No Grid", themed1_plain, themed1_accent, unset, ct_lightness(0.27)},
    {"Themed Style 2", "No Style, Table Grid", themed2_plain, themed2_accent, unset, c},
    {"Light Style 1", "Light Style 1", light1, light1, unset, unset},
    {"Light Style 2", "Light Style 2", light2, light2, unset, unset},
    {"Light Style 3", "Light Style 3", light3, light3, unset, unset},
    {"Medium Style 1", "Medium Style 1", medium1, medium1, unset, unset},
    {"Medium Style 2", "Medium Style 2", medium2, medium2, unset, unset},
    {"Medium Style 3", "Medium Style 3", medium3, medium3, unset, unset},
    {"Medium Style 4", "Medium Style 4", medium4, medium4, unset, unset},
    {"Dark Style 1", "Dark Style 1", dark1_plain, dark1_accent, unset, unset},
    {"Dark Style 2", "Dark Style 2", dark2, dark2, unset, unset},
}};

ThemeColorSlot accent_slot(std::uint8_t accent) {
  if (accent == 0 || accent > 6) return ThemeColorSlot::Dark1;
  return static_cast<ThemeColorSlot>(static_cast<std::uint8_t>(ThemeColorSlot::Accent1) + accent - 1);
}

// The colours a recipe's inks stand for in one style.
struct Palette {
  ThemeColorSlot c;
  ThemeColorSlot c2;

  core_model::color::Color color(Paint p) const {
    switch (p.ink) {
      case Ink::Dark1: return ThemeColor{ThemeColorSlot::Dark1, p.tint, p.white_mix};
      case Ink::Light1: return ThemeColor{ThemeColorSlot::Light1, p.tint, p.white_mix};
      case Ink::C2: return ThemeColor{c2, p.tint, p.white_mix};
      default: return ThemeColor{c, p.tint, p.white_mix};
    }
  }
  Fill fill(Paint p) const {
    if (p.ink == Ink::NoFill) return Fill::None{};
    return color(p);
  }
  Line line(const LineSpec& l) const {
    Line out;
    out.fill = fill(l.paint);
    out.width = l.width;
    out.compound = l.compound;
    return out;
  }
};

void apply(const StyleRow& row, const Palette& palette, TableStylePart& part) {
  if (row.fill.ink != Ink::Unset) part.fill = palette.fill(row.fill);
  std::array<std::optional<Line>*, 6> lines{&part.left,   &part.right,    &part.top,
                                            &part.bottom, &part.inside_h, &part.inside_v};
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (row.lines[i].paint.ink != Ink::Unset) *lines[i] = palette.line(row.lines[i]);
  }
  if (row.text.ink != Ink::Unset) part.text_color = palette.color(row.text);
  if (row.bold) part.bold = true;
}

std::string style_name(const FamilyInfo& info, Family family, std::uint8_t accent) {
  if (accent == 0) return std::string(info.plain_name);
  if (family == Family::DarkStyle2) {
    return std::string(info.name) + " - Accent " + std::to_string(accent) + "/Accent " + std::to_string(accent + 1);
  }
  return std::string(info.name) + " - Accent " + std::to_string(accent);
}

}  // namespace

TableStyleDef builtin(std::string_view id, Family family, std::uint8_t accent) {
  const FamilyInfo& info = families[static_cast<std::size_t>(family)];
  TableStyleDef style = TableStyleDef::create(id, style_name(info, family, accent));
  const Palette palette{accent_slot(accent), accent == 0 ? ThemeColorSlot::Dark1 : accent_slot(accent + 1)};
  for (const StyleRow& row : accent == 0 ? info.plain : info.accent) {
    for (PartMember member : row.parts) {
      if (member) apply(row, palette, style.*member);
    }
  }
  const Paint background = accent == 0 ? info.background_plain : info.background_accent;
  if (background.ink != Ink::Unset) style.background = palette.fill(background);
  return style;
}

}  // namespace model_prisk::tablestyle
