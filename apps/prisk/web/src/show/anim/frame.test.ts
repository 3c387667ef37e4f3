import { describe, expect, it } from "vitest";
import type { Animation } from "../../model";
import { barOrder, bounce, effectFrame, repeatProgress, revealMask, type EffectFrame } from "./frame";

const slideSize = { width: 960, height: 540 };
const base = { x: 300, y: 200, width: 100, height: 60, rotation: 10, scale: 1 };
const anim = (effect: string, fields: Partial<Animation> = {}): Animation => ({
  id: 9,
  shape: 2,
  kind: "entrance",
  effect,
  durationMs: 500,
  ...fields,
});

describe("effect frames at the start, middle and end", () => {
  it.each<[string, Animation, [Partial<EffectFrame>, Partial<EffectFrame>, Partial<EffectFrame>]]>([
    ["fly in from the left", anim("flyIn", { direction: "left" }), [{ x: -50, y: 200 }, { x: 212.5 }, { x: 300, y: 200 }]],
    ["fly in from the right", anim("flyIn", { direction: "right" }), [{ x: 1010, y: 200 }, { x: 477.5 }, { x: 300, y: 200 }]],
    ["fly in from the top", anim("flyIn", { direction: "up" }), [{ x: 300, y: -30 }, { y: 142.5 }, { x: 300, y: 200 }]],
    ["fly in from below by default", anim("flyIn"), [{ x: 300, y: 570 }, { y: 292.5 }, { x: 300, y: 200 }]],
    ["fly in from a corner", anim("flyIn", { direction: "rightUp" }), [{ x: 1010, y: -30 }, {}, { x: 300, y: 200 }]],
    ["fly out to the left", anim("flyIn", { kind: "exit", direction: "left" }), [{ x: 300 }, { x: 37.5 }, { x: -50 }]],
    ["fade", anim("fade"), [{ opacity: 0 }, { opacity: 0.75 }, { opacity: 1 }]],
    ["fade out", anim("fade", { kind: "exit" }), [{ opacity: 1 }, { opacity: 0.25 }, { opacity: 0 }]],
    [
      "zoom from the slide centre",
      anim("zoom", { direction: "slideCenter" }),
      [
        { x: 480, y: 270, scale: 0, opacity: 0 },
        { x: 345, y: 217.5, scale: 0.75 },
        { x: 300, y: 200, scale: 1, opacity: 1 },
      ],
    ],
    ["zoom in place", anim("zoom"), [{ x: 300, y: 200, scale: 0 }, { scale: 0.75 }, { x: 300, scale: 1 }]],
    ["appear", anim("appear"), [{ opacity: 0 }, { opacity: 1 }, { opacity: 1 }]],
    ["disappear", anim("appear", { kind: "exit" }), [{ opacity: 1 }, { opacity: 1 }, { opacity: 0 }]],
    ["bounce", anim("bounce"), [{ y: 65, opacity: 0 }, { opacity: 1 }, { y: 200, opacity: 1 }]],
    ["bounce out", anim("bounce", { kind: "exit" }), [{ y: 200, opacity: 1 }, {}, { y: 65, opacity: 0 }]],
    ["float up", anim("float"), [{ y: 254, opacity: 0 }, { y: 213.5 }, { y: 200, opacity: 1 }]],
    ["float down", anim("float", { direction: "down" }), [{ y: 146 }, { y: 186.5 }, { y: 200 }]],
    ["grow and turn", anim("growTurn"), [{ scale: 0, rotation: -80 }, { rotation: -12.5 }, { scale: 1, rotation: 10 }]],
    ["spin half way", anim("spin", { kind: "emphasis", amount: 90 }), [{ rotation: 10 }, { rotation: 55 }, { rotation: 100 }]],
    ["grow", anim("growShrink", { kind: "emphasis" }), [{ scale: 1 }, { scale: 1.25 }, { scale: 1.5 }]],
    ["teeter settles", anim("teeter", { kind: "emphasis" }), [{ rotation: 10 }, { rotation: 10 }, { rotation: 10 }]],
    ["transparency", anim("transparency", { kind: "emphasis" }), [{ opacity: 1 }, { opacity: 0.75 }, { opacity: 0.5 }]],
    ["wave", anim("wave", { kind: "emphasis" }), [{ y: 200 }, { y: 173 }, { y: 200 }]],
    [
      "a motion path",
      anim("pathCustom", { kind: "path", path: "M 0 0 L 0.5 0 L 0.5 0.5 E" }),
      [
        { x: 300, y: 200 },
        { x: 780, y: 200 },
        { x: 780, y: 470 },
      ],
    ],
    [
      "a motion path that does not parse",
      anim("pathCustom", { kind: "path", path: "M 0 0 X" }),
      [{ x: 300, y: 200 }, { x: 300 }, { x: 300, y: 200 }],
    ],
    ["a media command", anim("mediaPlay", { kind: "media" }), [{ x: 300, opacity: 1 }, { opacity: 1 }, { opacity: 1 }]],
    ["an unknown effect", anim("sparkle"), [{ x: 300, opacity: 1, scale: 1 }, {}, { opacity: 1 }]],
  ])("%s", (_, a, [atStart, atHalf, atEnd]) => {
    [atStart, atHalf, atEnd].forEach((expected, i) => {
      const frame = effectFrame(a, i / 2, base, slideSize);
      for (const [key, value] of Object.entries(expected))
        expect(frame[key as keyof EffectFrame], `${key} at ${i / 2}`).toBeCloseTo(value as number, 6);
    });
  });

  it.each<[string, Animation, number, Partial<EffectFrame>]>([
    ["wipe down shows a growing bottom part", anim("wipe"), 0.5, { clip: { x: 0, y: 15, width: 100, height: 45 } }],
    ["wipe up shows the top part", anim("wipe", { direction: "up" }), 1, { clip: { x: 0, y: 0, width: 100, height: 60 } }],
    ["wipe right shows the right part", anim("wipe", { direction: "right" }), 0.5, { clip: { x: 25, y: 0, width: 75, height: 60 } }],
    ["wipe left shows the left part", anim("wipe", { direction: "left" }), 0, { clip: { x: 0, y: 0, width: 0.01, height: 60 } }],
    [
      "split horizontally inward",
      anim("split", { direction: "horizontalIn" }),
      1,
      { reveal: { shape: "split", q: 1, vertical: false, inward: true } },
    ],
    ["split by default", anim("split"), 0, { reveal: { shape: "split", q: 0, vertical: true, inward: false } }],
    ["circle in", anim("circle"), 0.5, { reveal: { shape: "circle", q: 0.75, inward: true } }],
    ["wheel of two spokes", anim("wheel", { amount: 2 }), 1, { reveal: { shape: "wheel", q: 1, spokes: 2 } }],
    ["vertical bars", anim("randomBars", { direction: "vertical" }), 1, { reveal: { shape: "bars", q: 1, vertical: true } }],
    ["a colour", anim("fillColor", { kind: "emphasis", color: "00FF00" }), 0.5, { tint: { target: "fill", color: "#00FF00", t: 0.5 } }],
    ["a font colour by default", anim("fontColor", { kind: "emphasis" }), 1, { tint: { target: "font", color: "#FF0000", t: 1 } }],
    ["darken", anim("darken", { kind: "emphasis" }), 0.5, { filter: { kind: "darken", t: 0.5 } }],
    ["a bold flash is over at the end", anim("boldFlash", { kind: "emphasis" }), 1, { bold: false }],
    ["a bold flash shows during", anim("boldFlash", { kind: "emphasis" }), 0.5, { bold: true }],
    ["swivel turns about the vertical", anim("swivel", { direction: "vertical" }), 1, { scaleY: 1, opacity: 1 }],
  ])("%s", (_, a, p, expected) => {
    const frame = effectFrame(a, p, base, slideSize);
    for (const [key, value] of Object.entries(expected)) {
      const got = frame[key as keyof EffectFrame];
      if (typeof value === "number") expect(got).toBeCloseTo(value, 6);
      else if (key === "clip")
        for (const [k, v] of Object.entries(value)) expect((got as unknown as Record<string, number>)[k]).toBeCloseTo(v as number, 6);
      else expect(got).toEqual(value);
    }
  });

  it("runs repeats and the way back", () => {
    const twice = anim("spin", { kind: "emphasis", repeat: { kind: "times", value: 2000 } });
    expect([0, 0.25, 0.5, 0.75, 1].map((p) => repeatProgress(twice, p))).toEqual([0, 0.5, 0, 0.5, 1]);
    const back = anim("spin", { kind: "emphasis", autoReverse: true });
    expect([0, 0.25, 0.5, 1].map((p) => repeatProgress(back, p))).toEqual([0, 0.5, 1, 0]);
    expect(effectFrame(back, 1, base, slideSize).rotation).toBeCloseTo(10, 9);
    expect(effectFrame(anim("fade"), Number.NaN, base, slideSize).opacity).toBe(0);
    expect(effectFrame(anim("fade"), 3, base, slideSize).opacity).toBe(1);
  });

  it("bounces to rest", () => {
    expect([0, 1 / 2.75, 1].map(bounce).map((v) => Math.round(v * 1e9) / 1e9)).toEqual([0, 1, 1]);
    expect(bounce(0.5)).toBeCloseTo(0.765625, 9);
  });
});

describe("reveal masks", () => {
  it("shuffles the 24 bars in a fixed order", () => {
    expect([...barOrder].sort((a, b) => a - b)).toEqual(Array.from({ length: 24 }, (_, i) => i));
    expect(barOrder).not.toEqual(Array.from({ length: 24 }, (_, i) => i));
    const rows = revealMask({ shape: "bars", q: 0.5 }, 240, 48);
    expect(rows.parts).toHaveLength(12);
    expect(rows.parts[0]).toEqual({ kind: "rect", x: 0, y: (barOrder[0] ?? 0) * 2, width: 240, height: 2.5 });
    expect(revealMask({ shape: "bars", q: 0.01, vertical: true }, 240, 48).parts).toEqual([
      { kind: "rect", x: (barOrder[0] ?? 0) * 10, y: 0, width: 10.5, height: 48 },
    ]);
  });

  it.each([
    [
      { shape: "split", q: 0.5, vertical: true, inward: true } as const,
      [
        [0, 0, 25, 50],
        [75, 0, 25, 50],
      ],
    ],
    [
      { shape: "split", q: 0.5, vertical: false, inward: true } as const,
      [
        [0, 0, 100, 12.5],
        [0, 37.5, 100, 12.5],
      ],
    ],
    [{ shape: "split", q: 0.5, vertical: true } as const, [[25, 0, 50, 50]]],
    [{ shape: "split", q: 0.5 } as const, [[0, 12.5, 100, 25]]],
    [{ shape: "box", q: 0.5 } as const, [[25, 12.5, 50, 25]]],
    [
      { shape: "plus", q: 1 } as const,
      [
        [-25, 12.5, 150, 25],
        [25, -12.5, 50, 75],
      ],
    ],
  ])("%j", (reveal, rects) => {
    expect(revealMask(reveal, 100, 50).parts).toEqual(rects.map(([x, y, width, height]) => ({ kind: "rect", x, y, width, height })));
  });

  it("closes inward shapes from the outside and keeps the wheel's sectors apart", () => {
    const inward = revealMask({ shape: "circle", q: 1, inward: true }, 100, 50);
    expect(inward.parts).toEqual([{ kind: "ellipse", x: 50, y: 25, rx: 0.01, ry: 0.01 }]);
    expect(inward.outer).toEqual({ kind: "rect", x: -100, y: -50, width: 300, height: 150 });
    expect(revealMask({ shape: "diamond", q: 0.5 }, 100, 50)).toEqual({
      parts: [
        {
          kind: "polygon",
          points: [
            [50, 0],
            [100, 25],
            [50, 50],
            [0, 25],
          ],
        },
      ],
    });
    const wheel = revealMask({ shape: "wheel", q: 0.5, spokes: 4 }, 100, 50);
    expect(wheel.parts).toHaveLength(4);
    const first = wheel.parts[0];
    const points = first?.kind === "polygon" ? first.points : [];
    expect(points).toHaveLength(26);
    const r = Math.hypot(100, 50);
    expect(points[1]?.[0]).toBeCloseTo(50, 9);
    expect(points[1]?.[1]).toBeCloseTo(25 - r, 9);
    expect(points[25]?.[0]).toBeCloseTo(50 + r * Math.cos(-Math.PI / 4), 9);
  });
});
