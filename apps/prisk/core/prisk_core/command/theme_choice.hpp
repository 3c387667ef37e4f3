#pragma once
// ThemeChoice: the theme "applyTheme" puts in place: a built-in theme by its key (any text here;
// the engine checks the key) or a complete theme. {"kind":"builtin","value":"office"},
// {"kind":"custom","value":{theme}}, or [kind, value]. Only ever read.
#include <array>
#include <string>
#include <string_view>
#include <variant>

#include "base/choice.hpp"
#include "json/json.hpp"
#include "json/read_codec.hpp"
#include "model_prisk/theme/theme.hpp"

namespace prisk_core::command {

struct ThemeChoice : std::variant<std::string, model_prisk::theme::Theme> {
  using variant::variant;
  BASE_CHOICE(ThemeChoice);
};

}  // namespace prisk_core::command

template <>
struct json::Choice<prisk_core::command::ThemeChoice> {
  static constexpr std::string_view name = "ThemeChoice";
  static constexpr std::string_view unit_expectation = "unit";
  static constexpr auto tagging = json::adjacently_tagged{"kind", "value"};
  static constexpr std::array<std::string_view, 2> variants{"builtin", "custom"};
};
JSON_READ_CODEC(prisk_core::command::ThemeChoice);
