#pragma once
// Kind: the 97 kinds of editing command, in their fixed order. The order is part of the command's
// form (a kind may be given by its position) and of every message that lists the kinds. The one
// list below makes the enumeration, the tags (the kind's name with its first letter in lower case,
// "setName" for SetName), the record names of the reader's messages and the command variant
// (prisk_command.hpp).
#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <utility>

// X(Kind) for every kind, in order; X names the kind's command type, its enumerator and its tag.
#define PRISK_COMMAND_KINDS(X) \
  X(AddSlide)                  \
  X(DeleteSlides)              \
  X(DuplicateSlide)            \
  X(MoveSlide)                 \
  X(SetSlideBackground)        \
  X(AddShape)                  \
  X(DeleteShapes)              \
  X(SetTransform)              \
  X(SetShapeStyle)             \
  X(SetTextBody)               \
  X(SetRunProps)               \
  X(SetParagraphProps)         \
  X(SetName)                   \
  X(ZOrder)                    \
  X(Align)                     \
  X(Distribute)                \
  X(Group)                     \
  X(Ungroup)                   \
  X(InsertPicture)             \
  X(SetSlideSize)              \
  X(SetSlideLayout)            \
  X(SetSlidesHidden)           \
  X(SetNotes)                  \
  X(SetAltText)                \
  X(ReplacePicture)            \
  X(ResetPictureSize)          \
  X(SetTransition)             \
  X(ApplyTransitionToAll)      \
  X(SetTransitionSound)        \
  X(AddAnimation)              \
  X(UpdateAnimation)           \
  X(RemoveAnimation)           \
  X(ReorderAnimation)          \
  X(SetAnimationOrder)         \
  X(SetGeometry)               \
  X(SetConnector)              \
  X(InsertTable)               \
  X(SetTableCellText)          \
  X(InsertTableRow)            \
  X(InsertTableCol)            \
  X(DeleteTableRow)            \
  X(DeleteTableCol)            \
  X(MergeTableCells)           \
  X(SplitTableCell)            \
  X(SplitTableCellGrid)        \
  X(SetTableCellProps)         \
  X(SetTableStyle)             \
  X(SetTableGrid)              \
  X(ApplyTheme)                \
  X(SetThemeColors)            \
  X(SetThemeFonts)             \
  X(SetThemeEffects)           \
  X(AddLayout)                 \
  X(DuplicateLayout)           \
  X(DeleteLayout)              \
  X(RenameLayout)              \
  X(AddPlaceholder)            \
  X(RemovePlaceholder)         \
  X(SetMasterTextStyle)        \
  X(SetPlaceholderPrompt)      \
  X(SetBackgroundPicture)      \
  X(SetMasterPlaceholderProps) \
  X(SetBackground)             \
  X(ResetSlide)                \
  X(SetHeaderFooter)           \
  X(AddSection)                \
  X(RenameSection)             \
  X(RemoveSection)             \
  X(MoveSection)               \
  X(SetPictureProps)           \
  X(CropPicture)               \
  X(ResetPicture)              \
  X(InsertChart)               \
  X(SetChartData)              \
  X(UpdateChart)               \
  X(SetHyperlink)              \
  X(SetClickAction)            \
  X(InsertMedia)               \
  X(SetMediaProps)             \
  X(SetMediaPoster)            \
  X(InsertSlides)              \
  X(ImportDesign)              \
  X(SetViewProps)              \
  X(SetDesignGuides)           \
  X(SetShowSettings)           \
  X(SetCustomShows)            \
  X(SetShapesHidden)           \
  X(SetBodyProps)              \
  X(SetLockAspect)             \
  X(Compound)                  \
  X(RestoreSlides)             \
  X(RestoreSlideContent)       \
  X(RestoreSlideSize)          \
  X(RestoreDesign)             \
  X(RestoreSections)           \
  X(RemoveMedia)               \
  X(RestoreMedia)

namespace prisk_core::command {

#define PRISK_COMMAND_KIND_ENUMERATOR(K) K,
enum class Kind : std::uint8_t { PRISK_COMMAND_KINDS(PRISK_COMMAND_KIND_ENUMERATOR) };
#undef PRISK_COMMAND_KIND_ENUMERATOR

namespace detail {

#define PRISK_COMMAND_KIND_NAME(K) std::string_view{#K},
inline constexpr std::array kind_names{PRISK_COMMAND_KINDS(PRISK_COMMAND_KIND_NAME)};
#undef PRISK_COMMAND_KIND_NAME

}  // namespace detail

inline constexpr std::size_t kind_count = detail::kind_names.size();
static_assert(kind_count == 97);

namespace detail {

// A kind's name in a fixed room: its tag, or "variant PriskCommand::" and its name.
inline constexpr std::size_t name_room = 64;
inline constexpr std::string_view record_prefix = "variant PriskCommand::";

struct Names {
  std::array<std::array<char, name_room>, kind_count> chars{};
  std::array<std::size_t, kind_count> sizes{};

  constexpr std::string_view at(std::size_t k) const { return {chars[k].data(), sizes[k]}; }
};

consteval Names make_tags() {
  Names out;
  for (std::size_t k = 0; k < kind_count; ++k) {
    const std::string_view name = kind_names[k];
    for (std::size_t i = 0; i < name.size(); ++i) {
      const char c = name[i];
      out.chars[k][i] = i == 0 && c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
    }
    out.sizes[k] = name.size();
  }
  return out;
}

consteval Names make_record_names() {
  Names out;
  for (std::size_t k = 0; k < kind_count; ++k) {
    std::size_t n = 0;
    for (char c : record_prefix) out.chars[k][n++] = c;
    for (char c : kind_names[k]) out.chars[k][n++] = c;
    out.sizes[k] = n;
  }
  return out;
}

inline constexpr Names tags = make_tags();
inline constexpr Names record_names = make_record_names();

template <std::size_t... I>
consteval std::array<std::string_view, kind_count> tag_list(std::index_sequence<I...>) {
  return {tags.at(I)...};
}

}  // namespace detail

// The tags in kind order, as the reader names the kinds: "addSlide", "deleteSlides", …
inline constexpr std::array<std::string_view, kind_count> kind_tags =
    detail::tag_list(std::make_index_sequence<kind_count>{});

constexpr std::string_view tag_of(Kind k) { return kind_tags[static_cast<std::size_t>(k)]; }

// The kinds of one family: those one header declares (command/X_commands.hpp), whose arms the engine
// holds in the file of the same name (doc/X_arms.cpp). Every kind belongs to exactly one family.
template <class... K>
struct Family {};

// "variant PriskCommand::SetName" for Kind::SetName.
constexpr std::string_view record_name(Kind k) { return detail::record_names.at(static_cast<std::size_t>(k)); }

}  // namespace prisk_core::command
