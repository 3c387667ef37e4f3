#include "fmt_pptx/drawing/body_pr.hpp"

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "fmt_pptx/drawing/text_props.hpp"
#include "xml/map.hpp"
#include "xml/values.hpp"

namespace fmt_pptx::drawing {

// The table and its helpers, under a name of their own: the library is compiled in batches of files.
namespace body_pr_table {

using core_model::units::Emu;
using model_prisk::text::Anchor;
using model_prisk::text::Autofit;
using model_prisk::text::BodyProps;
using model_prisk::text::Insets;
using model_prisk::text::TextDirection;
using xml::El;
namespace map = xml::map;

constexpr std::uint32_t kFull = 100000;

constexpr auto kDirection = map::names<TextDirection>({{TextDirection::Horizontal, "horz"},
                                                       {TextDirection::Rotate90, "vert"},
                                                       {TextDirection::Rotate270, "vert270"},
                                                       {TextDirection::Stacked, "wordArtVert"}},
                                                      {{TextDirection::Rotate90, "eaVert"},
                                                       {TextDirection::Rotate270, "mongolianVert"},
                                                       {TextDirection::Stacked, "wordArtVertRtl"}});
constexpr auto kWrap = map::names<bool>({{true, "square"}, {false, "none"}});
constexpr auto kAnchor = map::names<Anchor>({{Anchor::Top, "t"}, {Anchor::Middle, "ctr"}, {Anchor::Bottom, "b"}});

// One to sixteen columns; a spacing is never negative, and is kept with a single column too.
constexpr map::Convert<std::uint32_t> kColumns{[](std::string_view text) -> std::optional<std::uint32_t> {
                                                 auto n = xml::parse_u32(text);
                                                 if (!n) return std::nullopt;
                                                 return std::clamp<std::uint32_t>(*n, 1, 16);
                                               },
                                               map::detail::write_u32};
constexpr map::Convert<Emu> kColumnSpacing{[](std::string_view text) -> std::optional<Emu> {
                                             auto n = xml::parse_i64(text);
                                             if (!n) return std::nullopt;
                                             return std::max<Emu>(*n, 0);
                                           },
                                           map::detail::write_i64};

// The attributes in the order they are written. Reading passes over "rtlCol" (right-to-left
// column order, which the model does not keep; it is written as "0").
constexpr auto kAttributes = map::attributes<BodyProps>(
    map::attr("vert", &BodyProps::vert, kDirection, map::omit_if_equal(TextDirection::Horizontal),
              warn::Code::TextDirection),
    map::attr("wrap", &BodyProps::wrap, kWrap), map::attr("lIns", &BodyProps::insets, &Insets::left, map::i64),
    map::attr("tIns", &BodyProps::insets, &Insets::top, map::i64),
    map::attr("rIns", &BodyProps::insets, &Insets::right, map::i64),
    map::attr("bIns", &BodyProps::insets, &Insets::bottom, map::i64), map::fixed("rtlCol", "0"),
    map::attr("anchor", &BodyProps::anchor, kAnchor, map::never, warn::Code::TextAnchor),
    map::attr("numCol", &BodyProps::columns, kColumns,
              map::write_when<BodyProps>([](const BodyProps& p) { return p.columns > 1; })),
    map::attr("spcCol", &BodyProps::column_spacing, kColumnSpacing,
              map::write_when<BodyProps>([](const BodyProps& p) { return p.column_spacing > 0; })));

// Thousandths of a percent: the font scale of shrunk text (1 % to 100 %), the line-spacing
// reduction (up to 100 %).
constexpr map::Convert<std::uint32_t> kFontScale{[](std::string_view text) -> std::optional<std::uint32_t> {
                                                   auto v = parse_percent(text);
                                                   if (!v) return std::nullopt;
                                                   return std::clamp<std::uint32_t>(*v, 1000, kFull);
                                                 },
                                                 map::detail::write_u32};
constexpr map::Convert<std::uint32_t> kReduction{[](std::string_view text) -> std::optional<std::uint32_t> {
                                                   auto v = parse_percent(text);
                                                   if (!v) return std::nullopt;
                                                   return std::min(*v, kFull);
                                                 },
                                                 map::detail::write_u32};

constexpr auto kNormAutofit = map::attributes<BodyProps>(
    map::attr("fontScale", &BodyProps::font_scale, kFontScale, map::omit_if_equal(kFull)),
    map::attr("lnSpcReduction", &BodyProps::line_reduction, kReduction, map::omit_if_equal(std::uint32_t{0})));

using Child = map::Child<BodyProps, warn::Warnings>;

void warn_code(warn::Warnings& w, warn::Code code) { w.add(warn::Note::create(code)); }

template <Autofit mode>
bool autofit_is(const BodyProps& p) {
  return p.autofit == mode;
}

template <Autofit mode>
void read_autofit(const El& el, BodyProps& p, warn::Warnings&) {
  p.autofit = mode;
  if constexpr (mode == Autofit::Shrink) {
    p.font_scale = kFull;
    p.line_reduction = 0;
    map::read_attributes(el, p, kNormAutofit);
  }
}

void write_autofit_el(xml::XmlOut& out, std::string_view qname, const BodyProps& p) {
  map::Attrs attrs;
  if (p.autofit == Autofit::Shrink) map::write_attributes(attrs, p, kNormAutofit);
  out.empty(qname, map::views(attrs));
}

// The children in their order; only the autofit mode is kept, warped and 3-D text are read with
// a warning and not written.
constexpr std::array<Child, 8> kChildren{{
    {"prstTxWarp", "a:prstTxWarp",
     [](const El&, BodyProps&, warn::Warnings& w) { warn_code(w, warn::Code::TextWarp); }},
    {"noAutofit", "a:noAutofit", read_autofit<Autofit::None>, autofit_is<Autofit::None>, write_autofit_el},
    {"normAutofit", "a:normAutofit", read_autofit<Autofit::Shrink>, autofit_is<Autofit::Shrink>, write_autofit_el},
    {"spAutoFit", "a:spAutoFit", read_autofit<Autofit::Resize>, autofit_is<Autofit::Resize>, write_autofit_el},
    {"scene3d", "a:scene3d", [](const El&, BodyProps&, warn::Warnings& w) { warn_code(w, warn::Code::TextThreeD); }},
    {"sp3d", "a:sp3d", [](const El&, BodyProps&, warn::Warnings& w) { warn_code(w, warn::Code::TextThreeD); }},
    {"flatTx", "a:flatTx", [](const El&, BodyProps&, warn::Warnings& w) { warn_code(w, warn::Code::TextThreeD); }},
    {"extLst", "a:extLst"},
}};

}  // namespace body_pr_table

void read_body_pr(const xml::El& el, model_prisk::text::BodyProps& p, warn::Warnings& w) {
  using namespace body_pr_table;
  map::read_attributes(el, p, kAttributes, [&](warn::Code code, std::string_view, std::string_view text) {
    w.add(warn::Note::create(code).with("value", std::string(text)));
  });
  // The model keeps no rotation of its own for text: a turned body is read upright.
  if (auto rot = el.attr("rot"); rot && xml::parse_i64(*rot).value_or(0) != 0) warn_code(w, warn::Code::TextRotation);
  map::read_children(el, p, kChildren, w, [](const El&, BodyProps&, warn::Warnings&) {});
}

void write_body_pr_with(xml::XmlOut& out, const model_prisk::text::BodyProps& p, ForceEaVert ea_vert) {
  using namespace body_pr_table;
  if (ea_vert == ForceEaVert::No) return map::write_element(out, "a:bodyPr", p, kAttributes, kChildren);
  BodyProps upright = p;
  upright.vert = TextDirection::Horizontal;
  map::Attrs attrs{{"vert", "eaVert"}};
  map::write_attributes(attrs, upright, kAttributes);
  out.start("a:bodyPr", map::views(attrs));
  map::write_children(out, p, kChildren);
  out.end("a:bodyPr");
}

void write_body_pr_against(xml::XmlOut& out, const model_prisk::text::BodyProps& p,
                           const model_prisk::text::BodyProps& base, ForceEaVert ea_vert) {
  using namespace body_pr_table;
  map::Attrs attrs;
  BodyProps props = p;
  if (ea_vert == ForceEaVert::Yes) {
    attrs.emplace_back("vert", "eaVert");
    props.vert = base.vert;
  }
  map::write_attributes_against(attrs, props, base, kAttributes);
  if (p.autofit == base.autofit && p.font_scale == base.font_scale && p.line_reduction == base.line_reduction)
    return out.empty("a:bodyPr", map::views(attrs));
  out.start("a:bodyPr", map::views(attrs));
  map::write_children(out, p, kChildren);
  out.end("a:bodyPr");
}

}  // namespace fmt_pptx::drawing
