/*
 * Finds the transition element to use, with an optional second one from a Fallback, and merges
 * them into one result. The effect and the sound may each come from the second element when the
 * first gives none that is usable, but the timing attributes come from the first alone.
 */
#include "fmt_pptx/transition/read_transition.hpp"

#include "xml/values.hpp"

namespace fmt_pptx::transition {

TransitionEffect transition_effect(const std::vector<const El*>& elements, warn::Warnings& warnings) {
  for (const El* el : elements)
    if (el->name != "extLst" && el->name != "sndAc") return read_effect(*el, warnings);
  return KnownEffect{model_prisk::anim::TransitionKind::None, {}, {}};
}

// An endSnd wins over a stSnd beside it, and a stSnd without an embedded sound id counts as no
// sound.
SoundRef read_sound(const El& transition) {
  const El* snd_ac = transition.child("sndAc");
  if (!snd_ac) return NoSound{};
  if (snd_ac->child("endSnd")) return StopSound{};
  const El* st = snd_ac->child("stSnd");
  const El* snd = st ? st->child("snd") : nullptr;
  auto embed = snd ? snd->attr("embed") : std::nullopt;
  if (!embed) return NoSound{};
  return PlaySoundRef{std::string(*embed), xml::bool_attr(*st, "loop").value_or(false)};
}

std::optional<SlideTransition> read_slide_transition(const El& slide, warn::Warnings& warnings) {
  const El* primary = nullptr;
  const El* secondary = nullptr;
  for (const El* child : slide.elements()) {
    if (child->name == "transition") {
      primary = child;
      break;
    }
    if (child->name != "AlternateContent") continue;
    const El* choice = nullptr;
    // Takes the first Choice that holds a transition; its Requires attribute is not consulted.
    for (const El* c : child->elements())
      if (c->name == "Choice" && c->child("transition")) {
        choice = c->child("transition");
        break;
      }
    const El* fallback_el = child->child("Fallback");
    const El* fallback = fallback_el ? fallback_el->child("transition") : nullptr;
    if (choice) {
      primary = choice;
      secondary = fallback;
    } else {
      // The Fallback is now the main element, so no second chance remains if its effect is
      // unknown.
      primary = fallback;
    }
    if (primary) break;
  }
  if (!primary) return std::nullopt;

  TransitionEffect effect = transition_effect(primary->elements(), warnings);
  if (const auto* unknown = std::get_if<UnknownEffect>(&effect)) {
    // Copied before `effect` is assigned again, since `unknown` points into it; the warning thus
    // names the first element's effect.
    std::string name = unknown->name;
    if (secondary) effect = transition_effect(secondary->elements(), warnings);
    if (std::holds_alternative<UnknownEffect>(effect)) {
      warnings.add(warn::Note::create(warn::Code::TransitionDropped).with("name", name));
      return std::nullopt;
    }
  }
  const auto& known = std::get<KnownEffect>(effect);
  Transition t;
  t.kind = known.kind;
  t.direction = known.direction;
  t.option = known.option;
  read_transition_attrs(*primary, t);
  SoundRef sound = read_sound(*primary);
  if (std::holds_alternative<NoSound>(sound) && secondary) sound = read_sound(*secondary);
  // With no effect, no sound, advance on click and no timed advance, the slide behaves as if it
  // had no transition.
  if (t.kind == model_prisk::anim::TransitionKind::None && t.advance_on_click && !t.advance_after_ms &&
      std::holds_alternative<NoSound>(sound))
    return std::nullopt;
  return SlideTransition{std::move(t), std::move(sound)};
}

}  // namespace fmt_pptx::transition
