// The text commands: the whole body, run properties over a character range, paragraph patches and
// body properties.
#include <string>

#include "prisk_core/doc/arms.hpp"
#include "prisk_core/text/runs.hpp"
#include "prisk_core/text/text_range.hpp"

namespace prisk_core::doc {

using model_prisk::shape::AutoShape;
using model_prisk::shape::Shape;

namespace {

PriskError cannot_hold_text(NodeId id) { return invalid("shape " + std::to_string(id.value) + " cannot hold text"); }

// Callers must have checked the shape and index before: std::get throws for another kind, while
// the text and the paragraph index are used unchecked. Both callers run text_range first.
model_prisk::text::TextParagraph& paragraph_of(Shape& shape, std::uint32_t index) {
  return std::get<AutoShape>(shape.kind).text->paragraphs[index];
}

// validate gives a message only when a rule is broken, and that message becomes the error.
Result<void> sound_props(const model_prisk::text::BodyProps& props) {
  if (auto broken = props.validate()) return std::unexpected(invalid(*broken));
  return {};
}

}  // namespace

Result<> exec_arm(PriskDocument& document, const command::SetTextBody& command, Changes& changes) {
  // A body from the page keeps the same rules as the properties "setBodyProps" sets.
  if (auto sound = sound_props(command.body.props); !sound) return std::unexpected(sound.error());
  if (auto unkept = command.body.check_characters()) return std::unexpected(invalid(*unkept));
  const auto found = document.presentation.find_shape(command.shape);
  if (!found) return std::unexpected(PriskError{PriskError::UnknownShape{command.shape}});
  // Settled before the edit, so the std::get inside it cannot throw.
  if (!std::holds_alternative<AutoShape>(found->shape->kind)) return std::unexpected(cannot_hold_text(command.shape));
  // The command is const, so a copy is normalized once, ahead of the edit.
  model_prisk::text::TextBody body = command.body;
  body.normalize();
  return document.edit_shapes(std::span(&command.shape, 1), changes, [&](Shape& shape) -> Result<void> {
    std::get<AutoShape>(shape.kind).text = body;
    return {};
  });
}

Result<> exec_arm(PriskDocument& document, const command::SetRunProps& command, Changes& changes) {
  auto range = text::text_range(document, command.shape, command.paragraph, command.from, command.to);
  if (!range) return std::unexpected(range.error());
  return document.edit_shapes(std::span(&command.shape, 1), changes, [&](Shape& shape) -> Result<void> {
    // An empty range leaves the runs alone: going on to merge_runs would drop an empty run, such
    // as the only one of an empty paragraph.
    if (command.from == command.to) return {};
    auto& paragraph = paragraph_of(shape, command.paragraph);
    // The cut at from comes first, as the later cut at to only shifts runs behind it and first
    // stays valid. For one run "Hello" and the range 1 to 3, the runs become "H", "el", "lo" with
    // first 1 and last 2, so only "el" is patched. A field holding from is patched whole; one
    // holding only to is left out.
    const std::size_t first = text::split_at(paragraph, command.from);
    const std::size_t last = text::split_at(paragraph, command.to);
    for (std::size_t i = first; i < last; ++i) paragraph.runs[i].props.apply(command.patch);
    // The patch may have made neighbours alike, or changed nothing, so the cuts are closed again
    // where they can be.
    text::merge_runs(paragraph);
    return {};
  });
}

Result<> exec_arm(PriskDocument& document, const command::SetParagraphProps& command, Changes& changes) {
  // Every index is checked before the edit starts, so a bad one late in the list cannot leave
  // earlier paragraphs patched. The range 0 to 0 fits any paragraph, which leaves just the shape,
  // its text and the index to test.
  for (std::uint32_t index : command.paragraphs)
    if (auto range = text::text_range(document, command.shape, index, 0, 0); !range)
      return std::unexpected(range.error());
  return document.edit_shapes(std::span(&command.shape, 1), changes, [&](Shape& shape) -> Result<void> {
    for (std::uint32_t index : command.paragraphs) command.patch.apply_to(paragraph_of(shape, index).props);
    return {};
  });
}

Result<> exec_arm(PriskDocument& document, const command::SetBodyProps& command, Changes& changes) {
  if (auto sound = sound_props(command.props); !sound) return std::unexpected(sound.error());
  return document.edit_shapes(command.shapes, changes, [&](Shape& shape) -> Result<void> {
    auto* auto_shape = std::get_if<AutoShape>(&shape.kind);
    if (!auto_shape) return std::unexpected(cannot_hold_text(shape.id));
    // A shape without text gets a fresh, normalized body to carry the properties; existing text
    // keeps its paragraphs.
    if (!auto_shape->text) {
      auto_shape->text.emplace();
      auto_shape->text->normalize();
    }
    auto_shape->text->props = command.props;
    return {};
  });
}

static_assert(armed(command::TextCommands{}));

}  // namespace prisk_core::doc
