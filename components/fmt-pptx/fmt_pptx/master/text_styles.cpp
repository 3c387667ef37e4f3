#include "fmt_pptx/master/text_styles.hpp"

#include <algorithm>
#include <string>
#include <string_view>

#include "fmt_pptx/drawing/text_props.hpp"
#include "xml/values.hpp"

namespace fmt_pptx::master {

namespace {

using model_prisk::master::LevelStyle;
using model_prisk::master::TextClass;
using xml::El;

std::string level_name(int n) { return "lvl" + std::to_string(n) + "pPr"; }

const El* lst_style_of(const El* tx_body) { return tx_body ? tx_body->child("lstStyle") : nullptr; }

}  // namespace

model_prisk::master::TextStyles read_text_styles(const El* tx_styles, warn::Warnings& w) {
  auto styles = model_prisk::master::TextStyles::office();
  if (!tx_styles) return styles;
  constexpr std::pair<TextClass, std::string_view> kLists[] = {
      {TextClass::Title, "titleStyle"}, {TextClass::Body, "bodyStyle"}, {TextClass::Other, "otherStyle"}};
  for (auto [text_class, name] : kLists)
    if (const El* list = tx_styles->child(name))
      styles.levels(text_class) = read_level_list(
          *list, styles.levels(text_class).empty() ? LevelStyle{} : styles.levels(text_class).front(), w);
  return styles;
}

std::vector<LevelStyle> read_level_list(const El& list, const LevelStyle& first, warn::Warnings& w) {
  std::vector<LevelStyle> levels;
  levels.reserve(9);
  for (int n = 1; n <= 9; ++n) {
    if (const El* level = list.child(level_name(n))) levels.push_back(read_level(*level, w));
    else if (n > 1) levels.push_back(levels.back());
    else levels.push_back(first);
  }
  return levels;
}

LevelStyle read_level(const El& level, warn::Warnings& w) {
  LevelStyle style;
  style.paragraph = drawing::read_ppr(level, w);
  if (const El* def_rpr = level.child("defRPr")) style.run = drawing::read_rpr(*def_rpr, w);
  auto emu = [&](std::string_view name) {
    auto v = level.attr(name);
    return v ? xml::parse_i64(*v) : std::nullopt;
  };
  style.margin_left = emu("marL");
  style.indent = emu("indent");
  return style;
}

Lvl1 lst_style_lvl1(const El* tx_body, warn::Warnings& w) {
  const El* list = lst_style_of(tx_body);
  const El* level = list ? list->child("lvl1pPr") : nullptr;
  if (!level) return {};
  LevelStyle style = read_level(*level, w);
  return Lvl1{std::move(style.paragraph), std::move(style.run)};
}

std::vector<LevelStyle> lst_style_levels(const El* tx_body, warn::Warnings& w) {
  std::vector<LevelStyle> levels;
  const El* list = lst_style_of(tx_body);
  if (!list) return levels;
  for (int n = 2; n <= 9; ++n) {
    const El* level = list->child(level_name(n));
    levels.push_back(level ? read_level(*level, w) : LevelStyle{});
  }
  while (!levels.empty() && levels.back().is_empty()) levels.pop_back();
  return levels;
}

BodyOf body_pr_of(const El* tx_body, const model_prisk::text::BodyProps& base, bool vertical, warn::Warnings& w) {
  const El* body_pr = tx_body ? tx_body->child("bodyPr") : nullptr;
  if (!body_pr) return BodyOf{base, vertical};
  El copy = *body_pr;
  auto vert = std::ranges::find_if(copy.attrs, [](const auto& a) { return a.first == "vert"; });
  if (vert != copy.attrs.end()) {
    vertical = vertical || vert->second != "horz";
    copy.attrs.erase(vert);
  }
  BodyOf result{base, vertical};
  drawing::read_body_pr(copy, result.props, w);
  return result;
}

}  // namespace fmt_pptx::master
