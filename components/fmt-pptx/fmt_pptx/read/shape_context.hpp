#pragma once
// What every shape reader takes from a shape element before its kind: the non-visual properties
// (id, name, alt text, hidden, aspect lock, click action), the placeholder reference, and the
// position a placeholder without its own frame inherits.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "fmt_pptx/read/slide_ctx.hpp"
#include "fmt_pptx/warn/warnings.hpp"
#include "model_prisk/layout/placeholder_kind.hpp"
#include "model_prisk/presentation/presentation.hpp"
#include "model_prisk/shape/shape.hpp"
#include "xml/tree.hpp"

namespace fmt_pptx::read {

// The shape's first child whose name begins with "nv"; null without one.
const xml::El* non_visual_of(const xml::El& shape);

struct NonVisual {
  std::uint32_t id = 0;  // the file's cNvPr id; 0 when absent or unreadable
  std::string name;      // cNvPr name under the kind's own non-visual element
  std::optional<std::string> alt;
  bool operator==(const NonVisual&) const = default;
};

// `own_nv` is the kind's own non-visual element name ("nvSpPr", "nvPicPr", ...).
NonVisual read_non_visual(const xml::El& shape, std::string_view own_nv);

// Hidden, aspect lock and click action set from the shape element; a mouse-over action is
// dropped with a warning.
model_prisk::shape::Shape with_action(model_prisk::shape::Shape shape, const xml::El& element,
                                      warn::Warnings& warnings);

// What a shape element's ph says: its kind (none for a type the model has no kind for) and its
// index (none for 0, unreadable or absent).
struct PlaceholderRef {
  const xml::El* ph = nullptr;
  std::optional<model_prisk::layout::PlaceholderKind> kind;
  std::optional<std::uint32_t> idx;
};

enum class PlaceholderOf : std::uint8_t { Sp, Pic };

// None when the shape has no ph. An sp placeholder of an unknown type is read as a plain shape,
// with a warning; it keeps its ph for the position lookup.
std::optional<PlaceholderRef> placeholder_ref(const xml::El& shape, const SlideCtx& ctx, PlaceholderOf of,
                                              warn::Warnings& warnings);

// The frame a placeholder without its own xfrm inherits: from the slide's own layout, the
// context's layout, then the primary master; none when no definition matches or the kind is
// unknown. With no kind given, the ph's type decides (as on a non-title layout).
std::optional<model_prisk::shape::Transform> inherited_xfrm(const model_prisk::presentation::Presentation& presentation,
                                                            const xml::El& ph,
                                                            std::optional<model_prisk::layout::PlaceholderKind> kind,
                                                            const SlideCtx& ctx);

}  // namespace fmt_pptx::read
