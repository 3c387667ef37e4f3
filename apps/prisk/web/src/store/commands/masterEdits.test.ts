import { beforeAll, describe, expect, it } from "vitest";
import type { DesignTarget, Presentation, PriskCommand } from "../../model";
import { setLocale } from "../../services/i18n/locale";
import { registerAppCatalogs } from "../../services/i18n/pageCatalogs";
import { masterPreviewSlide } from "../editingTarget";
import { masterEdits } from "./masterEdits";

beforeAll(async () => {
  registerAppCatalogs();
  await setLocale("en", { persist: false });
});

const frame = { x: 10, y: 20, w: 30, h: 40 };
const pres = {
  slideSize: { width: 100, height: 100 },
  slides: [],
  master: {
    placeholders: [
      { kind: "title", transform: frame },
      { kind: "body", idx: 1, transform: frame, prompt: "Type here" },
    ],
  },
  layouts: [
    {
      kind: "titleContent",
      placeholders: [
        { kind: "title", transform: frame },
        { kind: "body", idx: 1, transform: frame },
        { kind: "dateTime", idx: 10, transform: frame },
      ],
    },
  ],
  theme: {},
  media: [],
} as unknown as Presentation;
const master: DesignTarget = { kind: "master" };
const layout: DesignTarget = { kind: "layout", value: "titleContent" };
const [title, body, dateTime] = [2000000000, 2000000001, 2000000002];
const bold = { bold: true };
const ph = (target: DesignTarget, placeholder: string, patch: object, more: object = {}): PriskCommand =>
  ({ type: "setMasterPlaceholderProps", target, placeholder, ...more, patch }) as PriskCommand;
const style = (level: number, member: object): PriskCommand => ({ type: "setMasterTextStyle", which: "body", level, ...member });
const text = (...lines: string[]) => ({ props: {}, paragraphs: lines.map((t) => ({ runs: [{ text: t }] })) });

describe("edits in master view", () => {
  it.each<[string, DesignTarget, PriskCommand, number | undefined, PriskCommand[], boolean]>([
    [
      "a frame moves the placeholder, upright",
      master,
      {
        type: "setTransform",
        shapes: [
          [title, frame],
          [11, frame],
        ],
      },
      undefined,
      [ph(master, "title", { transform: { ...frame, rotationDeg: 0 } })],
      true,
    ],
    [
      "the master body's first paragraph formats the placeholder",
      master,
      { type: "setRunProps", shape: body, paragraph: 0, from: 0, to: 1, patch: bold },
      undefined,
      [ph(master, "body", { run: bold }, { idx: 1 })],
      false,
    ],
    [
      "a later paragraph of the master body styles its level",
      master,
      { type: "setRunProps", shape: body, paragraph: 3, from: 0, to: 1, patch: bold },
      undefined,
      [style(3, { run: bold })],
      false,
    ],
    [
      "deep paragraphs stop at level 8",
      master,
      { type: "setRunProps", shape: body, paragraph: 11, from: 0, to: 1, patch: bold },
      undefined,
      [style(8, { run: bold })],
      false,
    ],
    [
      "with a text level only paragraph 0 styles that level",
      master,
      { type: "setRunProps", shape: body, paragraph: 0, from: 0, to: 1, patch: bold },
      4,
      [style(4, { run: bold })],
      false,
    ],
    [
      "with a text level other paragraphs are not carried",
      master,
      { type: "setRunProps", shape: body, paragraph: 1, from: 0, to: 1, patch: bold },
      4,
      [],
      true,
    ],
    [
      "a layout body's paragraph formats its level",
      layout,
      { type: "setRunProps", shape: body, paragraph: 2, from: 0, to: 1, patch: bold },
      undefined,
      [ph(layout, "body", { run: bold }, { idx: 1, level: 2 })],
      false,
    ],
    [
      "a layout body with a text level",
      layout,
      { type: "setRunProps", shape: body, paragraph: 0, from: 0, to: 1, patch: bold },
      3,
      [ph(layout, "body", { run: bold }, { idx: 1, level: 3 })],
      false,
    ],
    [
      "paragraph 2 of a title is not carried",
      master,
      { type: "setRunProps", shape: title, paragraph: 2, from: 0, to: 1, patch: bold },
      undefined,
      [],
      true,
    ],
    [
      "paragraph properties lose their level, each listed paragraph by its place",
      master,
      { type: "setParagraphProps", shape: body, paragraphs: [0, 2], patch: { alignment: "center", level: 3 } },
      undefined,
      [ph(master, "body", { paragraph: { alignment: "center" } }, { idx: 1 }), style(2, { paragraph: { alignment: "center" } })],
      false,
    ],
    [
      "a level change alone is not carried",
      master,
      { type: "setParagraphProps", shape: body, paragraphs: [0], patch: { level: 1 } },
      undefined,
      [],
      true,
    ],
    [
      "typed text becomes the prompt",
      master,
      { type: "setTextBody", shape: title, body: text("Headline") },
      undefined,
      [{ type: "setPlaceholderPrompt", target: master, placeholder: "title", prompt: "Headline" }],
      false,
    ],
    [
      "the sample text clears the prompt",
      master,
      {
        type: "setTextBody",
        shape: body,
        body: text("Click to edit Master text styles", "Second level", "Third level", "Fourth level", "Fifth level"),
      },
      undefined,
      [{ type: "setPlaceholderPrompt", target: master, placeholder: "body", idx: 1, prompt: null }],
      false,
    ],
    [
      "blank text clears the prompt",
      master,
      { type: "setTextBody", shape: body, body: text(" ") },
      undefined,
      [{ type: "setPlaceholderPrompt", target: master, placeholder: "body", idx: 1, prompt: null }],
      false,
    ],
    ["the same prompt sends nothing", master, { type: "setTextBody", shape: body, body: text("Type here") }, undefined, [], false],
    ["a date placeholder's text is ignored", layout, { type: "setTextBody", shape: dateTime, body: text("x") }, undefined, [], false],
    [
      "deleting removes placeholders; other shapes are not carried",
      layout,
      {
        type: "compound",
        commands: [
          { type: "deleteShapes", ids: [dateTime, 5] },
          { type: "setViewProps", view: {} as never },
        ],
      },
      undefined,
      [
        { type: "removePlaceholder", target: layout, placeholder: "dateTime", idx: 10 },
        { type: "setViewProps", view: {} as never },
      ],
      true,
    ],
    ["other kinds are not carried", master, { type: "setShapeStyle", shapes: [title], fill: null }, undefined, [], true],
  ])("%s", (_, target, command, level, commands, dropped) => {
    expect(masterEdits(pres, target, command, level)).toEqual({ commands, dropped });
  });
});

describe("the master-view pseudo-slide", () => {
  it("shows each placeholder as a dashed box with its prompt or sample text, once per target", () => {
    const slide = masterPreviewSlide(pres, master);
    expect(masterPreviewSlide(pres, master)).toBe(slide);
    expect(slide).toMatchObject({ id: 1999999999, layout: "titleContent" });
    expect(slide.shapes.map((s) => [s.id, s.name, s.placeholderIdx, s.line?.dash])).toEqual([
      [title, "title", undefined, "dash"],
      [body, "body", 1, "dash"],
    ]);
    const lines = (id: number) => {
      const shape = masterPreviewSlide(pres, layout).shapes.find((s) => s.id === id);
      const paragraphs = shape?.kind.kind === "auto" ? (shape.kind.value.text?.paragraphs ?? []) : [];
      return paragraphs.map((p) => [p.props?.level ?? 0, p.runs.map((r) => r.text).join(""), p.runs[0]?.field?.kind]);
    };
    expect(lines(title)).toEqual([[0, "Click to edit Master title style", undefined]]);
    expect(lines(body).map(([level]) => level)).toEqual([0, 1, 2, 3, 4]);
    expect(lines(dateTime)).toEqual([[0, "", "dateTime"]]);
    const prompted = { ...pres, master: { placeholders: [{ kind: "body" as const, transform: frame, prompt: "One\n\nThree" }] } };
    const shape = masterPreviewSlide(prompted, master).shapes[0];
    expect(shape?.kind.kind === "auto" && shape.kind.value.text?.paragraphs).toEqual([
      { runs: [{ text: "One" }] },
      { props: { level: 1 }, runs: [] },
      { props: { level: 2 }, runs: [{ text: "Three" }] },
    ]);
  });
});
