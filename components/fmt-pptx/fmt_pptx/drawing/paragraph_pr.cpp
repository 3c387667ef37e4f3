#include "fmt_pptx/drawing/paragraph_pr.hpp"

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <string_view>
#include <variant>

#include "fmt_pptx/drawing/symbol_bullets.hpp"
#include "fmt_pptx/drawing/text_body_writer.hpp"
#include "fmt_pptx/drawing/text_props.hpp"
#include "xml/map.hpp"
#include "xml/values.hpp"

namespace fmt_pptx::drawing {

// The table and its helpers, under a name of their own: the library is compiled in batches of files.
namespace paragraph_pr_table {

using model_prisk::text::Alignment;
using model_prisk::text::AutoNumScheme;
using model_prisk::text::NoBullet;
using model_prisk::text::TextParagraphProps;
using model_prisk::text::TextSpacing;
using xml::El;
namespace map = xml::map;

constexpr std::int64_t kCharHanging = 228600;
constexpr std::int64_t kNumberHanging = 342900;
constexpr std::int64_t kLevelIndent = 457200;

constexpr auto kAlignment = map::names<Alignment>(
    {{Alignment::Left, "l"}, {Alignment::Center, "ctr"}, {Alignment::Right, "r"}, {Alignment::Justify, "just"}});
constexpr auto kSchemes = map::names<AutoNumScheme>({{AutoNumScheme::ArabicPeriod, "arabicPeriod"},
                                                     {AutoNumScheme::ArabicParenR, "arabicParenR"},
                                                     {AutoNumScheme::AlphaLcPeriod, "alphaLcPeriod"},
                                                     {AutoNumScheme::AlphaUcPeriod, "alphaUcPeriod"},
                                                     {AutoNumScheme::RomanLcPeriod, "romanLcPeriod"},
                                                     {AutoNumScheme::RomanUcPeriod, "romanUcPeriod"}});

// Levels beyond the ninth read and write as the ninth.
constexpr map::Convert<std::uint8_t> kLevel{
    [](std::string_view text) -> std::optional<std::uint8_t> {
      return static_cast<std::uint8_t>(std::min<std::uint32_t>(xml::parse_u32(text).value_or(0), 8));
    },
    [](const std::uint8_t& level) { return std::to_string(std::min<std::uint8_t>(level, 8)); }};

// The hanging indent of a bulleted paragraph: a character or a number.
std::optional<std::int64_t> hanging(const TextParagraphProps& p) {
  if (p.bullet && std::holds_alternative<std::string>(*p.bullet)) return kCharHanging;
  if (p.bullet && std::holds_alternative<AutoNumScheme>(*p.bullet)) return kNumberHanging;
  return std::nullopt;
}
std::optional<std::string> left_margin(const TextParagraphProps& p) {
  auto h = hanging(p);
  if (!h) return std::nullopt;
  return std::to_string(*h + std::min<std::int64_t>(p.level, 8) * kLevelIndent);
}
std::optional<std::string> first_indent(const TextParagraphProps& p) {
  auto h = hanging(p);
  if (!h) return std::nullopt;
  return std::to_string(-*h);
}

// The attributes in the order they are written, with the level and without. Reading takes the
// level and the alignment; an alignment it does not know is justified (with a warning), and the
// margin and indent follow from the bullet. "rtl" is read for its warning only.
constexpr auto kWithLevel = map::attributes<TextParagraphProps>(
    map::computed<TextParagraphProps>("marL", left_margin),
    map::attr("lvl", &TextParagraphProps::level, kLevel, map::omit_if_equal(std::uint8_t{0})),
    map::computed<TextParagraphProps>("indent", first_indent),
    map::attr("algn", &TextParagraphProps::alignment, kAlignment, map::never, warn::Code::ParagraphAlignment));
constexpr auto kWithoutLevel = map::attributes<TextParagraphProps>(
    map::computed<TextParagraphProps>("marL", left_margin), map::computed<TextParagraphProps>("indent", first_indent),
    map::attr("algn", &TextParagraphProps::alignment, kAlignment));

void warn_code(warn::Warnings& w, warn::Code code) { w.add(warn::Note::create(code)); }

// An automatic number of an unknown scheme reads as "arabicPeriod"; a start other than 1 is not
// kept. Both with a warning.
model_prisk::text::Bullet auto_num(const El& el, warn::Warnings& w) {
  std::string_view type = el.attr("type").value_or("arabicPeriod");
  auto scheme = kSchemes.read(type);
  if (!scheme) w.add(warn::Note::create(warn::Code::BulletScheme).with("scheme", std::string(type)));
  auto start = el.attr("startAt");
  if (start && xml::parse_i64(*start).value_or(1) != 1) warn_code(w, warn::Code::BulletStartAt);
  return scheme.value_or(AutoNumScheme::ArabicPeriod);
}

template <std::optional<TextSpacing> TextParagraphProps::* member>
void read_spacing_child(const El& el, TextParagraphProps& p, warn::Warnings&) {
  p.*member = read_spacing(el);
}
template <std::optional<TextSpacing> TextParagraphProps::* member>
bool has_spacing(const TextParagraphProps& p) {
  return (p.*member).has_value();
}
template <std::optional<TextSpacing> TextParagraphProps::* member>
void write_spacing_child(xml::XmlOut& out, std::string_view qname, const TextParagraphProps& p) {
  write_spacing(out, qname, *(p.*member));
}

template <class B>
bool bullet_is(const TextParagraphProps& p) {
  return p.bullet && std::holds_alternative<B>(*p.bullet);
}

// The typeface written before a character (Arial) or a number (the major Latin font).
bool has_bullet_font(const TextParagraphProps& p) { return bullet_is<std::string>(p) || bullet_is<AutoNumScheme>(p); }
void write_bullet_font(xml::XmlOut& out, std::string_view qname, const TextParagraphProps& p) {
  out.empty(qname, {{"typeface", bullet_is<std::string>(p) ? "Arial" : "+mj-lt"}});
}

// The typeface a bullet is written with: Arial before a character, the major Latin font before a
// number; none without either.
std::optional<std::string_view> written_bullet_font(const TextParagraphProps& p) {
  if (bullet_is<std::string>(p)) return "Arial";
  if (bullet_is<AutoNumScheme>(p)) return "+mj-lt";
  return std::nullopt;
}

// A bullet size the model has no room for: any size in points, any percentage but 100 %.
void bullet_size_pct(const El& el, TextParagraphProps&, warn::Warnings& w) {
  auto val = el.attr("val");
  if (!val || parse_percent(*val) != 100000u) warn_code(w, warn::Code::BulletSize);
}

using Child = map::Child<TextParagraphProps, warn::Warnings>;

// The children in their order. A bullet's own colour and size are dropped with a warning (those
// that follow the text's are what the model draws); its typeface is taken up after the rows (the
// typeface written follows from the bullet); a picture bullet reads as the bullet character. A
// child no row names is dropped with a warning.
constexpr std::array<Child, 17> kChildren{{
    {"lnSpc", "a:lnSpc", read_spacing_child<&TextParagraphProps::line_spacing>,
     has_spacing<&TextParagraphProps::line_spacing>, write_spacing_child<&TextParagraphProps::line_spacing>},
    {"spcBef", "a:spcBef", read_spacing_child<&TextParagraphProps::spacing_before>,
     has_spacing<&TextParagraphProps::spacing_before>, write_spacing_child<&TextParagraphProps::spacing_before>},
    {"spcAft", "a:spcAft", read_spacing_child<&TextParagraphProps::spacing_after>,
     has_spacing<&TextParagraphProps::spacing_after>, write_spacing_child<&TextParagraphProps::spacing_after>},
    {"buClrTx", "a:buClrTx"},
    {"buClr", "a:buClr",
     [](const El&, TextParagraphProps&, warn::Warnings& w) { warn_code(w, warn::Code::BulletColor); }},
    {"buSzTx", "a:buSzTx"},
    {"buSzPct", "a:buSzPct", bullet_size_pct},
    {"buSzPts", "a:buSzPts",
     [](const El&, TextParagraphProps&, warn::Warnings& w) { warn_code(w, warn::Code::BulletSize); }},
    {"buFontTx", "a:buFontTx"},
    {"buFont", "a:buFont", nullptr, has_bullet_font, write_bullet_font},
    {"buNone", "a:buNone", [](const El&, TextParagraphProps& p, warn::Warnings&) { p.bullet = NoBullet{}; },
     bullet_is<NoBullet>,
     [](xml::XmlOut& out, std::string_view qname, const TextParagraphProps&) { out.empty(qname); }},
    {"buAutoNum", "a:buAutoNum",
     [](const El& el, TextParagraphProps& p, warn::Warnings& w) { p.bullet = auto_num(el, w); },
     bullet_is<AutoNumScheme>,
     [](xml::XmlOut& out, std::string_view qname, const TextParagraphProps& p) {
       out.empty(qname, {{"type", kSchemes.write(std::get<AutoNumScheme>(*p.bullet))}});
     }},
    {"buChar", "a:buChar",
     [](const El& el, TextParagraphProps& p, warn::Warnings&) {
       p.bullet = std::string(el.attr("char").value_or("\u2022"));
     },
     bullet_is<std::string>,
     [](xml::XmlOut& out, std::string_view qname, const TextParagraphProps& p) {
       out.empty(qname, {{"char", std::get<std::string>(*p.bullet)}});
     }},
    {"buBlip", "a:buBlip",
     [](const El&, TextParagraphProps& p, warn::Warnings& w) {
       p.bullet = std::string("\u2022");
       warn_code(w, warn::Code::BulletPicture);
     }},
    {"tabLst", "a:tabLst",
     [](const El& el, TextParagraphProps&, warn::Warnings& w) {
       if (!el.elements().empty()) warn_code(w, warn::Code::ParagraphTabs);
     }},
    {"defRPr", "a:defRPr"},
    {"extLst", "a:extLst"},
}};

}  // namespace paragraph_pr_table

model_prisk::text::TextParagraphProps read_ppr(const xml::El& el, warn::Warnings& w) {
  using namespace paragraph_pr_table;
  TextParagraphProps p;
  map::read_attributes(el, p, kWithLevel, [&](warn::Code code, std::string_view, std::string_view text) {
    p.alignment = Alignment::Justify;
    w.add(warn::Note::create(code).with("value", std::string(text)));
  });
  if (xml::bool_attr(el, "rtl") == true) warn_code(w, warn::Code::ParagraphRtl);
  map::read_children(el, p, kChildren, w, [](const El& child, TextParagraphProps&, warn::Warnings& warnings) {
    warnings.add(warn::Note::create(warn::Code::ParagraphPropertyDropped).with("name", child.qname()));
  });
  // A symbol font's bullet becomes the character its glyph shows, which any font draws; another
  // typeface than the one written is lost, and said so.
  const El* font = el.child("buFont");
  const std::string_view typeface = font ? font->attr("typeface").value_or("") : "";
  if (!font) return p;
  if (auto* text = p.bullet ? std::get_if<std::string>(&*p.bullet) : nullptr)
    if (auto shown = symbol_bullet(typeface, *text)) {
      *text = std::move(*shown);
      return p;
    }
  if (!typeface.empty() && !bullet_is<NoBullet>(p) && written_bullet_font(p) != typeface)
    w.add(warn::Note::create(warn::Code::BulletFont).with("font", std::string(typeface)));
  return p;
}

void warn_dropped_indents(const xml::El& el, const model_prisk::text::TextParagraphProps& p, warn::Warnings& w) {
  using namespace paragraph_pr_table;
  const auto mar_l = el.attr("marL"), indent = el.attr("indent");
  const auto written_mar_l = left_margin(p), written_indent = first_indent(p);
  const auto differs = [](std::optional<std::string_view> given, const std::optional<std::string>& written) {
    if (!given) return false;
    if (!written) return true;
    return xml::parse_i64(*given) != xml::parse_i64(*written);
  };
  if (differs(mar_l, written_mar_l) || differs(indent, written_indent)) warn_code(w, warn::Code::ParagraphIndent);
}

std::vector<std::pair<std::string, std::string>> ppr_attrs(const model_prisk::text::TextParagraphProps& p,
                                                           WriteLevel level) {
  using namespace paragraph_pr_table;
  map::Attrs attrs;
  if (level == WriteLevel::Yes) map::write_attributes(attrs, p, kWithLevel);
  else map::write_attributes(attrs, p, kWithoutLevel);
  return attrs;
}

void write_ppr_children(xml::XmlOut& out, const model_prisk::text::TextParagraphProps& p) {
  xml::map::write_children(out, p, paragraph_pr_table::kChildren);
}

}  // namespace fmt_pptx::drawing
