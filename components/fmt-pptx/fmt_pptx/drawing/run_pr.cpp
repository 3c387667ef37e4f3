#include "fmt_pptx/drawing/run_pr.hpp"

#include <array>
#include <cstdint>
#include <string>
#include <utility>
#include <variant>

#include "fmt_pptx/drawing/color.hpp"
#include "xml/map.hpp"
#include "xml/values.hpp"

namespace fmt_pptx::drawing {

// The table and its helpers, under a name of their own: the library is compiled in batches of files.
namespace run_pr_table {

using core_model::font::FontFace;
using core_model::run::RunProperties;
using core_model::run::Underline;
using core_model::run::VerticalAlign;
using xml::El;
namespace map = xml::map;

// Every underline style of the format, as the nearest the model draws; a style it does not know is
// a single line.
std::optional<Underline> underline_of(std::string_view u) {
  if (u == "none") return Underline::None;
  if (u == "dbl") return Underline::Double;
  if (u == "dotted" || u == "dottedHeavy") return Underline::Dotted;
  if (u.starts_with("dash") || u.starts_with("dotDash") || u.starts_with("dotDotDash")) return Underline::Dashed;
  if (u == "wavy" || u == "wavyDbl" || u == "wavyHeavy") return Underline::Wavy;
  if (u == "words") return Underline::Words;
  return Underline::Single;
}

std::string underline_name(const Underline& u) {
  constexpr std::array<std::string_view, 7> kNames{"none", "sng", "dbl", "dotted", "dash", "wavy", "words"};
  return std::string(kNames[static_cast<std::size_t>(u)]);
}

// Any strike but "noStrike" is struck; the writer's strike is the single one.
std::optional<bool> strike_of(std::string_view text) { return text != "noStrike"; }
std::string strike_name(const bool& struck) { return struck ? "sngStrike" : "noStrike"; }

// A raised baseline is superscript, a lowered one subscript, whatever the amount.
std::optional<VerticalAlign> baseline_of(std::string_view text) {
  auto v = xml::parse_i64(text);
  if (!v) return std::nullopt;
  return *v > 0 ? VerticalAlign::Superscript : *v < 0 ? VerticalAlign::Subscript : VerticalAlign::Baseline;
}
std::string baseline_text(const VerticalAlign& align) {
  return align == VerticalAlign::Baseline ? "0" : align == VerticalAlign::Superscript ? "30000" : "-25000";
}

// The attributes in the order they are written. "cap" and "spc" are read for their warnings only.
constexpr auto kAttributes = map::attributes<RunProperties>(
    map::attr("sz", &RunProperties::size, map::u32), map::attr("b", &RunProperties::bold, map::bool01),
    map::attr("i", &RunProperties::italic, map::bool01),
    map::attr("u", &RunProperties::underline, map::Convert<Underline>{underline_of, underline_name}),
    map::attr("strike", &RunProperties::strike, map::Convert<bool>{strike_of, strike_name}),
    map::attr("baseline", &RunProperties::vertical_align, map::Convert<VerticalAlign>{baseline_of, baseline_text}));

std::optional<FontFace> font_of(std::string_view typeface) {
  using core_model::font::ThemeFontSlot;
  constexpr std::array<std::pair<std::string_view, ThemeFontSlot>, 6> kTheme{
      {{"+mj-lt", ThemeFontSlot::MajorLatin},
       {"+mn-lt", ThemeFontSlot::MinorLatin},
       {"+mj-ea", ThemeFontSlot::MajorEastAsian},
       {"+mn-ea", ThemeFontSlot::MinorEastAsian},
       {"+mj-cs", ThemeFontSlot::MajorComplexScript},
       {"+mn-cs", ThemeFontSlot::MinorComplexScript}}};
  for (auto [name, slot] : kTheme)
    if (name == typeface) return FontFace::theme(slot);
  if (typeface.empty()) return std::nullopt;
  return FontFace::named(std::string(typeface));
}

std::string typeface_of(const FontFace& face) {
  using core_model::font::ThemeFontSlot;
  if (const auto* named = std::get_if<std::string>(&face)) return *named;
  constexpr std::array<std::pair<ThemeFontSlot, std::string_view>, 6> kSlots{
      {{ThemeFontSlot::MajorLatin, "+mj-lt"},
       {ThemeFontSlot::MinorLatin, "+mn-lt"},
       {ThemeFontSlot::MajorEastAsian, "+mj-ea"},
       {ThemeFontSlot::MinorEastAsian, "+mn-ea"},
       {ThemeFontSlot::MajorComplexScript, "+mj-cs"},
       {ThemeFontSlot::MinorComplexScript, "+mn-cs"}}};
  for (auto [slot, name] : kSlots)
    if (slot == std::get<ThemeFontSlot>(face)) return std::string(name);
  return "+mn-lt";
}

bool written_color(const std::optional<core_model::color::Color>& c) {
  return c && !std::holds_alternative<core_model::color::AutoColor>(*c);
}

void warn_code(warn::Warnings& w, warn::Code code) { w.add(warn::Note::create(code)); }

// The colour children (a:solidFill, a:highlight) and the typefaces (a:latin, a:ea, a:cs), each by
// its member.
template <std::optional<core_model::color::Color> RunProperties::* member>
void read_color_child(const El& el, RunProperties& r, warn::Warnings& w) {
  r.*member = read_color(el, w);
}
template <std::optional<core_model::color::Color> RunProperties::* member>
bool has_color(const RunProperties& r) {
  return written_color(r.*member);
}
template <std::optional<core_model::color::Color> RunProperties::* member>
void write_color_child(xml::XmlOut& out, std::string_view qname, const RunProperties& r) {
  out.start(qname);
  write_color_with_alpha(out, *(r.*member), 1.0);
  out.end(qname);
}

// Each typeface as it was read: a name, or the theme slot it names ("+mn-ea" stays "+mn-ea").
template <std::optional<FontFace> RunProperties::* member>
void read_font(const El& el, RunProperties& r, warn::Warnings&) {
  if (auto font = font_of(el.attr("typeface").value_or(""))) r.*member = *font;
}
template <std::optional<FontFace> RunProperties::* member>
bool has_font(const RunProperties& r) {
  return (r.*member).has_value();
}
template <std::optional<FontFace> RunProperties::* member>
void write_font(xml::XmlOut& out, std::string_view qname, const RunProperties& r) {
  out.empty(qname, {{"typeface", typeface_of(*(r.*member))}});
}

template <warn::Code code>
void warned(const El&, RunProperties&, warn::Warnings& w) {
  warn_code(w, code);
}

// Effects are dropped with a warning when there are any.
void read_effects(const El& el, RunProperties&, warn::Warnings& w) {
  if (!el.elements().empty()) warn_code(w, warn::Code::RunEffects);
}

// A gradient is read as its first stop's colour; one without stops leaves the colour unset.
void read_gradient(const El& el, RunProperties& r, warn::Warnings& w) {
  const El* gs = el.find("gs");
  warn_code(w, gs ? warn::Code::RunGradient : warn::Code::RunGradientNoStops);
  r.color = gs ? read_color(*gs, w) : std::nullopt;
}

using Child = map::Child<RunProperties, warn::Warnings>;

// The children in their order. Rows without a reader are passed over; a child no row names is
// dropped with a warning. a:hlinkClick is the link reader's.
constexpr std::array<Child, 19> kChildren{{
    {"ln", "a:ln", warned<warn::Code::RunOutline>},
    {"noFill", "a:noFill", warned<warn::Code::RunNoFill>},
    {"solidFill", "a:solidFill", read_color_child<&RunProperties::color>, has_color<&RunProperties::color>,
     write_color_child<&RunProperties::color>},
    {"gradFill", "a:gradFill", read_gradient},
    {"effectLst", "a:effectLst", read_effects},
    {"effectDag", "a:effectDag", read_effects},
    {"highlight", "a:highlight", read_color_child<&RunProperties::highlight>, has_color<&RunProperties::highlight>,
     write_color_child<&RunProperties::highlight>},
    {"uLnTx", "a:uLnTx"},
    {"uLn", "a:uLn"},
    {"uFillTx", "a:uFillTx"},
    {"uFill", "a:uFill"},
    {"latin", "a:latin", read_font<&RunProperties::font>, has_font<&RunProperties::font>,
     write_font<&RunProperties::font>},
    {"ea", "a:ea", read_font<&RunProperties::east_asian_font>, has_font<&RunProperties::east_asian_font>,
     write_font<&RunProperties::east_asian_font>},
    {"cs", "a:cs", read_font<&RunProperties::complex_script_font>, has_font<&RunProperties::complex_script_font>,
     write_font<&RunProperties::complex_script_font>},
    {"sym", "a:sym"},
    {"hlinkClick", "a:hlinkClick"},
    {"hlinkMouseOver", "a:hlinkMouseOver", warned<warn::Code::RunMouseOver>},
    {"rtl", "a:rtl"},
    {"extLst", "a:extLst"},
}};

}  // namespace run_pr_table

core_model::run::RunProperties read_rpr(const xml::El& el, warn::Warnings& w) {
  using namespace run_pr_table;
  RunProperties r;
  map::read_attributes(el, r, kAttributes);
  if (auto cap = el.attr("cap"); cap && *cap != "none") warn_code(w, warn::Code::RunCaps);
  if (auto spc = el.attr("spc"); spc && xml::parse_i64(*spc).value_or(0) != 0) warn_code(w, warn::Code::RunSpacing);
  map::read_children(el, r, kChildren, w, [](const El& child, RunProperties&, warn::Warnings& warnings) {
    warnings.add(warn::Note::create(warn::Code::RunPropertyDropped).with("name", child.qname()));
  });
  return r;
}

void write_rpr_link(xml::XmlOut& out, std::string_view name, const core_model::run::RunProperties& r, ForceRpr force,
                    const std::optional<link::LinkXml>& link) {
  using namespace run_pr_table;
  if (!link && r.is_empty() && force == ForceRpr::No) return;
  map::Attrs attrs;
  map::write_attributes(attrs, r, kAttributes);
  const auto tag = map::views(attrs);
  if (!link && !map::has_children(r, kChildren)) return out.empty(name, tag);
  out.start(name, tag);
  map::write_children(out, r, kChildren);
  if (link) link::write_hlink(out, *link);
  out.end(name);
}

}  // namespace fmt_pptx::drawing
