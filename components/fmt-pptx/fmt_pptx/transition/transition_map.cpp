#include "fmt_pptx/transition/transition_map.hpp"

#include <array>
#include <cstddef>
#include <cstdint>
#include <type_traits>

#include "xml/map.hpp"
#include "xml/values.hpp"

namespace fmt_pptx::transition {

// The table and its helpers, under a name of their own: the library is compiled in batches of files.
namespace transition_table {

using model_prisk::anim::Direction;
using model_prisk::anim::Transition;
using model_prisk::anim::TransitionKind;
using model_prisk::anim::TransitionOption;
using xml::El;
namespace map = xml::map;

// The value sets of the effects' attributes. A value's first name is the one written.
constexpr auto kFour = map::names<Direction>(
    {{Direction::Left, "l"}, {Direction::Up, "u"}, {Direction::Right, "r"}, {Direction::Down, "d"}});
constexpr auto kLeftRight = map::names<Direction>({{Direction::Left, "l"}, {Direction::Right, "r"}});
constexpr auto kEight = map::names<Direction>({{Direction::Left, "l"},
                                               {Direction::Up, "u"},
                                               {Direction::Right, "r"},
                                               {Direction::Down, "d"},
                                               {Direction::LeftUp, "lu"},
                                               {Direction::RightUp, "ru"},
                                               {Direction::LeftDown, "ld"},
                                               {Direction::RightDown, "rd"}});
constexpr auto kCorners = map::names<Direction>({{Direction::Center, "center"},
                                                 {Direction::LeftUp, "lu"},
                                                 {Direction::RightUp, "ru"},
                                                 {Direction::LeftDown, "ld"},
                                                 {Direction::RightDown, "rd"}});
constexpr auto kInOut = map::names<Direction>({{Direction::In, "in"}, {Direction::Out, "out"}});
constexpr auto kHorzVert = map::names<Direction>({{Direction::Horizontal, "horz"}, {Direction::Vertical, "vert"}});
constexpr auto kShredPattern =
    map::names<TransitionOption>({{TransitionOption::Strips, "strip"}, {TransitionOption::Particles, "rectangle"}});
constexpr auto kGlitterPattern =
    map::names<TransitionOption>({{TransitionOption::Diamonds, "diamond"}, {TransitionOption::Hexagons, "hexagon"}});
constexpr auto kMorphOption = map::names<TransitionOption>({{TransitionOption::Objects, "byObject"},
                                                            {TransitionOption::Words, "byWord"},
                                                            {TransitionOption::Characters, "byChar"}});

// A named value set as a converter of function pointers, so that every row has one type. An option
// the set does not name is written as the set's first value.
template <const auto& table>
auto read_in(std::string_view text) -> decltype(table.read(text)) {
  return table.read(text);
}
template <const auto& table>
std::string write_in(const typename std::remove_cvref_t<decltype(table)>::Value& value) {
  return table.write(value);
}
template <const auto& table>
std::string write_in_or_first(const typename std::remove_cvref_t<decltype(table)>::Value& value) {
  std::string text = table.write(value);
  return text.empty() ? std::string(table.names[0].second) : text;
}
template <const auto& table>
constexpr map::Convert<Direction> sides{read_in<table>, write_in<table>};
template <const auto& table>
constexpr map::Convert<TransitionOption> options{read_in<table>, write_in_or_first<table>};

// Flags read as bool_attr reads them: "invX" turns a preset to the right, "thruBlk" takes a
// reveal through black.
std::optional<Direction> inv_x_of(std::string_view text) {
  auto b = xml::parse_bool(text);
  if (!b) return std::nullopt;
  return *b ? Direction::Right : Direction::Left;
}
std::string inv_x_text(const Direction& d) { return d == Direction::Right ? "1" : "0"; }
std::optional<TransitionOption> through_of(std::string_view text) {
  auto b = xml::parse_bool(text);
  if (!b) return std::nullopt;
  return *b ? TransitionOption::ThroughBlack : TransitionOption::Smoothly;
}
std::string through_text(const TransitionOption& o) { return o == TransitionOption::ThroughBlack ? "1" : "0"; }

// One attribute of an effect element: its name and the converter of the value it carries, the
// direction or the option.
struct EffectAttr {
  std::string_view name;
  map::Convert<Direction> direction{nullptr, nullptr};
  map::Convert<TransitionOption> option{nullptr, nullptr};
};

constexpr EffectAttr dir(map::Convert<Direction> c) { return {"dir", c, {nullptr, nullptr}}; }
constexpr EffectAttr opt(std::string_view name, map::Convert<TransitionOption> c) {
  return {name, {nullptr, nullptr}, c};
}

constexpr EffectAttr kFourDir = dir(sides<kFour>);
constexpr EffectAttr kLeftRightDir = dir(sides<kLeftRight>);
constexpr EffectAttr kInvX{"invX", {inv_x_of, inv_x_text}, {nullptr, nullptr}};

// How a row is told apart from another of the same element, and what else it does.
enum class Form : std::uint8_t {
  Plain,
  PresentationOnly,  // read only under the presentation prefix ("p:cut", not "p14:cut")
  Split,             // "orient" and "dir" together give the direction
  Prism,             // "isInverted" makes it a box; "isContent" an effect the model has not
  Box,               // the inverted prism: written with isInverted="1"
  Preset,            // p15:prstTrans, told apart by "prst"
  Fade,              // a fade through black is read as a plain fade, with a warning
};

struct EffectRow {
  TransitionKind kind;
  std::string_view element;  // as written; the reader compares the part after the prefix
  Form form = Form::Plain;
  std::array<EffectAttr, 2> attrs{};
  std::string_view prst{};  // the preset of a Preset row
};

constexpr EffectRow preset(TransitionKind kind, std::string_view prst, bool sided) {
  return {kind, "p15:prstTrans", Form::Preset, {sided ? kInvX : EffectAttr{}, {}}, prst};
}

// Every kind with an effect, in kind order (the table's index is the kind's less one).
constexpr std::array<EffectRow, 31> kEffects{{
    {TransitionKind::Fade, "p:fade", Form::Fade},
    {TransitionKind::Push, "p:push", Form::PresentationOnly, {kFourDir}},
    {TransitionKind::Wipe, "p:wipe", Form::PresentationOnly, {kFourDir}},
    {TransitionKind::Cover, "p:cover", Form::PresentationOnly, {dir(sides<kEight>)}},
    {TransitionKind::Split, "p:split", Form::Split},
    {TransitionKind::Cut, "p:cut", Form::PresentationOnly},
    {TransitionKind::Zoom, "p:zoom", Form::PresentationOnly, {dir(sides<kInOut>)}},
    {TransitionKind::Vortex, "p14:vortex", Form::Plain, {kFourDir}},
    {TransitionKind::Ripple, "p14:ripple", Form::Plain, {dir(sides<kCorners>)}},
    {TransitionKind::Honeycomb, "p14:honeycomb"},
    {TransitionKind::Glitter, "p14:glitter", Form::Plain, {kFourDir, opt("pattern", options<kGlitterPattern>)}},
    {TransitionKind::Shred, "p14:shred", Form::Plain, {opt("pattern", options<kShredPattern>), dir(sides<kInOut>)}},
    {TransitionKind::Switch, "p14:switch", Form::Plain, {kLeftRightDir}},
    {TransitionKind::Flip, "p14:flip", Form::Plain, {kLeftRightDir}},
    {TransitionKind::Gallery, "p14:gallery", Form::Plain, {kLeftRightDir}},
    {TransitionKind::Cube, "p14:prism", Form::Prism, {kFourDir}},
    {TransitionKind::Doors, "p14:doors", Form::Plain, {dir(sides<kHorzVert>)}},
    {TransitionKind::Box, "p14:prism", Form::Box, {kFourDir}},
    {TransitionKind::Reveal, "p14:reveal", Form::Plain, {opt("thruBlk", {through_of, through_text}), kLeftRightDir}},
    preset(TransitionKind::FallOver, "fallOver", true),
    preset(TransitionKind::Drape, "drape", true),
    preset(TransitionKind::Curtains, "curtains", false),
    preset(TransitionKind::Wind, "wind", true),
    preset(TransitionKind::Prestige, "prestige", false),
    preset(TransitionKind::Fracture, "fracture", false),
    preset(TransitionKind::Crush, "crush", false),
    preset(TransitionKind::PeelOff, "peelOff", true),
    // The page curl is two presets: single ("pageCurlSingle", the option) and double.
    preset(TransitionKind::PageCurl, "pageCurlDouble", true),
    preset(TransitionKind::Airplane, "airplane", true),
    preset(TransitionKind::Origami, "origami", true),
    {TransitionKind::Morph, "p159:morph", Form::Plain, {opt("option", options<kMorphOption>)}},
}};

// The element's own attributes beside "spd" and "dur", which follow from the length.
constexpr auto kAttributes = map::attributes<Transition>(
    map::attr("advClick", &Transition::advance_on_click, map::bool01, map::omit_if_equal(true)),
    map::attr("advTm", &Transition::advance_after_ms, map::u32));

constexpr bool in_kind_order() {
  for (std::size_t i = 0; i < kEffects.size(); ++i)
    if (static_cast<std::size_t>(kEffects[i].kind) != i + 1) return false;
  return true;
}
static_assert(in_kind_order());

constexpr std::string_view local_of(std::string_view qname) { return qname.substr(qname.find(':') + 1); }
constexpr std::string_view prefix_of(std::string_view qname) { return qname.substr(0, qname.find(':')); }

KnownEffect read_attrs(const El& el, const EffectRow& row) {
  KnownEffect effect{row.kind, {}, {}};
  for (const EffectAttr& a : row.attrs) {
    if (a.name.empty()) continue;
    auto text = el.attr(a.name);
    if (!text) continue;
    if (a.direction.read_fn) effect.direction = a.direction.read(*text);
    else effect.option = a.option.read(*text);
  }
  return effect;
}

// The split's direction: "orient" (horizontal unless "vert") and "dir" (out unless "in"); none
// when neither is given.
std::optional<Direction> split_direction(const El& el) {
  auto orient = el.attr("orient");
  auto dir = el.attr("dir");
  if (!orient && !dir) return std::nullopt;
  const bool vert = orient == "vert", in = dir == "in";
  return vert ? (in ? Direction::VerticalIn : Direction::VerticalOut)
              : (in ? Direction::HorizontalIn : Direction::HorizontalOut);
}

TransitionEffect read_preset(const El& el) {
  std::string_view prst = el.attr("prst").value_or("fallOver");
  if (prst == "pageCurlSingle") {
    KnownEffect curl = read_attrs(el, kEffects[static_cast<std::size_t>(TransitionKind::PageCurl) - 1]);
    curl.option = TransitionOption::Single;
    return curl;
  }
  for (const EffectRow& row : kEffects)
    if (row.form == Form::Preset && row.prst == prst) return read_attrs(el, row);
  return UnknownEffect{"p15:prstTrans prst=\"" + std::string(prst) + "\""};
}

void write_attr(std::vector<std::pair<std::string, std::string>>& out, const EffectAttr& a, const Transition& t) {
  if (a.name.empty()) return;
  if (a.direction.read_fn) {
    // A direction the element does not take is left out.
    if (!t.direction) return;
    if (std::string text = a.direction.write(*t.direction); !text.empty()) out.emplace_back(a.name, std::move(text));
  } else if (t.option) {
    out.emplace_back(a.name, a.option.write(*t.option));
  }
}

}  // namespace transition_table

void read_transition_attrs(const xml::El& el, model_prisk::anim::Transition& t) {
  using namespace transition_table;
  if (auto dur = xml::u32_attr(el, "dur")) {
    t.duration_ms = *dur;
  } else {
    auto spd = el.attr("spd");
    t.duration_ms = spd == "slow" ? 1000 : spd == "med" ? 750 : 500;
  }
  map::read_attributes(el, t, kAttributes);
}

std::vector<std::pair<std::string, std::string>> transition_attrs(const model_prisk::anim::Transition& t,
                                                                  TransitionForm form) {
  using namespace transition_table;
  map::Attrs attrs;
  attrs.emplace_back("spd", t.duration_ms <= 500 ? "fast" : t.duration_ms <= 750 ? "med" : "slow");
  map::write_attributes(attrs, t, kAttributes);
  if (form == TransitionForm::Choice) attrs.emplace_back("p14:dur", std::to_string(t.duration_ms));
  return attrs;
}

TransitionEffect read_effect(const xml::El& el, warn::Warnings& warnings) {
  using namespace transition_table;
  const std::string& n = el.name;
  if (n == "prstTrans") return read_preset(el);
  for (const EffectRow& row : kEffects) {
    if (local_of(row.element) != n) continue;
    switch (row.form) {
      case Form::PresentationOnly:
        if (el.prefix != "p") return UnknownEffect{el.qname()};
        return read_attrs(el, row);
      case Form::Split:
        if (el.prefix != "p") return UnknownEffect{el.qname()};
        return KnownEffect{row.kind, split_direction(el), {}};
      case Form::Fade:
        if (xml::bool_attr(el, "thruBlk") == true)
          warnings.add(warn::Note::create(warn::Code::TransitionFadeThroughBlack));
        return read_attrs(el, row);
      case Form::Prism:
        if (xml::bool_attr(el, "isContent") == true) return UnknownEffect{el.qname()};
        if (xml::bool_attr(el, "isInverted") == true)
          return read_attrs(el, kEffects[static_cast<std::size_t>(TransitionKind::Box) - 1]);
        return read_attrs(el, row);
      default: return read_attrs(el, row);
    }
  }
  return UnknownEffect{el.qname()};
}

std::optional<EffectXml> effect_xml(const model_prisk::anim::Transition& t) {
  using namespace transition_table;
  if (t.kind == TransitionKind::None) return std::nullopt;
  const EffectRow& row = kEffects[static_cast<std::size_t>(t.kind) - 1];
  EffectXml out{row.element, {}, prefix_of(row.element)};
  switch (row.form) {
    case Form::Split: {
      const Direction d = t.direction.value_or(Direction::Left);
      const bool horizontal = d == Direction::HorizontalOut || d == Direction::HorizontalIn;
      if (t.direction && (horizontal || d == Direction::VerticalOut || d == Direction::VerticalIn)) {
        out.attrs.emplace_back("orient", horizontal ? "horz" : "vert");
        out.attrs.emplace_back("dir", d == Direction::HorizontalIn || d == Direction::VerticalIn ? "in" : "out");
      }
      return out;
    }
    case Form::Preset:
      out.attrs.emplace_back("prst",
                             t.kind == TransitionKind::PageCurl && t.effective_option() == TransitionOption::Single
                                 ? "pageCurlSingle"
                                 : std::string(row.prst));
      break;
    default: break;
  }
  for (const EffectAttr& a : row.attrs) write_attr(out.attrs, a, t);
  if (row.form == Form::Box) out.attrs.emplace_back("isInverted", "1");
  return out;
}

}  // namespace fmt_pptx::transition
