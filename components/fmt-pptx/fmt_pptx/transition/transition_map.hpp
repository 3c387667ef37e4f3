#pragma once
// p:transition mapped once, for its reader and its writer: the element's own attributes (the speed
// and length, the advance) and its effect elements, each kind's element with the prefixes it is
// read under and the attributes that carry its direction and option. The reader picks an effect's
// row by the element, the writer by the kind (transition_map.cpp holds the tables).
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "fmt_pptx/warn/warnings.hpp"
#include "model_prisk/anim/transition.hpp"
#include "xml/tree.hpp"

namespace fmt_pptx::transition {

struct KnownEffect {
  model_prisk::anim::TransitionKind kind{};
  std::optional<model_prisk::anim::Direction> direction;
  std::optional<model_prisk::anim::TransitionOption> option;
  bool operator==(const KnownEffect&) const = default;
};
// An effect element this reader does not know, named for the warning.
struct UnknownEffect {
  std::string name;
  bool operator==(const UnknownEffect&) const = default;
};
using TransitionEffect = std::variant<KnownEffect, UnknownEffect>;

// Whether a transition is written as the full form, with the exact length and the effects of later
// versions, or as the fallback form every reader knows.
enum class TransitionForm : std::uint8_t { Fallback, Choice };

// The length, the advance on click and the automatic advance that the element's attributes give;
// a length without "dur" comes from "spd" (fast, med, slow: 500, 750, 1000 ms).
void read_transition_attrs(const xml::El& transition, model_prisk::anim::Transition& t);

// The element's attributes in their order: "spd", then the advance, then (full form) "p14:dur".
std::vector<std::pair<std::string, std::string>> transition_attrs(const model_prisk::anim::Transition& t,
                                                                  TransitionForm form);

// The effect of one effect element.
TransitionEffect read_effect(const xml::El& el, warn::Warnings& warnings);

// The element of a transition's effect as the full form writes it ("p:push", "p14:vortex",
// "p15:prstTrans"), with its attributes in their order; none for kind none.
struct EffectXml {
  std::string_view element;
  std::vector<std::pair<std::string, std::string>> attrs;
  std::string_view prefix;  // "p", "p14", "p15" or "p159"
};
std::optional<EffectXml> effect_xml(const model_prisk::anim::Transition& transition);

}  // namespace fmt_pptx::transition
