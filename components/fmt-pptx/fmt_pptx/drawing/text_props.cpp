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

using model_prisk::text::Alignment;
using model_prisk::text::AutoNumScheme;
using xml::El;
using xml::parse_i64;
using xml::parse_u32;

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

}  // namespace fmt_pptx::drawing
