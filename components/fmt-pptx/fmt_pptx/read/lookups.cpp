#include "fmt_pptx/read/lookups.hpp"

#include <algorithm>
#include <array>

#include "fmt_ooxml/relationships.hpp"

namespace fmt_pptx::read {

namespace {

using fmt_ooxml::relationships::Relationship;
using fmt_ooxml::relationships::TargetMode;

std::optional<PartName> internal_target(const PartName& source, const Relationship& rel) {
  if (rel.target_mode != TargetMode::Internal) return std::nullopt;
  auto target = source.resolve(rel.target);
  if (!target) return std::nullopt;
  return *std::move(target);
}

}  // namespace

std::string_view rel_type_name(std::string_view uri) {
  auto slash = uri.rfind('/');
  return slash == std::string_view::npos ? uri : uri.substr(slash + 1);
}

std::optional<PartName> related(const fmt_ooxml::package::Package& package, const PartName& source,
                                std::string_view name) {
  const auto* rels = package.relationships(source);
  if (!rels) return std::nullopt;
  for (const Relationship& rel : *rels) {
    if (rel_type_name(rel.rel_type) != name) continue;
    if (auto target = internal_target(source, rel)) return target;
  }
  return std::nullopt;
}

std::optional<PartName> id_target(const fmt_ooxml::package::Package& package, const PartName& source,
                                  std::span<const std::pair<std::string, std::string>> attrs) {
  const auto* rels = package.relationships(source);
  if (!rels) return std::nullopt;
  for (const auto& [name, value] : attrs) {
    if (name != "id") continue;
    const Relationship* rel = rels->get(value);
    if (!rel) continue;
    if (auto target = internal_target(source, *rel)) return target;
  }
  return std::nullopt;
}

std::optional<std::string> alt_of(const xml::El& shape) {
  for (const auto* child : shape.elements()) {
    if (!child->name.starts_with("nv")) continue;
    const auto* c_nv_pr = child->child("cNvPr");
    auto descr = c_nv_pr ? c_nv_pr->attr("descr") : std::nullopt;
    if (descr && !descr->empty()) return std::string(*descr);
    return std::nullopt;
  }
  return std::nullopt;
}

std::vector<PartName> id_list_parts(const fmt_ooxml::package::Package& package, const PartName& source,
                                    const xml::El* list, std::string_view entry) {
  std::vector<PartName> parts;
  if (!list) return parts;
  for (const auto* child : list->elements())
    if (child->name == entry)
      if (auto part = id_target(package, source, child->attrs)) parts.push_back(*std::move(part));
  return parts;
}

std::vector<std::string> without_header_footer(std::vector<std::string> types) {
  constexpr std::array<std::string_view, 4> kHeaderFooter{"dt", "ftr", "hdr", "sldNum"};
  std::erase_if(types,
                [&](const std::string& t) { return std::ranges::find(kHeaderFooter, t) != kHeaderFooter.end(); });
  return types;
}

}  // namespace fmt_pptx::read
