#pragma once
// Kind: the 97 kinds of editing command, in their fixed order, with the tag each is named by in
// JSON. The order is part of the command's form (a kind may be given by its position) and of every
// message that lists the kinds; the reader, its messages and the dispatch of the engine all take the
// kinds from this one table.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace prisk_core::command {

enum class Kind : std::uint8_t {
  AddSlide,
  DeleteSlides,
  DuplicateSlide,
  MoveSlide,
  SetSlideBackground,
  AddShape,
  DeleteShapes,
  SetTransform,
  SetShapeStyle,
  SetTextBody,
  SetRunProps,
  SetParagraphProps,
  SetName,
  ZOrder,
  Align,
  Distribute,
  Group,
  Ungroup,
  InsertPicture,
  SetSlideSize,
  SetSlideLayout,
  SetSlidesHidden,
  SetNotes,
  SetAltText,
  ReplacePicture,
  ResetPictureSize,
  SetTransition,
  ApplyTransitionToAll,
  SetTransitionSound,
  AddAnimation,
  UpdateAnimation,
  RemoveAnimation,
  ReorderAnimation,
  SetAnimationOrder,
  SetGeometry,
  SetConnector,
  InsertTable,
  SetTableCellText,
  InsertTableRow,
  InsertTableCol,
  DeleteTableRow,
  DeleteTableCol,
  MergeTableCells,
  SplitTableCell,
  SplitTableCellGrid,
  SetTableCellProps,
  SetTableStyle,
  SetTableGrid,
  ApplyTheme,
  SetThemeColors,
  SetThemeFonts,
  SetThemeEffects,
  AddLayout,
  DuplicateLayout,
  DeleteLayout,
  RenameLayout,
  AddPlaceholder,
  RemovePlaceholder,
  SetMasterTextStyle,
  SetPlaceholderPrompt,
  SetBackgroundPicture,
  SetMasterPlaceholderProps,
  SetBackground,
  ResetSlide,
  SetHeaderFooter,
  AddSection,
  RenameSection,
  RemoveSection,
  MoveSection,
  SetPictureProps,
  CropPicture,
  ResetPicture,
  InsertChart,
  SetChartData,
  UpdateChart,
  SetHyperlink,
  SetClickAction,
  InsertMedia,
  SetMediaProps,
  SetMediaPoster,
  InsertSlides,
  ImportDesign,
  SetViewProps,
  SetDesignGuides,
  SetShowSettings,
  SetCustomShows,
  SetShapesHidden,
  SetBodyProps,
  SetLockAspect,
  Compound,
  RestoreSlides,
  RestoreSlideContent,
  RestoreSlideSize,
  RestoreDesign,
  RestoreSections,
  RemoveMedia,
  RestoreMedia,
};

inline constexpr std::size_t kind_count = 97;
static_assert(static_cast<std::size_t>(Kind::RestoreMedia) + 1 == kind_count);

inline constexpr std::array<std::string_view, kind_count> kind_tags{"addSlide",
                                                                    "deleteSlides",
                                                                    "duplicateSlide",
                                                                    "moveSlide",
                                                                    "setSlideBackground",
                                                                    "addShape",
                                                                    "deleteShapes",
                                                                    "setTransform",
                                                                    "setShapeStyle",
                                                                    "setTextBody",
                                                                    "setRunProps",
                                                                    "setParagraphProps",
                                                                    "setName",
                                                                    "zOrder",
                                                                    "align",
                                                                    "distribute",
                                                                    "group",
                                                                    "ungroup",
                                                                    "insertPicture",
                                                                    "setSlideSize",
                                                                    "setSlideLayout",
                                                                    "setSlidesHidden",
                                                                    "setNotes",
                                                                    "setAltText",
                                                                    "replacePicture",
                                                                    "resetPictureSize",
                                                                    "setTransition",
                                                                    "applyTransitionToAll",
                                                                    "setTransitionSound",
                                                                    "addAnimation",
                                                                    "updateAnimation",
                                                                    "removeAnimation",
                                                                    "reorderAnimation",
                                                                    "setAnimationOrder",
                                                                    "setGeometry",
                                                                    "setConnector",
                                                                    "insertTable",
                                                                    "setTableCellText",
                                                                    "insertTableRow",
                                                                    "insertTableCol",
                                                                    "deleteTableRow",
                                                                    "deleteTableCol",
                                                                    "mergeTableCells",
                                                                    "splitTableCell",
                                                                    "splitTableCellGrid",
                                                                    "setTableCellProps",
                                                                    "setTableStyle",
                                                                    "setTableGrid",
                                                                    "applyTheme",
                                                                    "setThemeColors",
                                                                    "setThemeFonts",
                                                                    "setThemeEffects",
                                                                    "addLayout",
                                                                    "duplicateLayout",
                                                                    "deleteLayout",
                                                                    "renameLayout",
                                                                    "addPlaceholder",
                                                                    "removePlaceholder",
                                                                    "setMasterTextStyle",
                                                                    "setPlaceholderPrompt",
                                                                    "setBackgroundPicture",
                                                                    "setMasterPlaceholderProps",
                                                                    "setBackground",
                                                                    "resetSlide",
                                                                    "setHeaderFooter",
                                                                    "addSection",
                                                                    "renameSection",
                                                                    "removeSection",
                                                                    "moveSection",
                                                                    "setPictureProps",
                                                                    "cropPicture",
                                                                    "resetPicture",
                                                                    "insertChart",
                                                                    "setChartData",
                                                                    "updateChart",
                                                                    "setHyperlink",
                                                                    "setClickAction",
                                                                    "insertMedia",
                                                                    "setMediaProps",
                                                                    "setMediaPoster",
                                                                    "insertSlides",
                                                                    "importDesign",
                                                                    "setViewProps",
                                                                    "setDesignGuides",
                                                                    "setShowSettings",
                                                                    "setCustomShows",
                                                                    "setShapesHidden",
                                                                    "setBodyProps",
                                                                    "setLockAspect",
                                                                    "compound",
                                                                    "restoreSlides",
                                                                    "restoreSlideContent",
                                                                    "restoreSlideSize",
                                                                    "restoreDesign",
                                                                    "restoreSections",
                                                                    "removeMedia",
                                                                    "restoreMedia"};

constexpr std::string_view tag_of(Kind k) { return kind_tags[static_cast<std::size_t>(k)]; }

namespace detail {

// "variant PriskCommand::" and the tag with its first letter in upper case: the record text of
// each kind, which the reader's length messages name.
inline constexpr std::string_view record_prefix = "variant PriskCommand::";
inline constexpr std::size_t record_name_room = 64;

struct RecordNames {
  std::array<std::array<char, record_name_room>, kind_count> chars{};
  std::array<std::size_t, kind_count> sizes{};
};

consteval RecordNames make_record_names() {
  RecordNames out;
  for (std::size_t k = 0; k < kind_count; ++k) {
    std::size_t n = 0;
    for (char c : record_prefix) out.chars[k][n++] = c;
    bool first = true;
    for (char c : kind_tags[k]) {
      out.chars[k][n++] = first && c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
      first = false;
    }
    out.sizes[k] = n;
  }
  return out;
}

inline constexpr RecordNames record_names = make_record_names();

}  // namespace detail

// "variant PriskCommand::SetName" for Kind::SetName.
constexpr std::string_view record_name(Kind k) {
  auto i = static_cast<std::size_t>(k);
  return {detail::record_names.chars[i].data(), detail::record_names.sizes[i]};
}

}  // namespace prisk_core::command
