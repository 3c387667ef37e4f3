#include "fmt_pptx/master/placeholder_type.hpp"

#include <array>
#include <utility>

#include "xml/values.hpp"

namespace fmt_pptx::master {

using model_prisk::layout::PlaceholderKind;
using xml::El;

std::optional<PlaceholderKind> kind_of_type(std::string_view type, TitleLayout title_layout) {
  if (type == "title" || type == "ctrTitle")
    return title_layout == TitleLayout::Yes ? PlaceholderKind::CenteredTitle : PlaceholderKind::Title;
  constexpr std::array<std::pair<std::string_view, PlaceholderKind>, 11> kKinds{{
      {"subTitle", PlaceholderKind::Subtitle},
      {"body", PlaceholderKind::Body},
      {"obj", PlaceholderKind::Body},
      {"dgm", PlaceholderKind::Body},
      {"media", PlaceholderKind::Body},
      {"clipArt", PlaceholderKind::Body},
      {"pic", PlaceholderKind::Picture},
      {"chart", PlaceholderKind::Chart},
      {"tbl", PlaceholderKind::Table},
      {"dt", PlaceholderKind::DateTime},
      {"ftr", PlaceholderKind::Footer},
  }};
  if (type == "sldNum") return PlaceholderKind::SlideNumber;
  for (auto [name, kind] : kKinds)
    if (name == type) return kind;
  return std::nullopt;
}

bool read_as_content(std::string_view type) { return type == "dgm" || type == "media" || type == "clipArt"; }

std::string_view ph_type(const xml::El& ph) { return ph.attr("type").value_or("obj"); }

const El* ph_of(const El& shape) {
  for (const El* child : shape.elements()) {
    if (!child->name.starts_with("nv")) continue;
    const El* nv_pr = child->child("nvPr");
    return nv_pr ? nv_pr->child("ph") : nullptr;
  }
  return nullptr;
}

HfFlags hf_flags(const El* hf) {
  if (!hf) return {};
  auto on = [&](std::string_view name) {
    auto v = hf->attr(name);
    return !v || xml::parse_bool(*v).value_or(true);
  };
  return HfFlags{on("dt"), on("ftr"), on("sldNum")};
}

}  // namespace fmt_pptx::master
