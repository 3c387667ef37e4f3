#pragma once
// The slide master part of one design and its slide layout parts: the master's shapes and
// placeholders, colour map, layout list, header/footer flags and text styles; each layout's
// shapes and its placeholders as differences from the master's. The caller installs the design's
// colour map and places the parts in the package.

#include <expected>
#include <string>

#include "fmt_ooxml/relationships.hpp"
#include "fmt_pptx/error.hpp"
#include "fmt_pptx/write/design_out.hpp"
#include "fmt_pptx/write/media_parts.hpp"

namespace fmt_pptx::write {

struct PartOut {
  std::string bytes;
  fmt_ooxml::relationships::Relationships rels;
};

std::expected<PartOut, Error> write_master(const model_prisk::presentation::Presentation& presentation,
                                           const DesignOut& design, MediaParts& media_parts);
std::expected<PartOut, Error> write_layout(const model_prisk::presentation::Presentation& presentation,
                                           const DesignOut& design, const model_prisk::layout::Layout& layout,
                                           MediaParts& media_parts);

}  // namespace fmt_pptx::write
