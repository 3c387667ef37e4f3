#include "fmt_pptx/drawing/xfrm.hpp"

#include <algorithm>
#include <cmath>
#include <string>

#include "base/exact.hpp"
#include "base/white_space.hpp"
#include "xml/values.hpp"

namespace fmt_pptx::drawing {

namespace {

using xml::El;

constexpr std::int64_t kTurn = 21600000;

std::int64_t number(const El* el, std::string_view attr) {
  if (!el) return 0;
  auto v = el->attr(attr);
  return v ? xml::parse_i64(*v).value_or(0) : 0;
}

// An integer beyond 64 bits: its sign, and none for anything that is not an integer.
std::optional<bool> overflowing_sign(std::string_view raw) {
  std::string_view text = base::trim(raw);
  const bool negative = text.starts_with('-');
  if (text.starts_with('-') || text.starts_with('+')) text.remove_prefix(1);
  if (text.empty() || !std::ranges::all_of(text, [](char c) { return c >= '0' && c <= '9'; })) return std::nullopt;
  return negative;
}

// An offset or extent, brought within what a file may hold; `clamped` is set when it had to be.
std::int64_t coordinate(const El* el, std::string_view attr, bool& clamped) {
  if (!el) return 0;
  auto v = el->attr(attr);
  if (!v) return 0;
  if (auto read = xml::parse_i64(*v)) {
    const std::int64_t value = std::clamp(*read, kMinCoordinate, kMaxCoordinate);
    clamped = clamped || value != *read;
    return value;
  }
  auto negative = overflowing_sign(*v);
  if (!negative) return 0;
  clamped = true;
  return *negative ? kMinCoordinate : kMaxCoordinate;
}

bool flag(const El& el, std::string_view attr) {
  auto v = el.attr(attr);
  return v && xml::parse_bool(*v).value_or(false);
}

std::optional<std::pair<std::int64_t, std::int64_t>> pair_of(const El* el, std::string_view a, std::string_view b,
                                                             bool& clamped) {
  if (!el) return std::nullopt;
  return std::pair{coordinate(el, a, clamped), coordinate(el, b, clamped)};
}

// An extent is never negative: a negative one reads as 0, which is what a save writes for it, so
// the saved file opens with the frame it was read with.
std::int64_t extent(const El* el, std::string_view attr, bool& clamped) {
  return std::max<std::int64_t>(coordinate(el, attr, clamped), 0);
}

}  // namespace

Xfrm read_xfrm(const El& xfrm, warn::Warnings& warnings) {
  const El* off = xfrm.child("off");
  const El* ext = xfrm.child("ext");
  bool clamped = false;
  Xfrm read{coordinate(off, "x", clamped),
            coordinate(off, "y", clamped),
            extent(ext, "cx", clamped),
            extent(ext, "cy", clamped),
            number(&xfrm, "rot"),
            flag(xfrm, "flipH"),
            flag(xfrm, "flipV"),
            pair_of(xfrm.child("chOff"), "x", "y", clamped),
            pair_of(xfrm.child("chExt"), "cx", "cy", clamped)};
  if (clamped) warnings.add(warn::Note::create(warn::Code::ShapeCoordinateClamped));
  return read;
}

void write_xfrm(xml::XmlOut& out, const model_prisk::shape::Transform& t, XfrmOf of) {
  std::int64_t rot = std::isfinite(t.rotation_deg) ? base::round_half_away(t.rotation_deg * 60000) % kTurn : 0;
  if (rot < 0) rot += kTurn;
  std::string rot_text = std::to_string(rot);
  std::vector<xml::Attr> attrs;
  if (rot != 0) attrs.emplace_back("rot", rot_text);
  if (t.flip_h) attrs.emplace_back("flipH", "1");
  if (t.flip_v) attrs.emplace_back("flipV", "1");
  std::string x = std::to_string(t.x), y = std::to_string(t.y);
  std::string cx = std::to_string(std::max<std::int64_t>(t.w, 0)), cy = std::to_string(std::max<std::int64_t>(t.h, 0));
  out.start("a:xfrm", attrs);
  out.empty("a:off", {{"x", x}, {"y", y}});
  out.empty("a:ext", {{"cx", cx}, {"cy", cy}});
  if (of == XfrmOf::Group) {
    out.empty("a:chOff", {{"x", "0"}, {"y", "0"}});
    out.empty("a:chExt", {{"cx", cx}, {"cy", cy}});
  }
  out.end("a:xfrm");
}

}  // namespace fmt_pptx::drawing
