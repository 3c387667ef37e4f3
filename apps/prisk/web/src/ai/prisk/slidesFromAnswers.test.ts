import { describe, expect, it } from "vitest";
import type { ChartRenderData, ChartRenderSeries } from "../../charts";
import type { Layout, Presentation, TextBody } from "../../model";
import { chartDataTable } from "./chartDataTable";
import { highestId, outlineToSlides } from "./outlineToSlides";
import { base64Bytes, preparePicture, type PictureWorkshop } from "./preparePicture";
import { newBodyProps, textBodyFromLines } from "./textBodyFromLines";

const bold = { bold: true };
const body: TextBody = {
  props: { anchor: "middle", autofit: "shrink" },
  paragraphs: [
    { props: { alignment: "center" }, runs: [{ text: "Intro", props: bold }] },
    { props: { level: 1 }, runs: [{ text: "Detail", props: { italic: true } }] },
    { props: { level: 2, bullet: { kind: "none" } }, runs: [{ text: "Deeper" }] },
  ],
};

describe("textBodyFromLines", () => {
  it("keeps each paragraph's level and runs when three lines replace three paragraphs", () => {
    const made = textBodyFromLines(body, [
      { level: 0, text: "Intro" },
      { level: 1, text: "More detail" },
      { level: 2, text: "Deepest" },
    ]);
    expect(made.props).toBe(body.props);
    expect(made.paragraphs[0]).toBe(body.paragraphs[0]);
    expect(made.paragraphs.slice(1)).toEqual([
      { props: { level: 1 }, runs: [{ text: "More detail", props: { italic: true } }] },
      { props: { level: 2, bullet: { kind: "none" } }, runs: [{ text: "Deepest" }] },
    ]);
  });

  it("puts four lines at level 0, the fourth formatted like the last old paragraph", () => {
    const lines = ["a", "b", "c", "d"].map((text) => ({ level: 0, text }));
    const made = textBodyFromLines(body, lines);
    expect(made.paragraphs.map((p) => p.props?.level ?? 0)).toEqual([0, 0, 0, 0]);
    expect(made.paragraphs[3]).toEqual({ props: { bullet: { kind: "none" } }, runs: [{ text: "d" }] });
    expect(made.paragraphs[0]).toEqual({ props: { alignment: "center" }, runs: [{ text: "a", props: bold }] });
  });

  it("starts a new body from the usual properties, with one empty paragraph for no lines", () => {
    expect(textBodyFromLines(undefined, [])).toEqual({ props: newBodyProps, paragraphs: [{ runs: [] }] });
  });
});

const titleContent: Layout = {
  kind: "titleContent",
  name: "Title and Content",
  placeholders: [
    { kind: "title", transform: { x: 0, y: 0, w: 1, h: 1 } },
    { kind: "body", idx: 1, transform: { x: 0, y: 0, w: 1, h: 1 } },
    { kind: "slideNumber", idx: 12, transform: { x: 0, y: 0, w: 1, h: 1 } },
  ],
};

function deck(extra: Partial<Presentation> = {}): Presentation {
  return {
    slideSize: { width: 12192000, height: 6858000 },
    slides: [
      { id: 1, layout: "title", shapes: [] },
      { id: 7, layout: "blank", shapes: [] },
    ],
    master: {},
    layouts: [{ kind: "blank" }, titleContent],
    theme: {},
    media: [],
    ...extra,
  } as Presentation;
}

const outline = [
  { title: "Why", bullets: ["Cost", "Time"], notes: "Open with a story." },
  { title: "", bullets: [], notes: "" },
];

describe("outlineToSlides", () => {
  it("counts ids up from above every id, those of other designs included, and makes no header or footer without settings", () => {
    const pres = deck({ designs: [{ master: { shapes: [{ id: 900 }] } }] } as unknown as Partial<Presentation>);
    expect(highestId(pres)).toBe(900);
    const command = outlineToSlides(pres, 7, outline);
    expect(command).toEqual({
      type: "compound",
      commands: [
        { type: "addSlide", after: 7, layout: "titleContent", newIds: [901, 902, 903] },
        { type: "setTextBody", shape: 902, body: { props: newBodyProps, paragraphs: [{ runs: [{ text: "Why" }] }] } },
        {
          type: "setTextBody",
          shape: 903,
          body: { props: newBodyProps, paragraphs: [{ runs: [{ text: "Cost" }] }, { runs: [{ text: "Time" }] }] },
        },
        { type: "setNotes", slide: 901, notes: "Open with a story." },
        { type: "addSlide", after: 901, layout: "titleContent", newIds: [904, 905, 906] },
      ],
    });
  });

  it.each([
    ["the date on", { date: { kind: "auto", value: { format: 1 } } }, ["dateTime"]],
    ["the date off and a footer", { date: { kind: "off" }, footer: "ACME" }, ["footer"]],
    [
      "all three",
      { date: { kind: "fixed", value: { text: "May" } }, footer: "", slideNumber: true },
      ["dateTime", "footer", "slideNumber"],
    ],
    ["numbering off", { slideNumber: false }, []],
  ])("asks one more id per header or footer placeholder with %s", (_, headerFooter, kinds) => {
    const command = outlineToSlides(deck({ master: { headerFooter } as Presentation["master"] }), undefined, outline.slice(0, 1));
    const add = command?.type === "compound" ? command.commands[0] : undefined;
    expect(add).toEqual({ type: "addSlide", layout: "titleContent", newIds: [8, 9, 10, ...kinds.map((_, i) => 11 + i)] });
  });

  it("gives no command without a title-and-content layout", () => {
    expect(outlineToSlides(deck({ layouts: [{ kind: "blank" }] }), 7, outline)).toBeUndefined();
  });
});

const series = (name: string, values: (number | null)[], extra: Partial<ChartRenderSeries> = {}): ChartRenderSeries => ({
  name,
  values,
  categories: values.map((_, i) => `C${i + 1}`),
  ...extra,
});

describe("chartDataTable", () => {
  it.each<[string, ChartRenderData, string]>([
    ["no series", { series: [] }, "(no data)"],
    [
      "categories and two series, a cleaned title and empty cells",
      { title: " Sales\t2026\n", series: [series("North", [1.5, null]), series("", [Number.NaN, 4], { categories: ["Q1", "Q2", "Q3"] })] },
      "Title: Sales 2026\nCategory\tNorth\tSeries 2\nQ1\t1.5\t\nQ2\t\t4\nQ3\t\t",
    ],
    [
      "x values",
      { series: [series("A", [10, 20, 30], { xValues: [0.5, 1] }), series("B", [7])] },
      "Series\tx\ty\nA\t0.5\t10\nA\t1\t20\nA\t\t30\nB\t\t7",
    ],
  ])("writes %s", (_, data, table) => {
    expect(chartDataTable(data)).toBe(table);
  });

  it("sends only the first 500 rows of 800 categories", () => {
    const values = Array.from({ length: 800 }, (_, i) => i);
    const rows = chartDataTable({ series: [series("S", values)] }).split("\n");
    expect(rows).toHaveLength(501);
    expect(rows.at(-1)).toBe("C500\t499");
  });
});

/** A workshop that decodes to a given size and encodes to texts of given sizes, in turn. */
function workshop(width: number, height: number, encoded: readonly number[] = [100]) {
  const log: string[] = [];
  let attempt = 0;
  const made: PictureWorkshop = {
    load: (url) =>
      url.includes("broken") ? Promise.reject(new Error("bad")) : Promise.resolve({ width, height, image: {} as CanvasImageSource }),
    canvas: (w, h) => {
      log.push(`canvas ${w}×${h}`);
      return {
        draw: (_, white) => log.push(white ? "draw on white" : "draw"),
        encode: (type, quality) => {
          log.push(`encode ${type} ${quality ?? ""}`.trim());
          const size = encoded[Math.min(attempt++, encoded.length - 1)] ?? 0;
          return `data:${type};base64,${"A".repeat(Math.ceil((size * 4) / 3))}`;
        },
      };
    },
  };
  return { made, log };
}

const mib = 1024 * 1024;

describe("preparePicture", () => {
  it("sends a 3000 × 2000 PNG at 1568 × 1045", async () => {
    const { made, log } = workshop(3000, 2000);
    const picture = await preparePicture("data:image/png;base64,AAAA", "Photo", made);
    expect(picture).toMatchObject({ label: "Photo", mediaType: "image/png", width: 1568, height: 1045 });
    expect(log).toEqual(["canvas 1568×1045", "draw", "encode image/png"]);
  });

  it("keeps a picture that already fits as it is", async () => {
    const { made, log } = workshop(800, 600);
    expect(await preparePicture("data:image/jpeg;base64,QUJD", "P", made)).toEqual({
      label: "P",
      mediaType: "image/jpeg",
      data: "QUJD",
      width: 800,
      height: 600,
    });
    expect(log).toEqual([]);
  });

  it("encodes a type the models do not take, and tries JPEG on white when PNG is too large", async () => {
    const { made, log } = workshop(400, 300, [6 * mib, 4 * mib]);
    const picture = await preparePicture("data:image/bmp;base64,Qk0=", "P", made);
    expect(picture).toMatchObject({ mediaType: "image/jpeg", width: 400, height: 300 });
    expect(log).toEqual(["canvas 400×300", "draw", "encode image/png", "draw on white", "encode image/jpeg 0.85"]);
  });

  it.each([
    ["cannot be read", "data:image/png;base64,broken", workshop(10, 10).made, "imageUnsupported"],
    ["has no size", "data:image/png;base64,AAAA", workshop(0, 10).made, "imageUnsupported"],
    ["stays above 5 MB", "data:image/png;base64,AAAA", workshop(4000, 10, [6 * mib]).made, "imageTooLarge"],
  ])("refuses a picture that %s", async (_, url, made, kind) => {
    await expect(preparePicture(url, "P", made)).rejects.toMatchObject({ name: "AiError", kind });
  });

  it("counts the decoded size of Base64 text", () => {
    expect([base64Bytes("QUJD"), base64Bytes("QUI="), base64Bytes("QQ==")]).toEqual([3, 2, 1]);
  });
});
