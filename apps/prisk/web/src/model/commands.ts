// Editing commands: the "command" of an "apply" request, one object tagged by "type". Values the
// core does not read (text and run patches, tables, charts, animations, themes, backgrounds) are
// carried as `Opaque` until their features give them types.
import type { Animation, Transition } from "./anim";
import type { Chart, ChartData, ChartKind } from "./chart";
import type { ColorScheme, Fill, FontScheme, Line, Opaque } from "./drawing";
import type { Adjust, Geometry, Transform } from "./geometry";
import type { NodeId } from "./ids";
import type { Hyperlink } from "./link";
import type { CustomShow, Design, Guide, Layout, MediaEntry, Section, ShowSettings, Slide, SlideSize, ViewProps } from "./presentation";
import type { Shape } from "./shape";
import type { BodyProps, TextBody } from "./text";
import type { Background, EffectStyle } from "./theme";

export type DesignTarget = { readonly kind: "master" } | { readonly kind: "layout"; readonly value: string };
export type BackgroundTarget = DesignTarget | { readonly kind: "slides"; readonly value: readonly NodeId[] };
export type ZOp = "bringToFront" | "bringForward" | "sendBackward" | "sendToBack";
export type AlignMode = "left" | "centerH" | "right" | "top" | "centerV" | "bottom";
interface Cell {
  readonly shape: NodeId;
  readonly row: number;
  readonly col: number;
}
interface Region extends Cell {
  readonly rowSpan: number;
  readonly colSpan: number;
}
interface Bytes {
  readonly contentType: string;
  readonly bytesBase64: string;
}

/** Commands on the presentation, its slides, sections, designs and settings. */
export type PresentationCommand =
  | { readonly type: "compound"; readonly commands: readonly PriskCommand[] }
  | { readonly type: "addSlide"; readonly after?: NodeId; readonly layout: string; readonly newIds?: readonly NodeId[] }
  | { readonly type: "duplicateSlide"; readonly id: NodeId }
  | { readonly type: "deleteSlides"; readonly ids: readonly NodeId[] }
  | { readonly type: "moveSlide"; readonly id: NodeId; readonly toIndex: number }
  | { readonly type: "setSlidesHidden"; readonly slides: readonly NodeId[]; readonly hidden: boolean }
  | { readonly type: "setSlideLayout"; readonly slide: NodeId; readonly layout: string }
  | { readonly type: "resetSlide"; readonly slides: readonly NodeId[] }
  | { readonly type: "setNotes"; readonly slide: NodeId; readonly notes: string | null }
  | { readonly type: "setSlideBackground"; readonly slide: NodeId; readonly fill: Fill | null }
  | { readonly type: "setTransition"; readonly slides: readonly NodeId[]; readonly transition: Transition | null }
  | { readonly type: "applyTransitionToAll"; readonly from: NodeId }
  | {
      readonly type: "setTransitionSound";
      readonly slides: readonly NodeId[];
      readonly contentType?: string;
      readonly bytesBase64?: string;
      readonly stopPrevious: boolean;
      readonly loop: boolean;
    }
  | { readonly type: "applyTheme"; readonly theme: { readonly kind: "builtin"; readonly value: string } }
  | { readonly type: "setThemeColors"; readonly colors: ColorScheme }
  | { readonly type: "setThemeFonts"; readonly fonts: FontScheme }
  | { readonly type: "setThemeEffects"; readonly name: string; readonly effectStyles: readonly EffectStyle[] }
  | { readonly type: "setSlideSize"; readonly size: SlideSize; readonly scale?: string }
  | {
      readonly type: "setBackground";
      readonly target: BackgroundTarget;
      readonly fill: Background | null;
      readonly hideMasterShapes?: boolean;
    }
  | {
      readonly type: "setBackgroundPicture";
      readonly target: BackgroundTarget;
      readonly contentType: string;
      readonly bytesBase64: string;
      readonly tile: boolean;
      readonly transparency: number;
    }
  | {
      readonly type: "setHeaderFooter";
      readonly date: Opaque;
      readonly footer: string | null;
      readonly slideNumber: boolean;
      readonly applyTo: { readonly kind: "all" } | { readonly kind: "slides"; readonly value: readonly NodeId[] };
      readonly notOnTitle: boolean;
    }
  | { readonly type: "addSection"; readonly name: string; readonly firstSlide?: NodeId }
  | { readonly type: "renameSection"; readonly index: number; readonly name: string }
  | { readonly type: "removeSection"; readonly index: number; readonly keepSlides: boolean }
  | { readonly type: "moveSection"; readonly index: number; readonly toIndex: number }
  | { readonly type: "restoreSections"; readonly sections: readonly Section[] }
  | {
      readonly type: "insertSlides";
      readonly after?: NodeId;
      readonly slides: readonly Slide[];
      readonly layouts: readonly Layout[];
      readonly designs?: readonly Design[];
      readonly media: readonly MediaEntry[];
      readonly keepSourceFormatting: boolean;
    }
  | { readonly type: "importDesign"; readonly bytesBase64: string }
  | { readonly type: "addLayout"; readonly name: string }
  | { readonly type: "duplicateLayout"; readonly layout: string }
  | { readonly type: "deleteLayout"; readonly layout: string }
  | { readonly type: "renameLayout"; readonly layout: string; readonly name: string }
  | {
      readonly type: "addPlaceholder";
      readonly target: DesignTarget;
      readonly kind: string;
      readonly transform: Transform;
      readonly textOnly?: boolean;
    }
  | { readonly type: "removePlaceholder"; readonly target: DesignTarget; readonly placeholder: string; readonly idx?: number }
  | {
      readonly type: "setMasterPlaceholderProps";
      readonly target: DesignTarget;
      readonly placeholder: string;
      readonly idx?: number;
      readonly patch: Opaque;
      readonly level?: number;
    }
  | {
      readonly type: "setMasterTextStyle";
      readonly which: "body";
      readonly level: number;
      readonly run?: Opaque;
      readonly paragraph?: Opaque;
    }
  | {
      readonly type: "setPlaceholderPrompt";
      readonly target: DesignTarget;
      readonly placeholder: string;
      readonly idx?: number;
      readonly prompt: string | null;
    }
  | { readonly type: "setDesignGuides"; readonly target: DesignTarget; readonly guides: readonly Guide[] }
  | { readonly type: "setViewProps"; readonly view: ViewProps }
  | { readonly type: "setShowSettings"; readonly settings: ShowSettings }
  | { readonly type: "setCustomShows"; readonly shows: readonly CustomShow[] };

/** Commands on shapes, text, tables, charts, media, animations and connectors. */
export type ShapeCommand =
  | { readonly type: "addShape"; readonly slide: NodeId; readonly shape: Shape; readonly index?: number }
  | { readonly type: "deleteShapes"; readonly ids: readonly NodeId[] }
  | { readonly type: "setTransform"; readonly shapes: readonly (readonly [NodeId, Transform])[] }
  | { readonly type: "setShapeStyle"; readonly shapes: readonly NodeId[]; readonly fill?: Fill | null; readonly line?: Line | null }
  | { readonly type: "setName"; readonly shape: NodeId; readonly name: string }
  | { readonly type: "zOrder"; readonly shapes: readonly NodeId[]; readonly op: ZOp }
  | { readonly type: "align"; readonly shapes: readonly NodeId[]; readonly mode: AlignMode; readonly to: "selection" | "slide" }
  | { readonly type: "distribute"; readonly shapes: readonly NodeId[]; readonly axis: "horizontal" | "vertical" }
  | { readonly type: "group"; readonly shapes: readonly NodeId[]; readonly newId: NodeId }
  | { readonly type: "ungroup"; readonly group: NodeId }
  | { readonly type: "setGeometry"; readonly shapes: readonly NodeId[]; readonly geometry?: Geometry; readonly adjust?: Adjust }
  | { readonly type: "setShapesHidden"; readonly shapes: readonly NodeId[]; readonly hidden: boolean }
  | { readonly type: "setLockAspect"; readonly shapes: readonly NodeId[]; readonly locked: boolean }
  | { readonly type: "setAltText"; readonly shape: NodeId; readonly alt: string | null }
  | { readonly type: "setClickAction"; readonly shapes: readonly NodeId[]; readonly action: Hyperlink | null }
  | {
      readonly type: "setHyperlink";
      readonly shape: NodeId;
      readonly paragraph: number;
      readonly from: number;
      readonly to: number;
      readonly link: Hyperlink | null;
    }
  | { readonly type: "setTextBody"; readonly shape: NodeId; readonly body: TextBody }
  | {
      readonly type: "setRunProps";
      readonly shape: NodeId;
      readonly paragraph: number;
      readonly from: number;
      readonly to: number;
      readonly patch: Opaque;
    }
  | { readonly type: "setParagraphProps"; readonly shape: NodeId; readonly paragraphs: readonly number[]; readonly patch: Opaque }
  | { readonly type: "setBodyProps"; readonly shapes: readonly NodeId[]; readonly props: BodyProps }
  | ({ readonly type: "insertPicture"; readonly slide: NodeId; readonly placeholder?: NodeId; readonly newId: NodeId } & Bytes)
  | ({ readonly type: "replacePicture"; readonly shape: NodeId } & Bytes)
  | { readonly type: "resetPictureSize"; readonly shapes: readonly NodeId[] }
  | { readonly type: "setPictureProps"; readonly shapes: readonly NodeId[]; readonly patch: Opaque }
  | { readonly type: "resetPicture"; readonly shapes: readonly NodeId[]; readonly size: boolean }
  | {
      readonly type: "cropPicture";
      readonly shape: NodeId;
      readonly crop: { readonly left: number; readonly top: number; readonly right: number; readonly bottom: number };
      readonly transform: Transform;
    }
  | { readonly type: "insertTable"; readonly slide: NodeId; readonly rows: number; readonly cols: number; readonly newId: NodeId }
  | {
      readonly type: "insertTableRow" | "insertTableCol" | "deleteTableRow" | "deleteTableCol";
      readonly shape: NodeId;
      readonly index: number;
    }
  | ({ readonly type: "mergeTableCells" } & Region)
  | ({ readonly type: "splitTableCell" } & Cell)
  | ({ readonly type: "splitTableCellGrid"; readonly rows: number; readonly cols: number } & Cell)
  | ({ readonly type: "setTableCellProps"; readonly patch: Opaque } & Region)
  | ({ readonly type: "setTableCellText"; readonly body: TextBody } & Cell)
  | { readonly type: "setTableStyle"; readonly shape: NodeId; readonly styleId: string | null; readonly look: Opaque }
  | {
      readonly type: "setTableGrid";
      readonly shape: NodeId;
      readonly rowHeights?: readonly number[];
      readonly colWidths?: readonly number[];
    }
  | {
      readonly type: "insertChart";
      readonly slide: NodeId;
      readonly kind: ChartKind;
      readonly newId: NodeId;
      readonly transform?: Transform;
    }
  | { readonly type: "updateChart"; readonly shape: NodeId; readonly chart: Chart }
  | { readonly type: "setChartData"; readonly shape: NodeId; readonly data: ChartData }
  | ({ readonly type: "insertMedia"; readonly slide: NodeId; readonly newId: NodeId } & Bytes)
  | { readonly type: "setMediaProps"; readonly shapes: readonly NodeId[]; readonly patch: Opaque }
  | { readonly type: "setMediaPoster"; readonly shape: NodeId; readonly contentType?: string; readonly bytesBase64?: string }
  | { readonly type: "addAnimation"; readonly slide: NodeId; readonly animation: Animation; readonly newId: NodeId }
  | { readonly type: "updateAnimation"; readonly id: NodeId; readonly patch: Opaque }
  | { readonly type: "removeAnimation"; readonly id: NodeId }
  | { readonly type: "reorderAnimation"; readonly id: NodeId; readonly index: number }
  | { readonly type: "setAnimationOrder"; readonly slide: NodeId; readonly order: readonly NodeId[] }
  | { readonly type: "setConnector"; readonly shape: NodeId; readonly patch: Opaque };

export type PriskCommand = PresentationCommand | ShapeCommand;
export type CommandType = PriskCommand["type"];

/** One command for one, several for a "compound", none for none: one user action, one undo step. */
export function wrapCommands(commands: readonly PriskCommand[]): PriskCommand | undefined {
  if (commands.length === 0) return undefined;
  if (commands.length === 1) return commands[0];
  return { type: "compound", commands };
}
