#include "fmt_pptx/master/ph_attrs.hpp"

#include <array>

namespace fmt_pptx::master {

using model_prisk::layout::PlaceholderKind;

std::vector<std::pair<std::string_view, std::string>> ph_attrs(PlaceholderKind kind, TextOnly text_only,
                                                               Vertical vertical, std::uint32_t idx) {
  // By PlaceholderKind; the body's type depends on whether it is text only.
  constexpr std::array<std::string_view, 10> kTypes{"title", "ctrTitle", "subTitle", "body", "pic",
                                                    "chart", "tbl",      "dt",       "ftr",  "sldNum"};
  std::vector<std::pair<std::string_view, std::string>> attrs;
  if (kind != PlaceholderKind::Body || text_only == TextOnly::Yes)
    attrs.emplace_back("type", kTypes[static_cast<std::size_t>(kind)]);
  if (vertical == Vertical::Yes) attrs.emplace_back("orient", "vert");
  if (idx != 0) attrs.emplace_back("idx", std::to_string(idx));
  return attrs;
}

}  // namespace fmt_pptx::master
