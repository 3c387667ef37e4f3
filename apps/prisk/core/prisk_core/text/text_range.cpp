// The range check of the text commands.
#include "prisk_core/text/text_range.hpp"

#include <string>

#include "prisk_core/text/runs.hpp"

namespace prisk_core::text {

using doc::PriskError;

// Checks from the outside in, shape, text, paragraph, then length, each making the next lookup
// valid. On success from and to come back unchanged.
doc::Result<std::pair<std::uint32_t, std::uint32_t>> text_range(const doc::PriskDocument& document,
                                                                model_prisk::NodeId shape, std::uint32_t paragraph,
                                                                std::uint32_t from, std::uint32_t to) {
  const auto found = document.presentation.find_shape(shape);
  if (!found) return std::unexpected(PriskError{PriskError::UnknownShape{shape}});
  const auto* auto_shape = std::get_if<model_prisk::shape::AutoShape>(&found->shape->kind);
  // Shapes of another kind and an AutoShape without text share this error.
  if (!auto_shape || !auto_shape->text)
    return std::unexpected(doc::invalid("shape " + std::to_string(shape.value) + " has no text"));
  const auto& paragraphs = auto_shape->text->paragraphs;
  if (paragraph >= paragraphs.size())
    return std::unexpected(PriskError{PriskError::BadOffset{paragraph, from, to, 0, shape}});
  const std::size_t length = paragraph_length(paragraphs[paragraph]);
  // Together the two tests bound from as well. With length 5, the range 5 to 5 passes as an empty
  // one at the end, while 3 to 2 and 5 to 6 fail.
  if (from > to || to > length)
    return std::unexpected(PriskError{PriskError::BadOffset{paragraph, from, to, length, shape}});
  return std::pair{from, to};
}

}  // namespace prisk_core::text
