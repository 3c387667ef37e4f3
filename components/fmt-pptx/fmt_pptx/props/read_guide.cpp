#include "fmt_pptx/props/read_guide.hpp"

#include "fmt_pptx/props/guide_pos.hpp"
#include "xml/values.hpp"

namespace fmt_pptx::props {

model_prisk::view::Guide read_guide_position(const xml::El& guide) {
  model_prisk::view::Guide g;
  if (guide.attr("orient") == "horz") g.orient = model_prisk::view::GuideOrient::Horizontal;
  auto pos = guide.attr("pos");
  auto value = pos ? xml::parse_i64(*pos) : std::nullopt;
  g.pos = value ? guide_pos_from_file(*value) : 0;
  return g;
}

std::string upper_color(std::string_view text) {
  std::string out(text);
  for (char& c : out)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return out;
}

}  // namespace fmt_pptx::props
