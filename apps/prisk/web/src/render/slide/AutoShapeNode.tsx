// A preset or custom outline drawn from the engine's evaluated sub-paths, or a plain stand-in while
// the outline is on its way.
import { Ellipse, Line, Rect } from "react-konva";
import type { Shape, ShapePaths, Theme } from "../../model";
import { colorCss, rgbaCss, tintColor, type Palette } from "../../color/color";
import { effectShadow, fillCanvasAttrs, resolveStyleRef } from "../../color/fill";
import { EMU_PER_PX } from "../text/types";
import { lineStyleOf, openOutlineStroke, type OutlineStroke } from "./line";
import { OutlinePath } from "./OutlinePath";
import type { RenderContext } from "./RenderContext";

/** The fill that lets an unfilled shape be hit over its area. */
export const hitFill = "rgba(0,0,0,0)";

export interface AutoShapeNodeProps {
  readonly shape: Shape;
  readonly geometry: string;
  readonly entry: ShapePaths | null | undefined;
  readonly w: number;
  readonly h: number;
  readonly ctx: RenderContext;
}

function strokeAttrs(stroke: string | undefined, width: number, dash: readonly number[] | undefined) {
  return stroke ? { stroke, strokeWidth: width, dash: dash ? [...dash] : undefined } : { strokeEnabled: false };
}

/** A line with no colour paints nothing but is still hit over its hit width. */
export function openAttrs(open: OutlineStroke) {
  return {
    stroke: open.stroke,
    strokeWidth: open.strokeWidth,
    dash: open.dash ? [...open.dash] : undefined,
    hitStrokeWidth: open.hitStrokeWidth,
  };
}

/** Drawn until the outline arrives, or when it has none. */
export function FallbackGeometry({ shape, geometry, w, h, ctx }: Omit<AutoShapeNodeProps, "entry">) {
  const fill = shape.fill?.kind === "solid" ? colorCss(shape.fill.value, ctx.palette) : undefined;
  const line = lineStyleOf(shape.line, ctx.palette);
  const stroke = strokeAttrs(line.color, line.width, line.dash);
  const area = { fill: fill ?? hitFill, ...stroke };
  if (geometry === "line") {
    const open = openOutlineStroke(shape.line, ctx.palette);
    return <Line name="geometry" points={[0, 0, w, h]} {...openAttrs(open)} />;
  }
  if (geometry === "ellipse" || geometry === "flowChartConnector")
    return <Ellipse name="geometry" x={w / 2} y={h / 2} radiusX={w / 2} radiusY={h / 2} {...area} />;
  const radius = geometry === "roundRect" ? Math.min(w, h) / 6 : 0;
  return <Rect name="geometry" width={w} height={h} cornerRadius={radius} {...area} />;
}

/**
 * The paint of a shape that shows its style's theme fill: a colour (none for a style of no fill),
 * or a gradient's canvas attributes; undefined when the shape shows its own fill.
 */
export function styleFillOf(shape: Shape, w: number, h: number, theme: Theme | undefined, palette: Palette): StyleFillPaint | undefined {
  const ref = shape.fillRef;
  const placeholder = ref ? colorCss(ref.color, palette) : undefined;
  if (!ref || !placeholder) return undefined;
  const resolved = resolveStyleRef(theme, ref.index, placeholder.slice(1));
  if (resolved.kind === "solid") return { color: rgbaCss(resolved.color, resolved.alpha) };
  if (resolved.kind === "gradient") return { gradient: fillCanvasAttrs(resolved, w, h) };
  return {};
}

export interface StyleFillPaint {
  readonly color?: string;
  readonly gradient?: Record<string, unknown>;
}

export function AutoShapeNode(props: AutoShapeNodeProps) {
  const { shape, entry, ctx } = props;
  if (!entry || entry.paths.length === 0) return <FallbackGeometry {...props} />;
  const styled = styleFillOf(shape, props.w, props.h, ctx.deck.theme, ctx.palette);
  const own = shape.fill?.kind === "solid" ? colorCss(shape.fill.value, ctx.palette) : undefined;
  const fill = styled ? styled.color : own;
  const shadow = effectShadow(ctx.deck.theme, shape.effectRef, EMU_PER_PX);
  const line = lineStyleOf(shape.line, ctx.palette);
  // Lines and arcs: no sub-path is both filled and stroked (an arc fills its pie without a stroke
  // and strokes its curve without a fill). Their strokes are drawn even without a line, in black,
  // and hit over a wide band; a line without one is stroked everywhere.
  const open = entry.paths.every((p) => !(p.fill && p.stroke)) ? openOutlineStroke(shape.line, ctx.palette) : undefined;
  const strokedAll = entry.paths.every((p) => !p.stroke);
  return (
    <>
      {entry.paths.map((path, i) => {
        const gradient = path.fill ? styled?.gradient : undefined;
        const shaded = fill && path.darken && /^#[0-9A-Fa-f]{6}$/.test(fill) ? `#${tintColor(fill.slice(1), -path.darken)}` : fill;
        const pathFill = gradient ? undefined : path.fill ? (shaded ?? hitFill) : undefined;
        const stroke = open
          ? path.stroke || strokedAll
            ? openAttrs(open)
            : { strokeEnabled: false }
          : path.stroke
            ? strokeAttrs(line.color, line.width, line.dash)
            : { strokeEnabled: false };
        return (
          <OutlinePath
            key={i}
            name="geometry"
            commands={path.commands}
            width={props.w}
            height={props.h}
            fill={pathFill}
            {...gradient}
            {...stroke}
            {...shadow}
          />
        );
      })}
    </>
  );
}
