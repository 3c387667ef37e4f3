/*
 * Writes a transition twice inside one mc:AlternateContent: the full form in the Choice and a
 * simpler one in the Fallback. Both pass through the same element writer, which takes its
 * attributes and effect from the transition map and adds the sound. A reader that lacks the
 * namespace named in Requires takes the Fallback.
 */
#include "fmt_pptx/transition/write_transition.hpp"

#include <vector>

namespace fmt_pptx::transition {

namespace {

using model_prisk::anim::PlaySound;
using model_prisk::anim::StopPreviousSound;
using model_prisk::anim::TransitionKind;

bool writes_nothing(const Transition& t) {
  return t.kind == TransitionKind::None && t.advance_on_click && !t.advance_after_ms && !t.sound;
}

// The effect element; in the fallback form, an effect of a later version is a fade.
void write_effect(xml::XmlOut& out, const Transition& t, TransitionForm form) {
  auto effect = effect_xml(t);
  if (!effect) return;
  // Only effects under the "p" prefix are kept in the fallback form, so "p14:vortex" turns into a
  // plain fade without attributes.
  if (form == TransitionForm::Fallback && effect->prefix != "p") return out.empty("p:fade");
  std::vector<xml::Attr> attrs(effect->attrs.begin(), effect->attrs.end());
  out.empty(effect->element, attrs);
}

}  // namespace

void write_transition_el(xml::XmlOut& out, const Transition& t, TransitionForm form,
                         const std::optional<std::string>& sound_id) {
  const auto owned = transition_attrs(t, form);
  const std::vector<xml::Attr> attrs(owned.begin(), owned.end());

  const auto* play = t.sound ? std::get_if<PlaySound>(&*t.sound) : nullptr;
  bool stop = t.sound && std::holds_alternative<StopPreviousSound>(*t.sound);
  // A sound to play counts only with an id to refer to; without one it is left out and the rest is
  // still written.
  bool sound = stop || (play && sound_id);
  if (t.kind == TransitionKind::None && !sound) {
    out.empty("p:transition", attrs);
    return;
  }
  out.start("p:transition", attrs);
  write_effect(out, t, form);
  if (stop) {
    out.start("p:sndAc");
    out.empty("p:endSnd");
    out.end("p:sndAc");
  } else if (sound) {
    out.start("p:sndAc");
    // `play` cannot be null here: `sound` without `stop` is true only when both `play` and
    // `sound_id` are set.
    if (play->loop) out.start("p:stSnd", {{"loop", "1"}});
    else out.start("p:stSnd");
    out.empty("p:snd", {{"r:embed", *sound_id}, {"name", "sound.wav"}});
    out.end("p:stSnd");
    out.end("p:sndAc");
  }
  out.end("p:transition");
}

void write_transition(xml::XmlOut& out, const Transition& t, const std::optional<std::string>& sound_id) {
  // Leaves the output untouched for a transition that equals having none.
  if (writes_nothing(t)) return;
  // Effects of the first version need no more than p14 (for the exact length).
  auto effect = effect_xml(t);
  // The prefix goes into Requires: "p:push" gives "p14", while "p159:morph" gives "p159".
  std::string_view prefix = !effect || effect->prefix == "p" ? "p14" : effect->prefix;
  out.start("mc:AlternateContent", {{"xmlns:mc", kMcNamespace}});
  // p14 is declared in every case because the full form always carries p14:dur.
  std::vector<xml::Attr> choice{{"xmlns:p14", kP14Namespace}};
  if (prefix == "p15") choice.emplace_back("xmlns:p15", kP15Namespace);
  if (prefix == "p159") choice.emplace_back("xmlns:p159", kP159Namespace);
  choice.emplace_back("Requires", prefix);
  out.start("mc:Choice", choice);
  write_transition_el(out, t, TransitionForm::Choice, sound_id);
  out.end("mc:Choice");
  out.start("mc:Fallback");
  write_transition_el(out, t, TransitionForm::Fallback, sound_id);
  out.end("mc:Fallback");
  out.end("mc:AlternateContent");
}

}  // namespace fmt_pptx::transition
