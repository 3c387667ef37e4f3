// Connectors: the connection sites of shapes, the site an end is dropped on, and the commands that
// draw a connector, move or reroute its ends, change its kind and set its arrowheads.
import type { ArrowEnd, Attach, Connector, ConnectorKind, NodeId, PriskCommand, Shape, Site, Transform } from "../model";
import { frameBetween, toSlide, type Point } from "./frame";
import { newToolShape, type Tool } from "./tools";

/** A connection site on the slide: absolute EMU, with its shape and index. */
export interface SlideSite {
  readonly x: number;
  readonly y: number;
  readonly shape: NodeId;
  readonly site: number;
}

/** A connector end: where it is and the site it is attached to, if any. */
export interface ConnectorEnd {
  readonly p: Point;
  readonly site?: Attach | undefined;
}

/** The cached sites of a shape's outline in its own frame, or none while unknown. */
export type SiteLookup = (shape: Shape) => readonly Site[] | undefined;

const carriesSites = (shape: Shape) => shape.kind.kind === "auto" || shape.kind.kind === "picture" || shape.kind.kind === "table";

/** A shape's connection sites on the slide: its outline's, or the middles of a picture's or table's sides. */
export function sitesOf(shape: Shape, lookup: SiteLookup): SlideSite[] {
  const { w, h } = shape.transform;
  const own: readonly { x: number; y: number }[] =
    shape.kind.kind === "auto"
      ? (lookup(shape) ?? [])
      : carriesSites(shape)
        ? [
            { x: w / 2, y: 0 },
            { x: 0, y: h / 2 },
            { x: w / 2, y: h },
            { x: w, y: h / 2 },
          ]
        : [];
  return own.map((s, site) => ({ ...toSlide(shape.transform, s.x, s.y), shape: shape.id, site }));
}

function contains(frame: Transform, p: Point, margin: number): boolean {
  const cx = frame.x + frame.w / 2;
  const cy = frame.y + frame.h / 2;
  const a = (-(frame.rotationDeg ?? 0) * Math.PI) / 180;
  const dx = p.x - cx;
  const dy = p.y - cy;
  const x = dx * Math.cos(a) - dy * Math.sin(a);
  const y = dx * Math.sin(a) + dy * Math.cos(a);
  return Math.abs(x) <= frame.w / 2 + margin && Math.abs(y) <= frame.h / 2 + margin;
}

/**
 * Where a dragged end lands: over the topmost shape that carries sites (not the excluded one), the
 * nearest of its sites within 12 screen pixels, a later site winning a tie.
 */
export function connectorTargetAt(
  shapes: readonly Shape[],
  p: Point,
  scale: number,
  excluded: NodeId | undefined,
  lookup: SiteLookup,
): { end: ConnectorEnd; hover: Shape | undefined; sites: SlideSite[] } {
  const tolerance = (12 / scale) * 9525;
  const hover = [...shapes].reverse().find((s) => s.id !== excluded && carriesSites(s) && contains(s.transform, p, tolerance));
  if (!hover) return { end: { p }, hover: undefined, sites: [] };
  const sites = sitesOf(hover, lookup);
  let best: SlideSite | undefined;
  let bestDistance = Infinity;
  for (const site of sites) {
    const d = Math.hypot(site.x - p.x, site.y - p.y);
    if (d <= tolerance && d <= bestDistance) [best, bestDistance] = [site, d];
  }
  const end = best ? { p: { x: best.x, y: best.y }, site: { shape: best.shape, site: best.site } } : { p };
  return { end, hover, sites };
}

/** "addShape" of the tool's connector between the two ends, attached where they snapped. */
export function newConnectorCommand(slide: NodeId, tool: Tool, start: ConnectorEnd, end: ConnectorEnd, newId: NodeId): PriskCommand {
  const shape = newToolShape(tool, frameBetween(start.p, end.p), newId);
  if (shape.kind.kind !== "connector") return { type: "addShape", slide, shape };
  const value: Connector = { ...shape.kind.value, ...(start.site ? { start: start.site } : {}), ...(end.site ? { end: end.site } : {}) };
  return { type: "addShape", slide, shape: { ...shape, kind: { kind: "connector", value } } };
}

const connectorOf = (shape: Shape): Connector | undefined => (shape.kind.kind === "connector" ? shape.kind.value : undefined);

/** The positions of a connector's two ends on the slide: its frame's start and end corners. */
export function connectorEnds(shape: Shape): { start: Point; end: Point } {
  const { w, h } = shape.transform;
  return { start: toSlide(shape.transform, 0, 0), end: toSlide(shape.transform, w, h) };
}

/** The frame from the moved end and the other end, and the ends' attachments (the moved one snapped or none). */
export function moveConnectorEndCommands(shape: Shape, which: "start" | "end", end: ConnectorEnd): PriskCommand | undefined {
  const connector = connectorOf(shape);
  if (!connector) return undefined;
  const ends = connectorEnds(shape);
  const frame = which === "start" ? frameBetween(end.p, ends.end) : frameBetween(ends.start, end.p);
  const moved = end.site ?? null;
  const patch = which === "start" ? { start: moved, end: connector.end ?? null } : { start: connector.start ?? null, end: moved };
  return {
    type: "compound",
    commands: [
      { type: "setTransform", shapes: [[shape.id, frame]] },
      { type: "setConnector", shape: shape.id, patch },
    ],
  };
}

function nearest(sites: readonly SlideSite[], p: Point): SlideSite | undefined {
  let best: SlideSite | undefined;
  for (const s of sites) if (!best || Math.hypot(s.x - p.x, s.y - p.y) < Math.hypot(best.x - p.x, best.y - p.y)) best = s;
  return best;
}

/**
 * Re-attaches an attached connector's ends to the sites nearest each other: the start towards the
 * present end, then the end towards the start's new site. `sitesFor` gives a shape's sites.
 */
export function rerouteCommand(shape: Shape, sitesFor: (id: NodeId) => readonly SlideSite[]): PriskCommand | undefined {
  const connector = connectorOf(shape);
  if (!connector || (!connector.start && !connector.end)) return undefined;
  const corners = connectorEnds(shape);
  const at = (attach: Attach | null | undefined, fallback: Point): Point => {
    const site = attach ? sitesFor(attach.shape)[attach.site] : undefined;
    return site ?? fallback;
  };
  const endAt = at(connector.end, corners.end);
  const startSite = connector.start ? nearest(sitesFor(connector.start.shape), endAt) : undefined;
  const startAt = startSite ?? at(connector.start, corners.start);
  const endSite = connector.end ? nearest(sitesFor(connector.end.shape), startAt) : undefined;
  const start = startSite ? { shape: startSite.shape, site: startSite.site } : (connector.start ?? null);
  const end = endSite ? { shape: endSite.shape, site: endSite.site } : (connector.end ?? null);
  if (start?.site === connector.start?.site && end?.site === connector.end?.site) return undefined;
  return { type: "setConnector", shape: shape.id, patch: { start, end } };
}

/** The connector's new kind; elbow and curved ones keep their bends, 2 when they have none. */
export function connectorKindCommand(shape: Shape, kind: ConnectorKind): PriskCommand | undefined {
  const connector = connectorOf(shape);
  if (!connector || connector.kind === kind) return undefined;
  return { type: "setConnector", shape: shape.id, patch: kind === "straight" ? { kind } : { kind, bends: connector.bends ?? 2 } };
}

const withKind = (old: ArrowEnd | undefined, kind: ArrowEnd["kind"]): ArrowEnd => ({
  kind,
  width: old?.width ?? "medium",
  length: old?.length ?? "medium",
});

/** Head and tail of the given kinds, each keeping the present end's size ("medium" without one). */
export function arrowsCommand(shape: Shape, head: ArrowEnd["kind"], tail: ArrowEnd["kind"]): PriskCommand | undefined {
  const connector = connectorOf(shape);
  if (!connector) return undefined;
  return { type: "setConnector", shape: shape.id, patch: { head: withKind(connector.head, head), tail: withKind(connector.tail, tail) } };
}

/** Every arrowhead of the connector at the size; nothing without arrowheads. */
export function arrowSizeCommand(shape: Shape, size: ArrowEnd["width"]): PriskCommand | undefined {
  const connector = connectorOf(shape);
  if (!connector) return undefined;
  const patch: Record<string, ArrowEnd> = {};
  for (const which of ["head", "tail"] as const) {
    const end = connector[which];
    if (end && end.kind !== "none") patch[which] = { ...end, width: size, length: size };
  }
  return Object.keys(patch).length > 0 ? { type: "setConnector", shape: shape.id, patch } : undefined;
}

export interface ArrowPreset {
  readonly id: string;
  readonly head: ArrowEnd["kind"];
  readonly tail: ArrowEnd["kind"];
}

/** The "Arrows" menu, in order; each label is "prisk.arrows." + id. */
export const arrowPresets: readonly ArrowPreset[] = (
  [
    ["none", "none", "none"],
    ["end", "none", "triangle"],
    ["start", "triangle", "none"],
    ["both", "triangle", "triangle"],
    ["stealthEnd", "none", "stealth"],
    ["openEnd", "none", "arrow"],
    ["diamondEnd", "none", "diamond"],
    ["ovalEnd", "none", "oval"],
    ["ovalBoth", "oval", "oval"],
  ] as const
).map(([id, head, tail]) => ({ id, head, tail }));
