#pragma once
// write_with_context: a presentation as the bytes of a new PPTX package. It decides which parts
// exist, how they are numbered and related and in which order they enter the package, and calls
// the part writers for their content. The model is only read. Writing is strict: an inconsistent
// model (missing media, an animation on a shape that is not on its slide) fails the whole write,
// and the thread's colour map and date texts are as they were, on success and failure alike.

#include <cstdint>
#include <expected>
#include <map>
#include <span>
#include <string>

#include "fmt_pptx/error.hpp"
#include "fmt_pptx/read/pptx_context.hpp"
#include "model_prisk/presentation/presentation.hpp"

namespace fmt_pptx::write {

std::expected<std::string, Error> write_with_context(const model_prisk::presentation::Presentation& presentation,
                                                     const read::PptxContext& context);

namespace placeholder_indexes {
// Shape id -> placeholder index of every shape with a role and an explicit index, groups included.
void walk(std::span<const model_prisk::shape::Shape> shapes, std::map<model_prisk::NodeId, std::uint32_t>& table);
}  // namespace placeholder_indexes

}  // namespace fmt_pptx::write
