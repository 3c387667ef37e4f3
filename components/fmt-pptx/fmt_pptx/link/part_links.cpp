#include "fmt_pptx/link/part_links.hpp"

#include <variant>
#include <vector>

namespace fmt_pptx::link {

namespace {

using model_prisk::link::SlideRef;

constexpr std::string_view kJump = "ppaction://hlinkshowjump?jump=";

std::string jump(std::string_view name) { return std::string(kJump) + std::string(name); }

// The show jump of a slide reference other than a slide id.
std::string jump_of(const SlideRef& ref) {
  if (std::holds_alternative<model_prisk::link::FirstSlide>(ref)) return jump("firstslide");
  if (std::holds_alternative<model_prisk::link::LastSlide>(ref)) return jump("lastslide");
  if (std::holds_alternative<model_prisk::link::NextSlide>(ref)) return jump("nextslide");
  if (std::holds_alternative<model_prisk::link::PreviousSlide>(ref)) return jump("previousslide");
  return jump("lastslideviewed");
}

}  // namespace

std::string PartLinks::relationship(std::string_view type, const std::string& target,
                                    fmt_ooxml::relationships::TargetMode mode) {
  std::string key = std::string(type) + " " + target;
  if (auto it = link_map_.find(key); it != link_map_.end()) return it->second;
  std::string id = rels_.add_with_mode(std::string(type), target, mode).id;
  link_map_.emplace(std::move(key), id);
  return id;
}

std::optional<LinkXml> PartLinks::link(const model_prisk::link::Hyperlink& hyperlink) {
  using fmt_ooxml::relationships::TargetMode;
  LinkXml xml{{}, std::nullopt, hyperlink.tooltip};
  const auto& target = hyperlink.target;
  if (const auto* url = std::get_if<std::string>(&target)) {
    if (!hyperlink.is_valid()) return std::nullopt;
    xml.rid = relationship(kHyperlinkRelType, *url, TargetMode::External);
  } else if (const auto* ref = std::get_if<SlideRef>(&target)) {
    if (const auto* id = std::get_if<model_prisk::NodeId>(ref)) {
      auto number = slide_number_(*id);
      if (!number) return std::nullopt;
      xml.rid = relationship(kSlideRelType, prefix_ + "slide" + std::to_string(*number) + ".xml", TargetMode::Internal);
      xml.action = "ppaction://hlinksldjump";
    } else {
      xml.action = jump_of(*ref);
    }
  } else if (std::holds_alternative<model_prisk::link::EndShow>(target)) {
    xml.action = jump("endshow");
  } else if (const auto* show = std::get_if<model_prisk::link::CustomShowJump>(&target)) {
    xml.action = "ppaction://customshow?id=" + std::to_string(show->id) + (show->return_after ? "&return=true" : "");
  }
  return xml;
}

void write_hlink(xml::XmlOut& out, const LinkXml& link) {
  std::vector<xml::Attr> attrs{{"r:id", link.rid}};
  if (link.action) attrs.emplace_back("action", *link.action);
  if (link.tooltip) attrs.emplace_back("tooltip", *link.tooltip);
  out.empty("a:hlinkClick", attrs);
}

}  // namespace fmt_pptx::link
