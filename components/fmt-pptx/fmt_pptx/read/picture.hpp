#pragma once
// p:pic: a picture (an image with crop, brightness and contrast, transparency, recolouring, a
// shape to crop to and a shadow) or an audio or video clip with its poster, trims, fades and
// bookmarks. The parts they name are imported into the media store once per read.
#include <cstdint>
#include <optional>
#include <string_view>

#include "fmt_pptx/read/child_frame.hpp"
#include "fmt_pptx/read/reader.hpp"
#include "fmt_pptx/read/slide_ctx.hpp"
#include "model_prisk/shape/shape.hpp"
#include "xml/tree.hpp"

namespace fmt_pptx::read {

// The shape (picture or clip) or none when it is dropped; the shape keeps its file id. The click
// action and flags are the caller's (with_action).
std::optional<model_prisk::shape::Shape> read_picture(Reader& reader, const xml::El& pic, const ChildFrame& frame,
                                                      const SlideCtx& ctx);

// Milliseconds written as a decimal number: rounded half away from zero and held to 0..2^32 − 1;
// not a number, or not finite, gives 0.
std::uint32_t read_ms(std::optional<std::string_view> text);

}  // namespace fmt_pptx::read
