#pragma once
// Reading a slide's transition: the first p:transition among the slide's children, directly or in
// an mc:AlternateContent (the Choice first, the Fallback as the second chance when the Choice's
// effect is unknown). The sound is returned as a reference for the slide reader to resolve.
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "fmt_pptx/transition/transition_map.hpp"
#include "fmt_pptx/warn/warnings.hpp"
#include "model_prisk/anim/transition.hpp"
#include "xml/tree.hpp"

namespace fmt_pptx::transition {

using model_prisk::anim::Transition;
using xml::El;

struct NoSound {
  bool operator==(const NoSound&) const = default;
};
struct StopSound {
  bool operator==(const StopSound&) const = default;
};
struct PlaySoundRef {
  std::string rel_id;  // the relationship id of the sound's media part
  bool loop = false;
  bool operator==(const PlaySoundRef&) const = default;
};
using SoundRef = std::variant<NoSound, StopSound, PlaySoundRef>;

struct SlideTransition {
  Transition transition;  // never with a sound: the caller turns `sound` into one
  SoundRef sound;
  bool operator==(const SlideTransition&) const = default;
};

// The effect of one transition element's children (the first that is neither extLst nor sndAc).
TransitionEffect transition_effect(const std::vector<const El*>& elements, warn::Warnings& warnings);

SoundRef read_sound(const El& transition);

// None when the slide has no transition, when its effect is unknown without a known fallback, or
// when it changes nothing.
std::optional<SlideTransition> read_slide_transition(const El& slide, warn::Warnings& warnings);

}  // namespace fmt_pptx::transition
