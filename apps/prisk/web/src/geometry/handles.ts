// Adjust handles: where a handle sits for given adjust values, and the values for a dragged point.
import type { AdjustHandle, HandleAxis, Transform } from "../model";
import { toShape, toSlide, type Point } from "./frame";

export type AdjustValues = Readonly<Record<string, number>>;

const fullTurn = 21600000;
const clamp = (v: number, min: number, max: number) => Math.min(max, Math.max(min, v));

type Sample = readonly [number, number];

/** Each pair of neighbouring samples, in order. */
function neighbours(samples: readonly Sample[]): [Sample, Sample][] {
  return samples.slice(1).map((next, i) => [samples[i] ?? next, next]);
}

/** The coordinate of a value on an axis: piecewise through the samples inside their range. */
export function axisCoordinate(axis: HandleAxis, value: number): number {
  const samples = axis.samples ?? [];
  const first = samples[0];
  const last = samples[samples.length - 1];
  if (samples.length >= 2 && first && last && value >= first[0] && value <= last[0]) {
    for (const [[v0, c0], [v1, c1]] of neighbours(samples)) {
      if (value >= v0 && value <= v1) return v1 === v0 ? c0 : c0 + ((value - v0) / (v1 - v0)) * (c1 - c0);
    }
  }
  return axis.base + axis.k * value;
}

/** The value of a coordinate on an axis, clamped to the axis range and rounded. */
export function axisValue(axis: HandleAxis, coordinate: number): number {
  const finish = (v: number) => Math.round(clamp(v, axis.min, axis.max));
  const samples = axis.samples ?? [];
  const linear = axis.k === 0 ? 0 : (coordinate - axis.base) / axis.k;
  if (samples.length < 2) return finish(linear);
  for (const [[v0, c0], [v1, c1]] of neighbours(samples)) {
    if (coordinate >= Math.min(c0, c1) && coordinate <= Math.max(c0, c1)) {
      return finish(c1 === c0 ? v0 : v0 + ((coordinate - c0) / (c1 - c0)) * (v1 - v0));
    }
  }
  const values = samples.map(([v]) => v);
  if (axis.k !== 0 && Number.isFinite(linear) && (linear < Math.min(...values) || linear > Math.max(...values))) return finish(linear);
  const nearest = samples.reduce((best, s) => (Math.abs(s[1] - coordinate) < Math.abs(best[1] - coordinate) ? s : best));
  return finish(nearest[0]);
}

/** The handle's point in shape coordinates; `size` is the frame size the definition was made for. */
export function handlePosition(handle: AdjustHandle, values: AdjustValues, size: { w: number; h: number }): Point {
  const x = handle.xAxis && values[handle.xAxis.adj] !== undefined ? values[handle.xAxis.adj] : undefined;
  const y = handle.yAxis && values[handle.yAxis.adj] !== undefined ? values[handle.yAxis.adj] : undefined;
  if (handle.polar) {
    const cx = size.w / 2;
    const cy = size.h / 2;
    const radius = handle.xAxis && x !== undefined ? axisCoordinate(handle.xAxis, x) : Math.hypot(handle.x - cx, handle.y - cy);
    const angle = y !== undefined ? ((y / 60000) * Math.PI) / 180 : Math.atan2(handle.y - cy, handle.x - cx);
    return { x: cx + radius * Math.cos(angle), y: cy + radius * Math.sin(angle) };
  }
  return {
    x: handle.xAxis && x !== undefined ? axisCoordinate(handle.xAxis, x) : handle.x,
    y: handle.yAxis && y !== undefined ? axisCoordinate(handle.yAxis, y) : handle.y,
  };
}

/** The adjust values that put the handle at a point of shape coordinates. */
export function valuesForPoint(handle: AdjustHandle, point: Point, size: { w: number; h: number }): Record<string, number> {
  const values: Record<string, number> = {};
  if (handle.polar) {
    const dx = point.x - size.w / 2;
    const dy = point.y - size.h / 2;
    if (handle.yAxis) {
      const { min, max } = handle.yAxis;
      let degrees = (Math.atan2(dy, dx) * 180) / Math.PI;
      degrees = ((degrees % 360) + 360) % 360;
      let angle = Math.round(degrees * 60000);
      if (angle < min && angle + fullTurn <= max) angle += fullTurn;
      else if (angle > max && angle - fullTurn >= min) angle -= fullTurn;
      values[handle.yAxis.adj] = Math.round(clamp(angle, min, max));
    }
    if (handle.xAxis) values[handle.xAxis.adj] = axisValue(handle.xAxis, Math.hypot(dx, dy));
    return values;
  }
  if (handle.xAxis) values[handle.xAxis.adj] = axisValue(handle.xAxis, point.x);
  if (handle.yAxis) values[handle.yAxis.adj] = axisValue(handle.yAxis, point.y);
  return values;
}

export function handleOnSlide(handle: AdjustHandle, values: AdjustValues, frame: Transform): Point {
  const p = handlePosition(handle, values, frame);
  return toSlide(frame, p.x, p.y);
}

export function valuesForSlidePoint(handle: AdjustHandle, frame: Transform, point: Point): Record<string, number> {
  return valuesForPoint(handle, toShape(frame, point.x, point.y), frame);
}

/** The values after moving the handle by (dx, dy) on the slide: keyboard nudging. */
export function nudgedValues(handle: AdjustHandle, values: AdjustValues, frame: Transform, dx: number, dy: number): Record<string, number> {
  const at = handleOnSlide(handle, values, frame);
  return valuesForSlidePoint(handle, frame, { x: at.x + dx, y: at.y + dy });
}

/** The middle handle of an elbow connector of size w × h. */
export function elbowHandle(w: number, h: number, adjust: AdjustValues = {}): AdjustHandle {
  const adj1 = adjust["adj1"] ?? 50000;
  return { x: (w * adj1) / 100000, y: h / 2, xAxis: { adj: "adj1", base: 0, k: w / 100000, min: -1000000, max: 1000000 } };
}
