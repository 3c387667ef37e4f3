#pragma once
// Graphic frames the model has no kind for, kept as what they show: a diagram as the drawing its
// writing program stored beside it (ordinary shapes, grouped at the frame's place), an embedded or
// linked object as its picture. A save writes them as those shapes and that picture, which every
// reader of the file understands; the diagram's data and the object itself are not kept, and the
// read says so. A frame with neither drawing nor picture is dropped with a warning.
#include <optional>

#include "fmt_pptx/read/child_frame.hpp"
#include "fmt_pptx/read/reader.hpp"
#include "fmt_pptx/read/slide_ctx.hpp"
#include "model_prisk/shape/shape.hpp"
#include "xml/tree.hpp"

namespace fmt_pptx::read {

// The diagram's stored drawing as a group in the frame's box, its parts consumed; none, with the
// warning of dropped frames, when the diagram has no readable drawing or its drawing was read for
// another frame already. A frame without a position is dropped with its warning.
std::optional<model_prisk::shape::Shape> read_diagram_frame(Reader& reader, const xml::El& frame_el,
                                                            const ChildFrame& frame, const SlideCtx& ctx);

// The object's picture (the oleObj's own p:pic, the one of its fallback first, else the one the
// slide's legacy drawing holds for it) in the frame's box, with the frame's name and id; none when
// the object has no picture (with the warning of dropped frames) or the picture is dropped (with
// the picture's warning).
std::optional<model_prisk::shape::Shape> read_object_frame(Reader& reader, const xml::El& frame_el,
                                                           const ChildFrame& frame, const SlideCtx& ctx);

// A drawing's shape whose text has a frame of its own (txXfrm) that its text rectangle does not
// give, turned against the shape or elsewhere, keeps its outline here and hands its text to the
// text box returned, placed and turned as the text was drawn. None (the shape unchanged) when the
// text fits the shape's own text rectangle unturned, or the shape has no text to show.
std::optional<model_prisk::shape::Shape> text_in_own_frame(model_prisk::shape::Shape& shape, const xml::El& sp,
                                                           const ChildFrame& frame, warn::Warnings& warnings);

}  // namespace fmt_pptx::read
