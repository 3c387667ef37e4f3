/*
 * Declares the overload set that executes commands, and the compile-time test that a command kind
 * is covered by it. An arm receives the document to edit, the command holding its arguments, and
 * the Changes record in which it notes what it touched. Its Result holds the command that undoes
 * the edit, or the error that refused it. The concept asks whether an overload accepts a given
 * kind, and the consteval function puts that question to a whole family. The test sees
 * declarations, so a new command kind needs its declaration here as well as its body in the
 * family's source file.
 */
#pragma once
// The arms of exec_inner, one overload per command kind. Each family of kinds (command/X_commands.hpp)
// has its arms in one file of the same name (X_arms.cpp), which checks at its end that it holds them
// all; exec_inner checks that every kind has its arm.
#include <concepts>

#include "prisk_core/command/prisk_command.hpp"
#include "prisk_core/doc/prisk_document.hpp"

namespace prisk_core::doc {

// Whether kind K has its arm.
template <class K>
concept Armed = requires(PriskDocument& document, const K& command, Changes& changes) {
  { exec_arm(document, command, changes) } -> std::same_as<Result<>>;
};

// The argument serves to deduce the kinds in K; its value is not read, so a caller passes an empty
// family such as command::ArrangeCommands{}. The overloads are declared below the concept and are
// found through the argument types when a family is checked, so a check belongs after this
// header's declarations.
template <class... K>
consteval bool armed(command::Family<K...>) {
  // For a family of ZOrder and Align this becomes Armed<ZOrder> && Armed<Align>, so one kind
  // without an overload makes the whole result false. A family with no kinds gives true.
  return (Armed<K> && ...);
}

// FrameCommands (frame_arms.cpp).
Result<> exec_arm(PriskDocument& document, const command::Compound& command, Changes& changes);

// AnimationCommands (animation_arms.cpp).
Result<> exec_arm(PriskDocument& document, const command::AddAnimation& command, Changes& changes);
Result<> exec_arm(PriskDocument& document, const command::UpdateAnimation& command, Changes& changes);
Result<> exec_arm(PriskDocument& document, const command::RemoveAnimation& command, Changes& changes);
Result<> exec_arm(PriskDocument& document, const command::ReorderAnimation& command, Changes& changes);
Result<> exec_arm(PriskDocument& document, const command::SetAnimationOrder& command, Changes& changes);

// ArrangeCommands (arrange_arms.cpp).
Result<> exec_arm(PriskDocument& document, const command::ZOrder& command, Changes& changes);
// Works on the shapes of one slide's own list; the box to align to is the slide, unless the target
// is the selection and more than one shape is listed.
Result<> exec_arm(PriskDocument& document, const command::Align& command, Changes& changes);
// Takes shapes of one slide's own list, like Align, and spaces them along the command's axis. The
// order of the ids in the command has no effect, because the shapes are gathered in slide order.
Result<> exec_arm(PriskDocument& document, const command::Distribute& command, Changes& changes);
// Needs at least two shapes from one slide's own list and refuses a group that would nest too
// deep. The new group stands where the topmost of its members stood.
Result<> exec_arm(PriskDocument& document, const command::Group& command, Changes& changes);
// Accepts a group at any depth. Its members take its place in the list that held it, with their
// transforms converted so that they stay where they were; a shape that is not a group is refused.
Result<> exec_arm(PriskDocument& document, const command::Ungroup& command, Changes& changes);

// BackgroundCommands (background_arms.cpp).
Result<> exec_arm(PriskDocument& document, const command::SetSlideBackground& command, Changes& changes);
// The target is the master, one layout or a list of slides. The master refuses a choice about
// hiding master shapes, and slides refuse a theme style as their background. With no fill, the
// master falls back to its default background, while a layout or a slide is left with none of its
// own.
Result<> exec_arm(PriskDocument& document, const command::SetBackground& command, Changes& changes);
// Stores the picture and then sets it as a background by the same path as SetBackground, so the
// same targets and refusals apply. A refusal leaves the media store as it was before the command.
Result<> exec_arm(PriskDocument& document, const command::SetBackgroundPicture& command, Changes& changes);

// ChartCommands (rich/chart_arms.cpp).
Result<> exec_arm(PriskDocument& document, const command::InsertChart& command, Changes& changes);
Result<> exec_arm(PriskDocument& document, const command::SetChartData& command, Changes& changes);
Result<> exec_arm(PriskDocument& document, const command::UpdateChart& command, Changes& changes);

// ConnectorCommands (connector_arms.cpp).
Result<> exec_arm(PriskDocument& document, const command::SetConnector& command, Changes& changes);

// DesignCommands (design_arms.cpp).
Result<> exec_arm(PriskDocument& document, const command::ImportDesign& command, Changes& changes);
Result<> exec_arm(PriskDocument& document, const command::ApplyTheme& command, Changes& changes);
Result<> exec_arm(PriskDocument& document, const command::SetThemeColors& command, Changes& changes);
Result<> exec_arm(PriskDocument& document, const command::SetThemeFonts& command, Changes& changes);
Result<> exec_arm(PriskDocument& document, const command::SetThemeEffects& command, Changes& changes);
Result<> exec_arm(PriskDocument& document, const command::RestoreDesign& command, Changes& changes);

// DesignGuidesCommands (design_guides_arms.cpp).
Result<> exec_arm(PriskDocument& document, const command::SetDesignGuides& command, Changes& changes);

// HeaderFooterCommands (header_footer_arms.cpp).
Result<> exec_arm(PriskDocument& document, const command::SetHeaderFooter& command, Changes& changes);

// LayoutCommands (layout_arms.cpp).
Result<> exec_arm(PriskDocument& document, const command::AddLayout& command, Changes& changes);
Result<> exec_arm(PriskDocument& document, const command::DuplicateLayout& command, Changes& changes);
Result<> exec_arm(PriskDocument& document, const command::DeleteLayout& command, Changes& changes);
Result<> exec_arm(PriskDocument& document, const command::RenameLayout& command, Changes& changes);

// LinkCommands (link_arms.cpp).
Result<> exec_arm(PriskDocument& document, const command::SetHyperlink& command, Changes& changes);
Result<> exec_arm(PriskDocument& document, const command::SetClickAction& command, Changes& changes);

// MasterStyleCommands (master_style_arms.cpp).
Result<> exec_arm(PriskDocument& document, const command::SetMasterTextStyle& command, Changes& changes);
Result<> exec_arm(PriskDocument& document, const command::SetMasterPlaceholderProps& command, Changes& changes);

// MediaClipCommands (rich/media_clip_arms.cpp).
Result<> exec_arm(PriskDocument& document, const command::InsertMedia& command, Changes& changes);
Result<> exec_arm(PriskDocument& document, const command::SetMediaProps& command, Changes& changes);
Result<> exec_arm(PriskDocument& document, const command::SetMediaPoster& command, Changes& changes);

// MediaCommands (rich/media_arms.cpp).
Result<> exec_arm(PriskDocument& document, const command::RemoveMedia& command, Changes& changes);
Result<> exec_arm(PriskDocument& document, const command::RestoreMedia& command, Changes& changes);

// PictureCommands (picture_arms.cpp).
Result<> exec_arm(PriskDocument& document, const command::InsertPicture& command, Changes& changes);
Result<> exec_arm(PriskDocument& document, const command::ReplacePicture& command, Changes& changes);
Result<> exec_arm(PriskDocument& document, const command::ResetPictureSize& command, Changes& changes);
Result<> exec_arm(PriskDocument& document, const command::SetPictureProps& command, Changes& changes);
Result<> exec_arm(PriskDocument& document, const command::CropPicture& command, Changes& changes);
Result<> exec_arm(PriskDocument& document, const command::ResetPicture& command, Changes& changes);

// PlaceholderCommands (placeholder_arms.cpp).
Result<> exec_arm(PriskDocument& document, const command::AddPlaceholder& command, Changes& changes);
Result<> exec_arm(PriskDocument& document, const command::RemovePlaceholder& command, Changes& changes);
Result<> exec_arm(PriskDocument& document, const command::SetPlaceholderPrompt& command, Changes& changes);

// SectionViewCommands (section_view_arms.cpp).
Result<> exec_arm(PriskDocument& document, const command::AddSection& command, Changes& changes);
Result<> exec_arm(PriskDocument& document, const command::RenameSection& command, Changes& changes);
Result<> exec_arm(PriskDocument& document, const command::RemoveSection& command, Changes& changes);
Result<> exec_arm(PriskDocument& document, const command::MoveSection& command, Changes& changes);
Result<> exec_arm(PriskDocument& document, const command::SetViewProps& command, Changes& changes);
Result<> exec_arm(PriskDocument& document, const command::SetShowSettings& command, Changes& changes);
Result<> exec_arm(PriskDocument& document, const command::SetCustomShows& command, Changes& changes);
Result<> exec_arm(PriskDocument& document, const command::RestoreSections& command, Changes& changes);

// ShapeCommands (shape_arms.cpp).
Result<> exec_arm(PriskDocument& document, const command::AddShape& command, Changes& changes);
Result<> exec_arm(PriskDocument& document, const command::DeleteShapes& command, Changes& changes);
Result<> exec_arm(PriskDocument& document, const command::SetTransform& command, Changes& changes);
Result<> exec_arm(PriskDocument& document, const command::SetShapeStyle& command, Changes& changes);
Result<> exec_arm(PriskDocument& document, const command::SetName& command, Changes& changes);
Result<> exec_arm(PriskDocument& document, const command::SetAltText& command, Changes& changes);
Result<> exec_arm(PriskDocument& document, const command::SetGeometry& command, Changes& changes);
Result<> exec_arm(PriskDocument& document, const command::SetShapesHidden& command, Changes& changes);
Result<> exec_arm(PriskDocument& document, const command::SetLockAspect& command, Changes& changes);

// SlideCommands (slide_arms.cpp).
Result<> exec_arm(PriskDocument& document, const command::AddSlide& command, Changes& changes);
Result<> exec_arm(PriskDocument& document, const command::DeleteSlides& command, Changes& changes);
Result<> exec_arm(PriskDocument& document, const command::DuplicateSlide& command, Changes& changes);
Result<> exec_arm(PriskDocument& document, const command::MoveSlide& command, Changes& changes);
Result<> exec_arm(PriskDocument& document, const command::SetSlideLayout& command, Changes& changes);
Result<> exec_arm(PriskDocument& document, const command::SetSlidesHidden& command, Changes& changes);
Result<> exec_arm(PriskDocument& document, const command::SetNotes& command, Changes& changes);
Result<> exec_arm(PriskDocument& document, const command::ResetSlide& command, Changes& changes);
Result<> exec_arm(PriskDocument& document, const command::InsertSlides& command, Changes& changes);
Result<> exec_arm(PriskDocument& document, const command::RestoreSlides& command, Changes& changes);
// Background edits also use this command as their inverse: it carries the whole old slide when the
// old background is one that neither SetSlideBackground nor SetBackground would accept again.
Result<> exec_arm(PriskDocument& document, const command::RestoreSlideContent& command, Changes& changes);

// SlideSizeCommands (slide_size_arms.cpp).
Result<> exec_arm(PriskDocument& document, const command::SetSlideSize& command, Changes& changes);
Result<> exec_arm(PriskDocument& document, const command::RestoreSlideSize& command, Changes& changes);

// TableCommands (table_arms.cpp).
Result<> exec_arm(PriskDocument& document, const command::InsertTable& command, Changes& changes);
Result<> exec_arm(PriskDocument& document, const command::SetTableCellText& command, Changes& changes);
Result<> exec_arm(PriskDocument& document, const command::InsertTableRow& command, Changes& changes);
Result<> exec_arm(PriskDocument& document, const command::InsertTableCol& command, Changes& changes);
Result<> exec_arm(PriskDocument& document, const command::DeleteTableRow& command, Changes& changes);
Result<> exec_arm(PriskDocument& document, const command::DeleteTableCol& command, Changes& changes);
Result<> exec_arm(PriskDocument& document, const command::MergeTableCells& command, Changes& changes);
Result<> exec_arm(PriskDocument& document, const command::SplitTableCell& command, Changes& changes);
Result<> exec_arm(PriskDocument& document, const command::SplitTableCellGrid& command, Changes& changes);
Result<> exec_arm(PriskDocument& document, const command::SetTableCellProps& command, Changes& changes);
Result<> exec_arm(PriskDocument& document, const command::SetTableStyle& command, Changes& changes);
Result<> exec_arm(PriskDocument& document, const command::SetTableGrid& command, Changes& changes);

// TextCommands (text_arms.cpp).
Result<> exec_arm(PriskDocument& document, const command::SetTextBody& command, Changes& changes);
Result<> exec_arm(PriskDocument& document, const command::SetRunProps& command, Changes& changes);
Result<> exec_arm(PriskDocument& document, const command::SetParagraphProps& command, Changes& changes);
// The rules for body properties hold for text that arrives with a new auto shape too; there
// build_shape applies them through validate() on the properties.
Result<> exec_arm(PriskDocument& document, const command::SetBodyProps& command, Changes& changes);

// TransitionCommands (transition_arms.cpp).
Result<> exec_arm(PriskDocument& document, const command::SetTransition& command, Changes& changes);
Result<> exec_arm(PriskDocument& document, const command::ApplyTransitionToAll& command, Changes& changes);
Result<> exec_arm(PriskDocument& document, const command::SetTransitionSound& command, Changes& changes);

}  // namespace prisk_core::doc
