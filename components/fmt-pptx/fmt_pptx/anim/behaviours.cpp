// The behaviours written for each effect: what office applications write for the same preset, and
// what the timing reader reads back to the same animation.
#include <algorithm>
#include <charconv>
#include <string>

#include "fmt_pptx/anim/presets.hpp"
#include "fmt_pptx/anim/timing_writer.hpp"

namespace fmt_pptx::anim {

namespace {

using model_prisk::anim::Animation;
using AR = TimingWriter::AutoReverse;
using Add = TimingWriter::Additive;

std::string opacity_text(std::optional<std::int32_t> amount) {
  std::int32_t a = std::max(amount.value_or(50), 0);
  double o = a > 100 ? 0.0 : (100.0 - a) / 100.0;
  char buf[32];
  auto end = std::to_chars(buf, buf + sizeof buf, o).ptr;
  return std::string(buf, end);
}

std::string_view fly_x(Direction d) {
  if (d == Direction::Left || d == Direction::LeftUp || d == Direction::LeftDown) return "0-#ppt_w/2";
  if (d == Direction::Right || d == Direction::RightUp || d == Direction::RightDown) return "1+#ppt_w/2";
  return "#ppt_x";
}

std::string_view fly_y(Direction d) {
  if (d == Direction::Up || d == Direction::LeftUp || d == Direction::RightUp) return "0-#ppt_h/2";
  if (d == Direction::Down || d == Direction::LeftDown || d == Direction::RightDown) return "1+#ppt_h/2";
  return "#ppt_y";
}

std::string_view split_filter(Direction d) {
  switch (d) {
    case Direction::HorizontalOut: return "barn(outHorizontal)";
    case Direction::HorizontalIn: return "barn(inHorizontal)";
    case Direction::VerticalIn: return "barn(inVertical)";
    default: return "barn(outVertical)";
  }
}

std::string_view wipe_filter(Direction d) {
  switch (d) {
    case Direction::Left: return "wipe(left)";
    case Direction::Up: return "wipe(up)";
    case Direction::Right: return "wipe(right)";
    default: return "wipe(down)";
  }
}

std::string_view shape_word(Effect e) {
  switch (e) {
    case Effect::Circle: return "circle";
    case Effect::Box: return "box";
    case Effect::Diamond: return "diamond";
    default: return "plus";
  }
}

// The entrance and exit behaviours after (entrance) or before (exit) the visibility set.
void entrance_exit(TimingWriter& w, const Animation& a, const BehaviourTarget& t, Direction d, bool exit,
                   const std::string& dur) {
  std::string_view tr = exit ? "out" : "in";
  // An entrance animates from → to; an exit the other way round.
  auto move = [&](std::string_view name, std::string_view from, std::string_view to, Add add = Add::No) {
    if (exit) w.anim(t, name, to, from, dur, add, AR::No);
    else w.anim(t, name, from, to, dur, add, AR::No);
  };
  auto filter = [&](std::string_view f) { w.filter(t, tr, f, dur); };
  switch (a.effect) {
    case Effect::Fade: filter("fade"); break;
    case Effect::FlyIn:
      move("ppt_x", fly_x(d), "#ppt_x", Add::Yes);
      move("ppt_y", fly_y(d), "#ppt_y", Add::Yes);
      break;
    case Effect::Float:
      filter("fade");
      if (exit) w.anim(t, "ppt_y", "#ppt_y", d == Direction::Down ? "#ppt_y+.1" : "#ppt_y-.1", dur, Add::No, AR::No);
      else w.anim(t, "ppt_y", d == Direction::Down ? "#ppt_y-.1" : "#ppt_y+.1", "#ppt_y", dur, Add::No, AR::No);
      break;
    case Effect::Split: filter(split_filter(d)); break;
    case Effect::Wipe: filter(wipe_filter(d)); break;
    case Effect::Circle:
    case Effect::Box:
    case Effect::Diamond:
    case Effect::Plus: filter(std::string(shape_word(a.effect)) + (d == Direction::Out ? "(out)" : "(in)")); break;
    case Effect::Wheel: filter("wheel(" + std::to_string(a.amount.value_or(1)) + ")"); break;
    case Effect::RandomBars: filter(d == Direction::Vertical ? "randombar(vertical)" : "randombar(horizontal)"); break;
    case Effect::GrowTurn:
      move("ppt_w", "0", "#ppt_w");
      move("ppt_h", "0", "#ppt_h");
      move("style.rotation", "-90", "0");
      filter("fade");
      break;
    case Effect::Zoom:
      move("ppt_w", "0", "#ppt_w");
      move("ppt_h", "0", "#ppt_h");
      if (d == Direction::SlideCenter) {
        move("ppt_x", "0.5", "#ppt_x");
        move("ppt_y", "0.5", "#ppt_y");
      }
      filter("fade");
      break;
    case Effect::Swivel:
      if (d == Direction::Vertical) move("ppt_h", "0", "#ppt_h");
      else move("ppt_w", "0", "#ppt_w");
      filter("fade");
      break;
    case Effect::Bounce:
      move("ppt_y", "#ppt_y-0.25", "#ppt_y");
      filter("fade");
      break;
    default: break;  // appear
  }
}

void emphasis(TimingWriter& w, const Animation& a, const BehaviourTarget& t, std::uint32_t d) {
  const std::string D = std::to_string(d);
  const std::uint32_t q = std::max<std::uint32_t>(d / 4, 1);
  const std::string H = std::to_string(std::max<std::uint32_t>(d / 2, 1));
  const std::string Q = std::to_string(q);
  const std::string L = std::to_string(std::max<std::uint32_t>(d >= 3 * q ? d - 3 * q : 0, 1));
  const std::string C = a.color.value_or("FF0000");
  switch (a.effect) {
    case Effect::Pulse: w.scale(t, "105000", H, AR::Yes); break;
    case Effect::ColorPulse: w.anim_clr_to(t, "fillcolor", C, H, AR::Yes); break;
    case Effect::Teeter:
      w.anim_rot(t, 240000, Q, 0);
      w.anim_rot(t, -480000, Q, q);
      w.anim_rot(t, 480000, Q, 2 * q);
      w.anim_rot(t, -240000, L, 3 * q);
      break;
    case Effect::Spin: w.anim_rot(t, a.amount ? std::int64_t{*a.amount} * 60000 : 21600000, D, 0); break;
    case Effect::GrowShrink:
      w.scale(t, std::to_string(a.amount ? std::int64_t{*a.amount} * 1000 : 150000), D, AR::No);
      break;
    case Effect::Desaturate: w.colour_space(t, "-100000", "0", D); break;
    case Effect::Darken: w.colour_space(t, "0", "-25000", D); break;
    case Effect::Lighten: w.colour_space(t, "0", "25000", D); break;
    case Effect::Transparency:
      w.set_attr(t, "style.opacity", opacity_text(a.amount), D, TimingWriter::Hold::Yes);
      w.anim_effect(t, D);
      break;
    case Effect::ObjectColor:
    case Effect::FillColor:
      w.anim_clr_to(t, "fillcolor", C, D, AR::No);
      w.set_attr(t, "fill.type", "solid", D, TimingWriter::Hold::Yes);
      break;
    case Effect::LineColor: w.anim_clr_to(t, "stroke.color", C, D, AR::No); break;
    case Effect::BrushColor:
    case Effect::FontColor: w.anim_clr_to(t, "style.color", C, D, AR::No); break;
    case Effect::Underline: w.set_attr(t, "style.textDecorationUnderline", "true", D, TimingWriter::Hold::Yes); break;
    case Effect::BoldFlash: w.set_attr(t, "style.fontWeight", "bold", D, TimingWriter::Hold::No); break;
    case Effect::BoldReveal: w.set_attr(t, "style.fontWeight", "bold", D, TimingWriter::Hold::Yes); break;
    case Effect::Wave: w.anim(t, "ppt_y", "#ppt_y", "#ppt_y-0.05", H, Add::No, AR::Yes); break;
    default: break;
  }
}

}  // namespace

void TimingWriter::behaviours(const Animation& a, const BehaviourTarget& t) {
  const std::uint32_t d = a.duration_ms;
  const std::string dur = std::to_string(d);
  switch (a.kind) {
    case AnimationKind::Entrance:
    case AnimationKind::Exit: {
      bool exit = a.kind == AnimationKind::Exit;
      Direction dir = a.direction ? *a.direction : default_direction(a.effect).value_or(Direction::Down);
      if (exit && a.effect == Effect::Appear) {
        set_visibility(t, "hidden", 0);
        return;
      }
      if (!exit) set_visibility(t, "visible", 0);
      entrance_exit(*this, a, t, dir, exit, dur);
      if (exit) set_visibility(t, "hidden", d == 0 ? 0 : d - 1);
      return;
    }
    case AnimationKind::Emphasis: emphasis(*this, a, t, d); return;
    case AnimationKind::Path: motion(t, a.effective_path().value_or("M 0 0 L 0 0 E"), dur); return;
    case AnimationKind::Media:
      command(t, a.effect == Effect::MediaPlay    ? "playFrom(0.0)"
                 : a.effect == Effect::MediaPause ? "togglePause"
                                                  : "stop");
      return;
  }
}

}  // namespace fmt_pptx::anim
