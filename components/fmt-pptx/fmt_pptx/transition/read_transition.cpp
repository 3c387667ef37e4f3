#include "fmt_pptx/transition/read_transition.hpp"

#include <array>

#include "fmt_pptx/transition/sides.hpp"
#include "xml/values.hpp"

namespace fmt_pptx::transition {

namespace {

using model_prisk::anim::Direction;
using model_prisk::anim::TransitionKind;
using model_prisk::anim::TransitionOption;
using xml::parse_bool;
using xml::parse_u32;

using xml::bool_attr;
using xml::u32_attr;

// The "dir" side when it is one of `allowed`.
std::optional<Direction> side_in(const El& el, std::initializer_list<Direction> allowed) {
  auto v = el.attr("dir");
  auto side = v ? side_from(*v) : std::nullopt;
  if (!side) return std::nullopt;
  for (Direction d : allowed)
    if (d == *side) return side;
  return std::nullopt;
}

constexpr std::initializer_list<Direction> kFour{Direction::Left, Direction::Up, Direction::Right, Direction::Down};
constexpr std::initializer_list<Direction> kLeftRight{Direction::Left, Direction::Right};

std::optional<Direction> in_out(const El& el) {
  auto v = el.attr("dir");
  if (v == "in") return Direction::In;
  if (v == "out") return Direction::Out;
  return std::nullopt;
}

std::optional<Direction> inv_x(const El& el) {
  auto b = bool_attr(el, "invX");
  if (!b) return std::nullopt;
  return *b ? Direction::Right : Direction::Left;
}

TransitionEffect preset(const El& el) {
  std::string_view prst = el.attr("prst").value_or("fallOver");
  struct Row {
    std::string_view prst;
    TransitionKind kind;
    bool sided;
  };
  constexpr std::array<Row, 11> kPresets{{
      {"fallOver", TransitionKind::FallOver, true},
      {"drape", TransitionKind::Drape, true},
      {"curtains", TransitionKind::Curtains, false},
      {"wind", TransitionKind::Wind, true},
      {"prestige", TransitionKind::Prestige, false},
      {"fracture", TransitionKind::Fracture, false},
      {"crush", TransitionKind::Crush, false},
      {"peelOff", TransitionKind::PeelOff, true},
      {"pageCurlDouble", TransitionKind::PageCurl, true},
      {"airplane", TransitionKind::Airplane, true},
      {"origami", TransitionKind::Origami, true},
  }};
  if (prst == "pageCurlSingle") return KnownEffect{TransitionKind::PageCurl, inv_x(el), TransitionOption::Single};
  for (const auto& row : kPresets)
    if (row.prst == prst) return KnownEffect{row.kind, row.sided ? inv_x(el) : std::nullopt, std::nullopt};
  return UnknownEffect{"p15:prstTrans prst=\"" + std::string(prst) + "\""};
}

TransitionEffect decode(const El& el, warn::Warnings& warnings) {
  const std::string& n = el.name;
  bool p = el.prefix == "p";
  if (n == "fade") {
    if (bool_attr(el, "thruBlk") == true) warnings.add(warn::Note::create(warn::Code::TransitionFadeThroughBlack));
    return KnownEffect{TransitionKind::Fade, {}, {}};
  }
  if (p && n == "cut") return KnownEffect{TransitionKind::Cut, {}, {}};
  if (p && n == "push") return KnownEffect{TransitionKind::Push, side_in(el, kFour), {}};
  if (p && n == "wipe") return KnownEffect{TransitionKind::Wipe, side_in(el, kFour), {}};
  if (p && n == "cover") {
    auto v = el.attr("dir");
    return KnownEffect{TransitionKind::Cover, v ? side_from(*v) : std::nullopt, {}};
  }
  if (p && n == "zoom") return KnownEffect{TransitionKind::Zoom, in_out(el), {}};
  if (p && n == "split") {
    auto orient = el.attr("orient");
    auto dir = el.attr("dir");
    if (!orient && !dir) return KnownEffect{TransitionKind::Split, {}, {}};
    bool vert = orient == "vert", in = dir == "in";
    Direction d = vert ? (in ? Direction::VerticalIn : Direction::VerticalOut)
                       : (in ? Direction::HorizontalIn : Direction::HorizontalOut);
    return KnownEffect{TransitionKind::Split, d, {}};
  }
  if (n == "flip") return KnownEffect{TransitionKind::Flip, side_in(el, kLeftRight), {}};
  if (n == "shred") {
    auto pattern = el.attr("pattern");
    std::optional<TransitionOption> option;
    if (pattern == "strip") option = TransitionOption::Strips;
    else if (pattern == "rectangle") option = TransitionOption::Particles;
    return KnownEffect{TransitionKind::Shred, in_out(el), option};
  }
  if (n == "prism") {
    if (bool_attr(el, "isContent") == true) return UnknownEffect{el.qname()};
    bool inverted = bool_attr(el, "isInverted") == true;
    return KnownEffect{inverted ? TransitionKind::Box : TransitionKind::Cube, side_in(el, kFour), {}};
  }
  if (n == "doors") {
    auto dir = el.attr("dir");
    std::optional<Direction> d;
    if (dir == "horz") d = Direction::Horizontal;
    else if (dir == "vert") d = Direction::Vertical;
    return KnownEffect{TransitionKind::Doors, d, {}};
  }
  if (n == "morph") {
    auto option = el.attr("option");
    std::optional<TransitionOption> o;
    if (option == "byObject") o = TransitionOption::Objects;
    else if (option == "byWord") o = TransitionOption::Words;
    else if (option == "byChar") o = TransitionOption::Characters;
    return KnownEffect{TransitionKind::Morph, {}, o};
  }
  if (n == "vortex") return KnownEffect{TransitionKind::Vortex, side_in(el, kFour), {}};
  if (n == "ripple") {
    if (el.attr("dir") == "center") return KnownEffect{TransitionKind::Ripple, Direction::Center, {}};
    return KnownEffect{TransitionKind::Ripple,
                       side_in(el, {Direction::LeftUp, Direction::RightUp, Direction::LeftDown, Direction::RightDown}),
                       {}};
  }
  if (n == "switch") return KnownEffect{TransitionKind::Switch, side_in(el, kLeftRight), {}};
  if (n == "reveal") {
    auto through = bool_attr(el, "thruBlk");
    std::optional<TransitionOption> o;
    if (through) o = *through ? TransitionOption::ThroughBlack : TransitionOption::Smoothly;
    return KnownEffect{TransitionKind::Reveal, side_in(el, kLeftRight), o};
  }
  if (n == "glitter") {
    auto pattern = el.attr("pattern");
    std::optional<TransitionOption> o;
    if (pattern == "diamond") o = TransitionOption::Diamonds;
    else if (pattern == "hexagon") o = TransitionOption::Hexagons;
    return KnownEffect{TransitionKind::Glitter, side_in(el, kFour), o};
  }
  if (n == "gallery") return KnownEffect{TransitionKind::Gallery, side_in(el, kLeftRight), {}};
  if (n == "honeycomb") return KnownEffect{TransitionKind::Honeycomb, {}, {}};
  if (n == "prstTrans") return preset(el);
  return UnknownEffect{el.qname()};
}

}  // namespace

TransitionEffect transition_effect(const std::vector<const El*>& elements, warn::Warnings& warnings) {
  for (const El* el : elements)
    if (el->name != "extLst" && el->name != "sndAc") return decode(*el, warnings);
  return KnownEffect{TransitionKind::None, {}, {}};
}

SoundRef read_sound(const El& transition) {
  const El* snd_ac = transition.child("sndAc");
  if (!snd_ac) return NoSound{};
  if (snd_ac->child("endSnd")) return StopSound{};
  const El* st = snd_ac->child("stSnd");
  const El* snd = st ? st->child("snd") : nullptr;
  auto embed = snd ? snd->attr("embed") : std::nullopt;
  if (!embed) return NoSound{};
  return PlaySoundRef{std::string(*embed), bool_attr(*st, "loop").value_or(false)};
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
      primary = fallback;
    }
    if (primary) break;
  }
  if (!primary) return std::nullopt;

  TransitionEffect effect = transition_effect(primary->elements(), warnings);
  if (const auto* unknown = std::get_if<UnknownEffect>(&effect)) {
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
  if (auto dur = u32_attr(*primary, "dur")) {
    t.duration_ms = *dur;
  } else {
    auto spd = primary->attr("spd");
    t.duration_ms = spd == "slow" ? 1000 : spd == "med" ? 750 : 500;
  }
  t.advance_on_click = bool_attr(*primary, "advClick") != false;
  t.advance_after_ms = u32_attr(*primary, "advTm");
  SoundRef sound = read_sound(*primary);
  if (std::holds_alternative<NoSound>(sound) && secondary) sound = read_sound(*secondary);
  if (t.kind == TransitionKind::None && t.advance_on_click && !t.advance_after_ms &&
      std::holds_alternative<NoSound>(sound))
    return std::nullopt;
  return SlideTransition{std::move(t), std::move(sound)};
}

}  // namespace fmt_pptx::transition
