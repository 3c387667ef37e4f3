#pragma once
// Reading commands as the engine does: from content the request reader already holds. A case
// either reads (as the given command, or as a value checked by the test) or fails with its message.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "json/json.hpp"
#include "prisk_core/command/prisk_command.hpp"

namespace prisk_core_test {

using prisk_core::command::PriskCommand;

// The nesting a request may have.
inline constexpr std::size_t request_depth = 127;

inline json::Result<PriskCommand> read(std::string_view text) {
  auto held = json::parse(text, request_depth);
  if (!held) return std::unexpected(held.error());
  return prisk_core::command::read_command(*held);
}

// A held value read as one member type, for the choices and patches that commands carry.
template <class T>
json::Result<T> read_value(std::string_view text) {
  auto held = json::parse(text, request_depth);
  if (!held) return std::unexpected(held.error());
  return json::from_value<T>(*held);
}

// The message for a tag that names no kind: it lists every kind, in their order.
inline std::string unknown_tag(const std::string& tag) {
  return "unknown variant `" + tag +
         "`, expected one of "
         "`addSlide`, `deleteSlides`, `duplicateSlide`, `moveSlide`, `setSlideBackground`, "
         "`addShape`, `deleteShapes`, `setTransform`, `setShapeStyle`, `setTextBody`, "
         "`setRunProps`, `setParagraphProps`, `setName`, `zOrder`, `align`, `distribute`, "
         "`group`, `ungroup`, `insertPicture`, `setSlideSize`, `setSlideLayout`, "
         "`setSlidesHidden`, `setNotes`, `setAltText`, `replacePicture`, `resetPictureSize`, "
         "`setTransition`, `applyTransitionToAll`, `setTransitionSound`, `addAnimation`, "
         "`updateAnimation`, `removeAnimation`, `reorderAnimation`, `setAnimationOrder`, "
         "`setGeometry`, `setConnector`, `insertTable`, `setTableCellText`, `insertTableRow`, "
         "`insertTableCol`, `deleteTableRow`, `deleteTableCol`, `mergeTableCells`, "
         "`splitTableCell`, `splitTableCellGrid`, `setTableCellProps`, `setTableStyle`, "
         "`setTableGrid`, `applyTheme`, `setThemeColors`, `setThemeFonts`, `setThemeEffects`, "
         "`addLayout`, `duplicateLayout`, `deleteLayout`, `renameLayout`, `addPlaceholder`, "
         "`removePlaceholder`, `setMasterTextStyle`, `setPlaceholderPrompt`, "
         "`setBackgroundPicture`, `setMasterPlaceholderProps`, `setBackground`, `resetSlide`, "
         "`setHeaderFooter`, `addSection`, `renameSection`, `removeSection`, `moveSection`, "
         "`setPictureProps`, `cropPicture`, `resetPicture`, `insertChart`, `setChartData`, "
         "`updateChart`, `setHyperlink`, `setClickAction`, `insertMedia`, `setMediaProps`, "
         "`setMediaPoster`, `insertSlides`, `importDesign`, `setViewProps`, `setDesignGuides`, "
         "`setShowSettings`, `setCustomShows`, `setShapesHidden`, `setBodyProps`, "
         "`setLockAspect`, `compound`, `restoreSlides`, `restoreSlideContent`, "
         "`restoreSlideSize`, `restoreDesign`, `restoreSections`, `removeMedia`, `restoreMedia`";
}

struct Fails {
  std::string text;
  std::string message;
};

template <class T = PriskCommand>
void expect_fails(const std::vector<Fails>& cases) {
  for (const auto& c : cases) {
    json::Result<T> r = [&] {
      if constexpr (std::is_same_v<T, PriskCommand>) return read(c.text);
      else return read_value<T>(c.text);
    }();
    if (r) {
      ADD_FAILURE() << c.text << " read, but should fail with " << c.message;
      continue;
    }
    EXPECT_EQ(r.error().message(), c.message) << c.text;
    EXPECT_FALSE(r.error().has_position()) << c.text;
  }
}

struct Reads {
  std::string text;
  PriskCommand command;
};

inline void expect_reads(const std::vector<Reads>& cases) {
  for (const auto& c : cases) {
    auto r = read(c.text);
    if (!r) {
      ADD_FAILURE() << c.text << ": " << r.error().message();
      continue;
    }
    EXPECT_TRUE(*r == c.command) << c.text << " read as kind " << r->index();
  }
}

// The record of kind K that `text` reads as; a failure or another kind fails the test.
template <class K>
std::optional<K> read_kind(std::string_view text) {
  auto r = read(text);
  if (!r) {
    ADD_FAILURE() << text << ": " << r.error().message();
    return std::nullopt;
  }
  if (!std::holds_alternative<K>(*r)) {
    ADD_FAILURE() << text << " read as kind " << r->index();
    return std::nullopt;
  }
  return std::get<K>(std::move(*r));
}

}  // namespace prisk_core_test
