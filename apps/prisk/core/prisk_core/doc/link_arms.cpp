// The link commands: a hyperlink over a character range of one paragraph, and the click action of
// whole shapes.
#include "prisk_core/doc/arms.hpp"
#include "prisk_core/text/runs.hpp"
#include "prisk_core/text/text_range.hpp"

namespace prisk_core::doc {

using model_prisk::shape::AutoShape;
using model_prisk::shape::Shape;

Result<> exec_arm(PriskDocument& document, const command::SetHyperlink& command, Changes& changes) {
  if (command.link && !command.link->is_valid()) return std::unexpected(invalid("a hyperlink needs an address"));
  auto range = text::text_range(document, command.shape, command.paragraph, command.from, command.to);
  if (!range) return std::unexpected(range.error());
  return document.edit_shapes(std::span(&command.shape, 1), changes, [&](Shape& shape) -> Result<void> {
    auto& paragraph = std::get<AutoShape>(shape.kind).text->paragraphs[command.paragraph];
    text::set_run_link(paragraph, command.from, command.to, command.link);
    return {};
  });
}

Result<> exec_arm(PriskDocument& document, const command::SetClickAction& command, Changes& changes) {
  if (command.action && !command.action->is_valid()) return std::unexpected(invalid("a hyperlink needs an address"));
  return document.edit_shapes(command.shapes, changes, [&](Shape& shape) -> Result<void> {
    shape.click_action = command.action;
    return {};
  });
}

static_assert(armed(command::LinkCommands{}));

}  // namespace prisk_core::doc
