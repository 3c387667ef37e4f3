#include "fmt_pptx/parts/document_props.hpp"

#include "xml/out.hpp"
#include "xml/pull_reader.hpp"
#include "xml/tree.hpp"

namespace fmt_pptx::parts {

namespace {

using fmt_ooxml::relationships::TargetMode;
using xml::EventKind;

// The bytes of the first internal package relationship of `type` whose part exists and whose root
// element is named `root`.
std::optional<std::string> kept_part(const fmt_ooxml::package::Package& package, std::string_view type,
                                     std::string_view root) {
  const auto* rels = package.package_relationships();
  if (!rels) return std::nullopt;
  for (const auto& rel : *rels) {
    if (rel.rel_type != type || rel.target_mode != TargetMode::Internal) continue;
    auto name = fmt_ooxml::part_name::resolve_from("/", rel.target);
    const auto* part = name ? package.part(*name) : nullptr;
    if (!part) continue;
    auto parsed = xml::parse(part->data, name->text());
    if (parsed && parsed->name == root) return part->data;
  }
  return std::nullopt;
}

}  // namespace

DocumentProps read_document_props(const fmt_ooxml::package::Package& package) {
  return {kept_part(package, kCorePropsType, "coreProperties"), kept_part(package, kCustomPropsType, "Properties")};
}

std::string core_xml_saved(std::string_view kept, std::string_view modified) {
  if (modified.empty()) return std::string(kept);
  xml::PullReader reader(kept);
  std::string out;
  out.reserve(kept.size() + 128);
  std::size_t copied = 0;  // input copied up to here
  bool replaced = false;
  auto copy_to = [&](std::size_t at) {
    out.append(kept.substr(copied, at - copied));
    copied = at;
  };
  for (;;) {
    auto event = reader.next();
    if (!event) return std::string(kept);
    if (event->kind == EventKind::End) break;
    const std::size_t depth = reader.depth();
    if (!replaced && depth == 2 && event->kind == EventKind::StartTag && event->local_name() == "modified") {
      copy_to(event->range.end);
      xml::append_text_value(out, modified);
      for (;;) {  // the old content is skipped up to the element's end tag
        auto inner = reader.next();
        if (!inner || inner->kind == EventKind::End) return std::string(kept);
        if (inner->kind == EventKind::EndTag && reader.depth() == 1) {
          copied = inner->range.begin;
          break;
        }
      }
      replaced = true;
    } else if (!replaced && depth == 1 && event->kind == EventKind::EmptyTag && event->local_name() == "modified") {
      // <x:modified .../> becomes <x:modified ...>time</x:modified>, its attributes kept.
      std::string_view tag = kept.substr(event->range.begin, event->range.size() - 2);  // without "/>"
      copy_to(event->range.begin);
      out += tag;
      out += '>';
      xml::append_text_value(out, modified);
      out += "</" + std::string(event->name) + ">";
      copied = event->range.end;
      replaced = true;
    } else if (!replaced && depth == 0 && event->kind == EventKind::EndTag) {
      // The root ends without a modified date: one is added, declaring what it names itself.
      copy_to(event->range.begin);
      out +=
          "<dcterms:modified xmlns:dcterms=\"http://purl.org/dc/terms/\" "
          "xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" xsi:type=\"dcterms:W3CDTF\">";
      xml::append_text_value(out, modified);
      out += "</dcterms:modified>";
      replaced = true;
    }
  }
  copy_to(kept.size());
  return out;
}

}  // namespace fmt_pptx::parts
