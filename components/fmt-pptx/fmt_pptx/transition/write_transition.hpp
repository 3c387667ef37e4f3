#pragma once
// Writing a slide transition: an mc:AlternateContent whose Choice holds the full p:transition (with
// the extension element of a later effect and the exact duration) and whose Fallback holds the
// plain form that every reader knows (a later effect falls back to a fade).
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "fmt_pptx/transition/transition_map.hpp"
#include "model_prisk/anim/transition.hpp"
#include "xml/out.hpp"

namespace fmt_pptx::transition {

using model_prisk::anim::Transition;

inline constexpr std::string_view kMcNamespace = "http://schemas.openxmlformats.org/markup-compatibility/2006";
inline constexpr std::string_view kP14Namespace = "http://schemas.microsoft.com/office/powerpoint/2010/main";
inline constexpr std::string_view kP15Namespace = "http://schemas.microsoft.com/office/powerpoint/2012/main";
inline constexpr std::string_view kP159Namespace = "http://schemas.microsoft.com/office/powerpoint/2015/09/main";

// One p:transition. `sound_id` is the relationship id of a played sound's media part.
void write_transition_el(xml::XmlOut& out, const Transition& transition, TransitionForm form,
                         const std::optional<std::string>& sound_id);

// Nothing for a transition that changes nothing (kind none, advance on click, no automatic advance,
// no sound); otherwise the mc:AlternateContent wrapper.
void write_transition(xml::XmlOut& out, const Transition& transition, const std::optional<std::string>& sound_id);

}  // namespace fmt_pptx::transition
