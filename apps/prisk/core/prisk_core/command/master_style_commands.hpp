#pragma once
// The commands on the text formatting the primary design hands down: one level of a master text
// style, and one placeholder of the master or of a layout. Levels count from 0.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

#include "core_model/run_properties.hpp"
#include "core_model/units.hpp"
#include "json/json.hpp"
#include "json/read_codec.hpp"
#include "model_prisk/layout/placeholder_kind.hpp"
#include "model_prisk/master/text_class.hpp"
#include "prisk_core/command/kind.hpp"
#include "prisk_core/command/placeholder_patch.hpp"
#include "prisk_core/command/targets.hpp"
#include "prisk_core/command/text_paragraph_patch.hpp"

namespace prisk_core::command {

struct SetMasterTextStyle {
  model_prisk::master::TextClass which{};
  std::uint8_t level = 0;
  std::optional<core_model::run::RunProperties> run;
  std::optional<TextParagraphPatch> paragraph;
  std::optional<core_model::units::Emu> margin_left;
  std::optional<core_model::units::Emu> indent;

  bool operator==(const SetMasterTextStyle&) const = default;
};
struct SetMasterPlaceholderProps {
  DesignTarget target;
  model_prisk::layout::PlaceholderKind placeholder{};
  std::optional<std::uint32_t> idx;
  PlaceholderPatch patch;

  bool operator==(const SetMasterPlaceholderProps&) const = default;
};

// The kinds declared here; their arms are in doc/master_style_arms.cpp.
using MasterStyleCommands = Family<SetMasterTextStyle, SetMasterPlaceholderProps>;

}  // namespace prisk_core::command

template <>
struct json::Record<prisk_core::command::SetMasterTextStyle> {
  using T = prisk_core::command::SetMasterTextStyle;
  static constexpr std::string_view name = record_name(prisk_core::command::Kind::SetMasterTextStyle);
  static constexpr auto members = json::Members{json::required("which", &T::which),
                                                json::required("level", &T::level),
                                                json::optional("run", &T::run),
                                                json::optional("paragraph", &T::paragraph),
                                                json::optional("marginLeft", &T::margin_left),
                                                json::optional("indent", &T::indent)};
};
JSON_READ_CODEC(prisk_core::command::SetMasterTextStyle);

template <>
struct json::Record<prisk_core::command::SetMasterPlaceholderProps> {
  using T = prisk_core::command::SetMasterPlaceholderProps;
  static constexpr std::string_view name = record_name(prisk_core::command::Kind::SetMasterPlaceholderProps);
  static constexpr auto members =
      json::Members{json::required("target", &T::target), json::required("placeholder", &T::placeholder),
                    json::optional("idx", &T::idx), json::required("patch", &T::patch)};
};
JSON_READ_CODEC(prisk_core::command::SetMasterPlaceholderProps);
