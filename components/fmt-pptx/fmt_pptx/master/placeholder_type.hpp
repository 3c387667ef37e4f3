#pragma once
// How masters and layouts declare placeholders: a shape whose first non-visual element holds
// nvPr > ph, its type naming the placeholder's kind.
#include <optional>
#include <string_view>
#include <vector>

#include "model_prisk/layout/placeholder_kind.hpp"
#include "xml/tree.hpp"

namespace fmt_pptx::master {

// Whether a title type reads as the title of a title layout (centred) or as a plain title.
enum class TitleLayout : bool { No, Yes };

// The kind of a p:ph type ("obj" when the attribute is absent), compared exactly; none for types
// the model has no kind for ("hdr", "sldImg", ...).
std::optional<model_prisk::layout::PlaceholderKind> kind_of_type(std::string_view type, TitleLayout title_layout);

// Whether a type has no kind of its own and reads as a content placeholder (a diagram, media or
// clip art placeholder): a save writes it as one, so the reader names it.
bool read_as_content(std::string_view type);

// The p:ph of a shape element: its first child whose name begins with "nv", that one's nvPr,
// then ph; null when any link is missing.
const xml::El* ph_of(const xml::El& shape);

// The type a p:ph declares: its "type" attribute, "obj" when it has none.
std::string_view ph_type(const xml::El& ph);

// The date, footer and slide-number flags of a p:hf: all off without the element; with it, each
// attribute on unless it reads as false.
struct HfFlags {
  bool date = false;
  bool footer = false;
  bool slide_number = false;
  bool operator==(const HfFlags&) const = default;
};
HfFlags hf_flags(const xml::El* hf);

}  // namespace fmt_pptx::master
