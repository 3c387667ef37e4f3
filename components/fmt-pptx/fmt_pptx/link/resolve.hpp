#pragma once
// Resolving the pending targets of a read: per part, relationship ids become web addresses or
// slide-pending targets; once every slide is read, slide part names become slide node ids.
// Both run as slot functions through links_mut.
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "fmt_ooxml/package.hpp"
#include "fmt_ooxml/part_name.hpp"
#include "fmt_pptx/link/links_mut.hpp"
#include "fmt_pptx/warn/warnings.hpp"
#include "model_prisk/node_id.hpp"

namespace fmt_pptx::link {

// What a part's relationship of some id says.
struct LinkRel {
  std::string rel_type;  // the last segment of the type URI ("hyperlink", "slide")
  std::string target;    // external: as written; internal: the resolved part name's text
  bool external = false;
  bool operator==(const LinkRel&) const = default;
};

using LinkResolver = std::function<std::optional<LinkRel>(std::string_view rel_id)>;

// The resolver of one part: none for an id the part does not have, or an internal target that
// does not resolve. Two in-document forms of a hyperlink relationship are taken as what they
// mean: a target that is only a fragment ("#_ftn1", a place in the document) is kept as written,
// as a web address is, and a target that is one of the package's slides is a link to that slide.
LinkResolver part_resolver(const fmt_ooxml::package::Package& package, const fmt_ooxml::part_name::PartName& part);

// The slot function of the per-part stage.
std::function<void(LinkSlot&)> resolve_part_links(const LinkResolver& resolver, warn::Warnings& warnings);

// The slot function of the last stage: slide part name text (compared exactly) to its slide's id.
std::function<void(LinkSlot&)> resolve_slide_links(const std::map<std::string, model_prisk::NodeId>& slides_by_part,
                                                   warn::Warnings& warnings);

}  // namespace fmt_pptx::link
