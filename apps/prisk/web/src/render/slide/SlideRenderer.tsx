// One slide, layout or master as the canvas draws it: the effective background, the inherited
// master and layout shapes (never interactive) and the slide's own visible shapes, at 96 pixels
// per inch. Callers scale the stage to the size they want.
import { memo, type ReactNode } from "react";
import { Group, Rect } from "react-konva";
import { fillCanvasAttrs, type ResolvedFill } from "../../color/fill";
import { patternTileCanvas, patternTileUrl } from "../../color/patterns";
import { BackgroundPicture } from "./BackgroundPicture";
import { composeSlide, type SlideRendererProps } from "./composition";
import type { RenderContext } from "./RenderContext";
import { ShapeNode } from "./ShapeNode";
import { useShapePaths } from "./shapePaths";

export type { DesignTarget, SlideRendererProps } from "./composition";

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
          url={ctx.media.get(fill.media)}
          tile={fill.tile}
          alpha={fill.alpha}
          width={width}
          height={height}
          offsets={fill.offsets}
          tileOffset={fill.tileOffset}
          tileScale={fill.tileScale}
        />
      ) : null}
      {fill.kind === "pattern" ? (
        <BackgroundPicture
          url={patternTileUrl(fill.preset, fill.fg, fill.bg, 1)}
          image={patternTileCanvas(fill.preset, fill.fg, fill.bg, 1)}
          tile
          alpha={1}
          width={width}
          height={height}
        />
      ) : null}
    </>
  );
}

function SlideRendererInner(props: SlideRendererProps) {
  const { ctx, under, background, inherited, shapes, width, height } = composeSlide(props, useShapePaths());
  return (
    <Group>
      <Background fill={background} width={width} height={height} ctx={ctx} />
      <Group name="master-shapes" listening={false}>
        {inherited.map((shape, i) => (
          <ShapeNode key={`${i}:${shape.id}`} shape={shape} ctx={under} top />
        ))}
      </Group>
      {shapes.map((shape) => (
        <ShapeNode key={shape.id} shape={shape} ctx={ctx} top />
      ))}
    </Group>
  );
}

/** Redraws only when one of its properties changes. */
export const SlideRenderer = memo(SlideRendererInner);
