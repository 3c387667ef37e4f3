#pragma once
// The parts that describe a presentation as a whole: presentation.xml with its lists of masters,
// slides, custom shows and sections; the extended and core document properties; and the fixed
// opening of every shape tree. Relationship ids inside presentation.xml follow from the order in
// which the package writer adds the presentation's relationships: masters first, then slide i
// (from 0) as "rId{i + 2}".

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "model_prisk/presentation/presentation.hpp"
#include "xml/out.hpp"

namespace fmt_pptx::parts {

// Slide sizes PowerPoint accepts: 1 to 56 inches. The reader brings a width or height from
// outside this range into it, the writer never writes one outside it, so that a saved deck opens
// with the size it was read with.
inline constexpr core_model::units::Emu kMinSlide = 914400;
inline constexpr core_model::units::Emu kMaxSlide = 51206400;
constexpr core_model::units::Emu slide_extent(core_model::units::Emu emu) {
  return std::clamp(emu, kMinSlide, kMaxSlide);
}

struct MasterRef {
  std::string id;   // the p:sldMasterId id
  std::string rid;  // its relationship id
};

std::string presentation_xml(const model_prisk::presentation::Presentation& presentation,
                             const std::vector<MasterRef>& masters, const std::optional<std::string>& notes_master);
// The levels the built-in default text style (the one a new presentation writes) reads as under
// the thread's colour map: a file whose own style reads the same is given none.
std::vector<model_prisk::master::LevelStyle> builtin_default_text_style();
std::string app_xml(std::size_t slide_count);
std::string core_xml();
// Opens p:spTree with its group properties (id 1) and leaves it open.
void sp_tree_start(xml::XmlOut& out);

}  // namespace fmt_pptx::parts
