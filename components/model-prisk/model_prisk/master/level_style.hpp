#pragma once
// LevelStyle: the formatting of text at one outline level of a master's text styles or of a
// placeholder's level overrides. Every part may be unset, which leaves the decision to the layer
// below; a set margin or indent of 0 decides like any other value.
#include <optional>
#include <string_view>
#include <tuple>

#include "core_model/run_properties.hpp"
#include "core_model/units.hpp"
#include "json/json.hpp"
#include "model_prisk/text/paragraph_props.hpp"

namespace model_prisk::master {

struct LevelStyle {
  text::TextParagraphProps paragraph;
  core_model::run::RunProperties run;
  std::optional<core_model::units::Emu> margin_left;
  // The first line's indent from margin_left; negative starts it left of the margin.
  std::optional<core_model::units::Emu> indent;

  // True when the style sets nothing at all.
  bool is_empty() const { return paragraph.is_empty() && run.is_empty() && !margin_left && !indent; }

  bool operator==(const LevelStyle&) const = default;
};

}  // namespace model_prisk::master

template <>
struct json::Record<model_prisk::master::LevelStyle> {
  using T = model_prisk::master::LevelStyle;
  static constexpr std::string_view name = "LevelStyle";
  static constexpr auto members = json::Members{
      json::defaulted("paragraph", &T::paragraph,
                      json::omit_if([](const model_prisk::text::TextParagraphProps& p) { return p.is_empty(); })),
      json::defaulted("run", &T::run,
                      json::omit_if([](const core_model::run::RunProperties& r) { return r.is_empty(); })),
      json::optional("marginLeft", &T::margin_left), json::optional("indent", &T::indent)};
};
JSON_CODEC(model_prisk::master::LevelStyle);
