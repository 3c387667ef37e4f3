// The icon of a shape tool: line sketches for the connector and freehand tools, the text-box icon,
// and a preset's own outline at 18 × 18 pixels from the outline cache (a square until it arrives).
import type { ReactElement, ReactNode } from "react";
import { pathData } from "../../../geometry/outline";
import { toolOf } from "../../../geometry/tools";
import { iconPaths } from "../../../chrome/ui/iconPaths";
import { useShapeEntry } from "../../../render/slide/shapePaths";
import { useEditorStore } from "../../../store/useEditor";
import type { ShapePaths } from "../../../model";
import { iconQuery } from "./library";

const head = (x: number, y: number, dx: number, dy: number) => {
  // Two strokes of 4 pixels back from the tip, 30° either side of the line's direction.
  const len = Math.hypot(dx, dy);
  const [ux, uy] = [dx / len, dy / len];
  const side = (turn: number) => {
    const c = Math.cos(turn);
    const s = Math.sin(turn);
    return `${(x - 4 * (ux * c - uy * s)).toFixed(2)} ${(y - 4 * (ux * s + uy * c)).toFixed(2)}`;
  };
  return `M${side(Math.PI / 6)}L${x} ${y}L${side(-Math.PI / 6)}`;
};

const straight = "M3 17L17 3";
const elbow = "M3 16H10V4H17";
const curved = "M3 17C3 8 17 12 17 3";

/** The fixed drawings of the tools that are not presets. */
export const sketches: Readonly<Record<string, string>> = {
  line: straight,
  lineArrow: straight + head(17, 3, 1, -1),
  lineDoubleArrow: straight + head(17, 3, 1, -1) + head(3, 17, -1, 1),
  elbow,
  elbowArrow: elbow + head(17, 4, 1, 0),
  curved,
  curvedArrow: curved + head(17, 3, 0, -1),
  freeform: "M3 15L7 5L11 13L14 4L17 15Z",
  scribble: "M2 12C4 4 7 4 8 10S12 16 14 10S17 5 18 8",
  textBox: iconPaths.textBox,
};

// An outline of 18 pixels sits 1 pixel inside the icon's 20. The look is in classes rather than
// presentation attributes: a menu shows some two hundred icons, and icons that share their classes
// share their computed style. Plain elements, no components: a gallery mounts them by the hundred.
function svg(tool: string, children: ReactNode, { waiting = false, outline = false } = {}) {
  return (
    <svg
      viewBox={outline ? "-1 -1 20 20" : "0 0 20 20"}
      className="size-[20px] fill-none stroke-current stroke-[1.2] [stroke-linecap:round] [stroke-linejoin:round]"
      aria-hidden="true"
      data-shape-icon={tool}
      {...(waiting ? { "data-waiting": "" } : {})}
    >
      {children}
    </svg>
  );
}

interface DrawnPath {
  readonly d: string;
  readonly fill: boolean;
  readonly stroke: boolean;
}

// The path data of an outline, kept while the cache holds the outline: a menu opened again reuses it.
const drawnPaths = new WeakMap<ShapePaths, readonly DrawnPath[]>();

/**
 * An outline's sub-paths as the icon draws them: a run of sub-paths that are only stroked becomes
 * one path (their strokes look the same either way), a sub-path neither filled nor stroked none;
 * filled ones stay apart, as their translucent fills would differ where they overlap.
 */
function pathsOf(entry: ShapePaths): readonly DrawnPath[] {
  let drawn = drawnPaths.get(entry);
  if (!drawn) {
    const paths: DrawnPath[] = [];
    for (const sub of entry.paths) {
      if (!sub.fill && !sub.stroke) continue;
      const d = pathData(sub.commands);
      const last = paths.at(-1);
      if (!sub.fill && last && !last.fill) paths[paths.length - 1] = { ...last, d: last.d + d };
      else paths.push({ d, fill: sub.fill, stroke: sub.stroke });
    }
    drawnPaths.set(entry, (drawn = paths));
  }
  return drawn;
}

const pathClass = (sub: DrawnPath) =>
  sub.fill ? (sub.stroke ? "fill-current [fill-opacity:0.12]" : "fill-current [fill-opacity:0.12] stroke-none") : undefined;

/**
 * The icon of a tool from its outline entry, which only presets have: undefined while it is on
 * its way, null when the engine has none (a square either way).
 */
export function shapeIcon(tool: string, entry: ShapePaths | null | undefined): ReactElement {
  if (toolOf(tool)?.kind !== "preset") return svg(tool, <path d={sketches[tool] ?? ""} />);
  if (!entry) return svg(tool, <rect x={2} y={2} width={16} height={16} />, { waiting: entry === undefined });
  return svg(
    tool,
    pathsOf(entry).map((sub, i) => <path key={i} d={sub.d} className={pathClass(sub)} />),
    { outline: true },
  );
}

/** A tool's icon, 20 × 20 pixels, watching its own outline. */
export function ShapeToolIcon({ tool }: { readonly tool: string }) {
  const paths = useEditorStore().shapePaths;
  return shapeIcon(tool, useShapeEntry(paths, iconQuery(tool)));
}
