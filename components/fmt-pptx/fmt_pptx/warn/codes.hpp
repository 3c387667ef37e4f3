#pragma once
// The table of import warning codes: every code a reader may raise with its English template.
// Placeholders "{name}" in a template stand for the note's parameters of that name. Readers name a
// code by its enumerator, so that a misspelt code does not compile; its text ("pptx." + area + "." +
// name) is what a warning record carries.
#include <cstdint>
#include <span>
#include <string_view>

namespace fmt_pptx::warn {

// By area, in the order of the table.
enum class Code : std::uint8_t {
  AnimClassDropped,
  AnimEffectDropped,
  AnimNoTarget,
  AnimDroppedShapes,
  AnimBadPath,
  AnimTriggered,
  AnimOutsideMain,
  AnimNoPreset,
  AnimParagraphs,

  ColorAlpha,
  ColorModifier,
  ColorPreset,
  ColorHsl,

  FillGradient,
  FillGradientNoStops,
  FillPattern,
  FillPicture,
  FillGroup,

  LineDash,
  LineCustomDash,
  LineCompound,
  LineArrowhead,

  TextAnchor,
  TextDirection,
  TextRotation,
  TextWarp,
  TextThreeD,
  TextEquations,
  TextContentDropped,
  TextListStyles,
  TextEntityDropped,
  TextPartLimit,
  TextControlDropped,

  BulletStartAt,
  BulletScheme,
  BulletPicture,
  BulletFont,
  BulletColor,
  BulletSize,

  ParagraphAlignment,
  ParagraphRtl,
  ParagraphTabs,
  ParagraphIndent,
  ParagraphPropertyDropped,

  RunCaps,
  RunSpacing,
  RunGradient,
  RunGradientNoStops,
  RunNoFill,
  RunOutline,
  RunEffects,
  RunMouseOver,
  RunPropertyDropped,
  RunTextCut,

  GeomAdjust,
  GeomPreset,
  GeomNoPaths,
  GeomGuide,
  GeomFormula,
  GeomCommand,

  LinkJump,
  LinkCustomShowNoId,
  LinkActions,
  LinkOtherParts,
  LinkDangling,
  LinkMissingSlide,

  BackgroundPattern,
  BackgroundNoImage,
  BackgroundDanglingImage,
  BackgroundImageMissing,

  ThemeRelationships,
  ThemeNoMaster,
  ThemePictures,

  SlideDangling,

  NotesDropped,

  CommentsDropped,

  ImagesUnused,

  PackagePartDropped,
  PackageTemplate,
  PackageElementsDropped,

  SectionsReordered,

  CustomShowNoId,
  CustomShowDropped,
  CustomShowMissingSlide,

  LayoutTypeMapped,
  LayoutPlaceholderType,
  LayoutPlaceholderNoPosition,
  LayoutGenerated,

  MasterPlaceholderType,

  ConnectorMissingShapes,
  ConnectorGroups,
  ConnectorArrowheads,
  ConnectorCustomGeometry,
  ConnectorKind,

  TransitionSoundMissing,
  TransitionFadeThroughBlack,
  TransitionDropped,

  ShapeGraphicFrames,
  ShapeInk,
  ShapeElementDropped,
  ShapeTooMany,
  ShapeMouseOver,
  ShapeNoPosition,
  ShapeCoordinateClamped,
  ShapeDiagramDrawing,
  ShapeObjectPicture,
  ShapeGroupsMerged,

  ChartRotation,
  ChartDangling,
  ChartUnreadable,
  ChartOleData,
  ChartUnsupportedKind,
  ChartUserShapes,
  ChartNoPlotArea,
  ChartElementsDropped,
  ChartOther,

  MediaLinked,
  MediaMissing,

  PlaceholderPlainText,
  PlaceholderContentType,

  TableRotation,
  TableRtl,
  TableInlineStyle,
  TableBackground,
  TableEmpty,
  TableBeyondGrid,
  TableMergesSplit,
  TableJustifiedAlign,
  TableCellDirection,
  TableThreeD,

  PictureLinked,
  PictureNoImage,
  PictureTiled,
  PictureDuotone,
  PictureEffect,
  PictureEffects,
  PictureDanglingImage,
  PictureImageMissing,

  TableStyleDiagonal,
  TableStyleThreeD,
  TableStylePartDropped
};

struct CodeTemplate {
  Code id;
  std::string_view code;  // "pptx." + area + "." + name
  std::string_view text;
};

// All codes, each once, in the order of Code.
std::span<const CodeTemplate> codes();

// The text of a code ("pptx.paragraph.tabs") and its template.
std::string_view name_of(Code code);
std::string_view template_of(Code code);

}  // namespace fmt_pptx::warn
