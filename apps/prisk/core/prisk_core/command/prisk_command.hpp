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
#include <variant>
#include <vector>

#include "base/choice.hpp"
#include "json/json.hpp"
#include "json/read_codec.hpp"
#include "prisk_core/command/animation_commands.hpp"
#include "prisk_core/command/arrange_commands.hpp"
#include "prisk_core/command/chart_commands.hpp"
#include "prisk_core/command/design_commands.hpp"
#include "prisk_core/command/kind.hpp"
#include "prisk_core/command/layout_commands.hpp"
#include "prisk_core/command/link_commands.hpp"
#include "prisk_core/command/master_text_commands.hpp"
#include "prisk_core/command/media_clip_commands.hpp"
#include "prisk_core/command/media_commands.hpp"
#include "prisk_core/command/picture_commands.hpp"
#include "prisk_core/command/section_view_commands.hpp"
#include "prisk_core/command/shape_commands.hpp"
#include "prisk_core/command/size_background_commands.hpp"
#include "prisk_core/command/slide_commands.hpp"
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

// One alternative per kind, at the kind's position.
using PriskCommandVariant =
    std::variant<AddSlide, DeleteSlides, DuplicateSlide, MoveSlide, SetSlideBackground, AddShape, DeleteShapes,
                 SetTransform, SetShapeStyle, SetTextBody, SetRunProps, SetParagraphProps, SetName, ZOrder, Align,
                 Distribute, Group, Ungroup, InsertPicture, SetSlideSize, SetSlideLayout, SetSlidesHidden, SetNotes,
                 SetAltText, ReplacePicture, ResetPictureSize, SetTransition, ApplyTransitionToAll, SetTransitionSound,
                 AddAnimation, UpdateAnimation, RemoveAnimation, ReorderAnimation, SetAnimationOrder, SetGeometry,
                 SetConnector, InsertTable, SetTableCellText, InsertTableRow, InsertTableCol, DeleteTableRow,
                 DeleteTableCol, MergeTableCells, SplitTableCell, SplitTableCellGrid, SetTableCellProps, SetTableStyle,
                 SetTableGrid, ApplyTheme, SetThemeColors, SetThemeFonts, SetThemeEffects, AddLayout, DuplicateLayout,
                 DeleteLayout, RenameLayout, AddPlaceholder, RemovePlaceholder, SetMasterTextStyle,
                 SetPlaceholderPrompt, SetBackgroundPicture, SetMasterPlaceholderProps, SetBackground, ResetSlide,
                 SetHeaderFooter, AddSection, RenameSection, RemoveSection, MoveSection, SetPictureProps, CropPicture,
                 ResetPicture, InsertChart, SetChartData, UpdateChart, SetHyperlink, SetClickAction, InsertMedia,
                 SetMediaProps, SetMediaPoster, InsertSlides, ImportDesign, SetViewProps, SetDesignGuides,
                 SetShowSettings, SetCustomShows, SetShapesHidden, SetBodyProps, SetLockAspect, Compound, RestoreSlides,
                 RestoreSlideContent, RestoreSlideSize, RestoreDesign, RestoreSections, RemoveMedia, RestoreMedia>;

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

namespace prisk_core::command::detail {

template <std::size_t... I>
consteval bool kinds_in_order(std::index_sequence<I...>) {
  return (
      (json::Record<std::variant_alternative_t<I, PriskCommandVariant>>::name == record_name(static_cast<Kind>(I))) &&
      ...);
}
static_assert(std::variant_size_v<PriskCommandVariant> == kind_count);
static_assert(kinds_in_order(std::make_index_sequence<kind_count>{}), "each kind's record at the kind's position");

}  // namespace prisk_core::command::detail
