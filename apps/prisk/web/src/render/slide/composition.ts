// What one render of a slide, layout or master composes, before any node is made: the deck it is
// drawn with, the render context, the background, the inherited shapes (drawn whatever their hidden
// flag says) and the slide's visible shapes, each replaced by its override.
import type { NodeId, Shape, Slide } from "../../model";
import type { ShapePathCache } from "../../engine/ShapePathCache";
import type { ResolvedFill } from "../../color/fill";
import { EMU_PER_PX } from "../text/types";
import { designBackground, inheritedShapes, slideBackground, slideNumberOf, withColorMapOf, withDesign, type DeckView } from "./deck";
import { inheritedContext, paletteOf, type CellRef, type DragCallbacks, type MediaMap, type RenderContext } from "./RenderContext";

export type DesignTarget = "master" | "layout";

export interface SlideRendererProps extends DragCallbacks {
  readonly deck: DeckView;
  /** The slide; for a master or layout a pseudo-slide naming the layout. */
  readonly slide: Slide;
  readonly media: MediaMap;
  /** Bumped by the store when media arrive, so that the render picks them up. */
  readonly mediaVersion: number;
  readonly interactive?: boolean;
  readonly hiddenText?: NodeId | undefined;
  readonly hiddenCell?: CellRef | undefined;
  /** Shapes drawn instead of the slide's, by id (live previews while dragging). */
  readonly overrides?: ReadonlyMap<NodeId, Shape> | undefined;
  readonly prompts?: boolean;
  readonly design?: DesignTarget | undefined;
}

export interface SlideComposition {
  readonly ctx: RenderContext;
  /** The context of inherited shapes: never interactive, no prompts, no hidden text. */
  readonly under: RenderContext;
  readonly background: ResolvedFill;
  readonly inherited: readonly Shape[];
  readonly shapes: readonly Shape[];
  /** The slide in pixels. */
  readonly width: number;
  readonly height: number;
}

export function composeSlide(props: SlideRendererProps, paths: ShapePathCache): SlideComposition {
  const { slide, media, design, overrides } = props;
  // A layout draws the master's parts through its own colour map; a slide through the one in force on it.
  const deck =
    design === "master"
      ? props.deck
      : design === "layout"
        ? withColorMapOf(props.deck, { layout: slide.layout })
        : withDesign(props.deck, slide);
  const ctx: RenderContext = {
    deck,
    slide,
    media,
    palette: paletteOf(deck.theme),
    interactive: props.interactive ?? false,
    hiddenText: props.hiddenText,
    hiddenCell: props.hiddenCell,
    prompts: props.prompts ?? false,
    asMaster: design === "master",
    slideNumber: design ? undefined : slideNumberOf(deck, slide.id),
    paths,
    ...(props.onShapeDragStart ? { onShapeDragStart: props.onShapeDragStart } : {}),
    ...(props.onShapeDragEnd ? { onShapeDragEnd: props.onShapeDragEnd } : {}),
    ...(props.shapeDragBound ? { shapeDragBound: props.shapeDragBound } : {}),
  };
  const background =
    design === "master"
      ? designBackground(deck, undefined)
      : design === "layout"
        ? designBackground(deck, slide.layout)
        : slideBackground(deck, slide);
  return {
    ctx,
    under: inheritedContext(ctx),
    background,
    inherited: inheritedShapes(deck, slide, design),
    shapes: slide.shapes.filter((shape) => !shape.hidden).map((shape) => overrides?.get(shape.id) ?? shape),
    width: deck.slideSize.width / EMU_PER_PX,
    height: deck.slideSize.height / EMU_PER_PX,
  };
}
