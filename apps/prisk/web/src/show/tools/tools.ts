// The show's ink tools: pointer mode, pen colour, ink per slide, the overview and zoom, and what
// their keys do to them.
import type { NodeId } from "../../model";
import type { InkStroke } from "../../store/commands/ink";

export type ToolMode = "arrow" | "laser" | "pen" | "highlighter" | "eraser";

export interface ShowTools {
  readonly mode: ToolMode;
  readonly penColor: string;
  readonly ink: ReadonlyMap<NodeId, readonly InkStroke[]>;
  readonly inkVisible: boolean;
  /** The slide overview is open. */
  readonly seeAll: boolean;
  readonly zoom: number;
  /** The zoom centre as fractions of the view. */
  readonly focus: { readonly x: number; readonly y: number };
  /** The laser point in slide pixels. */
  readonly laser?: { readonly x: number; readonly y: number };
}

export const penRed = "#e81123";
export const highlighterYellow = "#ffb900";
export const inkColors = [penRed, "#0063b1", "#107c10", highlighterYellow, "#000000", "#ffffff"] as const;
export const zoomSteps = [1, 1.5, 2, 3, 4] as const;

export function newShowTools(settingsPenColor?: unknown): ShowTools {
  const pen = typeof settingsPenColor === "string" && /^[0-9a-f]{6}$/i.test(settingsPenColor) ? `#${settingsPenColor}` : penRed;
  return { mode: "arrow", penColor: pen, ink: new Map(), inkVisible: true, seeAll: false, zoom: 1, focus: { x: 0.5, y: 0.5 } };
}

/** Chooses a mode: the active one again returns to the arrow; the highlighter and pen bring their colours. */
export function chooseMode(tools: ShowTools, mode: ToolMode): ShowTools {
  if (mode === tools.mode && mode !== "arrow") return { ...tools, mode: "arrow", laser: undefined };
  return withMode(tools, mode);
}

/** Sets a mode as a menu item does (no toggle). */
export function withMode(tools: ShowTools, mode: ToolMode): ShowTools {
  const penColor =
    mode === "highlighter" ? highlighterYellow : mode === "pen" && tools.penColor === highlighterYellow ? penRed : tools.penColor;
  return { ...tools, mode, penColor, laser: mode === "laser" ? tools.laser : undefined };
}

/** A swatch: the pen colour, and the pen unless the highlighter is in use. */
export function chooseColor(tools: ShowTools, color: string): ShowTools {
  return { ...tools, penColor: color, mode: tools.mode === "highlighter" ? "highlighter" : "pen", laser: undefined };
}

export function eraseSlide(tools: ShowTools, slide: NodeId | undefined): ShowTools {
  if (slide === undefined || !tools.ink.has(slide)) return tools;
  const ink = new Map(tools.ink);
  ink.delete(slide);
  return { ...tools, ink };
}

export function addStroke(tools: ShowTools, slide: NodeId, stroke: InkStroke): ShowTools {
  const ink = new Map(tools.ink);
  ink.set(slide, [...(ink.get(slide) ?? []), stroke]);
  return { ...tools, ink };
}

export function zoomBy(tools: ShowTools, direction: 1 | -1, focus?: { x: number; y: number }): ShowTools {
  const at = zoomSteps.indexOf(tools.zoom as (typeof zoomSteps)[number]);
  const from = at < 0 ? 0 : at;
  const to = Math.max(0, Math.min(zoomSteps.length - 1, from + direction));
  const zoom = zoomSteps[to] ?? 1;
  const fromOne = from === 0 && direction > 0;
  return { ...tools, zoom, seeAll: false, focus: fromOne && focus ? focus : tools.focus };
}

export function toggleOverview(tools: ShowTools): ShowTools {
  return { ...tools, seeAll: !tools.seeAll, zoom: 1 };
}

export const hasInk = (tools: ShowTools) => [...tools.ink.values()].some((strokes) => strokes.length > 0);

/** Whether clicks on the slide are the tools' rather than the show's. */
export const toolsHoldClicks = (tools: ShowTools) =>
  tools.mode === "pen" || tools.mode === "highlighter" || tools.mode === "eraser" || tools.zoom !== 1 || tools.seeAll;

export interface ToolKey {
  readonly key: string;
  readonly mod: boolean;
}

/**
 * What a key does to the tools, or undefined when it is not theirs. `pointer` is the last pointer
 * position as fractions of the view (the zoom focus of a key zoom from 1).
 */
export function toolKey(
  tools: ShowTools,
  { key, mod }: ToolKey,
  slide: NodeId | undefined,
  pointer: { x: number; y: number },
): ShowTools | undefined {
  if (key === "Escape") {
    if (tools.seeAll) return { ...tools, seeAll: false };
    if (tools.zoom !== 1) return { ...tools, zoom: 1 };
    if (tools.mode !== "arrow") return { ...tools, mode: "arrow", laser: undefined };
    return undefined;
  }
  if (mod) {
    const modes: Readonly<Record<string, ToolMode>> = { l: "laser", p: "pen", i: "highlighter", e: "eraser", a: "arrow" };
    const lower = key.toLowerCase();
    const mode = modes[lower];
    if (mode) return chooseMode(tools, mode);
    if (lower === "m") return { ...tools, inkVisible: !tools.inkVisible };
    return undefined;
  }
  switch (key) {
    case "e":
    case "E":
      return eraseSlide(tools, slide);
    case "g":
    case "G":
      return toggleOverview(tools);
    case "+":
    case "=":
      return zoomBy(tools, 1, pointer);
    case "-":
      return tools.zoom !== 1 ? zoomBy(tools, -1) : toggleOverview(tools);
    default:
      return undefined;
  }
}

/**
 * The CSS transform of the zoomed slide container (origin top left): the focus stays in place on
 * screen and the zoomed slide always covers the view; undefined at zoom 1.
 */
export function zoomTransform(tools: Pick<ShowTools, "zoom" | "focus">, width: number, height: number): string | undefined {
  const z = tools.zoom;
  if (z === 1) return undefined;
  const tx = Math.min(0, Math.max(width * (1 - z), tools.focus.x * width * (1 - z)));
  const ty = Math.min(0, Math.max(height * (1 - z), tools.focus.y * height * (1 - z)));
  return `translate(${tx}px, ${ty}px) scale(${z})`;
}

/** The tools as the audience window receives them. */
export function serializeTools(tools: ShowTools) {
  return {
    mode: tools.mode,
    ink: [...tools.ink].map(
      ([slide, strokes]) => [slide, strokes.map((s) => ({ ...s, points: s.points.map((p) => ({ ...p })) }))] as const,
    ),
    inkVisible: tools.inkVisible,
    zoom: tools.zoom,
    focus: { ...tools.focus },
    laser: tools.mode === "laser" && tools.laser ? { ...tools.laser } : undefined,
  };
}

/** The distance from point p to the segment a–b. */
function segmentDistance(p: { x: number; y: number }, a: { x: number; y: number }, b: { x: number; y: number }): number {
  const dx = b.x - a.x;
  const dy = b.y - a.y;
  const len = dx * dx + dy * dy;
  const t = len === 0 ? 0 : Math.max(0, Math.min(1, ((p.x - a.x) * dx + (p.y - a.y) * dy) / len));
  return Math.hypot(p.x - (a.x + t * dx), p.y - (a.y + t * dy));
}

/** Whether the stroke passes within `radius` of the point. */
export function strokeNear(stroke: InkStroke, p: { x: number; y: number }, radius: number): boolean {
  const pts = stroke.points;
  const first = pts[0];
  if (!first) return false;
  if (pts.length === 1) return Math.hypot(p.x - first.x, p.y - first.y) <= radius;
  for (let i = 1; i < pts.length; i++) {
    const a = pts[i - 1];
    const b = pts[i];
    if (a && b && segmentDistance(p, a, b) <= radius) return true;
  }
  return false;
}

/** Removes every stroke of the slide passing within `radius` slide pixels of the point. */
export function eraseAt(tools: ShowTools, slide: NodeId, p: { x: number; y: number }, radius: number): ShowTools {
  const strokes = tools.ink.get(slide);
  if (!strokes) return tools;
  const kept = strokes.filter((s) => !strokeNear(s, p, radius));
  if (kept.length === strokes.length) return tools;
  const ink = new Map(tools.ink);
  ink.set(slide, kept);
  return { ...tools, ink };
}
