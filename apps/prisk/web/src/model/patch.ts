// The change record and envelope of every editing reply, and the reader's import warnings.
import type { NodeId } from "./ids";
import type { Theme } from "./theme";
import type { CustomShow, Design, Layout, Section, ShowSettings, Slide, SlideMaster, SlideSize, ViewProps } from "./presentation";

export interface PriskPatch {
  readonly slidesOrder?: readonly NodeId[] | null;
  readonly slides?: readonly Slide[];
  readonly deletedSlides?: readonly NodeId[];
  readonly idMap?: readonly (readonly [number, NodeId])[];
  readonly slideSize?: SlideSize | null;
  readonly theme?: Theme;
  readonly master?: SlideMaster;
  readonly layouts?: readonly Layout[];
  readonly designs?: readonly Design[];
  readonly sections?: readonly Section[];
  readonly view?: ViewProps;
  readonly showSettings?: ShowSettings;
  readonly customShows?: readonly CustomShow[];
  readonly info?: string | null;
}

export interface Envelope {
  readonly revision: number;
  readonly patch: PriskPatch;
  readonly canUndo: boolean;
  readonly canRedo: boolean;
  readonly dirty: boolean;
}

export interface ReaderWarning {
  readonly code: string;
  readonly params: Readonly<Record<string, string>>;
  readonly text: string;
  readonly count: number;
}
