#pragma once
// What the design, background and header/footer commands aim at, and how slide content follows a
// new slide size. Plain values, only ever read.
//   SlideScale: "none", "fit" or "maximize".
//   DesignTarget: the primary master, or one of its layouts by kind.
//   BackgroundTarget: listed slides, one layout by kind, or the primary master.
//   HfTarget: the whole presentation, or listed slides.
// The three targets are written {"kind": name, "value": content} (either order, "value" absent or
// null for a target without content) or [name, content]. A name given as a one-key object
// ({"fit": null}) expects "unit" where its value is neither null nor {}.
#include <array>
#include <cstdint>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "base/choice.hpp"
#include "json/json.hpp"
#include "json/read_codec.hpp"
#include "model_prisk/layout/layout_kind.hpp"
#include "model_prisk/node_id.hpp"

namespace prisk_core::command {

enum class SlideScale : std::uint8_t { None, Fit, Maximize };

struct DesignTargetMaster {
  bool operator==(const DesignTargetMaster&) const = default;
};
struct DesignTarget : std::variant<DesignTargetMaster, model_prisk::layout::LayoutKind> {
  using variant::variant;
  BASE_CHOICE(DesignTarget);
  using Master = DesignTargetMaster;
};

struct BackgroundTargetMaster {
  bool operator==(const BackgroundTargetMaster&) const = default;
};
struct BackgroundTarget
    : std::variant<std::vector<model_prisk::NodeId>, model_prisk::layout::LayoutKind, BackgroundTargetMaster> {
  using variant::variant;
  BASE_CHOICE(BackgroundTarget);
  using Master = BackgroundTargetMaster;
};

struct HfTargetAll {
  bool operator==(const HfTargetAll&) const = default;
};
struct HfTarget : std::variant<HfTargetAll, std::vector<model_prisk::NodeId>> {
  using variant::variant;
  BASE_CHOICE(HfTarget);
  using All = HfTargetAll;
};

}  // namespace prisk_core::command

template <>
struct json::Enum<prisk_core::command::SlideScale> {
  using E = prisk_core::command::SlideScale;
  static constexpr std::string_view name = "SlideScale";
  static constexpr std::string_view unit_expectation = "unit";
  static constexpr std::array<std::pair<E, std::string_view>, 3> names{
      {{E::None, "none"}, {E::Fit, "fit"}, {E::Maximize, "maximize"}}};
};
JSON_READ_CODEC(prisk_core::command::SlideScale);

template <>
struct json::Choice<prisk_core::command::DesignTarget> {
  static constexpr std::string_view name = "DesignTarget";
  static constexpr std::string_view unit_expectation = "unit";
  static constexpr auto tagging = json::adjacently_tagged{"kind", "value"};
  static constexpr std::array<std::string_view, 2> variants{"master", "layout"};
};
JSON_READ_CODEC(prisk_core::command::DesignTarget);

template <>
struct json::Choice<prisk_core::command::BackgroundTarget> {
  static constexpr std::string_view name = "BackgroundTarget";
  static constexpr std::string_view unit_expectation = "unit";
  static constexpr auto tagging = json::adjacently_tagged{"kind", "value"};
  static constexpr std::array<std::string_view, 3> variants{"slides", "layout", "master"};
};
JSON_READ_CODEC(prisk_core::command::BackgroundTarget);

template <>
struct json::Choice<prisk_core::command::HfTarget> {
  static constexpr std::string_view name = "HfTarget";
  static constexpr std::string_view unit_expectation = "unit";
  static constexpr auto tagging = json::adjacently_tagged{"kind", "value"};
  static constexpr std::array<std::string_view, 2> variants{"all", "slides"};
};
JSON_READ_CODEC(prisk_core::command::HfTarget);
