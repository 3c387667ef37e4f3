#pragma once
// PriskCommand: one editing command, the whole vocabulary of changes to an open presentation, as
// 97 kinds (Kind, in its fixed order). The frontend sends one in each edit, and the engine keeps
// another for undo: its inverse. Commands are read from content the request reader already holds,
// never written: inverses stay in memory.
//
// JSON: an object tagged by "type" with the kind's members beside it ({"type":"moveSlide","id":12,
// "toIndex":0}, "type" anywhere), or an array of the tag and then the members in declaration order
// (["setName",5,"Title"]); the tag is the kind's name or its position (0 to 96).
#include <cstddef>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

#include "base/choice.hpp"
#include "json/json.hpp"
#include "json/read_codec.hpp"
#include "prisk_core/command/animation_commands.hpp"
#include "prisk_core/command/arrange_commands.hpp"
#include "prisk_core/command/background_commands.hpp"
#include "prisk_core/command/chart_commands.hpp"
#include "prisk_core/command/connector_commands.hpp"
#include "prisk_core/command/design_commands.hpp"
#include "prisk_core/command/design_guides_commands.hpp"
#include "prisk_core/command/header_footer_commands.hpp"
#include "prisk_core/command/kind.hpp"
#include "prisk_core/command/layout_commands.hpp"
#include "prisk_core/command/link_commands.hpp"
#include "prisk_core/command/master_style_commands.hpp"
#include "prisk_core/command/media_clip_commands.hpp"
#include "prisk_core/command/media_commands.hpp"
#include "prisk_core/command/picture_commands.hpp"
#include "prisk_core/command/placeholder_commands.hpp"
#include "prisk_core/command/section_view_commands.hpp"
#include "prisk_core/command/shape_commands.hpp"
#include "prisk_core/command/slide_commands.hpp"
#include "prisk_core/command/slide_size_commands.hpp"
#include "prisk_core/command/table_commands.hpp"
#include "prisk_core/command/text_commands.hpp"
#include "prisk_core/command/transition_commands.hpp"

namespace prisk_core::command {

struct PriskCommand;

// Several commands run in order as one step, undone together and failing together. A list may be
// empty; compound commands nest.
struct Compound {
  std::vector<PriskCommand> commands;

  bool operator==(const Compound& other) const;
};

namespace detail {

template <class First, class... Rest>
struct KindVariant {
  using type = std::variant<Rest...>;
};

}  // namespace detail

// One alternative per kind, at the kind's position.
#define PRISK_COMMAND_KIND_TYPE(K) , K
using PriskCommandVariant = detail::KindVariant<void PRISK_COMMAND_KINDS(PRISK_COMMAND_KIND_TYPE)>::type;
#undef PRISK_COMMAND_KIND_TYPE

struct PriskCommand : PriskCommandVariant {
  // The copy, move, destruction and comparison of all 97 kinds are compiled once, in the library,
  // each in a file of its own (prisk_command.cpp, prisk_command_copy.cpp, prisk_command_move.cpp,
  // prisk_command_equality.cpp).
  BASE_CHOICE(PriskCommand);

  Kind kind() const { return static_cast<Kind>(index()); }
};

// Reads one command from held content; the error is the reader's message, which fails the request.
json::Result<PriskCommand> read_command(const json::Value& held);

}  // namespace prisk_core::command

template <>
struct json::Record<prisk_core::command::Compound> {
  using T = prisk_core::command::Compound;
  static constexpr std::string_view name = record_name(prisk_core::command::Kind::Compound);
  static constexpr auto members = json::Members{json::required("commands", &T::commands)};
};
JSON_READ_CODEC(prisk_core::command::Compound);

template <>
struct json::Choice<prisk_core::command::PriskCommand> {
  static constexpr std::string_view name = "PriskCommand";
  static constexpr auto tagging = json::internally_tagged{"type"};
  static constexpr auto variants = prisk_core::command::kind_tags;
};
JSON_READ_CODEC(prisk_core::command::PriskCommand);

namespace prisk_core::command {

// The frame's own kind; its arm is in doc/frame_arms.cpp.
using FrameCommands = Family<Compound>;

// Every family, each pairing a header of commands with a file of arms.
using Families = std::tuple<FrameCommands, AnimationCommands, ArrangeCommands, BackgroundCommands, ChartCommands,
                            ConnectorCommands, DesignCommands, DesignGuidesCommands, HeaderFooterCommands,
                            LayoutCommands, LinkCommands, MasterStyleCommands, MediaClipCommands, MediaCommands,
                            PictureCommands, PlaceholderCommands, SectionViewCommands, ShapeCommands, SlideCommands,
                            SlideSizeCommands, TableCommands, TextCommands, TransitionCommands>;

}  // namespace prisk_core::command

namespace prisk_core::command::detail {

template <class K, class... F>
consteval std::size_t families_of(std::tuple<F...>*) {
  return (... + []<class... M>(Family<M...>*) {
    return (std::size_t{0} + ... + std::size_t{std::is_same_v<K, M>});
  }(static_cast<F*>(nullptr)));
}

template <std::size_t... I>
consteval bool kinds_in_order(std::index_sequence<I...>) {
  return (
      (json::Record<std::variant_alternative_t<I, PriskCommandVariant>>::name == record_name(static_cast<Kind>(I))) &&
      ...);
}

template <std::size_t... I>
consteval bool each_kind_in_one_family(std::index_sequence<I...>) {
  return ((families_of<std::variant_alternative_t<I, PriskCommandVariant>>(static_cast<Families*>(nullptr)) == 1) &&
          ...);
}

static_assert(std::variant_size_v<PriskCommandVariant> == kind_count);
static_assert(kinds_in_order(std::make_index_sequence<kind_count>{}), "each kind's record at the kind's position");
static_assert(each_kind_in_one_family(std::make_index_sequence<kind_count>{}), "each kind in exactly one family");

}  // namespace prisk_core::command::detail
