// One slide, layout or master as the canvas draws it: the effective background, the inherited
// master and layout shapes (never interactive) and the slide's own visible shapes, at 96 pixels
// per inch. Callers scale the stage to the size they want.
import { memo, type ReactNode } from "react";
import { Group, Rect } from "react-konva";
import type { NodeId, Shape, Slide } from "../../model";
import { shapePathCache } from "../../store/ShapePathCache";
import { fillCanvasAttrs, type ResolvedFill } from "../color/fill";
import { patternTileUrl } from "../color/patterns";
import { EMU_PER_PX } from "../text/types";
import { BackgroundPicture } from "./BackgroundPicture";
import { designBackground, inheritedShapes, slideBackground, slideNumberOf, withDesign, type DeckView } from "./deck";
import { inheritedContext, paletteOf, type CellRef, type DragCallbacks, type MediaMap, type RenderContext } from "./RenderContext";
import { ShapeNode } from "./ShapeNode";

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

function backgroundTag(fill: ResolvedFill): string {
  return fill.kind === "solid" ? fill.color : fill.kind;
}

function Background({ fill, width, height, ctx }: { fill: ResolvedFill; width: number; height: number; ctx: RenderContext }): ReactNode {
  const drawn = fill.kind === "solid" || fill.kind === "gradient" ? fillCanvasAttrs(fill, width, height) : { fill: "#FFFFFF" };
  return (
    <>
      <Rect name="slide-background" data-bg={backgroundTag(fill)} width={width} height={height} listening={false} {...drawn} />
      {fill.kind === "picture" ? (
        <BackgroundPicture
          url={ctx.media.get(fill.media)} tile={fill.tile} alpha={fill.alpha} width={width} height={height}
          offsets={fill.offsets} tileOffset={fill.tileOffset} tileScale={fill.tileScale}
        />
      ) : null}
      {fill.kind === "pattern" ? <BackgroundPicture url={patternTileUrl(fill.preset, fill.fg, fill.bg, 1)} tile alpha={1} width={width} height={height} /> : null}
    </>
  );
}

function SlideRendererInner(props: SlideRendererProps) {
  const { slide, media, design, overrides } = props;
  const deck = design ? props.deck : withDesign(props.deck, slide);
  const ctx: RenderContext = {
    deck, slide, media, palette: paletteOf(deck.theme),
    interactive: props.interactive ?? false,
    hiddenText: props.hiddenText, hiddenCell: props.hiddenCell,
    prompts: props.prompts ?? false,
    asMaster: design === "master",
    slideNumber: design ? undefined : slideNumberOf(deck, slide.id),
    paths: shapePathCache,
    ...(props.onShapeDragStart ? { onShapeDragStart: props.onShapeDragStart } : {}),
    ...(props.onShapeDragEnd ? { onShapeDragEnd: props.onShapeDragEnd } : {}),
    ...(props.shapeDragBound ? { shapeDragBound: props.shapeDragBound } : {}),
  };
  const width = deck.slideSize.width / EMU_PER_PX;
  const height = deck.slideSize.height / EMU_PER_PX;
  const fill = design === "master" ? designBackground(deck, undefined) : design === "layout" ? designBackground(deck, slide.layout) : slideBackground(deck, slide);
  const inherited = inheritedShapes(deck, slide, design);
  const under = inheritedContext(ctx);
  return (
    <Group>
      <Background fill={fill} width={width} height={height} ctx={ctx} />
      <Group name="master-shapes" listening={false}>
        {inherited.map((shape, i) => (
          <ShapeNode key={`${i}:${shape.id}`} shape={shape} ctx={under} top />
        ))}
      </Group>
      {slide.shapes
        .filter((shape) => !shape.hidden)
        .map((shape) => (
          <ShapeNode key={shape.id} shape={overrides?.get(shape.id) ?? shape} ctx={ctx} top />
        ))}
    </Group>
  );
}

/** Redraws only when one of its properties changes. */
export const SlideRenderer = memo(SlideRendererInner);
