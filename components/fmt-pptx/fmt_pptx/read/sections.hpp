#pragma once
// The presentation part's section list and custom shows, read once every slide is, since both
// name slides: sections by the numbers of the slide list, custom shows by slide part.
#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "fmt_ooxml/package.hpp"
#include "fmt_ooxml/part_name.hpp"
#include "fmt_pptx/warn/warnings.hpp"
#include "model_prisk/presentation/presentation.hpp"
#include "xml/tree.hpp"

namespace fmt_pptx::read {

// The p:sldId id of each slide read, with the slide, in slide order.
using SlidesByNumber = std::vector<std::pair<std::uint32_t, model_prisk::NodeId>>;
// The text of each slide part name read, with the slide read from it.
using SlidesByPart = std::map<std::string, model_prisk::NodeId>;

// Appends the sections of the section-list extension, then repairs a list that does not hold every
// slide once in slide order (with a warning).
void read_sections(const xml::El& root, const SlidesByNumber& slides,
                   model_prisk::presentation::Presentation& presentation, warn::Warnings& warnings);

void read_custom_shows(const xml::El& root, const fmt_ooxml::package::Package& package,
                       const fmt_ooxml::part_name::PartName& presentation_part, const SlidesByPart& slides,
                       model_prisk::presentation::Presentation& presentation, warn::Warnings& warnings);

}  // namespace fmt_pptx::read
