// The connector command: kind, ends, arrowheads, bends and adjust values of one connector.
#include <string>

#include "prisk_core/doc/arms.hpp"

namespace prisk_core::doc {

Result<> exec_arm(PriskDocument& document, const command::SetConnector& command, Changes& changes) {
  const auto found = document.presentation.find_shape(command.shape);
  if (!found) return std::unexpected(PriskError{PriskError::UnknownShape{command.shape}});
  const auto not_connector = [&] {
    return invalid("shape " + std::to_string(command.shape.value) + " is not a connector");
  };
  if (!std::holds_alternative<model_prisk::connector::Connector>(found->shape->kind))
    return std::unexpected(not_connector());
  auto slides = document.slides_of(std::span(&command.shape, 1));
  if (!slides) return std::unexpected(slides.error());
  return document.edit_slides(*slides, changes, [&](model_prisk::slide::Slide& s) -> Result<void> {
    auto* shape = s.find_shape_mut(command.shape);
    if (!shape) return std::unexpected(PriskError{PriskError::UnknownShape{command.shape}});
    auto* connector = std::get_if<model_prisk::connector::Connector>(&shape->kind);
    if (!connector) return std::unexpected(not_connector());
    command.patch.apply_to(*connector);
    // Ends are attached as given; the slide's rules say which shapes can take them.
    if (auto broken = s.validate()) return std::unexpected(from_model(*broken));
    return {};
  });
}

static_assert(armed(command::ConnectorCommands{}));

}  // namespace prisk_core::doc
