#pragma once
// a:xfrm (and the p:xfrm of a graphic frame): read into the raw numbers of the element, unconverted
// (turning them into a Transform, with group scaling, is the shape-tree reader's work), and written
// from a model Transform.
#include <cstdint>
#include <optional>
#include <utility>

#include "fmt_pptx/warn/warnings.hpp"
#include "model_prisk/shape/transform.hpp"
#include "xml/out.hpp"
#include "xml/tree.hpp"

namespace fmt_pptx::drawing {

struct Xfrm {
  std::int64_t x = 0, y = 0;    // a:off, EMU
  std::int64_t cx = 0, cy = 0;  // a:ext, EMU
  std::int64_t rot = 0;         // 60000ths of a degree clockwise, as written
  bool flip_h = false, flip_v = false;
  std::optional<std::pair<std::int64_t, std::int64_t>> ch_off;  // present with an a:chOff child
  std::optional<std::pair<std::int64_t, std::int64_t>> ch_ext;  // present with an a:chExt child
  bool operator==(const Xfrm&) const = default;
};

// The offsets and extents a file may hold: a number past them, or past what 64 bits hold, reads as
// the nearest of them, and warn::Code::ShapeCoordinateClamped says so.
inline constexpr std::int64_t kMinCoordinate = -27273042329600;
inline constexpr std::int64_t kMaxCoordinate = 27273042316900;

// Missing or unreadable numbers read as 0, flags as false. Never fails.
Xfrm read_xfrm(const xml::El& xfrm, warn::Warnings& warnings);

enum class XfrmOf : std::uint8_t { Shape, Group };

// One a:xfrm. A group also gets a child frame equal to its own size at the origin, so its
// children's coordinates (relative to the group's corner) read back one to one.
void write_xfrm(xml::XmlOut& out, const model_prisk::shape::Transform& t, XfrmOf of);

}  // namespace fmt_pptx::drawing
