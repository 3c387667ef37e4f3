// The presentation document as the "presentation", "opened" and "peeked" replies carry it.
// Themes, masters, layouts, transitions and animations stay open until their features read them.
import type { Opaque } from "./drawing";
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

/** What a master and a layout share as the core reads them (the rest is the master view's). */
interface DesignPart {
  readonly background?: Background;
  readonly shapes?: readonly Shape[];
  readonly guides?: readonly Guide[];
  readonly [key: string]: unknown;
}

export type SlideMaster = DesignPart;

export interface Layout extends DesignPart {
  readonly kind: string;
  readonly name: string;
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
  readonly tableStyles?: readonly Opaque[];
}
