// The presentation document as the "presentation", "opened" and "peeked" replies carry it.
import type { RunProperties, ThemeColorSlot } from "./drawing";
import type { Transform } from "./geometry";
import type { TableStyleDef } from "./table";
import type { BodyProps, TextParagraphProps } from "./text";
import type { Animation, Transition } from "./anim";
import type { MediaId, NodeId } from "./ids";
import type { Shape } from "./shape";
import type { Background, Theme } from "./theme";

export interface SlideSize {
  readonly width: number;
  readonly height: number;
}

export interface Slide {
  readonly id: NodeId;
  readonly layout: string;
  readonly shapes: readonly Shape[];
  readonly background?: Background;
  readonly hidden?: boolean;
  readonly notes?: string;
  readonly transition?: Transition;
  readonly animations?: readonly Animation[];
  readonly showMasterShapes?: boolean;
  readonly design?: number;
  /** The slide's own colour map; absent: its layout's, else its master's. */
  readonly colorMap?: ColorMap;
}

/**
 * Which theme slot the scheme names bg1, tx1, bg2 and tx2 stand for. Colours are held as the slots
 * the map in force on their part gave them (a master's through its map, a layout's through its own
 * or else the master's, a slide's through its own, else its layout's, else the master's).
 */
export interface ColorMap {
  readonly bg1: ThemeColorSlot;
  readonly tx1: ThemeColorSlot;
  readonly bg2: ThemeColorSlot;
  readonly tx2: ThemeColorSlot;
}

export interface Guide {
  readonly orient: "vertical" | "horizontal";
  readonly pos: number;
  readonly color?: string;
}

export type LastView = "normal" | "outline" | "slideSorter" | "notesPage" | "reading";

export interface ViewProps {
  readonly guides: readonly Guide[];
  readonly gridSpacing: number;
  readonly snapToGrid: boolean;
  readonly snapToShapes: boolean;
  readonly showGrid: boolean;
  readonly showGuides: boolean;
  readonly showRuler: boolean;
  readonly lastView: LastView;
  readonly sorterZoom: number;
  readonly restoredLeft: number;
  readonly restoredTop: number;
  readonly zoom?: number;
}

export interface ShowSettings {
  readonly loop: boolean;
  readonly withoutNarration: boolean;
  readonly withoutAnimation: boolean;
  readonly useTimings: boolean;
  readonly showScrollbar: boolean;
  readonly showMediaControls: boolean;
  readonly customShow?: number;
  readonly range?: { readonly start: number; readonly end: number };
  readonly [key: string]: unknown;
}

export interface Section {
  readonly name: string;
  readonly slideIds: readonly NodeId[];
}

export interface CustomShow {
  readonly id: number;
  readonly name: string;
  readonly slideIds: readonly NodeId[];
}

export interface MediaEntry {
  readonly id: MediaId;
  readonly contentType: string;
  readonly data: string;
}

export type PlaceholderKind =
  "title" | "centeredTitle" | "subtitle" | "body" | "picture" | "chart" | "table" | "dateTime" | "footer" | "slideNumber";

/** The formatting of one outline level; every part may be unset. Margins in EMU. */
export interface LevelStyle {
  readonly paragraph?: TextParagraphProps;
  readonly run?: RunProperties;
  readonly marginLeft?: number;
  /** The first line's indent from marginLeft; negative starts it left of the margin. */
  readonly indent?: number;
}

/** A placeholder of a master or a layout: level 0 is styled by the defaults, deeper levels by `levels`. */
export interface PlaceholderDef {
  readonly kind: PlaceholderKind;
  /** Absent for 0 (no index). */
  readonly idx?: number;
  readonly transform: Transform;
  readonly bodyDefaults?: BodyProps;
  readonly runDefaults?: RunProperties;
  readonly paragraphDefaults?: TextParagraphProps;
  readonly textOnly?: boolean;
  /** Its text runs vertically (drawn rotated by 90°). */
  readonly vertical?: boolean;
  readonly prompt?: string;
  /** Entry i styles outline level i + 1. */
  readonly levels?: readonly LevelStyle[];
}

export interface TextStyles {
  readonly title: readonly LevelStyle[];
  readonly body: readonly LevelStyle[];
  readonly other: readonly LevelStyle[];
}

export type HeaderFooterDate =
  | { readonly kind: "off" }
  | { readonly kind: "auto"; readonly value: { readonly format: number } }
  | { readonly kind: "fixed"; readonly value: { readonly text: string } };

export interface HeaderFooter {
  readonly date?: HeaderFooterDate;
  readonly footer?: string;
  readonly slideNumber?: boolean;
  readonly notOnTitle?: boolean;
}

export interface SlideMaster {
  readonly name?: string;
  readonly background?: Background;
  readonly placeholders?: readonly PlaceholderDef[];
  readonly shapes?: readonly Shape[];
  readonly textStyles?: TextStyles;
  readonly colorMap?: ColorMap;
  readonly headerFooter?: HeaderFooter;
  readonly guides?: readonly Guide[];
}

export interface Layout {
  /** A layout-kind key or "custom:" + name. */
  readonly kind: string;
  readonly name?: string;
  readonly placeholders?: readonly PlaceholderDef[];
  readonly background?: Background;
  /** False hides the master's shapes under this layout. */
  readonly showMasterShapes?: boolean;
  readonly shapes?: readonly Shape[];
  readonly guides?: readonly Guide[];
  /** The layout's own colour map, for itself and the slides without one; absent: the master's. */
  readonly colorMap?: ColorMap;
}

export interface Design {
  readonly id: number;
  readonly master: SlideMaster;
  readonly layouts: readonly Layout[];
  readonly theme: Theme;
}

export interface Presentation {
  readonly slideSize: SlideSize;
  readonly slides: readonly Slide[];
  readonly master: SlideMaster;
  readonly layouts: readonly Layout[];
  readonly theme: Theme;
  readonly designs?: readonly Design[];
  readonly sections?: readonly Section[];
  readonly media: readonly MediaEntry[];
  readonly view?: ViewProps;
  readonly showSettings?: ShowSettings;
  readonly customShows?: readonly CustomShow[];
  readonly tableStyles?: readonly TableStyleDef[];
  /** What text outside placeholders starts from, level 1 first; absent: the built-in style. */
  readonly defaultTextStyle?: readonly LevelStyle[];
}
