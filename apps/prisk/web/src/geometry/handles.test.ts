import { describe, expect, it } from "vitest";
import type { AdjustHandle, HandleAxis } from "../model";
import { toShape, toSlide } from "./frame";
import { axisValue, elbowHandle, handleOnSlide, handlePosition, nudgedValues, valuesForPoint } from "./handles";

const size = { w: 200, h: 100 };
const angleAxis = (min: number, max: number): HandleAxis => ({ adj: "adj1", base: 0, k: 1, min, max });

describe("polar handles", () => {
  it.each([
    ["straight right", { x: 150, y: 50 }, 0, 21600000, 0],
    ["straight above", { x: 100, y: 0 }, 0, 21600000, 16200000],
    [
      "at 350 degrees on a signed range",
      { x: 100 + Math.cos((350 * Math.PI) / 180), y: 50 + Math.sin((350 * Math.PI) / 180) },
      -5400000,
      5400000,
      -600000,
    ],
    [
      "at 10 degrees on a range above a full turn",
      { x: 100 + Math.cos(Math.PI / 18), y: 50 + Math.sin(Math.PI / 18) },
      21600000,
      32400000,
      22200000,
    ],
    ["outside the range", { x: 100, y: 100 }, 0, 3600000, 3600000],
  ])("gives the angle of a point %s", (_name, point, min, max, value) => {
    const handle: AdjustHandle = { x: 0, y: 0, polar: true, yAxis: angleAxis(min, max) };
    expect(valuesForPoint(handle, point, size)).toEqual({ adj1: value });
  });

  it("puts the handle at its radius and angle and reads both back", () => {
    const handle: AdjustHandle = {
      x: 150,
      y: 50,
      polar: true,
      xAxis: { adj: "r", base: 0, k: 0.001, min: 0, max: 100000 },
      yAxis: { adj: "a", base: 0, k: 1, min: 0, max: 21600000 },
    };
    const at = handlePosition(handle, { r: 40000, a: 5400000 }, size);
    expect(at.x).toBeCloseTo(100);
    expect(at.y).toBeCloseTo(90);
    expect(valuesForPoint(handle, at, size)).toEqual({ r: 40000, a: 5400000 });
    // Without values the handle sits at its default position.
    expect(handlePosition(handle, {}, size)).toEqual({ x: 150, y: 50 });
  });
});

describe("cartesian axes", () => {
  const sampled: HandleAxis = {
    adj: "adj",
    base: 0,
    k: 2,
    min: 0,
    max: 50000,
    samples: [
      [0, 0],
      [10000, 100],
      [20000, 150],
      [20000, 170],
    ],
  };
  it.each([
    ["k 0 without samples", { adj: "adj", base: 5, k: 0, min: 10, max: 20 }, 99, 10],
    ["a linear axis, clamped", { adj: "adj", base: 10, k: 0.5, min: 0, max: 100 }, 500, 100],
    ["between samples", sampled, 125, 15000],
    ["on equal sample coordinates", sampled, 100, 10000],
    ["beyond the samples, by the linear rule", sampled, 90000, 45000],
  ])("reads %s", (_name, axis, coordinate, value) => {
    expect(axisValue(axis, coordinate)).toBe(value);
  });

  it("places a sampled handle piecewise and a nudged handle by its slide move", () => {
    const handle: AdjustHandle = { x: 0, y: 25, xAxis: sampled };
    expect(handlePosition(handle, { adj: 15000 }, size)).toEqual({ x: 125, y: 25 });
    const frame = { x: 1000, y: 2000, w: 200, h: 100, rotationDeg: 90 };
    // Turned by 90 degrees, a move down the slide is a move along the shape's x axis.
    expect(nudgedValues(handle, { adj: 10000 }, frame, 0, 25)).toEqual({ adj: 15000 });
  });

  it("gives an elbow connector its middle handle", () => {
    const handle = elbowHandle(1000, 400);
    expect(handlePosition(handle, {}, { w: 1000, h: 400 })).toEqual({ x: 500, y: 200 });
    expect(valuesForPoint(handle, { x: 250, y: 0 }, { w: 1000, h: 400 })).toEqual({ adj1: 25000 });
  });
});

describe("frames", () => {
  it.each([
    [{ x: 100, y: 200, w: 40, h: 20 }, 10, 5, { x: 110, y: 205 }],
    [{ x: 100, y: 200, w: 40, h: 20, flipH: true }, 10, 5, { x: 130, y: 205 }],
    [{ x: 100, y: 200, w: 40, h: 20, flipV: true }, 10, 5, { x: 110, y: 215 }],
    [{ x: 0, y: 0, w: 40, h: 20, rotationDeg: 180 }, 0, 0, { x: 40, y: 20 }],
  ])("maps a shape point of %j to the slide and back", (frame, x, y, slide) => {
    const p = toSlide(frame, x, y);
    expect(p.x).toBeCloseTo(slide.x);
    expect(p.y).toBeCloseTo(slide.y);
    const back = toShape(frame, p.x, p.y);
    expect(back.x).toBeCloseTo(x);
    expect(back.y).toBeCloseTo(y);
  });

  it("puts a handle on a flipped frame", () => {
    const handle: AdjustHandle = { x: 10, y: 10 };
    expect(handleOnSlide(handle, {}, { x: 0, y: 0, w: 100, h: 100, flipH: true })).toEqual({ x: 90, y: 10 });
  });
});
