#pragma once
// TextRun: a stretch of a paragraph's text that shares one set of character properties. A line
// feed inside the text is a line break within the paragraph. A field run's text is the field's
// displayed text as last read or set.
#include <optional>
#include <string>
#include <string_view>
#include <tuple>

#include "core_model/run_properties.hpp"
#include "json/json.hpp"
#include "model_prisk/link/hyperlink.hpp"
#include "model_prisk/text/text_field.hpp"

namespace model_prisk::text {

struct TextRun {
  core_model::run::RunProperties props;  // unset properties inherit from the styles above the run
  std::string text;
  std::optional<TextField> field;
  std::optional<link::Hyperlink> hyperlink;
  bool operator==(const TextRun&) const = default;
};

}  // namespace model_prisk::text

template <>
struct json::Record<model_prisk::text::TextRun> {
  using T = model_prisk::text::TextRun;
  static constexpr std::string_view name = "TextRun";
  static constexpr auto members = json::Members{
      json::defaulted("props", &T::props,
                      json::omit_if([](const core_model::run::RunProperties& p) { return p.is_empty(); })),
      json::required("text", &T::text), json::optional("field", &T::field), json::optional("hyperlink", &T::hyperlink)};
};
JSON_CODEC(model_prisk::text::TextRun);
