#pragma once
// viewProps.xml (p:viewPr): the editor's view state, with this program's own extension (vk:view)
// for what the format has no place for: the grid and ruler shown, smart guides, the reading view
// and guide colours. Reading is tolerant: out-of-range values are clamped, unreadable ones take
// the defaults, and nothing fails. Notes guides live in the presentation part, not here.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "model_prisk/view/view_props.hpp"
#include "xml/tree.hpp"

namespace fmt_pptx::props {

inline constexpr std::string_view kViewExtUri = "{6F1B7E4C-2A35-4C8E-9D3B-5E2A7C1D4F90}";
inline constexpr std::string_view kViewExtNs = "urn:velkora:prisk:view";

// The whole part, declaration included.
std::string view_props_xml(const model_prisk::view::ViewProps& view);

// From the part's root element.
model_prisk::view::ViewProps read_view_props(const xml::El& root);

// The zoom percent of a p:cViewPr: p:scale > a:sx n / d, rounded and clamped to 10..400; none
// when any piece is missing or unreadable, or d is not positive.
std::optional<std::uint32_t> read_scale(const xml::El* c_view_pr);

}  // namespace fmt_pptx::props
