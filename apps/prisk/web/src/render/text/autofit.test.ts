import { describe, expect, it } from "vitest";
import type { Presentation, Shape, Slide, TextBody } from "../../model";
import { autofitPatch, resizeToFitText, textFitHeight, textOverflows } from "./autofit";
import { noInsets } from "./testing";

// No master text styles: 24 px runs, 12 px per code point, 28.8 px lines; frames in EMU.
const px = 9525;
const slide: Slide = { id: 7, layout: "blank", shapes: [] };
const pres = {
  slideSize: { width: 960 * px, height: 540 * px },
  slides: [slide],
  master: {},
  layouts: [],
  media: [],
} as unknown as Presentation;

function textShape(text: TextBody, w: number, h: number): Shape {
  return {
    id: 1,
    name: "t",
    transform: { x: 0, y: 0, w: w * px, h: h * px },
    kind: { kind: "auto", value: { geometry: { kind: "preset", value: "rect" }, text } },
  } as unknown as Shape;
}

const lines = (n: number, props: TextBody["props"] = {}): TextBody => ({
  props: { insets: noInsets, ...props },
  paragraphs: Array.from({ length: n }, () => ({ runs: [{ text: "word" }] })),
});

describe("autofit", () => {
  it.each([
    { name: "fits", body: lines(3, { autofit: "shrink" }), h: 100, want: undefined },
    { name: "needs less spacing", body: lines(4, { autofit: "shrink" }), h: 100, want: { lineReduction: 20000 } },
    { name: "needs smaller text", body: lines(6, { autofit: "shrink" }), h: 100, want: { fontScale: 70000, lineReduction: 20000 } },
    {
      name: "stored values searched again",
      body: lines(3, { autofit: "shrink", fontScale: 62500, lineReduction: 20000 }),
      h: 100,
      want: {},
    },
    { name: "not shrinking", body: lines(9, { autofit: "none" }), h: 100, want: undefined },
  ])("autofitPatch when the text $name", ({ body, h, want }) => {
    const patch = autofitPatch(pres, slide, textShape(body, 200, h), body, { w: 200 * px, h: h * px });
    expect(patch).toEqual(want === undefined ? undefined : { insets: noInsets, autofit: "shrink", ...want });
  });

  it("tells overflowing text and the height that holds it", () => {
    const body = lines(4);
    expect(textOverflows(pres, slide, textShape(body, 200, 100))).toBe(true);
    expect(textOverflows(pres, slide, textShape(body, 200, 116))).toBe(false);
    expect(textFitHeight(pres, slide, textShape(body, 200, 100), body)).toBe(Math.round(4 * 28.8 * px));
    // the frame is twice the text rectangle's height
    expect(textFitHeight(pres, slide, textShape(body, 200, 100), body, { w: 200 * px, h: 50 * px })).toBe(Math.round(8 * 28.8 * px));
    expect(textFitHeight(pres, slide, textShape(body, 200, 100), { props: {}, paragraphs: [] })).toBe(2 * 45720);
    expect(textFitHeight(pres, slide, textShape(body, 200, 100), { props: { insets: noInsets }, paragraphs: [] })).toBe(38100);
    expect(textFitHeight(pres, slide, textShape(body, 200, 100), { ...body, props: { vert: "rotate90" } })).toBeUndefined();
  });

  it.each([
    {
      name: "unwrapped text widens the frame",
      props: { wrap: false },
      w: 40,
      want: { w: Math.ceil(48 + 1) * px, h: Math.round(28.8 * px) },
    },
    { name: "a wide frame stays", props: { wrap: false }, w: 300, want: { w: 300 * px, h: Math.round(28.8 * px) } },
    { name: "wrapped text grows down", props: {}, w: 30, want: { w: 30 * px, h: Math.round(2 * 28.8 * px) } },
  ])("resizeToFitText: $name", ({ props, w, want }) => {
    const body: TextBody = { props: { insets: noInsets, autofit: "resize", ...props }, paragraphs: [{ runs: [{ text: "word" }] }] };
    expect(resizeToFitText(pres, slide, textShape(body, w, 10), body)).toEqual(want);
    expect(resizeToFitText(pres, slide, textShape(body, w, 10), { ...body, props: { ...body.props, autofit: "shrink" } })).toBeUndefined();
  });
});
