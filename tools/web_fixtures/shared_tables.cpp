#include "web_fixtures/shared_tables.hpp"

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>
#include <vector>

#include "core_model/apply_tint.hpp"
#include "core_model/color_scheme.hpp"
#include "core_model/rgb.hpp"
#include "json/json.hpp"
#include "model_prisk/anim/direction.hpp"
#include "model_prisk/anim/effect.hpp"
#include "model_prisk/anim/effect_rule.hpp"
#include "model_prisk/anim/transition_kind.hpp"
#include "model_prisk/anim/transition_option.hpp"
#include "model_prisk/anim/transition_rule.hpp"
#include "model_prisk/motion/default_path.hpp"
#include "model_prisk/theme/pattern_fill.hpp"
#include "model_prisk/themes/builtin_theme.hpp"

namespace web_fixtures {
namespace {

namespace anim = model_prisk::anim;

// A JSON string of a name (the names here are plain identifiers).
std::string quoted(std::string_view text) { return json::to_text(std::string(text)); }

template <class E>
std::string_view name_of(E value) {
  for (const auto& [v, name] : json::Enum<E>::names)
    if (v == value) return name;
  return {};
}

std::string name_list(const std::vector<std::string_view>& names) {
  std::string out = "[";
  for (std::size_t i = 0; i < names.size(); ++i) out += (i ? ", " : "") + quoted(names[i]);
  return out + "]";
}

}  // namespace

std::string builtin_themes_json() { return json::to_text(model_prisk::themes::builtin_themes()) + "\n"; }

std::string tint_cases_json() {
  constexpr std::array<std::string_view, 9> colours{"000000", "FFFFFF", "4472C4", "ED7D31", "808080",
                                                    "123456", "FF0000", "7FFF00", "1F3864"};
  constexpr std::array<double, 15> tints{0,   0.4, -0.25, 0.8,   0.5,  -0.5,  1,    -1,
                                         1.5, -2,  1e-9,  -1e-9, 0.05, -0.95, 0.333};
  std::string out = "[\n";
  bool first = true;
  for (std::string_view hex : colours) {
    const auto rgb = *core_model::color::Rgb::from_hex(hex);
    for (double tint : tints) {
      out += first ? "  " : ",\n  ";
      first = false;
      out += "{\"rgb\": " + quoted(hex) + ", \"tint\": " + json::to_text(tint) +
             ", \"result\": " + quoted(core_model::color::apply_tint(rgb, tint).to_hex()) +
             ", \"whiteMix\": " + quoted(core_model::color::mix_white(rgb, tint).to_hex()) + "}";
    }
  }
  return out + "\n]\n";
}

std::string color_tables_json() {
  const auto presets = model_prisk::theme::pattern_presets();
  return "{\n  \"patternPresets\": " + name_list({presets.begin(), presets.end()}) +
         ",\n  \"defaultScheme\": " + json::to_text(core_model::color::ColorScheme{}) + "\n}\n";
}

std::string anim_tables_json() {
  std::string out = "{\n  \"effects\": [\n";
  for (std::size_t e = 0; e < anim::kEffectCount; ++e) {
    const auto effect = static_cast<anim::Effect>(e);
    const auto& rule = anim::effect_rule(effect);
    std::vector<std::string_view> directions;
    std::string paths;
    for (std::size_t d = 0; d < anim::kDirectionCount; ++d) {
      const auto direction = static_cast<anim::Direction>(d);
      if (!rule.accepts(direction)) continue;
      directions.push_back(name_of(direction));
      if (auto path = model_prisk::motion::default_path(effect, direction))
        paths += ", " + quoted(name_of(direction)) + ": " + json::to_text(*path);
    }
    if (auto path = model_prisk::motion::default_path(effect, std::nullopt))
      paths = "\"default\": " + json::to_text(*path) + paths;
    out += "    {\"effect\": " + quoted(name_of(effect)) + ", \"directions\": " + name_list(directions) +
           ", \"paths\": {" + paths + "}}" + (e + 1 < anim::kEffectCount ? ",\n" : "\n");
  }
  out += "  ],\n  \"transitions\": [\n";
  for (std::size_t k = 0; k < anim::kTransitionKindCount; ++k) {
    const auto kind = static_cast<anim::TransitionKind>(k);
    const auto& rule = anim::transition_rule(kind);
    std::vector<std::string_view> directions;
    for (std::size_t d = 0; d < anim::kDirectionCount; ++d)
      if (rule.accepts(static_cast<anim::Direction>(d))) directions.push_back(name_of(static_cast<anim::Direction>(d)));
    std::vector<std::string_view> options;
    for (auto option : rule.options) options.push_back(name_of(option));
    out += "    {\"kind\": " + quoted(name_of(kind)) + ", \"directions\": " + name_list(directions) +
           ", \"options\": " + name_list(options) + "}" + (k + 1 < anim::kTransitionKindCount ? ",\n" : "\n");
  }
  return out + "  ]\n}\n";
}

}  // namespace web_fixtures
