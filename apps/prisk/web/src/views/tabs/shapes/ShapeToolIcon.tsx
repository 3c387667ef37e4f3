// The icon of a shape tool: line sketches for the connector and freehand tools, the text-box icon,
// and a preset's own outline at 18 × 18 pixels from the outline cache (a square until it arrives).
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

// An outline of 18 pixels sits 1 pixel inside the icon's 20.
function Svg({
  tool,
  size,
  waiting,
  outline,
  children,
}: {
  tool: string;
  size: number;
  waiting?: boolean;
  outline?: boolean;
  children: React.ReactNode;
}) {
  return (
    <svg
      width={size}
      height={size}
      viewBox={outline ? "-1 -1 20 20" : "0 0 20 20"}
      fill="none"
      stroke="currentColor"
      strokeWidth={1.2}
      strokeLinecap="round"
      strokeLinejoin="round"
      aria-hidden="true"
      focusable="false"
      data-shape-icon={tool}
      {...(waiting ? { "data-waiting": "" } : {})}
    >
      {children}
    </svg>
  );
}

// The path data of an outline, kept while the cache holds the outline: a menu opened again reuses it.
const drawnPaths = new WeakMap<ShapePaths, readonly { d: string; fill: boolean; stroke: boolean }[]>();

function pathsOf(entry: ShapePaths) {
  let drawn = drawnPaths.get(entry);
  if (!drawn) {
    drawn = entry.paths.map((sub) => ({ d: pathData(sub.commands), fill: sub.fill, stroke: sub.stroke }));
    drawnPaths.set(entry, drawn);
  }
  return drawn;
}

function PresetIcon({ tool, size }: { tool: string; size: number }) {
  const paths = useEditorStore().shapePaths;
  const entry = useShapeEntry(paths, iconQuery(tool));
  if (!entry) {
    return (
      <Svg tool={tool} size={size} waiting={entry === undefined}>
        <rect x={2} y={2} width={16} height={16} />
      </Svg>
    );
  }
  return (
    <Svg tool={tool} size={size} outline>
      {pathsOf(entry).map((sub, i) => (
        <path
          key={i}
          d={sub.d}
          fill={sub.fill ? "currentColor" : "none"}
          fillOpacity={sub.fill ? 0.12 : undefined}
          stroke={sub.stroke ? undefined : "none"}
        />
      ))}
    </Svg>
  );
}

/** A tool's icon, 20 × 20 pixels unless sized. */
export function ShapeToolIcon({ tool, size = 20 }: { readonly tool: string; readonly size?: number }) {
  if (toolOf(tool)?.kind === "preset") return <PresetIcon tool={tool} size={size} />;
  return (
    <Svg tool={tool} size={size}>
      <path d={sketches[tool] ?? ""} />
    </Svg>
  );
}
