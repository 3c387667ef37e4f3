#include "model_prisk/layout/layout.hpp"

#include "model_prisk/layout/placeholder_groups.hpp"

namespace model_prisk::layout {

std::string_view Layout::display_name() const {
  if (!name.empty()) return name;
  return kind.display_name();
}

const PlaceholderDef* Layout::find(PlaceholderKind wanted, std::optional<std::uint32_t> idx) const {
  if (idx) {
    for (const auto& p : placeholders)
      if (p.idx == *idx && compatible(p.kind, wanted)) return &p;
  }
  for (const auto& p : placeholders)
    if (p.kind == wanted) return &p;
  for (const auto& p : placeholders)
    if (compatible(p.kind, wanted)) return &p;
  return nullptr;
}

std::vector<shape::Shape> Layout::placeholder_shapes() const {
  std::vector<shape::Shape> shapes_out;
  for (const auto& p : placeholders)
    if (is_content(p.kind)) shapes_out.push_back(p.empty_shape());
  return shapes_out;
}

Layout::Layout(const Layout&) = default;
Layout::Layout(Layout&&) noexcept = default;
Layout& Layout::operator=(const Layout&) = default;
Layout& Layout::operator=(Layout&&) noexcept = default;
Layout::~Layout() = default;
bool Layout::operator==(const Layout&) const = default;

}  // namespace model_prisk::layout

JSON_CODEC_DEFINE(model_prisk::layout::Layout)
