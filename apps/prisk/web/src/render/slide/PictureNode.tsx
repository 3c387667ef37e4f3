// A picture: processed once into a canvas (crop, recolour, brightness, contrast), clipped to its
// geometry, with its shadow under and its border over it.
import { Ellipse, Group, Image, Path, Rect } from "react-konva";
import { pathData } from "../../geometry/outline";
import type { Picture, Shape, ShapePaths } from "../../model";
import { resolveColor } from "../../color/color";
import { EMU_PER_PX } from "../text/types";
import { lineStyleOf } from "./line";
import { cropRect } from "./picture";
import { processedPicture } from "./processedPicture";
import type { RenderContext } from "./RenderContext";
import { useImage } from "./useImage";
import { hitFill } from "./AutoShapeNode";

export interface PictureNodeProps {
  readonly shape: Shape;
  readonly picture: Picture;
  /** The outline of a picture cropped to a shape; none for a rectangle or while it loads. */
  readonly entry: ShapePaths | null | undefined;
  readonly w: number;
  readonly h: number;
  readonly ctx: RenderContext;
}

type Outline = { readonly kind: "path"; readonly data: string } | { readonly kind: "ellipse" } | { readonly kind: "rect" };

function outlineOf(picture: Picture, entry: ShapePaths | null | undefined): Outline {
  const geometry = picture.props?.geometry;
  if (geometry === undefined || geometry === "rect") return { kind: "rect" };
  if (entry && entry.paths.length > 0) return { kind: "path", data: entry.paths.map((p) => pathData(p.commands, EMU_PER_PX)).join("") };
  return geometry === "ellipse" ? { kind: "ellipse" } : { kind: "rect" };
}

function OutlineShape({ outline, w, h, ...attrs }: { outline: Outline; w: number; h: number } & Record<string, unknown>) {
  if (outline.kind === "path") return <Path data={outline.data} {...attrs} />;
  if (outline.kind === "ellipse") return <Ellipse x={w / 2} y={h / 2} radiusX={w / 2} radiusY={h / 2} {...attrs} />;
  return <Rect width={w} height={h} {...attrs} />;
}

function clipOf(outline: Outline, w: number, h: number): (() => [Path2D]) | undefined {
  if (outline.kind === "path") return () => [new Path2D(outline.data)];
  if (outline.kind === "ellipse") {
    return () => {
      const path = new Path2D();
      path.ellipse(w / 2, h / 2, w / 2, h / 2, 0, 0, 2 * Math.PI);
      return [path];
    };
  }
  return undefined;
}

export function PictureNode({ shape, picture, entry, w, h, ctx }: PictureNodeProps) {
  const props = picture.props;
  const url = ctx.media.get(picture.media);
  const image = useImage(url);
  const outline = outlineOf(picture, entry);
  const clip = clipOf(outline, w, h);
  const filtered = props !== undefined && Object.keys(props).length > 0 ? "1" : undefined;
  const opacity = 1 - Math.min(1, Math.max(0, props?.transparency ?? 0));
  const shadow = props?.shadow;
  const line = lineStyleOf(shape.line, ctx.palette);
  let body;
  if (!image || url === undefined) {
    body = <Rect width={w} height={h} fill="#e5e7eb" />;
  } else {
    const canvas = processedPicture(image, url, props);
    body = canvas ? (
      <Image name="picture-image" image={canvas} width={w} height={h} data-filter={filtered} />
    ) : (
      <Image
        name="picture-image"
        image={image}
        width={w}
        height={h}
        crop={cropRect(props?.crop, image.naturalWidth, image.naturalHeight)}
        data-filter={filtered}
      />
    );
  }
  const angle = ((shadow?.directionDeg ?? 0) * Math.PI) / 180;
  const distance = (shadow?.distance ?? 0) / EMU_PER_PX;
  return (
    <Group name="picture" opacity={opacity}>
      {shadow ? (
        <OutlineShape
          outline={outline}
          w={w}
          h={h}
          fill="#000000"
          listening={false}
          shadowColor={`#${resolveColor(ctx.deck.theme, shadow.color)}`}
          shadowOpacity={shadow.alpha}
          shadowBlur={shadow.blur / EMU_PER_PX}
          shadowOffsetX={distance * Math.cos(angle)}
          shadowOffsetY={distance * Math.sin(angle)}
          shadowForStrokeEnabled={false}
        />
      ) : null}
      <Group clipFunc={clip}>{body}</Group>
      {line.color ? (
        <OutlineShape
          outline={outline}
          w={w}
          h={h}
          stroke={line.color}
          strokeWidth={line.width}
          dash={line.dash ? [...line.dash] : undefined}
          listening={false}
        />
      ) : null}
      <Rect width={w} height={h} fill={hitFill} />
    </Group>
  );
}
