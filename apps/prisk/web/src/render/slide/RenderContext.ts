// What every shape node of one render reads: the deck and slide drawn, the palette, the media, what
// the editor hides or shows, and the editor stage's drag callbacks.
import type Konva from "konva";
import type { MediaId, NodeId, Slide, Theme } from "../../model";
import type { ShapePathCache } from "../../engine/ShapePathCache";
import { themePalette, type Palette } from "../../color/color";
import type { TextContext } from "../text/shapeEnv";
import type { DeckView } from "./deck";

export type MediaMap = ReadonlyMap<MediaId, string>;

export interface CellRef {
  readonly row: number;
  readonly col: number;
}

export interface DragCallbacks {
  readonly onShapeDragStart?: (id: NodeId, event: Konva.KonvaEventObject<DragEvent>) => void;
  readonly onShapeDragEnd?: (id: NodeId, event: Konva.KonvaEventObject<DragEvent>) => void;
  readonly shapeDragBound?: (id: NodeId, pos: Konva.Vector2d) => Konva.Vector2d;
}

export interface RenderContext extends DragCallbacks {
  /** The deck after `withDesign`. */
  readonly deck: DeckView;
  /** The slide, or for a master or layout a pseudo-slide naming the layout drawn. */
  readonly slide: Slide;
  readonly palette: Palette;
  readonly media: MediaMap;
  readonly interactive: boolean;
  /** The shape whose text the editing overlay shows instead. */
  readonly hiddenText?: NodeId | undefined;
  /** The table cell being edited, in the table named by hiddenText. */
  readonly hiddenCell?: CellRef | undefined;
  readonly prompts: boolean;
  /** Drawing the master itself. */
  readonly asMaster: boolean;
  readonly slideNumber?: number | undefined;
  /** The outlines drawn from: the cache provided above the render. */
  readonly paths: ShapePathCache;
}

const palettes = new WeakMap<Theme, Palette>();
const noTheme = themePalette(undefined);

/** One palette object per theme, so that memos keyed on the palette's identity keep hitting. */
export function paletteOf(theme: Theme | undefined): Palette {
  if (!theme) return noTheme;
  let palette = palettes.get(theme);
  if (!palette) palettes.set(theme, (palette = themePalette(theme)));
  return palette;
}

/** Inherited shapes see no editing state: never interactive, no prompts, no hidden text. */
export function inheritedContext(ctx: RenderContext): RenderContext {
  return {
    deck: ctx.deck,
    slide: ctx.slide,
    palette: ctx.palette,
    media: ctx.media,
    interactive: false,
    prompts: false,
    asMaster: ctx.asMaster,
    slideNumber: ctx.slideNumber,
    paths: ctx.paths,
  };
}

/** The text layout's view of a render. */
export function textContextOfRender(ctx: RenderContext): TextContext {
  return { deck: ctx.deck, slide: ctx.slide, palette: ctx.palette, asMaster: ctx.asMaster, slideNumber: ctx.slideNumber };
}
