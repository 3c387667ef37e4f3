#pragma once
// The arms of exec_inner, one overload per command kind, each family in its own file. A kind
// without an arm here is refused as not supported.
#include "prisk_core/command/prisk_command.hpp"
#include "prisk_core/doc/prisk_document.hpp"

namespace prisk_core::doc {

// The frame's own kinds (frame_arms.cpp).
Result<> exec_arm(PriskDocument& document, const command::Compound& command, Changes& changes);
Result<> exec_arm(PriskDocument& document, const command::RestoreSlideContent& command, Changes& changes);

// Sections, view and show settings (section_view_arms.cpp).
Result<> exec_arm(PriskDocument& document, const command::AddSection& command, Changes& changes);
Result<> exec_arm(PriskDocument& document, const command::RenameSection& command, Changes& changes);
Result<> exec_arm(PriskDocument& document, const command::RemoveSection& command, Changes& changes);
Result<> exec_arm(PriskDocument& document, const command::MoveSection& command, Changes& changes);
Result<> exec_arm(PriskDocument& document, const command::SetViewProps& command, Changes& changes);
Result<> exec_arm(PriskDocument& document, const command::RestoreSections& command, Changes& changes);
Result<> exec_arm(PriskDocument& document, const command::SetShowSettings& command, Changes& changes);
Result<> exec_arm(PriskDocument& document, const command::SetCustomShows& command, Changes& changes);

// The media store (rich/media_arms.cpp) and media clips (rich/clip_arms.cpp).
Result<> exec_arm(PriskDocument& document, const command::RemoveMedia& command, Changes& changes);
Result<> exec_arm(PriskDocument& document, const command::RestoreMedia& command, Changes& changes);
Result<> exec_arm(PriskDocument& document, const command::InsertMedia& command, Changes& changes);
Result<> exec_arm(PriskDocument& document, const command::SetMediaProps& command, Changes& changes);
Result<> exec_arm(PriskDocument& document, const command::SetMediaPoster& command, Changes& changes);

// Tables (table_arms.cpp).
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

// Pictures (picture_arms.cpp).
Result<> exec_arm(PriskDocument& document, const command::InsertPicture& command, Changes& changes);
Result<> exec_arm(PriskDocument& document, const command::ReplacePicture& command, Changes& changes);
Result<> exec_arm(PriskDocument& document, const command::ResetPictureSize& command, Changes& changes);
Result<> exec_arm(PriskDocument& document, const command::SetPictureProps& command, Changes& changes);
Result<> exec_arm(PriskDocument& document, const command::CropPicture& command, Changes& changes);
Result<> exec_arm(PriskDocument& document, const command::ResetPicture& command, Changes& changes);

// Charts (rich/chart_arms.cpp).
Result<> exec_arm(PriskDocument& document, const command::InsertChart& command, Changes& changes);
Result<> exec_arm(PriskDocument& document, const command::SetChartData& command, Changes& changes);
Result<> exec_arm(PriskDocument& document, const command::UpdateChart& command, Changes& changes);

// Slide transitions (transition_arms.cpp).
Result<> exec_arm(PriskDocument& document, const command::SetTransition& command, Changes& changes);
Result<> exec_arm(PriskDocument& document, const command::ApplyTransitionToAll& command, Changes& changes);
Result<> exec_arm(PriskDocument& document, const command::SetTransitionSound& command, Changes& changes);

// Animations (animation_arms.cpp).
Result<> exec_arm(PriskDocument& document, const command::AddAnimation& command, Changes& changes);
Result<> exec_arm(PriskDocument& document, const command::UpdateAnimation& command, Changes& changes);
Result<> exec_arm(PriskDocument& document, const command::RemoveAnimation& command, Changes& changes);
Result<> exec_arm(PriskDocument& document, const command::ReorderAnimation& command, Changes& changes);
Result<> exec_arm(PriskDocument& document, const command::SetAnimationOrder& command, Changes& changes);

// Themes and the design put back (theme_arms.cpp).
Result<> exec_arm(PriskDocument& document, const command::ApplyTheme& command, Changes& changes);
Result<> exec_arm(PriskDocument& document, const command::SetThemeColors& command, Changes& changes);
Result<> exec_arm(PriskDocument& document, const command::SetThemeFonts& command, Changes& changes);
Result<> exec_arm(PriskDocument& document, const command::SetThemeEffects& command, Changes& changes);
Result<> exec_arm(PriskDocument& document, const command::RestoreDesign& command, Changes& changes);

// Layouts of the primary design (layout_arms.cpp).
Result<> exec_arm(PriskDocument& document, const command::AddLayout& command, Changes& changes);
Result<> exec_arm(PriskDocument& document, const command::DuplicateLayout& command, Changes& changes);
Result<> exec_arm(PriskDocument& document, const command::DeleteLayout& command, Changes& changes);
Result<> exec_arm(PriskDocument& document, const command::RenameLayout& command, Changes& changes);

// Backgrounds (background_arms.cpp).
Result<> exec_arm(PriskDocument& document, const command::SetSlideBackground& command, Changes& changes);
Result<> exec_arm(PriskDocument& document, const command::SetBackground& command, Changes& changes);
Result<> exec_arm(PriskDocument& document, const command::SetBackgroundPicture& command, Changes& changes);

// Header and footer (header_footer_arms.cpp).
Result<> exec_arm(PriskDocument& document, const command::SetHeaderFooter& command, Changes& changes);

// Placeholders of the master and layouts (placeholder_arms.cpp), and the text formatting they hand
// down (master_style_arms.cpp).
Result<> exec_arm(PriskDocument& document, const command::AddPlaceholder& command, Changes& changes);
Result<> exec_arm(PriskDocument& document, const command::RemovePlaceholder& command, Changes& changes);
Result<> exec_arm(PriskDocument& document, const command::SetPlaceholderPrompt& command, Changes& changes);
Result<> exec_arm(PriskDocument& document, const command::SetMasterPlaceholderProps& command, Changes& changes);
Result<> exec_arm(PriskDocument& document, const command::SetMasterTextStyle& command, Changes& changes);

// Design guides (design_guides_arms.cpp).
Result<> exec_arm(PriskDocument& document, const command::SetDesignGuides& command, Changes& changes);

// Whole slides (slide_arms.cpp).
Result<> exec_arm(PriskDocument& document, const command::AddSlide& command, Changes& changes);
Result<> exec_arm(PriskDocument& document, const command::DeleteSlides& command, Changes& changes);
Result<> exec_arm(PriskDocument& document, const command::DuplicateSlide& command, Changes& changes);
Result<> exec_arm(PriskDocument& document, const command::MoveSlide& command, Changes& changes);
Result<> exec_arm(PriskDocument& document, const command::SetSlidesHidden& command, Changes& changes);
Result<> exec_arm(PriskDocument& document, const command::SetNotes& command, Changes& changes);
Result<> exec_arm(PriskDocument& document, const command::SetSlideLayout& command, Changes& changes);
Result<> exec_arm(PriskDocument& document, const command::ResetSlide& command, Changes& changes);
Result<> exec_arm(PriskDocument& document, const command::RestoreSlides& command, Changes& changes);

// Whole shapes: creation, deletion and their properties (shape_arms.cpp).
Result<> exec_arm(PriskDocument& document, const command::AddShape& command, Changes& changes);
Result<> exec_arm(PriskDocument& document, const command::DeleteShapes& command, Changes& changes);
Result<> exec_arm(PriskDocument& document, const command::SetTransform& command, Changes& changes);
Result<> exec_arm(PriskDocument& document, const command::SetShapeStyle& command, Changes& changes);
Result<> exec_arm(PriskDocument& document, const command::SetName& command, Changes& changes);
Result<> exec_arm(PriskDocument& document, const command::SetAltText& command, Changes& changes);
Result<> exec_arm(PriskDocument& document, const command::SetClickAction& command, Changes& changes);
Result<> exec_arm(PriskDocument& document, const command::SetShapesHidden& command, Changes& changes);
Result<> exec_arm(PriskDocument& document, const command::SetLockAspect& command, Changes& changes);
Result<> exec_arm(PriskDocument& document, const command::SetGeometry& command, Changes& changes);

// Arrangement (arrange_arms.cpp).
Result<> exec_arm(PriskDocument& document, const command::ZOrder& command, Changes& changes);
Result<> exec_arm(PriskDocument& document, const command::Align& command, Changes& changes);
Result<> exec_arm(PriskDocument& document, const command::Distribute& command, Changes& changes);
Result<> exec_arm(PriskDocument& document, const command::Group& command, Changes& changes);
Result<> exec_arm(PriskDocument& document, const command::Ungroup& command, Changes& changes);

// Text and hyperlinks on text (text_arms.cpp), and the connector command (connector_arm.cpp).
Result<> exec_arm(PriskDocument& document, const command::SetTextBody& command, Changes& changes);
Result<> exec_arm(PriskDocument& document, const command::SetRunProps& command, Changes& changes);
Result<> exec_arm(PriskDocument& document, const command::SetParagraphProps& command, Changes& changes);
Result<> exec_arm(PriskDocument& document, const command::SetBodyProps& command, Changes& changes);
Result<> exec_arm(PriskDocument& document, const command::SetHyperlink& command, Changes& changes);
Result<> exec_arm(PriskDocument& document, const command::SetConnector& command, Changes& changes);

// The slide size (slide_size_arms.cpp).
Result<> exec_arm(PriskDocument& document, const command::SetSlideSize& command, Changes& changes);
Result<> exec_arm(PriskDocument& document, const command::RestoreSlideSize& command, Changes& changes);

// Slides and designs brought in from elsewhere (rich/insert_slides.cpp, rich/import_design.cpp).
Result<> exec_arm(PriskDocument& document, const command::InsertSlides& command, Changes& changes);
Result<> exec_arm(PriskDocument& document, const command::ImportDesign& command, Changes& changes);

}  // namespace prisk_core::doc
