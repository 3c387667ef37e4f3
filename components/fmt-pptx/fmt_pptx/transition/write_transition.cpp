#include "fmt_pptx/transition/write_transition.hpp"

#include <array>

#include "fmt_pptx/transition/sides.hpp"

namespace fmt_pptx::transition {

namespace {

using model_prisk::anim::Direction;
using model_prisk::anim::PlaySound;
using model_prisk::anim::StopPreviousSound;
using model_prisk::anim::TransitionKind;
using model_prisk::anim::TransitionOption;
using Attrs = std::vector<std::pair<std::string, std::string>>;

void add_side(Attrs& attrs, const Transition& t) {
  if (auto side = side_letters(t.direction)) attrs.emplace_back("dir", std::string(*side));
}

std::string_view preset_of(const Transition& t) {
  switch (t.kind) {
    case TransitionKind::FallOver: return "fallOver";
    case TransitionKind::Drape: return "drape";
    case TransitionKind::Curtains: return "curtains";
    case TransitionKind::Wind: return "wind";
    case TransitionKind::Prestige: return "prestige";
    case TransitionKind::Fracture: return "fracture";
    case TransitionKind::Crush: return "crush";
    case TransitionKind::PeelOff: return "peelOff";
    case TransitionKind::Airplane: return "airplane";
    case TransitionKind::Origami: return "origami";
    default: return t.effective_option() == TransitionOption::Single ? "pageCurlSingle" : "pageCurlDouble";
  }
}

bool writes_nothing(const Transition& t) {
  return t.kind == TransitionKind::None && t.advance_on_click && !t.advance_after_ms && !t.sound;
}

void write_effect(xml::XmlOut& out, const Transition& t, TransitionForm form) {
  std::vector<xml::Attr> attrs;
  auto side = side_letters(t.direction);
  switch (t.kind) {
    case TransitionKind::None: return;
    case TransitionKind::Fade: out.empty("p:fade"); return;
    case TransitionKind::Cut: out.empty("p:cut"); return;
    case TransitionKind::Push:
    case TransitionKind::Wipe:
    case TransitionKind::Cover: {
      std::string_view name = t.kind == TransitionKind::Push   ? "p:push"
                              : t.kind == TransitionKind::Wipe ? "p:wipe"
                                                               : "p:cover";
      if (side) attrs.emplace_back("dir", *side);
      out.empty(name, attrs);
      return;
    }
    case TransitionKind::Split: {
      const Direction d = t.direction.value_or(Direction::Left);
      bool known = t.direction && (d == Direction::HorizontalOut || d == Direction::HorizontalIn ||
                                   d == Direction::VerticalOut || d == Direction::VerticalIn);
      if (known) {
        attrs.emplace_back("orient", d == Direction::HorizontalOut || d == Direction::HorizontalIn ? "horz" : "vert");
        attrs.emplace_back("dir", d == Direction::HorizontalIn || d == Direction::VerticalIn ? "in" : "out");
      }
      out.empty("p:split", attrs);
      return;
    }
    case TransitionKind::Zoom:
      if (t.direction == Direction::In) attrs.emplace_back("dir", "in");
      else if (t.direction == Direction::Out) attrs.emplace_back("dir", "out");
      out.empty("p:zoom", attrs);
      return;
    default: {
      if (form == TransitionForm::Fallback) {
        out.empty("p:fade");
        return;
      }
      ExtEffect ext = ext_effect(t);
      for (const auto& [name, value] : ext.attrs) attrs.emplace_back(name, value);
      out.empty(ext.element, attrs);
    }
  }
}

}  // namespace

ExtEffect ext_effect(const Transition& t) {
  Attrs attrs;
  auto p14 = [&](std::string element) { return ExtEffect{"p14:" + element, std::move(attrs), "p14"}; };
  switch (t.kind) {
    case TransitionKind::Vortex: add_side(attrs, t); return p14("vortex");
    case TransitionKind::Ripple:
      if (t.direction == Direction::Center) attrs.emplace_back("dir", "center");
      else add_side(attrs, t);
      return p14("ripple");
    case TransitionKind::Honeycomb: return p14("honeycomb");
    case TransitionKind::Glitter:
      add_side(attrs, t);
      if (t.option) attrs.emplace_back("pattern", t.option == TransitionOption::Hexagons ? "hexagon" : "diamond");
      return p14("glitter");
    case TransitionKind::Shred:
      if (t.option) attrs.emplace_back("pattern", t.option == TransitionOption::Particles ? "rectangle" : "strip");
      if (t.direction == Direction::In) attrs.emplace_back("dir", "in");
      else if (t.direction == Direction::Out) attrs.emplace_back("dir", "out");
      return p14("shred");
    case TransitionKind::Switch: add_side(attrs, t); return p14("switch");
    case TransitionKind::Flip: add_side(attrs, t); return p14("flip");
    case TransitionKind::Gallery: add_side(attrs, t); return p14("gallery");
    case TransitionKind::Cube: add_side(attrs, t); return p14("prism");
    case TransitionKind::Doors:
      if (t.direction == Direction::Horizontal) attrs.emplace_back("dir", "horz");
      else if (t.direction == Direction::Vertical) attrs.emplace_back("dir", "vert");
      return p14("doors");
    case TransitionKind::Box:
      add_side(attrs, t);
      attrs.emplace_back("isInverted", "1");
      return p14("prism");
    case TransitionKind::Reveal:
      if (t.option) attrs.emplace_back("thruBlk", t.option == TransitionOption::ThroughBlack ? "1" : "0");
      add_side(attrs, t);
      return p14("reveal");
    case TransitionKind::Morph:
      if (t.option)
        attrs.emplace_back("option", t.option == TransitionOption::Words        ? "byWord"
                                     : t.option == TransitionOption::Characters ? "byChar"
                                                                                : "byObject");
      return ExtEffect{"p159:morph", std::move(attrs), "p159"};
    default:
      attrs.emplace_back("prst", std::string(preset_of(t)));
      if (t.direction) attrs.emplace_back("invX", t.direction == Direction::Right ? "1" : "0");
      return ExtEffect{"p15:prstTrans", std::move(attrs), "p15"};
  }
}

void write_transition_el(xml::XmlOut& out, const Transition& t, TransitionForm form,
                         const std::optional<std::string>& sound_id) {
  std::string advance = t.advance_after_ms ? std::to_string(*t.advance_after_ms) : "";
  std::string dur = std::to_string(t.duration_ms);
  std::vector<xml::Attr> attrs;
  attrs.emplace_back("spd", t.duration_ms <= 500 ? "fast" : t.duration_ms <= 750 ? "med" : "slow");
  if (!t.advance_on_click) attrs.emplace_back("advClick", "0");
  if (t.advance_after_ms) attrs.emplace_back("advTm", advance);
  if (form == TransitionForm::Choice) attrs.emplace_back("p14:dur", dur);

  const auto* play = t.sound ? std::get_if<PlaySound>(&*t.sound) : nullptr;
  bool stop = t.sound && std::holds_alternative<StopPreviousSound>(*t.sound);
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
    if (play->loop) out.start("p:stSnd", {{"loop", "1"}});
    else out.start("p:stSnd");
    out.empty("p:snd", {{"r:embed", *sound_id}, {"name", "sound.wav"}});
    out.end("p:stSnd");
    out.end("p:sndAc");
  }
  out.end("p:transition");
}

void write_transition(xml::XmlOut& out, const Transition& t, const std::optional<std::string>& sound_id) {
  if (writes_nothing(t)) return;
  std::string_view prefix = t.kind < TransitionKind::Vortex ? "p14" : ext_effect(t).prefix;
  out.start("mc:AlternateContent", {{"xmlns:mc", kMcNamespace}});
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
