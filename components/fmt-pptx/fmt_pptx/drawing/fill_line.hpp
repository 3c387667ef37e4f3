#pragma once
// Fills, outlines and arrowheads in DrawingML. The model keeps a solid colour or no fill, and a
// line with three dash kinds and five compound kinds; richer forms are reduced, each reduction
// reported once per element met.
#include <optional>
#include <string_view>

#include "fmt_pptx/warn/warnings.hpp"
#include "model_prisk/connector/arrow_end.hpp"
#include "model_prisk/shape/fill.hpp"
#include "model_prisk/shape/line.hpp"
#include "xml/out.hpp"
#include "xml/tree.hpp"

namespace fmt_pptx::drawing {

using model_prisk::connector::ArrowEnd;
using model_prisk::shape::Fill;
using model_prisk::shape::Line;

// The fill of an element (shape, background or cell properties, a line): the first fill child in
// document order decides. None when there is no fill child at all, so the caller keeps what it
// inherits.
std::optional<Fill> read_fill(const xml::El& el, warn::Warnings& warnings);

// An a:ln over the inherited line (the default line, no fill at 1 pt, solid, single, when nothing is
// inherited); without an a:ln the start line itself.
Line read_line(const xml::El* ln, const std::optional<Line>& inherited, warn::Warnings& warnings);

struct Arrows {
  ArrowEnd head;
  ArrowEnd tail;
  bool operator==(const Arrows&) const = default;
};

// The a:headEnd and a:tailEnd of an a:ln; default ends where either is missing.
Arrows read_arrows(const xml::El* ln, warn::Warnings& warnings);

// Writes a fill as a:noFill or as a:solidFill with its colour (no alpha).
void write_fill(xml::XmlOut& out, const Fill& fill);

// Writes a line as the element `name` ("a:ln", or a cell border's name) with its arrowheads.
void write_line_with_ends(xml::XmlOut& out, std::string_view name, const Line& line, const ArrowEnd& head,
                          const ArrowEnd& tail);

}  // namespace fmt_pptx::drawing
