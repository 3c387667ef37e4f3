/*
 * Declares the commands that change a theme or a whole design, from a single colour scheme up to a
 * full restore. The narrow ones carry just the part they concern, while RestoreDesign carries
 * complete theme, master and layout values, so it can be applied without consulting an earlier
 * state. Each struct has a json::Record named through Kind, and its reader is defined in
 * design_commands.cpp.
 */
#pragma once
// The commands on the primary design's theme, a design read from a file, and "restoreDesign", which
// undo builds for nearly every design change. Design file bytes stay Base64 text until the command
// runs.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

#include "core_model/color_scheme.hpp"
#include "core_model/font_scheme.hpp"
#include "json/json.hpp"
#include "json/read_codec.hpp"
#include "model_prisk/design/design.hpp"
#include "model_prisk/layout/layout.hpp"
#include "model_prisk/master/slide_master.hpp"
#include "model_prisk/theme/effect_style.hpp"
#include "model_prisk/theme/theme.hpp"
#include "prisk_core/command/kind.hpp"
#include "prisk_core/command/theme_choice.hpp"

namespace prisk_core::command {

struct ImportDesign {
  // Held as the text that arrived, so reading the command does not prove that it is valid Base64;
  // a decoding failure can only show when the command runs.
  std::string bytes_base64;

  bool operator==(const ImportDesign&) const = default;
};

struct ApplyTheme {
  // The choice is a type of its own from theme_choice.hpp, so the forms a theme may take in JSON
  // are set there, not in this Record.
  ThemeChoice theme;

  bool operator==(const ApplyTheme&) const = default;
};

struct SetThemeColors {
  core_model::color::ColorScheme colors;

  bool operator==(const SetThemeColors&) const = default;
};

struct SetThemeFonts {
  core_model::font::FontScheme fonts;

  bool operator==(const SetThemeFonts&) const = default;
};

struct SetThemeEffects {
  // The name travels with the styles because both are required together; neither can be sent alone
  // through this command.
  std::string name;
  // The reader's Record sets no length here, so a list of any size, the empty one included, is a
  // representable command.
  std::vector<model_prisk::theme::EffectStyle> effect_styles;

  bool operator==(const SetThemeEffects&) const = default;
};

// None leaves the further designs as they are; a list, the empty one included,
// replaces them.
struct RestoreDesign {
  // Theme, master and layouts are always carried together, as layouts and master belong to one
  // design and the JSON must supply all three.
  model_prisk::theme::Theme theme;
  model_prisk::master::SlideMaster master;
  std::vector<model_prisk::layout::Layout> layouts;
  // An absent key gives no value and keeps the further designs; [] gives an empty list and removes
  // them. The two also compare unequal, so do not collapse this into a plain vector.
  std::optional<std::vector<model_prisk::design::Design>> designs;

  bool operator==(const RestoreDesign&) const = default;
};

// The kinds declared here; their arms are in doc/design_arms.cpp.
using DesignCommands = Family<ImportDesign, ApplyTheme, SetThemeColors, SetThemeFonts, SetThemeEffects, RestoreDesign>;

}  // namespace prisk_core::command

template <>
struct json::Record<prisk_core::command::ImportDesign> {
  using T = prisk_core::command::ImportDesign;
  static constexpr std::string_view name = record_name(prisk_core::command::Kind::ImportDesign);
  static constexpr auto members = json::Members{json::required("bytesBase64", &T::bytes_base64)};
};
JSON_READ_CODEC(prisk_core::command::ImportDesign);

template <>
struct json::Record<prisk_core::command::ApplyTheme> {
  using T = prisk_core::command::ApplyTheme;
  static constexpr std::string_view name = record_name(prisk_core::command::Kind::ApplyTheme);
  static constexpr auto members = json::Members{json::required("theme", &T::theme)};
};
JSON_READ_CODEC(prisk_core::command::ApplyTheme);

template <>
struct json::Record<prisk_core::command::SetThemeColors> {
  using T = prisk_core::command::SetThemeColors;
  static constexpr std::string_view name = record_name(prisk_core::command::Kind::SetThemeColors);
  static constexpr auto members = json::Members{json::required("colors", &T::colors)};
};
JSON_READ_CODEC(prisk_core::command::SetThemeColors);

template <>
struct json::Record<prisk_core::command::SetThemeFonts> {
  using T = prisk_core::command::SetThemeFonts;
  static constexpr std::string_view name = record_name(prisk_core::command::Kind::SetThemeFonts);
  static constexpr auto members = json::Members{json::required("fonts", &T::fonts)};
};
JSON_READ_CODEC(prisk_core::command::SetThemeFonts);

template <>
struct json::Record<prisk_core::command::SetThemeEffects> {
  using T = prisk_core::command::SetThemeEffects;
  static constexpr std::string_view name = record_name(prisk_core::command::Kind::SetThemeEffects);
  static constexpr auto members =
      json::Members{json::required("name", &T::name), json::required("effectStyles", &T::effect_styles)};
};
JSON_READ_CODEC(prisk_core::command::SetThemeEffects);

template <>
struct json::Record<prisk_core::command::RestoreDesign> {
  using T = prisk_core::command::RestoreDesign;
  static constexpr std::string_view name = record_name(prisk_core::command::Kind::RestoreDesign);
  // Only "designs" is json::optional. An empty "layouts" list still has to be written out, since
  // leaving out that key is not a way to say "unchanged".
  static constexpr auto members =
      json::Members{json::required("theme", &T::theme), json::required("master", &T::master),
                    json::required("layouts", &T::layouts), json::optional("designs", &T::designs)};
};
JSON_READ_CODEC(prisk_core::command::RestoreDesign);
