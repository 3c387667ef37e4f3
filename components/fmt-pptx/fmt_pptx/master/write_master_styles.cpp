#include "fmt_pptx/master/write_master_styles.hpp"

#include <array>
#include <string>
#include <utility>
#include <vector>

#include "fmt_pptx/drawing/color.hpp"
#include "fmt_pptx/drawing/text_body_writer.hpp"

namespace fmt_pptx::master {

using xml::Attr;

void write_levels(xml::XmlOut& out, const std::vector<model_prisk::master::LevelStyle>& levels) {
  for (std::size_t i = 0; i < levels.size() && i < 9; ++i) {
    const auto& level = levels[i];
    std::vector<std::pair<std::string_view, std::string>> attrs;
    if (level.margin_left) attrs.emplace_back("marL", std::to_string(*level.margin_left));
    if (level.indent) attrs.emplace_back("indent", std::to_string(*level.indent));
    if (level.paragraph.alignment) {
      constexpr std::array<std::string_view, 4> kAlign{"l", "ctr", "r", "just"};
      attrs.emplace_back("algn", kAlign[static_cast<std::size_t>(*level.paragraph.alignment)]);
    }
    for (auto [name, value] : std::array<std::pair<std::string_view, std::string_view>, 5>{
             {{"defTabSz", "914400"}, {"rtl", "0"}, {"eaLnBrk", "1"}, {"latinLnBrk", "0"}, {"hangingPunct", "1"}}})
      attrs.emplace_back(name, value);
    const std::string name = "a:lvl" + std::to_string(i + 1) + "pPr";
    std::vector<Attr> view(attrs.begin(), attrs.end());
    out.start(name, view);
    drawing::write_ppr_children(out, level.paragraph);
    drawing::write_rpr_link(out, "a:defRPr", level.run, drawing::ForceRpr::Yes, std::nullopt);
    out.end(name);
  }
}

namespace {

void write_mapping(xml::XmlOut& out, std::string_view element, const model_prisk::master::ColorMap& map) {
  out.empty(element, {{"bg1", drawing::slot_name(map.bg1)},
                      {"tx1", drawing::slot_name(map.tx1)},
                      {"bg2", drawing::slot_name(map.bg2)},
                      {"tx2", drawing::slot_name(map.tx2)},
                      {"accent1", "accent1"},
                      {"accent2", "accent2"},
                      {"accent3", "accent3"},
                      {"accent4", "accent4"},
                      {"accent5", "accent5"},
                      {"accent6", "accent6"},
                      {"hlink", "hlink"},
                      {"folHlink", "folHlink"}});
}

}  // namespace

void write_clr_map(xml::XmlOut& out, const model_prisk::master::ColorMap& map) { write_mapping(out, "p:clrMap", map); }

void write_clr_map_ovr(xml::XmlOut& out, const std::optional<model_prisk::master::ColorMap>& map) {
  out.start("p:clrMapOvr");
  if (map) write_mapping(out, "a:overrideClrMapping", *map);
  else out.empty("a:masterClrMapping");
  out.end("p:clrMapOvr");
}

void write_text_styles(xml::XmlOut& out, const model_prisk::master::TextStyles& styles) {
  out.start("p:txStyles");
  out.start("p:titleStyle");
  write_levels(out, styles.title);
  out.end("p:titleStyle");
  out.start("p:bodyStyle");
  write_levels(out, styles.body);
  out.end("p:bodyStyle");
  out.start("p:otherStyle");
  out.start("a:defPPr");
  out.empty("a:defRPr", {{"lang", "en-US"}});
  out.end("a:defPPr");
  write_levels(out, styles.other);
  out.end("p:otherStyle");
  out.end("p:txStyles");
}

}  // namespace fmt_pptx::master
