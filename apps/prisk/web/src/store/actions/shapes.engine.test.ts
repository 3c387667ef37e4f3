// The store's shape, text and connector actions against the real engine: each call sends at most
// one "apply" with the expected command, and the engine takes it.
import { afterEach, describe, expect, it } from "vitest";
import { storeOnEngine, type StoreOnEngine } from "../../../test/fake-shell/relayStore";
import { shapeQuery } from "../../engine/shapeQuery";
import { setLocale } from "../../services/i18n/locale";
import { registerAppCatalogs } from "../../services/i18n/pageCatalogs";
import { notYet } from "../../engine/ShapePathCache";
import { sitesOf } from "../../geometry/connectors";
import type { PathCmd, PriskCommand, Shape } from "../../model";
import { formatDialogValues } from "../commands/formatDialog";
import { defaultViewProps } from "../EditorState";
import type { EditorStore } from "../EditorStore";
import { foundShape, selectedShapes, shapeById } from "../queries";
import { align, distribute, group, moveShapeToZ, nudge, rotateOrFlip, ungroup, zOrder } from "./arrange";
import { moveConnectorEnd, rerouteConnectors, setArrowSize, setArrows, setConnectorAdjust, setConnectorKind } from "./connectors";
import { run } from "./editing";
import { applyEditPoints, keyboardHandles, setEditPoints, stepHandle } from "./handles";
import { setAction, setLink } from "./links";
import { select } from "./selection";
import { shortcut } from "./shortcuts";
import {
  acceptedMediaType,
  applyFormat,
  applyShapeStyle,
  changeShape,
  deleteSelection,
  insert,
  insertChoice,
  insertConnector,
  insertFreeform,
  insertPicture,
  renameShape,
  setAdjust,
  setAllHidden,
  setAltText,
  setAspectLocked,
  setFill,
  setLine,
  setShapesHidden,
  setTransforms,
} from "./shapes";
import {
  applyRunPatch,
  commitEdit,
  indent,
  setAlignment,
  setBodyProps,
  setLineSpacing,
  startEdit,
  stepFont,
  toggleBullet,
  updateEdit,
} from "./text";

let opened: StoreOnEngine | undefined;
afterEach(async () => {
  await opened?.close();
  opened = undefined;
});

async function on(selection: readonly number[] = []): Promise<StoreOnEngine> {
  opened = await storeOnEngine();
  select(opened.store, selection);
  return opened;
}

const red = { kind: "rgb", value: "FF0000" } as const;
const url = { target: { kind: "url", value: "https://example.com/x" } } as const;
const png = "iVBORw0KGgoAAAANSUhEUgAAAAEAAAABCAYAAAAfFcSJAAAADUlEQVR42mNk+M9QDwADhgGAWjR9awAAAABJRU5ErkJggg==";
const triangle: PathCmd[] = [
  { kind: "moveTo", x: 0, y: 0 },
  { kind: "lineTo", x: 100000, y: 0 },
  { kind: "lineTo", x: 0, y: 200000 },
  { kind: "close" },
];
const anyId = expect.any(Number) as unknown as number;
/** A shape of the started deck, which holds every shape the rows name. */
const shapeOf = (s: EditorStore, id: number) => {
  const shape = shapeById(s.getState(), id);
  if (!shape) throw new Error(`no shape ${id}`);
  return shape;
};
/** A session on shape 11 with the caret at an offset of its text. */
const caretIn11 = (s: EditorStore, at: number) => {
  startEdit(s, 11);
  const text = s.getState().ui.editing?.text ?? "";
  updateEdit(s, text, at, at);
};

type Row = readonly [
  name: string,
  selection: readonly number[],
  call: (s: EditorStore) => Promise<unknown>,
  expected: PriskCommand | undefined,
];
const rows: readonly Row[] = [
  [
    "insert a rectangle",
    [],
    (s) => insert(s, "rect"),
    {
      type: "addShape",
      slide: 1,
      shape: expect.objectContaining({
        id: anyId,
        kind: { kind: "auto", value: expect.objectContaining({ geometry: "rect" }) },
        transform: { x: 5181600, y: 2743200, w: 1828800, h: 1371600, rotationDeg: 0 },
      }) as never,
    },
  ],
  [
    "insert a star from its tool",
    [],
    (s) => insertChoice(s, "star5"),
    {
      type: "addShape",
      slide: 1,
      shape: expect.objectContaining({ transform: expect.objectContaining({ x: 5638800, w: 914400 }) }) as never,
    },
  ],
  [
    "insert a connector attached at its start",
    [],
    (s) =>
      insertConnector(s, "lineArrow", { p: { x: 2857500, y: 1428750 }, site: { shape: 11, site: 3 } }, { p: { x: 4000000, y: 3000000 } }),
    {
      type: "addShape",
      slide: 1,
      shape: expect.objectContaining({
        kind: { kind: "connector", value: expect.objectContaining({ start: { shape: 11, site: 3 } }) },
      }) as never,
    },
  ],
  [
    "insert a freeform",
    [],
    (s) =>
      insertFreeform(
        s,
        "freeform",
        { x: 0, y: 0, w: 100000, h: 100000 },
        {
          w: 100000,
          h: 100000,
          fill: true,
          stroke: true,
          commands: [
            { kind: "moveTo", x: 0, y: 0 },
            { kind: "lineTo", x: 100000, y: 100000 },
            { kind: "lineTo", x: 0, y: 100000 },
            { kind: "close" },
          ],
        },
      ),
    {
      type: "addShape",
      slide: 1,
      shape: expect.objectContaining({
        kind: { kind: "auto", value: { geometry: expect.objectContaining({ custom: expect.anything() }) as never } },
      }) as never,
    },
  ],
  [
    "insert a picture",
    [],
    (s) => insertPicture(s, "image/png", png),
    { type: "insertPicture", slide: 1, contentType: "image/png", bytesBase64: png, newId: anyId },
  ],
  ["fill two shapes", [11, 12], (s) => setFill(s, red), { type: "setShapeStyle", shapes: [11, 12], fill: { kind: "solid", value: red } }],
  [
    "outline a shape in 1 pt when it has no width",
    [11],
    (s) => setLine(s, red),
    { type: "setShapeStyle", shapes: [11], line: { fill: { kind: "solid", value: red }, width: 12700, dash: "solid" } },
  ],
  [
    "a light style in accent 2",
    [11],
    (s) => applyShapeStyle(s, { kind: "light", accent: 2 }),
    {
      type: "setShapeStyle",
      shapes: [11],
      fill: { kind: "solid", value: { kind: "theme", value: { slot: "accent2", tint: 0.8 } } },
      line: { fill: { kind: "solid", value: { kind: "theme", value: { slot: "accent2", tint: 0 } } }, width: 12700, dash: "solid" },
    },
  ],
  [
    "the format dialog moving a shape",
    [11],
    (s) => {
      const before = formatDialogValues(shapeOf(s, 11));
      return applyFormat(s, before, { ...before, x: 1 });
    },
    { type: "setTransform", shapes: [[11, { x: 360000, y: 952500, w: 1905000, h: 952500 }]] },
  ],
  [
    "new frames",
    [],
    (s) => setTransforms(s, [[12, { x: 0, y: 0, w: 100000, h: 100000 }]]),
    { type: "setTransform", shapes: [[12, { x: 0, y: 0, w: 100000, h: 100000 }]] },
  ],
  ["delete the selection", [12], (s) => deleteSelection(s), { type: "deleteShapes", ids: [12] }],
  ["group two shapes", [11, 12], (s) => group(s), { type: "group", shapes: [11, 12], newId: anyId }],
  ["group one shape", [11], (s) => group(s), undefined],
  ["ungroup a group", [20], (s) => ungroup(s), { type: "ungroup", group: 20 }],
  ["bring to front", [11], (s) => zOrder(s, "bringToFront"), { type: "zOrder", shapes: [11], op: "bringToFront" }],
  [
    "move three places up",
    [],
    (s) => moveShapeToZ(s, 11, 3),
    { type: "compound", commands: Array(3).fill({ type: "zOrder", shapes: [11], op: "bringForward" }) },
  ],
  ["align two shapes to each other", [11, 12], (s) => align(s, "left"), { type: "align", shapes: [11, 12], mode: "left", to: "selection" }],
  ["align one shape to the slide", [11], (s) => align(s, "top"), { type: "align", shapes: [11], mode: "top", to: "slide" }],
  ["distribute two shapes", [11, 12], (s) => distribute(s, "horizontal"), undefined],
  [
    "distribute three shapes",
    [11, 12, 13],
    (s) => distribute(s, "vertical"),
    { type: "distribute", shapes: [11, 12, 13], axis: "vertical" },
  ],
  [
    "rotate left from 0",
    [11],
    (s) => rotateOrFlip(s, "left"),
    { type: "setTransform", shapes: [[11, { x: 952500, y: 952500, w: 1905000, h: 952500, rotationDeg: 270 }]] },
  ],
  [
    "flip horizontally",
    [11],
    (s) => rotateOrFlip(s, "flipH"),
    { type: "setTransform", shapes: [[11, { x: 952500, y: 952500, w: 1905000, h: 952500, flipH: true }]] },
  ],
  ["change the shape", [11, 30], (s) => changeShape(s, "ellipse"), { type: "setGeometry", shapes: [11], geometry: "ellipse" }],
  ["set an adjust value", [], (s) => setAdjust(s, 16, { adj: 30000 }), { type: "setGeometry", shapes: [16], adjust: { adj: 30000 } }],
  ["alternative text", [], (s) => setAltText(s, 11, "A box"), { type: "setAltText", shape: 11, alt: "A box" }],
  ["empty alternative text on a shape without", [], (s) => setAltText(s, 11, ""), undefined],
  ["rename with blanks around", [], (s) => renameShape(s, 11, "  Box "), { type: "setName", shape: 11, name: "Box" }],
  ["rename to the same name", [], (s) => renameShape(s, 11, "Shape 11"), undefined],
  ["hide a shape", [11, 12], (s) => setShapesHidden(s, [11], true), { type: "setShapesHidden", shapes: [11], hidden: true }],
  ["show all shapes that are hidden", [], (s) => setAllHidden(s, false), undefined],
  ["lock the aspect", [], (s) => setAspectLocked(s, [11], true), { type: "setLockAspect", shapes: [11], locked: true }],
  [
    "anchor text at the bottom",
    [11],
    (s) => setBodyProps(s, { anchor: "bottom" }),
    {
      type: "setBodyProps",
      shapes: [11],
      props: { anchor: "bottom", wrap: true, insets: { left: 91440, top: 45720, right: 91440, bottom: 45720 }, autofit: "none" },
    },
  ],
  [
    "centre the text of a shape",
    [11],
    (s) => setAlignment(s, "center"),
    { type: "setParagraphProps", shape: 11, paragraphs: [0, 1], patch: { alignment: "center" } },
  ],
  [
    "bullets off where every paragraph shows one",
    [12],
    (s) => toggleBullet(s, "bullet"),
    { type: "setParagraphProps", shape: 12, paragraphs: [0, 1], patch: { bullet: { kind: "none" } } },
  ],
  [
    "numbers where there are bullets",
    [12],
    (s) => toggleBullet(s, "number"),
    { type: "setParagraphProps", shape: 12, paragraphs: [0, 1], patch: { bullet: { kind: "autoNum", value: "arabicPeriod" } } },
  ],
  [
    "line spacing 1.15",
    [11],
    (s) => setLineSpacing(s, 1.15),
    { type: "setParagraphProps", shape: 11, paragraphs: [0, 1], patch: { lineSpacing: { kind: "percent", value: 115000 } } },
  ],
  ["indent", [11], (s) => indent(s, 1), { type: "setParagraphProps", shape: 11, paragraphs: [0, 1], patch: { level: 1 } }],
  ...(
    [
      [9600, 1, 10000],
      [10000, 1, 11000],
      [800, -1, 700],
      [100, -1, 100],
    ] as const
  ).map(([size, direction, next]): Row => [
    `font size ${size} stepped by ${direction}`,
    [14],
    (s) => stepFont(s, direction, () => size),
    { type: "setRunProps", shape: 14, paragraph: 0, from: 0, to: 5, patch: { size: next } },
  ]),
  [
    "bold over a range of the session",
    [],
    (s) => {
      startEdit(s, 11);
      updateEdit(s, s.getState().ui.editing?.text ?? "", 4, 25);
      return applyRunPatch(s, { bold: true });
    },
    {
      type: "compound",
      commands: [
        { type: "setRunProps", shape: 11, paragraph: 0, from: 4, to: 21, patch: { bold: true } },
        { type: "setRunProps", shape: 11, paragraph: 1, from: 0, to: 3, patch: { bold: true } },
      ],
    },
  ],
  [
    "a link inside example.com/x",
    [],
    (s) => {
      caretIn11(s, 11);
      return setLink(s, url);
    },
    { type: "setHyperlink", shape: 11, paragraph: 0, from: 4, to: 17, link: url },
  ],
  [
    "a link with no word at the caret becomes the click action",
    [11],
    (s) => {
      caretIn11(s, 3);
      updateEdit(s, "see  example.com/x now\nsecond line", 4, 4);
      return setLink(s, url);
    },
    {
      type: "compound",
      commands: [expect.objectContaining({ type: "setTextBody" }) as never, { type: "setClickAction", shapes: [11], action: url }],
    },
  ],
  ["a click action", [11], (s) => setAction(s, url), { type: "setClickAction", shapes: [11], action: url }],
  [
    "an arrow at the end",
    [30],
    (s) => setArrows(s, "none", "triangle"),
    {
      type: "setConnector",
      shape: 30,
      patch: { head: { kind: "none", width: "medium", length: "medium" }, tail: { kind: "triangle", width: "medium", length: "medium" } },
    },
  ],
  ["arrow size without arrowheads", [30], (s) => setArrowSize(s, "large"), undefined],
  [
    "elbow from straight",
    [30, 11],
    (s) => setConnectorKind(s, "elbow"),
    { type: "setConnector", shape: 30, patch: { kind: "elbow", bends: 2 } },
  ],
  [
    "a connector end dropped on a site",
    [],
    (s) => moveConnectorEnd(s, 30, "end", { p: { x: 6667500, y: 952500 }, site: { shape: 12, site: 0 } }),
    {
      type: "compound",
      commands: [
        { type: "setTransform", shapes: [[30, { x: 2857500, y: 952500, w: 3810000, h: 476250, rotationDeg: 0, flipV: true }]] },
        { type: "setConnector", shape: 30, patch: { start: { shape: 11, site: 3 }, end: { shape: 12, site: 0 } } },
      ],
    },
  ],
  [
    "the elbow's adjust value",
    [],
    (s) => setConnectorAdjust(s, 30, { adj1: 30000 }),
    { type: "setConnector", shape: 30, patch: { adjust: { adj1: 30000 } } },
  ],
  [
    "the nudge shortcut",
    [11],
    (s) => shortcut(s, { kind: "nudge", dx: -1, dy: 2 }),
    { type: "setTransform", shapes: [[11, { x: 942975, y: 971550, w: 1905000, h: 952500 }]] },
  ],
  ["the group shortcut", [11, 12], (s) => shortcut(s, { kind: "group" }), { type: "group", shapes: [11, 12], newId: anyId }],
  ["the ungroup shortcut", [20], (s) => shortcut(s, { kind: "ungroup" }), { type: "ungroup", group: 20 }],
  [
    "the stacking shortcut",
    [11],
    (s) => shortcut(s, { kind: "zOrder", op: "sendToBack" }),
    { type: "zOrder", shapes: [11], op: "sendToBack" },
  ],
  [
    "a wrapping text box drawn by the user",
    [],
    (s) => insertChoice(s, "textBox", { x: 0, y: 0, w: 2000000, h: 10 }, true),
    {
      type: "addShape",
      slide: 1,
      shape: expect.objectContaining({
        transform: { x: 0, y: 0, w: 2000000, h: 369332 },
        kind: {
          kind: "auto",
          value: expect.objectContaining({
            text: expect.objectContaining({ props: expect.objectContaining({ wrap: true, autofit: "resize" }) }),
          }),
        },
      }) as never,
    },
  ],
  [
    "edited points in the frame that fits them",
    [],
    (s) => applyEditPoints(s, 15, triangle, true),
    {
      type: "compound",
      commands: [
        {
          type: "setGeometry",
          shapes: [15],
          geometry: { custom: { paths: [{ w: 100000, h: 200000, fill: true, stroke: true, commands: triangle }] } },
        },
        { type: "setTransform", shapes: [[15, { x: 28575, y: 2857500, w: 100000, h: 200000 }]] },
      ],
    },
  ],
  [
    "reroute crossed connectors",
    [30, 31],
    async (s) => {
      await s.shapePaths.ensure([11, 12].flatMap((id) => shapeQuery(shapeOf(s, id)) ?? []));
      const lookup = (shape: Shape) => {
        const q = shapeQuery(shape);
        const entry = q && s.shapePaths.peek(q);
        return entry && entry !== notYet ? entry.sites : undefined;
      };
      return rerouteConnectors(s, (id) => sitesOf(shapeOf(s, id), lookup));
    },
    { type: "setConnector", shape: 31, patch: { start: { shape: 11, site: 3 }, end: { shape: 12, site: 1 } } },
  ],
  [
    "a body set to grow with its text",
    [11],
    (s) => setBodyProps(s, { autofit: "resize" }),
    {
      type: "compound",
      commands: [
        expect.objectContaining({ type: "setBodyProps", shapes: [11] }) as never,
        { type: "setTransform", shapes: [[11, expect.objectContaining({ w: 1905000 }) as never]] },
      ],
    },
  ],
  [
    "a session in which nothing was typed",
    [],
    (s) => {
      startEdit(s, 11);
      return commitEdit(s);
    },
    undefined,
  ],
  [
    "a typed session in a text box that grows with its text",
    [],
    (s) => {
      startEdit(s, 14);
      updateEdit(s, "grows with what is typed", 24, 24);
      return commitEdit(s);
    },
    {
      type: "compound",
      commands: [
        {
          type: "setTextBody",
          shape: 14,
          body: expect.objectContaining({ paragraphs: [{ runs: [{ text: "grows with what is typed" }] }] }) as never,
        },
        { type: "setTransform", shapes: [[14, expect.objectContaining({ x: 5715000, y: 3810000 }) as never]] },
      ],
    },
  ],
];

describe("the store's actions on the engine", () => {
  it.each(rows)("%s", async (_name, selection, call, expected) => {
    const { store, applied } = await on(selection);
    const before = store.getState().doc.revision;
    await call(store);
    expect(applied()).toEqual(expected ? [expected] : []);
    expect(store.getState().ui.toasts).toEqual([]);
    expect(store.getState().doc.revision).toBe(before + (expected ? 1 : 0));
  });
});

describe("what follows the request", () => {
  it("selects a new text box under its engine id and starts editing it", async () => {
    const { store } = await on([11]);
    await insert(store, "textBox");
    const [id] = store.getState().ui.selection;
    expect(id).toBeGreaterThan(0);
    expect(store.getState().ui.editing).toMatchObject({ shape: id, text: "" });
  });

  it("selects the children of an ungrouped group", async () => {
    const { store } = await on([20]);
    await ungroup(store);
    expect(store.getState().ui.selection).toEqual([21, 22]);
  });

  it("recomputes a shrinking body's scale on commit", async () => {
    const { store, applied } = await on();
    startEdit(store, 13);
    const text = store.getState().ui.editing?.text ?? "";
    updateEdit(store, `${text} and yet more words`, text.length + 20, text.length + 20);
    await commitEdit(store);
    const [command] = applied();
    expect(command?.type).toBe("setTextBody");
    expect(command?.type === "setTextBody" && command.body.props.fontScale).toBeLessThan(100000);
  });

  // Tab and then a size step before Tab's answer: the step must not send the typed text again over
  // the body as it stood before the indent, which would take the indent back.
  it("keeps an indent that a size step follows before its answer, and sends the typed text once", async () => {
    const { store, applied } = await on();
    startEdit(store, 11);
    const text = store.getState().ui.editing?.text ?? "";
    updateEdit(store, `${text}z`, text.length + 1, text.length + 1);
    await Promise.all([indent(store, 1), stepFont(store, 1)]);
    const types = (c: PriskCommand | undefined) => (c?.type === "compound" ? c.commands.map((x) => x.type) : [c?.type]);
    const [first, second, ...rest] = applied();
    expect([types(first), [...new Set(types(second))], rest]).toEqual([["setTextBody", "setParagraphProps"], ["setRunProps"], []]);
    const body = shapeOf(store, 11).kind.value as unknown as { text: { paragraphs: { props?: { level?: number } }[] } };
    expect(body.text.paragraphs.map((p) => p.props?.level ?? 0)).toEqual([0, 1]);
  });

  it("formats the range the keys were pressed on when the caret moves before their requests are built", async () => {
    const { store, applied } = await on();
    startEdit(store, 11);
    const text = store.getState().ui.editing?.text ?? "";
    updateEdit(store, text, 4, 9);
    const done = Promise.all([applyRunPatch(store, { italic: true }), applyRunPatch(store, (run) => ({ bold: !run.bold }))]);
    updateEdit(store, text, 0, 0);
    await done;
    const over = (patch: object) => ({ type: "setRunProps", shape: 11, paragraph: 0, from: 4, to: 9, patch });
    expect(applied()).toEqual([over({ italic: true }), over({ bold: true })]);
  });

  // A letter typed once the bold went and before its answer is laid over the answered body: leaving
  // must not send the typed text over the body as it stood before the bold.
  it("keeps a bold whose answer comes after more was typed, with the letter typed", async () => {
    const { store, applied } = await on();
    startEdit(store, 11);
    const text = store.getState().ui.editing?.text ?? "";
    updateEdit(store, `${text}z`, 0, 3);
    const bold = applyRunPatch(store, { bold: true });
    while (applied().length === 0) await new Promise((resolve) => setImmediate(resolve));
    const sent = store.getState().doc.revision;
    updateEdit(store, `${text}zy`, text.length + 2, text.length + 2);
    await bold;
    expect(store.getState().doc.revision).toBeGreaterThan(sent);
    await commitEdit(store);
    const body = shapeOf(store, 11).kind.value as unknown as { text: { paragraphs: { runs: { text: string; props?: object }[] }[] } };
    expect(body.text.paragraphs.map((p) => p.runs.map((r) => [r.text, r.props ?? {}]))).toEqual([
      [
        ["see", { bold: true }],
        [" example.com/x now", {}],
      ],
      [["second linezy", {}]],
    ]);
  });

  it("gives a line colour the width of an outline style applied just before it", async () => {
    const { store, applied } = await on([15]);
    await Promise.all([applyShapeStyle(store, { kind: "outline", accent: 1 }), setLine(store, red)]);
    expect(applied().map((c) => (c.type === "setShapeStyle" ? c.line?.width : c.type))).toEqual([19050, 19050]);
  });

  it("sizes the arrowheads chosen just before", async () => {
    const { store, applied } = await on([30]);
    await Promise.all([setArrows(store, "none", "triangle"), setArrowSize(store, "large")]);
    expect(applied()[1]).toEqual({
      type: "setConnector",
      shape: 30,
      patch: { tail: { kind: "triangle", width: "large", length: "large" } },
    });
  });

  it("moves a shape 3 px from the left to the next grid line, by the distance when fine or with Shift", async () => {
    const cases = [
      [{}, 8, 1],
      [{ fine: true }, 4, 1],
      [{ shift: true }, 13, 10],
    ] as const;
    for (const [flags, x, dx] of cases) {
      const { store, applied, close } = await storeOnEngine();
      const view = store.getState().doc.pres?.view;
      await run(store, { type: "setViewProps", view: { ...defaultViewProps, ...view, snapToGrid: true, gridSpacing: 76200 } });
      select(store, [15]);
      await nudge(store, dx, 0, flags);
      expect(applied()[1], JSON.stringify(flags)).toEqual({
        type: "setTransform",
        shapes: [[15, { x: x * 9525, y: 2857500, w: 476250, h: 476250 }]],
      });
      await close();
    }
  });

  it("nudges a focused adjust handle instead of the shape", async () => {
    const { store, applied } = await on([16]);
    const query = shapeQuery(shapeOf(store, 16));
    if (query) await store.shapePaths.ensure([query]);
    expect(keyboardHandles(store)?.handles.length).toBeGreaterThan(0);
    expect(stepHandle(store, 1)).toBe(true);
    await nudge(store, 10, 0);
    expect(applied()).toEqual([{ type: "setGeometry", shapes: [16], adjust: { adj: expect.any(Number) as never } }]);
  });
});

describe("point editing and media files", () => {
  it("enters point editing for a shape whose outline is one path, not for a connector", async () => {
    const { store } = await on([15]);
    await store.shapePaths.ensure([shapeQuery(shapeOf(store, 15))].flatMap((q) => q ?? []));
    await setEditPoints(store, true);
    expect(store.getState().ui.editPoints).toBe(15);
    select(store, [30]);
    await setEditPoints(store, true);
    expect(store.getState().ui.editPoints).toBeUndefined();
  });

  it("refuses a file of no media type with a toast naming it", async () => {
    registerAppCatalogs();
    await setLocale("en", { persist: false });
    const { store } = await on();
    expect(acceptedMediaType(store, { name: "clip.mov", type: "" })).toBe("video/quicktime");
    expect(acceptedMediaType(store, { name: "film.avi", type: "" })).toBeUndefined();
    expect(store.getState().ui.toasts.map((t) => t.message)).toEqual([
      "film.avi: this file type cannot be inserted (use mp4, webm, mp3, wav or ogg)",
    ]);
  });
});

describe("a refused request", () => {
  it("leaves the mirror and the selection as they were and shows one toast", async () => {
    const { store, backend } = await on([11, 12]);
    await backend.engine.dispatch(JSON.stringify({ type: "apply", command: { type: "deleteShapes", ids: [12] } }));
    const pres = store.getState().doc.pres;
    await group(store);
    expect(store.getState().ui.selection).toEqual([11, 12]);
    expect(store.getState().doc.pres).toBe(pres);
    expect(store.getState().ui.toasts).toHaveLength(1);
    expect(store.getState().ui.toasts[0]?.message).toMatch(/\(\w+\)$/);
  });

  it("gives a refused commit's session back with its text and caret", async () => {
    const { store, backend } = await on();
    startEdit(store, 11);
    updateEdit(store, "typed\nsecond line", 5, 5);
    const session = store.getState().ui.editing;
    await backend.engine.dispatch(JSON.stringify({ type: "apply", command: { type: "deleteShapes", ids: [11] } }));
    await commitEdit(store);
    expect(store.getState().ui.editing).toBe(session);
    expect(store.getState().ui.toasts).toHaveLength(1);
    expect(foundShape(store.getState(), 11)).toBeDefined();
    expect(selectedShapes(store.getState()).map((s) => s.id)).toEqual([11]);
  });
});
