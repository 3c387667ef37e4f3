// The drawing gestures of the shape, line and connector tools: the rectangle a drag spans (a
// square with Shift), a free connector end turned to 45° steps with Shift, and what a release
// makes of the gesture, a click (under 3 screen pixels) placing the tool's default size.
import type { ConnectorEnd } from "../../../geometry/connectors";
import type { Point } from "../../../geometry/frame";
import { defaultToolFrame, type Tool } from "../../../geometry/tools";
import type { Transform } from "../../../model";

const EMU_PER_PX = 9525;
/** The width of a connector placed by a click. */
const connectorWidth = 914400;

export interface DrawGesture {
  readonly start: ConnectorEnd;
  readonly end: ConnectorEnd;
  /** Shift as the last pointer event had it. */
  readonly shift: boolean;
}

/** The end turned about the start to the nearest multiple of 45°, at the same length, rounded. */
export function snapAngle(start: Point, end: Point): Point {
  const dx = end.x - start.x;
  const dy = end.y - start.y;
  const length = Math.hypot(dx, dy);
  const step = Math.PI / 4;
  const angle = Math.round(Math.atan2(dy, dx) / step) * step;
  return { x: Math.round(start.x + length * Math.cos(angle)), y: Math.round(start.y + length * Math.sin(angle)) };
}

/** The rectangle two points span, with Shift a square of the larger side growing away from the start. */
export function dragFrame(start: Point, end: Point, shift: boolean): Transform {
  let w = Math.abs(end.x - start.x);
  let h = Math.abs(end.y - start.y);
  if (shift) w = h = Math.max(w, h);
  const x = end.x < start.x ? start.x - w : start.x;
  const y = end.y < start.y ? start.y - h : start.y;
  return { x: Math.round(x), y: Math.round(y), w: Math.round(w), h: Math.round(h), rotationDeg: 0 };
}

/** Whether the two points lie less than 3 screen pixels apart. */
export const isClick = (a: Point, b: Point, scale: number): boolean => Math.hypot(a.x - b.x, a.y - b.y) < (3 / scale) * EMU_PER_PX;

/** The connector's far end as the gesture gives it: snapped to 45° with Shift when free. */
export function connectorEnd(g: DrawGesture): ConnectorEnd {
  return g.shift && !g.end.site ? { p: snapAngle(g.start.p, g.end.p) } : g.end;
}

/** What a released gesture of a connector tool draws: a click gives one default width to the right. */
export function releasedConnector(g: DrawGesture, scale: number): { start: ConnectorEnd; end: ConnectorEnd } {
  if (isClick(g.start.p, g.end.p, scale)) return { start: g.start, end: { p: { x: g.start.p.x + connectorWidth, y: g.start.p.y } } };
  return { start: g.start, end: connectorEnd(g) };
}

/** What a released gesture of another tool places: a click the tool's default frame at the click. */
export function releasedFrame(tool: Tool, g: DrawGesture, scale: number): { frame: Transform; dragged: boolean } {
  if (isClick(g.start.p, g.end.p, scale)) return { frame: defaultToolFrame(tool, g.start.p), dragged: false };
  return { frame: dragFrame(g.start.p, g.end.p, g.shift), dragged: true };
}
