#include "model_prisk/layout/placeholder_kind.hpp"

namespace model_prisk::layout {

std::string_view display_name(PlaceholderKind kind) {
  static constexpr std::array<std::string_view, 10> names{
      "Title", "CenteredTitle", "Subtitle", "Body", "Picture", "Chart", "Table", "DateTime", "Footer", "SlideNumber"};
  return names[static_cast<std::size_t>(kind)];
}

}  // namespace model_prisk::layout

JSON_CODEC_DEFINE(model_prisk::layout::PlaceholderKind)
