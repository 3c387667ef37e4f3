import { describe, expect, it } from "vitest";
import themes from "../../generated/themes.json";
import type { Presentation, Shape, ShapePaths, Slide, TextBody, Theme } from "../../model";
import type { EditingSession } from "../../store/EditorState";
import { overlayGeometry } from "./overlayGeometry";

const PX = 9525;
const theme = (themes as unknown as { theme: Theme }[])[0]?.theme as Theme;
const text = (t: string, props: TextBody["props"] = {}): TextBody => ({
  props: { insets: { left: 0, top: 0, right: 0, bottom: 0 }, ...props },
  paragraphs: t.split("\n").map((line) => ({ runs: line ? [{ text: line }] : [] })),
});
const auto = (id: number, x: number, y: number, w: number, h: number, body?: TextBody, extra: Partial<Shape> = {}): Shape =>
  ({
    id,
    name: `s${id}`,
    transform: { x: x * PX, y: y * PX, w: w * PX, h: h * PX },
    kind: { kind: "auto", value: { geometry: "rect", ...(body ? { text: body } : {}) } },
    ...extra,
  }) as Shape;
const group = (id: number, x: number, y: number, children: Shape[]): Shape =>
  ({
    id,
    name: `g${id}`,
    transform: { x: x * PX, y: y * PX, w: 500 * PX, h: 500 * PX },
    kind: { kind: "group", value: { children } },
  }) as Shape;

function geometryOf(shapes: Shape[], edited: number, typed?: string, entry?: ShapePaths) {
  const slide: Slide = { id: 1, layout: "blank", shapes };
  const pres: Presentation = {
    slideSize: { width: 1280 * PX, height: 720 * PX },
    slides: [slide],
    master: {},
    layouts: [],
    theme,
    media: [],
  };
  const found = (list: Shape[]): Shape | undefined =>
    list.flatMap((s) =>
      s.id === edited ? [s] : s.kind.kind === "group" ? [found(s.kind.value.children as Shape[])].flatMap((f) => f ?? []) : [],
    )[0];
  const stored = found(shapes)?.kind.value as { text?: TextBody };
  const body = stored.text ?? text("");
  const session: EditingSession = {
    shape: edited,
    text: typed ?? body.paragraphs.map((p) => p.runs.map((r) => r.text).join("")).join("\n"),
    start: 0,
    end: 0,
  };
  return overlayGeometry({ pres, slide, masterView: undefined, session, body, entry, translate: (key) => `[${key}]` });
}

describe("where the editing overlay lies", () => {
  it("places a grouped shape by the groups around it, with its turn and the preset's text rectangle", () => {
    const inner = auto(3, 10, 20, 200, 100, text("Hi"), {
      transform: { x: 10 * PX, y: 20 * PX, w: 200 * PX, h: 100 * PX, rotationDeg: 30 },
    });
    const entry: ShapePaths = { paths: [], sites: [], textRect: { l: 20 * PX, t: 10 * PX, r: 180 * PX, b: 90 * PX } };
    const g = geometryOf([group(1, 100, 50, [group(2, 5, 5, [inner])])], 3, undefined, entry);
    expect(g && [g.box, g.rotation, g.rect]).toEqual([{ x: 115, y: 75, w: 200, h: 100 }, 30, { x: 20, y: 10, w: 160, h: 80 }]);
  });

  it("mirrors the text rectangle with a flipped frame", () => {
    const flipped = auto(1, 0, 0, 200, 100, text("Hi"), { transform: { x: 0, y: 0, w: 200 * PX, h: 100 * PX, flipH: true } });
    const entry: ShapePaths = { paths: [], sites: [], textRect: { l: 0, t: 0, r: 50 * PX, b: 100 * PX } };
    expect(geometryOf([flipped], 1, undefined, entry)?.rect).toEqual({ x: 150, y: 0, w: 50, h: 100 });
  });

  it("grows a top-level box that resizes to its text, not one inside a group", () => {
    const long = text("one\ntwo\nthree\nfour\nfive", { autofit: "resize", wrap: true });
    const top = geometryOf([auto(1, 0, 0, 200, 20, long)], 1);
    expect(top?.box.h).toBeGreaterThan(100);
    expect(top?.rect.h).toBe(top?.box.h);
    expect(geometryOf([group(2, 0, 0, [auto(1, 0, 0, 200, 20, long)])], 1)?.box.h).toBe(20);
  });

  it("brings the shrink of a fitted body up to date", () => {
    const g = geometryOf([auto(1, 0, 0, 200, 40, text("a\nb\nc\nd\ne\nf", { autofit: "shrink" }))], 1);
    expect(g?.placed.scale).toBeLessThan(1);
    expect(g?.body.props.fontScale).toBeLessThan(100000);
  });

  it.each([
    { name: "a stacked body", props: { vert: "stacked" as const }, want: { vert: "stacked", columns: 1, stacked: true } },
    { name: "columns", props: { columns: 3, columnSpacing: 10 * PX }, want: { vert: "horizontal", columns: 3, stacked: false } },
    {
      name: "a turned body",
      props: { vert: "rotate270" as const, anchor: "bottom" as const },
      want: { vert: "rotate270", columns: 1, stacked: false },
    },
  ])("lays out $name", ({ props, want }) => {
    const g = geometryOf([auto(1, 0, 0, 200, 100, text("WiW", props))], 1);
    expect(g && { vert: g.vert, columns: g.columns, stacked: g.stackedWidth !== undefined }).toEqual(want);
    // The widest single character plus a pixel: "W" at 18 pt is 12 px in the estimating measure.
    if (want.stacked) expect(g?.stackedWidth).toBe(13);
  });

  it("shows an empty placeholder's prompt, and none once it has text or outside placeholders", () => {
    const empty = auto(1, 0, 0, 200, 100, text(""), { placeholder: "title" });
    const prompt = geometryOf([empty], 1)?.prompt;
    expect(prompt?.map((p) => p.runs.map((r) => r.text).join(""))).toEqual(["[prisk.prompt.title]"]);
    expect(geometryOf([auto(1, 0, 0, 200, 100, text(""), { placeholder: "title" })], 1, "x")?.prompt).toBeUndefined();
    expect(geometryOf([auto(1, 0, 0, 200, 100, text(""))], 1)?.prompt).toBeUndefined();
  });

  it("gives the paragraphs their runs, levels and bullets as rich text", () => {
    const body: TextBody = {
      props: {},
      paragraphs: [
        { props: { bullet: { kind: "char", value: "•" }, level: 1 }, runs: [{ text: "a", props: { bold: true } }] },
        { runs: [{ text: "b", hyperlink: { target: { kind: "url", value: "https://example.com/" } } }] },
      ],
    };
    const [first, second] = geometryOf([auto(1, 0, 0, 400, 200, body)], 1)?.paragraphs ?? [];
    expect([first?.level, first?.bullet?.label, first?.runs[0]?.style?.["font-weight"]]).toEqual([1, "•", "700"]);
    expect([second?.runs[0]?.link, second?.runs[0]?.style?.["text-decoration"]]).toEqual([true, "underline"]);
  });
});

describe("the editing overlay of a table cell", () => {
  const cell = (t: string, more: object = {}) => ({ text: text(t), ...more });
  // Columns 100 and 200 pixels, rows 40 and 60; the left column's two cells merged.
  const table: Shape = {
    id: 7,
    name: "t7",
    transform: { x: 100 * PX, y: 50 * PX, w: 300 * PX, h: 100 * PX },
    kind: {
      kind: "table",
      value: {
        cols: [{ width: 100 * PX }, { width: 200 * PX }],
        rows: [{ height: 40 * PX }, { height: 60 * PX }],
        cells: [
          [cell("A", { rowSpan: 2 }), cell("B")],
          [cell("", { covered: true }), cell("D")],
        ],
      },
    },
  } as Shape;
  const at = (row: number, col: number, typed = "typed") => {
    const slide: Slide = { id: 1, layout: "blank", shapes: [table] };
    const pres: Presentation = {
      slideSize: { width: 1280 * PX, height: 720 * PX },
      slides: [slide],
      master: {},
      layouts: [],
      theme,
      media: [],
    };
    const session: EditingSession = { shape: 7, cell: { row, col }, text: typed, start: 0, end: 0 };
    return overlayGeometry({ pres, slide, masterView: undefined, session, body: text(typed), entry: undefined, translate: (k) => k });
  };

  it.each([
    [0, 1, { x: 200, y: 50, w: 200, h: 40 }],
    [1, 1, { x: 200, y: 90, w: 200, h: 60 }],
    [0, 0, { x: 100, y: 50, w: 100, h: 100 }],
  ])("lays cell (%i, %i) over its box, unturned, the whole cell its text area", (row, col, box) => {
    const g = at(row, col);
    expect(g && [g.box, g.rotation, g.rect, g.cell]).toEqual([box, 0, { x: 0, y: 0, ...{ w: box.w, h: box.h } }, { row, col }]);
    expect(g?.paragraphs.map((p) => p.runs.map((r) => r.text).join(""))).toEqual(["typed"]);
  });

  it("has no overlay for a covered cell", () => expect(at(1, 0)).toBeUndefined());

  it("grows the cell's box downwards with the lines typed into it", () => {
    const g = at(0, 1, "one\ntwo\nthree\nfour");
    expect(g?.box.y).toBe(50);
    expect(g?.box.h).toBeGreaterThan(40);
    expect(g?.rect.h).toBe(g?.box.h);
  });
});
