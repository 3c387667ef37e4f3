#pragma once
// PlaceholderPatch: what "setMasterPlaceholderProps" changes on one placeholder of the master or of
// a layout: its frame, its body properties, and the run, paragraph, margin and indent of one text
// level (level 0 when not given). Every member is optional; null is the same as absent.
#include <cstdint>
#include <optional>
#include <string_view>
#include <tuple>

#include "core_model/run_properties.hpp"
#include "core_model/units.hpp"
#include "json/json.hpp"
#include "json/read_codec.hpp"
#include "model_prisk/shape/transform.hpp"
#include "model_prisk/text/body_props.hpp"
#include "prisk_core/command/text_paragraph_patch.hpp"

namespace prisk_core::command {

struct PlaceholderPatch {
  std::optional<model_prisk::shape::Transform> transform;
  std::optional<model_prisk::text::BodyProps> body;
  std::optional<core_model::run::RunProperties> run;
  std::optional<TextParagraphPatch> paragraph;
  std::optional<std::uint8_t> level;
  std::optional<core_model::units::Emu> margin_left;
  std::optional<core_model::units::Emu> indent;

  bool operator==(const PlaceholderPatch&) const = default;
};

}  // namespace prisk_core::command

template <>
struct json::Record<prisk_core::command::PlaceholderPatch> {
  using T = prisk_core::command::PlaceholderPatch;
  static constexpr std::string_view name = "PlaceholderPatch";
  static constexpr auto members = json::Members{json::optional("transform", &T::transform),
                                                json::optional("body", &T::body),
                                                json::optional("run", &T::run),
                                                json::optional("paragraph", &T::paragraph),
                                                json::optional("level", &T::level),
                                                json::optional("marginLeft", &T::margin_left),
                                                json::optional("indent", &T::indent)};
};
JSON_READ_CODEC(prisk_core::command::PlaceholderPatch);
