// The editor store's state: the document mirror beside the editor's view of it.
import type { NodeId, Presentation, ReaderWarning, ShowSettings, TextBody, Transform, ViewProps, Color, LineDash } from "../model";

export interface EditingSession {
  readonly shape: NodeId;
  readonly cell?: { readonly row: number; readonly col: number };
  readonly text: string;
  readonly body?: TextBody;
  readonly start: number;
  readonly end: number;
  /**
   * Where the pointer started the editing (window coordinates), until the text shown for it puts the
   * caret there, or with `word` selects the word there.
   */
  readonly pick?: EditPick;
}

export interface EditPick {
  readonly x: number;
  readonly y: number;
  readonly word: boolean;
}

/** A picture being cropped: its crop and frame as the user drags them. */
export interface CropState {
  readonly shape: NodeId;
  readonly crop: { readonly left: number; readonly top: number; readonly right: number; readonly bottom: number };
  readonly box: Transform;
}

export interface CellRange {
  readonly r0: number;
  readonly c0: number;
  readonly r1: number;
  readonly c1: number;
}

export type MasterTarget = { readonly kind: "master" } | { readonly kind: "layout"; readonly value: string };
export type ViewKind = "normal" | "outline" | "sorter" | "notesPage" | "reading";
export type Zoom = "fit" | number;

export interface Toast {
  readonly id: number;
  readonly message: string;
  /** The technical text behind a message in plain words. */
  readonly detail?: string;
  /** Kept until the user dismisses it (a failed open or save), not cleared after a while. */
  readonly sticky?: true;
  /** A failed save: the message offers Save As. */
  readonly offerSaveAs?: true;
}

export interface Dialog {
  readonly kind: string;
  readonly [key: string]: unknown;
}

/**
 * The mirror of the engine's document: the presentation and what the engine says about it. It
 * changes only when a whole presentation is installed or an editing reply is applied.
 */
export interface DocumentMirror {
  readonly pres: Presentation | undefined;
  readonly revision: number;
  readonly canUndo: boolean;
  readonly canRedo: boolean;
  readonly dirty: boolean;
  /** The document's name (file name). */
  readonly name: string | undefined;
  /** The import warnings of the last opened file. */
  readonly warnings: readonly ReaderWarning[];
  /**
   * The user has chosen what becomes of the losses those warnings name: saved over the file anyway,
   * or saved it as another file. Until then a save in place asks first.
   */
  readonly lossesSettled: boolean;
  /** Raised when the media cache gains data, so that pictures are drawn again. */
  readonly mediaVersion: number;
  /** The engine answered a "documentState" request at start. */
  readonly fileIo: boolean;
  /** The built-in themes from "getThemes". */
  readonly themes: readonly unknown[] | undefined;
}

/** What the editor shows of the document and how: selections, sessions, views, panes, dialogs. */
export interface UiState {
  readonly current: NodeId | undefined;
  readonly selection: readonly NodeId[];
  readonly editing: EditingSession | undefined;
  /** One line of information for the status bar. */
  readonly info: string | undefined;
  readonly toasts: readonly Toast[];
  readonly clipboard: "shapes" | "slides" | undefined;
  readonly notesVisible: boolean;
  readonly dialog: Dialog | undefined;
  readonly ribbonTab: string;
  readonly animPane: boolean;
  readonly animSelection: NodeId | undefined;
  readonly preview: { readonly kind: string; readonly seq: number } | undefined;
  readonly animPainter: { readonly source: NodeId; readonly sticky: boolean } | undefined;
  readonly pathDraw: boolean;
  readonly drawMode: string | undefined;
  readonly recentShapes: readonly string[];
  readonly cellSel: { readonly shape: NodeId; readonly range: CellRange } | undefined;
  readonly masterView: MasterTarget | undefined;
  readonly masterLevel: number | undefined;
  readonly bgPane: boolean;
  readonly chartPane: boolean;
  readonly chartSeries: number;
  readonly reusePane: boolean;
  readonly reuse: { readonly name: string; readonly pres: Presentation; readonly warnings: readonly ReaderWarning[] } | undefined;
  readonly selectionPane: boolean;
  readonly formatPane: string | undefined;
  readonly crop: CropState | undefined;
  readonly view: ViewKind;
  readonly slideSel: readonly NodeId[];
  readonly collapsedSections: readonly number[];
  readonly sorterZoom: number;
  readonly zoom: Zoom;
  readonly sidebarWidth: number;
  readonly showRequest: { readonly customShow?: number } | undefined;
  readonly alignTo: "selection" | "slide";
  readonly tablePreview: string | undefined;
  readonly pen: { readonly dash: LineDash; readonly width: number; readonly color: Color };
  readonly editPoints: NodeId | undefined;
  readonly handleFocus: number | undefined;
  /** On touch screens a tap adds or removes a shape instead of replacing the selection. */
  readonly multiSelect: boolean;
}

/**
 * The editor store's state: the document mirror and the editor's view of it, each replaced as a
 * whole when one of its fields changes, so that a change of the view keeps the mirror's identity.
 */
export interface EditorState {
  readonly doc: DocumentMirror;
  readonly ui: UiState;
}

/** A change of the state: the fields given replace those of each half. */
export interface StateChange {
  readonly doc?: Partial<DocumentMirror>;
  readonly ui?: Partial<UiState>;
}

export const initialDocument: DocumentMirror = {
  pres: undefined,
  revision: -1,
  canUndo: false,
  canRedo: false,
  dirty: false,
  name: undefined,
  warnings: [],
  lossesSettled: false,
  mediaVersion: 0,
  fileIo: false,
  themes: undefined,
};

export function initialState(recentShapes: readonly string[]): EditorState {
  return {
    doc: initialDocument,
    ui: {
      current: undefined,
      selection: [],
      editing: undefined,
      info: undefined,
      toasts: [],
      clipboard: undefined,
      notesVisible: false,
      dialog: undefined,
      ribbonTab: "home",
      animPane: false,
      animSelection: undefined,
      preview: undefined,
      animPainter: undefined,
      pathDraw: false,
      drawMode: undefined,
      recentShapes,
      cellSel: undefined,
      masterView: undefined,
      masterLevel: undefined,
      bgPane: false,
      chartPane: false,
      chartSeries: 0,
      reusePane: false,
      reuse: undefined,
      selectionPane: false,
      formatPane: undefined,
      crop: undefined,
      view: "normal",
      slideSel: [],
      collapsedSections: [],
      sorterZoom: 90,
      zoom: "fit",
      sidebarWidth: 192,
      showRequest: undefined,
      alignTo: "selection",
      tablePreview: undefined,
      pen: { dash: "solid", width: 12700, color: { kind: "rgb", value: "000000" } },
      editPoints: undefined,
      handleFocus: undefined,
      multiSelect: false,
    },
  };
}

export const defaultViewProps: ViewProps = {
  guides: [],
  gridSpacing: 76200,
  snapToGrid: false,
  snapToShapes: true,
  showGrid: false,
  showGuides: false,
  showRuler: false,
  lastView: "normal",
  sorterZoom: 90,
  restoredLeft: 15620,
  restoredTop: 100000,
};

export const defaultShowSettings: ShowSettings = {
  loop: false,
  withoutNarration: false,
  withoutAnimation: false,
  useTimings: true,
  showScrollbar: true,
  showMediaControls: true,
};
