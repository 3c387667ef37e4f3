#pragma once
// The table of import warning codes: every code a reader may raise with its English template.
// Placeholders "{name}" in a template stand for the note's parameters of that name.
#include <optional>
#include <span>
#include <string_view>

namespace fmt_pptx::warn {

struct CodeTemplate {
  std::string_view code;  // "pptx." + area + "." + name
  std::string_view text;
};

// All codes, each once.
std::span<const CodeTemplate> codes();

// The template of a code (exact comparison); none for a code not in the table.
std::optional<std::string_view> template_of(std::string_view code);

}  // namespace fmt_pptx::warn
