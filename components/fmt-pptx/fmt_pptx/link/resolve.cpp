#include "fmt_pptx/link/resolve.hpp"

#include "fmt_ooxml/relationships.hpp"
#include "fmt_pptx/link/pending.hpp"
#include "fmt_pptx/read/lookups.hpp"

namespace fmt_pptx::link {

LinkResolver part_resolver(const fmt_ooxml::package::Package& package, const fmt_ooxml::part_name::PartName& part) {
  return [&package, part](std::string_view rel_id) -> std::optional<LinkRel> {
    const auto* rels = package.relationships(part);
    const auto* rel = rels ? rels->get(rel_id) : nullptr;
    if (!rel) return std::nullopt;
    std::string type(read::rel_type_name(rel->rel_type));
    if (rel->target_mode == fmt_ooxml::relationships::TargetMode::External ||
        (type == "hyperlink" && rel->target.starts_with('#')))
      return LinkRel{std::move(type), rel->target, true};
    auto target = part.resolve(rel->target);
    if (!target) return std::nullopt;
    if (type == "hyperlink")
      if (const auto* linked = package.part(*target); linked && linked->content_type.ends_with("slide+xml"))
        type = "slide";
    return LinkRel{std::move(type), target->text(), false};
  };
}

std::function<void(LinkSlot&)> resolve_part_links(const LinkResolver& resolver, warn::Warnings& warnings) {
  return [&resolver, &warnings](LinkSlot& slot) {
    if (!slot) return;
    auto id = rel_pending_id(slot->target);
    if (!id) return;
    auto rel = resolver(*id);
    if (!rel) {
      warnings.add(warn::Note::create(warn::Code::LinkDangling));
      slot.reset();
    } else if (rel->external) {
      slot->target = std::move(rel->target);
    } else if (rel->rel_type == "slide") {
      slot->target = slide_pending(rel->target);
    } else {
      warnings.add(warn::Note::create(warn::Code::LinkOtherParts));
      slot.reset();
    }
  };
}

std::function<void(LinkSlot&)> resolve_slide_links(const std::map<std::string, model_prisk::NodeId>& slides_by_part,
                                                   warn::Warnings& warnings) {
  return [&slides_by_part, &warnings](LinkSlot& slot) {
    if (!slot) return;
    auto part = slide_pending_part(slot->target);
    if (!part) return;
    auto it = slides_by_part.find(std::string(*part));
    if (it == slides_by_part.end()) {
      warnings.add(warn::Note::create(warn::Code::LinkMissingSlide));
      slot.reset();
      return;
    }
    slot->target = model_prisk::link::SlideRef{it->second};
  };
}

}  // namespace fmt_pptx::link
