#pragma once
// The namespace URIs that the presentation-level parts declare on their root elements.
#include <string_view>

namespace fmt_pptx::props {

inline constexpr std::string_view kDrawingNs = "http://schemas.openxmlformats.org/drawingml/2006/main";
inline constexpr std::string_view kRelationshipsNs =
    "http://schemas.openxmlformats.org/officeDocument/2006/relationships";
inline constexpr std::string_view kPresentationNs = "http://schemas.openxmlformats.org/presentationml/2006/main";

}  // namespace fmt_pptx::props
