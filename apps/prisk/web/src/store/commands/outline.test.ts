import { describe, expect, it } from "vitest";
import type { Presentation, Shape, Slide, TextBody } from "../../model";
import { mediaIdsOf, slideSubset } from "./media";
import {
  applyOutlineBlock,
  moveOutline,
  outlineCaret,
  outlineEditorBody,
  outlineFromEditorBody,
  outlineFromText,
  reapplyPlainText,
  slideOutlineParagraphs,
  splitOutlineSlides,
  type OutlineParagraph,
} from "./outline";

const bold = { bold: true };
const text = (id: number, placeholder: string, body: TextBody): Shape => ({
  id,
  name: "",
  placeholder,
  kind: { kind: "auto", value: { geometry: "rect", text: body } },
  transform: { x: 0, y: 0, w: 1, h: 1 },
});
const body = (...lines: (string | [string, number])[]): TextBody => ({
  props: { anchor: "top" },
  paragraphs: lines.map((l) =>
    typeof l === "string" ? { runs: l ? [{ text: l }] : [] } : { props: { level: l[1] }, runs: [{ text: l[0] }] },
  ),
});
const slide = (id: number, title: TextBody, content: TextBody): Slide => ({
  id,
  layout: "titleContent",
  shapes: [text(id * 10, "title", title), text(id * 10 + 1, "body", content)],
});
const line = (depth: number, t: string): OutlineParagraph => ({ depth, runs: [{ text: t }] });
const pres = (slides: Slide[]) => ({ slides }) as unknown as Presentation;

describe("slides in the outline", () => {
  it("shows a title of two paragraphs as one line with a blank between, and body levels one deeper", () => {
    const title: TextBody = { props: {}, paragraphs: [{ runs: [{ text: "Big", props: bold }] }, { runs: [{ text: "idea" }] }] };
    const out = slideOutlineParagraphs(slide(1, title, body("a", ["b", 1], "")));
    expect(out).toEqual([
      { depth: 0, runs: [{ text: "Big ", props: bold }, { text: "idea" }] },
      { depth: 1, runs: [{ text: "a" }] },
      { depth: 2, runs: [{ text: "b" }], props: { level: 1 } },
      { depth: 1, runs: [] },
    ]);
    expect(slideOutlineParagraphs(slide(1, body("T"), body(""))).map((p) => p.depth)).toEqual([0]);
  });

  it("round-trips through the outline editor's body", () => {
    const paragraphs = [line(0, "T"), { ...line(2, "x"), props: { alignment: "center" as const } }];
    const editor = outlineEditorBody(paragraphs);
    expect(editor.props.insets).toEqual({ left: 0, top: 0, right: 0, bottom: 0 });
    expect(outlineFromEditorBody(editor)).toEqual(paragraphs);
    expect(outlineEditorBody([]).paragraphs).toEqual([{ props: { level: 0 }, runs: [] }]);
  });

  it("reads typed lines with tabs as depths, keeping the style of the lines they replace", () => {
    const previous = [line(0, "Title"), { depth: 1, runs: [{ text: "old", props: bold }], props: { alignment: "right" as const } }];
    expect(outlineFromText("Title\n\t\tnew one\n\tmore", previous)).toEqual([
      { depth: 0, runs: [{ text: "Title" }] },
      { depth: 2, runs: [{ text: "new one", props: bold }], props: { alignment: "right" } },
      { depth: 1, runs: [{ text: "more", props: bold }], props: { alignment: "right" } },
    ]);
  });

  it.each([
    ["unchanged", "ab cd", [{ text: "ab", props: bold }, { text: " cd" }]],
    ["the middle changed, in the style where the prefix ends", "ab-XY-cd", [{ text: "ab-XY-", props: bold }, { text: "cd" }]],
    ["typed at the end of the bold run", "abz cd", [{ text: "abz", props: bold }, { text: " cd" }]],
  ])("re-applies plain text: %s", (_name, typed, runs) => {
    expect(reapplyPlainText([{ text: "ab", props: bold }, { text: " cd" }], typed)).toEqual(runs);
  });
});

describe("outline blocks back into slides", () => {
  const deck = pres([slide(1, body("One"), body("a")), slide(2, body("Two"), body("b"))]);

  it("splits a block at each title; one that opens deeper joins the previous slide", () => {
    expect(splitOutlineSlides([line(1, "x"), line(0, "A"), line(1, "y")])).toEqual({
      slides: [
        { title: { depth: 0, runs: [] }, body: [line(1, "x")] },
        { title: line(0, "A"), body: [line(1, "y")] },
      ],
      joinsPrevious: true,
    });
    expect(splitOutlineSlides([]).slides).toHaveLength(1);
  });

  it("appends a block of body lines to the previous slide's body and deletes its own slide", () => {
    const out = applyOutlineBlock(deck, 2, [line(1, "joined")]);
    expect(out.deleteSlide).toBe(true);
    expect(out.commands).toEqual([
      {
        type: "setTextBody",
        shape: 11,
        body: { props: { anchor: "top" }, paragraphs: [{ runs: [{ text: "a" }] }, { runs: [{ text: "joined" }] }] },
      },
    ]);
  });

  it("gives the first slide an empty title when its block begins with a body line", () => {
    const out = applyOutlineBlock(deck, 1, [line(1, "a")]);
    expect(out).toEqual({
      commands: [{ type: "setTextBody", shape: 10, body: { props: { anchor: "top" }, paragraphs: [{ runs: [] }] } }],
      deleteSlide: false,
      newSlides: undefined,
    });
  });

  it("changes only what differs and hands further titles back as new slides", () => {
    const out = applyOutlineBlock(deck, 2, [line(0, "Two"), line(2, "b"), line(0, "Three")]);
    expect(out.commands).toEqual([
      { type: "setTextBody", shape: 21, body: { props: { anchor: "top" }, paragraphs: [{ props: { level: 1 }, runs: [{ text: "b" }] }] } },
    ]);
    expect(out.newSlides).toEqual({ after: 2, slides: [{ title: line(0, "Three"), body: [] }] });
  });

  it("moves ranges within bounds and maps a caret to its slide and line", () => {
    const list = [line(0, "A"), line(1, "a"), line(0, "B"), line(1, "b")];
    expect(moveOutline(list, 1, 1, 1)?.map((p) => p.runs[0]?.text)).toEqual(["A", "B", "a", "b"]);
    expect(moveOutline(list, 0, 1, -1)).toBeUndefined();
    expect(outlineCaret(list, 3, 1)).toEqual({ slide: 1, line: 1, offset: 1 });
  });
});

describe("the media slides need", () => {
  const picture = (id: number, media: number): Shape => ({
    id,
    name: "",
    kind: { kind: "picture", value: { media } },
    transform: { x: 0, y: 0, w: 1, h: 1 },
  });
  it("collects pictures, clips with posters, chart workbooks and chart themes through groups, each once", () => {
    const clip: Shape = {
      id: 3,
      name: "",
      kind: { kind: "media", value: { kind: "video", media: 7, poster: 8 } },
      transform: { x: 0, y: 0, w: 1, h: 1 },
    };
    const group: Shape = {
      id: 4,
      name: "",
      kind: { kind: "group", value: { children: [picture(5, 1), clip] } },
      transform: { x: 0, y: 0, w: 1, h: 1 },
    };
    expect(mediaIdsOf([picture(1, 1), group])).toEqual([1, 7, 8]);
    // A chart's kept workbook and its own theme part go with it.
    const chart: Shape = {
      id: 6,
      name: "",
      kind: {
        kind: "chart",
        value: { chart: { kind: { type: "pie" }, series: [] }, data: { categories: [], series: [] }, workbook: 9, themeOverride: 10 },
      },
      transform: { x: 0, y: 0, w: 1, h: 1 },
    };
    expect(mediaIdsOf([chart, picture(2, 9)])).toEqual([9, 10]);
  });

  it("takes the primary design's layouts the slides use, their designs and their media", () => {
    const p = {
      slides: [
        { id: 1, layout: "title", shapes: [picture(10, 1)] },
        { id: 2, layout: "blank", shapes: [], background: { kind: "picture", value: { media: 2 } } },
        { id: 3, layout: "title", shapes: [picture(11, 3)], design: 5 },
      ],
      layouts: [{ kind: "title" }, { kind: "blank", shapes: [picture(12, 4)] }, { kind: "titleContent" }],
      master: { shapes: [] },
      theme: {},
      designs: [{ id: 5, master: { background: { kind: "picture", value: { media: 6 } } }, layouts: [], theme: {} }],
      media: [1, 2, 3, 4, 5, 6].map((id) => ({ id, contentType: "image/png", data: "" })),
    } as unknown as Presentation;
    const subset = slideSubset(p, [2, 3], true);
    expect(subset.slides.map((s) => s.id)).toEqual([2, 3]);
    expect(subset.layouts.map((l) => l.kind)).toEqual(["blank"]);
    expect(subset.designs.map((d) => d.id)).toEqual([0, 5]);
    expect(subset.media.map((m) => m.id)).toEqual([2, 3, 4, 6]);
    expect(slideSubset(p, [1], false).designs).toEqual([]);
  });
});
