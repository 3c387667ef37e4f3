#include "fmt_pptx/drawing/text_props.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <string>
#include <utility>

#include "base/exact.hpp"
#include "base/white_space.hpp"
#include "fmt_pptx/drawing/color.hpp"
#include "xml/values.hpp"

namespace fmt_pptx::drawing {

namespace {

using core_model::run::Underline;
using model_prisk::text::Alignment;
using model_prisk::text::Anchor;
using model_prisk::text::Autofit;
using model_prisk::text::AutoNumScheme;
using model_prisk::text::TextDirection;
using xml::El;
using xml::parse_i64;
using xml::parse_u32;

constexpr std::uint32_t kFull = 100000;

void warn_code(warn::Warnings& w, warn::Code code) { w.add(warn::Note::create(code)); }
void warn_with(warn::Warnings& w, warn::Code code, std::string name, std::string_view value) {
  w.add(warn::Note::create(code).with(std::move(name), std::string(value)));
}

template <class T>
std::optional<T> attr_as(const El& el, std::string_view name, std::optional<T> (*parse)(std::string_view)) {
  auto v = el.attr(name);
  return v ? parse(*v) : std::nullopt;
}

bool has_element_child(const El& el) { return !el.elements().empty(); }

// "62.5%": the number before the sign × 1000, rounded, clamped.
std::optional<std::uint32_t> percent_form(std::string_view text) {
  text = base::trim(text);
  if (!text.ends_with('%')) return std::nullopt;
  auto number = xml::parse_f64(base::trim(text.substr(0, text.size() - 1)));
  if (!number) return std::nullopt;
  return base::round_half_away_u32(*number * 1000.0);
}

void read_autofit(const El& fit, model_prisk::text::BodyProps& p) {
  p.autofit = Autofit::Shrink;
  auto scale = attr_as<std::uint32_t>(fit, "fontScale", parse_percent);
  p.font_scale = scale ? std::clamp<std::uint32_t>(*scale, 1000, kFull) : kFull;
  auto reduction = attr_as<std::uint32_t>(fit, "lnSpcReduction", parse_percent);
  p.line_reduction = reduction ? std::min(*reduction, kFull) : 0;
}

std::optional<AutoNumScheme> scheme_of(std::string_view type) {
  constexpr std::array<std::pair<std::string_view, AutoNumScheme>, 6> kSchemes{
      {{"arabicPeriod", AutoNumScheme::ArabicPeriod},
       {"arabicParenR", AutoNumScheme::ArabicParenR},
       {"alphaLcPeriod", AutoNumScheme::AlphaLcPeriod},
       {"alphaUcPeriod", AutoNumScheme::AlphaUcPeriod},
       {"romanLcPeriod", AutoNumScheme::RomanLcPeriod},
       {"romanUcPeriod", AutoNumScheme::RomanUcPeriod}}};
  for (auto [name, scheme] : kSchemes)
    if (name == type) return scheme;
  return std::nullopt;
}

model_prisk::text::Bullet auto_num(const El& el, warn::Warnings& w) {
  std::string_view type = el.attr("type").value_or("arabicPeriod");
  auto scheme = scheme_of(type);
  if (!scheme) warn_with(w, warn::Code::BulletScheme, "scheme", type);
  auto start = attr_as<std::int64_t>(el, "startAt", parse_i64);
  if (start && *start != 1) warn_code(w, warn::Code::BulletStartAt);
  return scheme.value_or(AutoNumScheme::ArabicPeriod);
}

Underline underline_of(std::string_view u) {
  if (u == "none") return Underline::None;
  if (u == "dbl") return Underline::Double;
  if (u == "dotted" || u == "dottedHeavy") return Underline::Dotted;
  if (u.starts_with("dash") || u.starts_with("dotDash") || u.starts_with("dotDotDash")) return Underline::Dashed;
  if (u == "wavy" || u == "wavyDbl" || u == "wavyHeavy") return Underline::Wavy;
  if (u == "words") return Underline::Words;
  return Underline::Single;
}

std::optional<core_model::font::FontFace> font_of(std::string_view typeface) {
  using core_model::font::ThemeFontSlot;
  constexpr std::array<std::pair<std::string_view, ThemeFontSlot>, 6> kTheme{
      {{"+mj-lt", ThemeFontSlot::MajorLatin},
       {"+mn-lt", ThemeFontSlot::MinorLatin},
       {"+mj-ea", ThemeFontSlot::MajorEastAsian},
       {"+mn-ea", ThemeFontSlot::MinorEastAsian},
       {"+mj-cs", ThemeFontSlot::MajorComplexScript},
       {"+mn-cs", ThemeFontSlot::MinorComplexScript}}};
  for (auto [name, slot] : kTheme)
    if (name == typeface) return core_model::font::FontFace::theme(slot);
  if (typeface.empty()) return std::nullopt;
  return core_model::font::FontFace::named(std::string(typeface));
}

bool one_of(std::string_view name, std::initializer_list<std::string_view> names) {
  return std::ranges::find(names, name) != names.end();
}

}  // namespace

std::optional<std::uint32_t> parse_percent(std::string_view text) {
  if (base::trim(text).ends_with('%')) return percent_form(text);
  std::string_view t = base::trim(text);
  bool negative = false;
  if (t.starts_with('+') || t.starts_with('-')) {
    negative = t.front() == '-';
    t.remove_prefix(1);
  }
  if (t.empty() || !std::ranges::all_of(t, [](char c) { return c >= '0' && c <= '9'; })) return std::nullopt;
  if (negative) return 0;
  std::uint64_t value = 0;
  for (char c : t) {
    value = value * 10 + static_cast<std::uint64_t>(c - '0');
    if (value > std::numeric_limits<std::uint32_t>::max()) return std::numeric_limits<std::uint32_t>::max();
  }
  return static_cast<std::uint32_t>(value);
}

void read_body_pr(const El& el, model_prisk::text::BodyProps& p, warn::Warnings& w) {
  if (auto wrap = el.attr("wrap")) {
    if (*wrap == "square") p.wrap = true;
    if (*wrap == "none") p.wrap = false;
  }
  constexpr std::array<std::pair<std::string_view, core_model::units::Emu model_prisk::text::Insets::*>, 4> kInsets{
      {{"lIns", &model_prisk::text::Insets::left},
       {"tIns", &model_prisk::text::Insets::top},
       {"rIns", &model_prisk::text::Insets::right},
       {"bIns", &model_prisk::text::Insets::bottom}}};
  for (auto [name, field] : kInsets)
    if (auto v = attr_as<std::int64_t>(el, name, parse_i64)) p.insets.*field = *v;
  if (auto anchor = el.attr("anchor")) {
    if (*anchor == "t") p.anchor = Anchor::Top;
    else if (*anchor == "ctr") p.anchor = Anchor::Middle;
    else if (*anchor == "b") p.anchor = Anchor::Bottom;
    else warn_with(w, warn::Code::TextAnchor, "value", *anchor);
  }
  if (auto vert = el.attr("vert")) {
    if (*vert == "horz") p.vert = TextDirection::Horizontal;
    else if (*vert == "vert" || *vert == "eaVert") p.vert = TextDirection::Rotate90;
    else if (*vert == "vert270" || *vert == "mongolianVert") p.vert = TextDirection::Rotate270;
    else if (*vert == "wordArtVert" || *vert == "wordArtVertRtl") p.vert = TextDirection::Stacked;
    else warn_with(w, warn::Code::TextDirection, "value", *vert);
  }
  if (auto cols = attr_as<std::uint32_t>(el, "numCol", parse_u32)) p.columns = std::clamp<std::uint32_t>(*cols, 1, 16);
  if (auto spacing = attr_as<std::int64_t>(el, "spcCol", parse_i64))
    p.column_spacing = std::max<std::int64_t>(*spacing, 0);
  if (auto rot = attr_as<std::int64_t>(el, "rot", parse_i64); rot && *rot != 0) warn_code(w, warn::Code::TextRotation);
  for (const El* child : el.elements()) {
    const std::string& n = child->name;
    if (n == "noAutofit") p.autofit = Autofit::None;
    else if (n == "spAutoFit") p.autofit = Autofit::Resize;
    else if (n == "normAutofit") read_autofit(*child, p);
    else if (n == "prstTxWarp") warn_code(w, warn::Code::TextWarp);
    else if (one_of(n, {"sp3d", "flatTx", "scene3d"})) warn_code(w, warn::Code::TextThreeD);
  }
}

std::optional<model_prisk::text::TextSpacing> read_spacing(const El& el) {
  if (const El* pct = el.child("spcPct"); pct && pct->val()) {
    std::string_view val = *pct->val();
    auto value = base::trim(val).ends_with('%') ? percent_form(val) : parse_u32(val);
    if (!value) return std::nullopt;
    return model_prisk::text::SpacingPercent{*value};
  }
  if (const El* pts = el.child("spcPts"); pts && pts->val()) {
    auto value = parse_u32(*pts->val());
    if (!value) return std::nullopt;
    return model_prisk::text::SpacingPoints{*value};
  }
  return std::nullopt;
}

model_prisk::text::TextParagraphProps read_ppr(const El& el, warn::Warnings& w) {
  model_prisk::text::TextParagraphProps p;
  if (auto algn = el.attr("algn")) {
    if (*algn == "l") p.alignment = Alignment::Left;
    else if (*algn == "ctr") p.alignment = Alignment::Center;
    else if (*algn == "r") p.alignment = Alignment::Right;
    else {
      p.alignment = Alignment::Justify;
      if (*algn != "just") warn_with(w, warn::Code::ParagraphAlignment, "value", *algn);
    }
  }
  p.level =
      static_cast<std::uint8_t>(std::min<std::uint32_t>(attr_as<std::uint32_t>(el, "lvl", parse_u32).value_or(0), 8));
  if (attr_as<bool>(el, "rtl", xml::parse_bool) == true) warn_code(w, warn::Code::ParagraphRtl);
  for (const El* child : el.elements()) {
    const std::string& n = child->name;
    if (n == "lnSpc") p.line_spacing = read_spacing(*child);
    else if (n == "spcBef") p.spacing_before = read_spacing(*child);
    else if (n == "spcAft") p.spacing_after = read_spacing(*child);
    else if (n == "buNone") p.bullet = model_prisk::text::NoBullet{};
    else if (n == "buChar") p.bullet = std::string(child->attr("char").value_or("\u2022"));
    else if (n == "buBlip") {
      p.bullet = std::string("\u2022");
      warn_code(w, warn::Code::BulletPicture);
    } else if (n == "buAutoNum") p.bullet = auto_num(*child, w);
    else if (n == "tabLst") {
      if (has_element_child(*child)) warn_code(w, warn::Code::ParagraphTabs);
    } else if (!one_of(n,
                       {"buClr", "buClrTx", "buSzTx", "buSzPct", "buSzPts", "buFont", "buFontTx", "defRPr", "extLst"}))
      warn_with(w, warn::Code::ParagraphPropertyDropped, "name", child->qname());
  }
  return p;
}

core_model::run::RunProperties read_rpr(const El& el, warn::Warnings& w) {
  core_model::run::RunProperties r;
  r.size = attr_as<std::uint32_t>(el, "sz", parse_u32);
  r.bold = attr_as<bool>(el, "b", xml::parse_bool);
  r.italic = attr_as<bool>(el, "i", xml::parse_bool);
  if (auto u = el.attr("u")) r.underline = underline_of(*u);
  if (auto strike = el.attr("strike")) r.strike = *strike != "noStrike";
  if (auto baseline = attr_as<std::int64_t>(el, "baseline", parse_i64)) {
    using core_model::run::VerticalAlign;
    r.vertical_align = *baseline > 0   ? VerticalAlign::Superscript
                       : *baseline < 0 ? VerticalAlign::Subscript
                                       : VerticalAlign::Baseline;
  }
  if (auto cap = el.attr("cap"); cap && *cap != "none") warn_code(w, warn::Code::RunCaps);
  if (auto spc = attr_as<std::int64_t>(el, "spc", parse_i64); spc && *spc != 0) warn_code(w, warn::Code::RunSpacing);
  for (const El* child : el.elements()) {
    const std::string& n = child->name;
    if (n == "latin" || n == "ea" || n == "cs") {
      auto& slot = n == "latin" ? r.font : n == "ea" ? r.east_asian_font : r.complex_script_font;
      if (auto font = font_of(child->attr("typeface").value_or(""))) slot = *font;
    } else if (n == "solidFill") {
      r.color = read_color(*child, w);
    } else if (n == "gradFill") {
      warn_code(w, warn::Code::RunGradient);
      const El* gs = child->find("gs");
      r.color = gs ? read_color(*gs, w) : std::nullopt;
    } else if (n == "highlight") {
      r.highlight = read_color(*child, w);
    } else if (n == "noFill") {
      warn_code(w, warn::Code::RunNoFill);
    } else if (n == "ln") {
      warn_code(w, warn::Code::RunOutline);
    } else if (n == "effectLst" || n == "effectDag") {
      if (has_element_child(*child)) warn_code(w, warn::Code::RunEffects);
    } else if (n == "hlinkMouseOver") {
      warn_code(w, warn::Code::RunMouseOver);
    } else if (!one_of(n, {"sym", "uLn", "uLnTx", "uFill", "uFillTx", "rtl", "extLst", "hlinkClick"})) {
      warn_with(w, warn::Code::RunPropertyDropped, "name", child->qname());
    }
  }
  return r;
}

}  // namespace fmt_pptx::drawing
