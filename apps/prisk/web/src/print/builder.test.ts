import { beforeAll, describe, expect, it } from "vitest";
import type { Presentation, Slide } from "../model";
import { formatDateField } from "../services/i18n/dateFields";
import { setLocale } from "../services/i18n/locale";
import { registerAppCatalogs, registerCommonCatalogs } from "../services/i18n/pageCatalogs";
import { inches } from "./html";
import { defaultPrintOptions, type PrintOptions } from "./options";
import { parsePageRange } from "./pageRange";
import { noPages, printPages } from "./pageHtml";
import { pageBoxInches, pageStyleSheet } from "./PrintDocument";
import { selectSlides } from "./selection";

beforeAll(async () => {
  registerCommonCatalogs();
  registerAppCatalogs();
  await setLocale("en", { persist: false });
});

const wide = { width: 12192000, height: 6858000 };

function deck(count: number, extra: Partial<Presentation> = {}, hidden: readonly number[] = []): Presentation {
  const slides: Slide[] = Array.from({ length: count }, (_, i) => ({
    id: 100 + i,
    layout: "blank",
    shapes: [],
    ...(hidden.includes(i + 1) ? { hidden: true } : {}),
  }));
  return { slideSize: wide, slides, master: {}, layouts: [], theme: {}, media: [], ...extra } as unknown as Presentation;
}

const moment = { now: new Date(2026, 2, 14, 9, 30), language: "en" };

/** The pages of the options over every selected slide, each picture the URL "p" + its slide number. */
function pagesOf(pres: Presentation, change: Partial<PrintOptions>) {
  const options = { ...defaultPrintOptions, ...change };
  const selection = selectSlides(pres, options);
  if ("error" in selection) throw new Error(selection.error);
  const doc = printPages(
    pres,
    options,
    selection.slides,
    selection.slides.map((s) => `data:p${s.number}`),
    moment,
  );
  const pages = doc.pages.map((html) => {
    const box = document.createElement("div");
    box.innerHTML = html;
    return box.firstElementChild as HTMLElement;
  });
  return { doc, pages };
}

function nth<T>(list: readonly T[], i: number): T {
  const value = list[i];
  if (value === undefined) throw new Error(`no item ${i}`);
  return value;
}

function one(root: Element, selector: string): HTMLElement {
  const found = root.querySelector<HTMLElement>(selector);
  if (!found) throw new Error(`no ${selector}`);
  return found;
}

/** left, top, width, height of an element's inline style, in inches. */
function place(el: Element | null | undefined): number[] {
  const style = (el as HTMLElement).style;
  return [style.left, style.top, style.width, style.height].map((v) => Number.parseFloat(v));
}

describe("parsePageRange", () => {
  it.each([
    ["1-3,5", 10, [1, 2, 3, 5]],
    ["5,1-3", 10, [1, 2, 3, 5]],
    ["3-", 10, [3, 4, 5, 6, 7, 8, 9, 10]],
    ["-2", 10, [1, 2]],
    [" 2 - 3 ; 2 ,, 9-40 ", 10, [2, 3, 9, 10]],
    ["  ", 3, [1, 2, 3]],
    ["", 0, []],
  ])("%j of %i pages gives %j", (text, count, pages) => {
    expect(parsePageRange(text, count)).toEqual({ pages });
  });

  it.each([
    ["0", 10, '"0" is not a valid range'],
    ["1,4-2", 10, '"4-2" is not a valid range'],
    ["x", 10, '"x" is not a page or a range'],
    ["1 2", 10, '"1 2" is not a page or a range'],
    [" - ", 10, '"-" is not a page or a range'],
    ["2-3-4", 10, '"2-3-4" is not a page or a range'],
    ["12", 10, "The document has 10 pages"],
    ["2", 1, "The document has 1 page"],
    ["1", 0, "Nothing to print"],
  ])("%j of %i pages: %s", (text, count, error) => {
    expect(parsePageRange(text, count)).toEqual({ error });
  });
});

describe("slide selection", () => {
  const sections = [
    { name: "Intro", slideIds: [100, 101] },
    { name: "Hidden", slideIds: [102] },
  ];
  const pres = deck(5, { sections }, [2, 3]);
  it.each([
    [{ range: "1-3" }, [1]],
    [{ range: "1-4" }, [1, 4]],
    [{ range: "1-3", hidden: true }, [1, 2, 3]],
    [{ section: 0 }, [1]],
    [{ section: 0, hidden: true }, [1, 2]],
  ])("%j prints slides %j", (change, numbers) => {
    const selection = selectSlides(pres, { ...defaultPrintOptions, ...change });
    expect("slides" in selection && selection.slides.map((s) => s.number)).toEqual(numbers);
  });

  it.each([
    [{ section: 1 }, "No slides to print in this range."],
    [{ section: 7, hidden: true }, "No slides to print in this range."],
    [{ range: "2-3" }, "No slides to print in this range."],
    [{ range: "4-2" }, '"4-2" is not a valid range'],
  ])("%j: %s", (change, error) => {
    expect(selectSlides(pres, { ...defaultPrintOptions, ...change })).toEqual({ error });
  });

  it("hidden slides keep their numbers on handouts", () => {
    const { pages } = pagesOf(deck(4, {}, [2]), { range: "1-3", layout: "handout6" });
    expect([...nth(pages, 0).querySelectorAll(".vk-prisk-num")].map((n) => n.textContent)).toEqual(["1", "3"]);
    expect([...nth(pages, 0).querySelectorAll("img")].map((img) => [img.getAttribute("alt"), img.getAttribute("src")])).toEqual([
      ["Slide 1", "data:p1"],
      ["Slide 3", "data:p3"],
    ]);
  });
});

describe("page size and fitting", () => {
  const a4 = [8.268, 11.693];
  it.each([
    ["slide paper with notes: A4 portrait", { layout: "notes" }, a4, [0.75, 1.14, 6.768, 3.807]],
    ["slide paper with full pages: the slide, no margin", {}, [13.333, 7.5], [0, 0, 13.333, 7.5]],
    ["A4 full pages turn landscape inside a 0.25 margin", { paper: "A4" }, [11.693, 8.268], [0.25, 0.986, 11.193, 6.296]],
    ["Letter portrait full pages", { paper: "Letter", orientation: "portrait" }, [8.5, 11], [0.25, 3.25, 8, 4.5]],
    ["Legal landscape handouts", { paper: "Legal", orientation: "landscape", layout: "handout2" }, [14, 8.5], [3.911, 0.6, 6.178, 3.475]],
    [
      "fit off at 50 %: the slide's own size halved, centred",
      { paper: "A4", fit: false, scale: 50 },
      [11.693, 8.268],
      [2.513, 2.259, 6.667, 3.75],
    ],
    ["fit off at 200 % runs over the page", { fit: false, scale: 200 }, [13.333, 7.5], [-6.667, -3.75, 26.667, 15]],
  ] as const)("%s", (_, change, size, picture) => {
    const { doc, pages } = pagesOf(deck(1), change);
    expect([doc.widthIn, doc.heightIn].map((v) => Math.round(v * 1000) / 1000)).toEqual(size);
    expect(place(nth(pages, 0).querySelector("img")).map((v) => Math.round(v * 1000) / 1000)).toEqual(picture);
  });

  it("handouts of 6 of a 16:9 deck on A4 portrait: cells of 3.359 × 3.264, pictures as wide, centred in them", () => {
    const { pages } = pagesOf(deck(6), { layout: "handout6", paper: "A4" });
    const boxes = [...nth(pages, 0).querySelectorAll("img")].map(place);
    const cellH = (297 / 25.4 - 1.2 - 0.7) / 3;
    expect(boxes.map((b) => b[2])).toEqual(Array(6).fill(3.359));
    expect(boxes.map((b) => b[1])).toEqual(
      [0, 0, 1, 1, 2, 2].map((r) => Math.round((0.6 + r * (cellH + 0.35) + (cellH - 3.359 / (16 / 9)) / 2) * 1000) / 1000),
    );
    expect(boxes.map((b) => b[0])).toEqual([0.6, 4.309, 0.6, 4.309, 0.6, 4.309]);
    expect(place(nth(pages, 0).querySelector(".vk-prisk-num")).slice(0, 3)).toEqual([0.15, nth(boxes, 0)[1], 0.35]);
    expect([...nth(pages, 0).querySelectorAll("img")].every((img) => img.classList.contains("vk-frame"))).toBe(true);
  });

  it("7 slides as handouts of 3 give 3 pages; the last holds one slide and its eight writing lines", () => {
    const { pages } = pagesOf(deck(7), { layout: "handout3" });
    expect(pages.map((p) => [p.dataset["page"], p.querySelectorAll("img").length, p.querySelectorAll(".vk-prisk-lines").length])).toEqual([
      ["1", 3, 3],
      ["2", 3, 3],
      ["3", 1, 1],
    ]);
    const picture = place(nth(pages, 2).querySelector("img"));
    const lines = one(nth(pages, 2), ".vk-prisk-lines");
    expect(lines.children.length).toBe(8);
    // The lines start 0.175 right of the middle and end at the right margin, as high as the picture.
    expect(place(lines)).toEqual([4.309, picture[1], 3.359, picture[3]]);
  });

  it("full pages frame their slides only when asked, notes pages likewise", () => {
    const framed = (change: Partial<PrintOptions>) => one(nth(pagesOf(deck(1), change).pages, 0), "img").className;
    expect([framed({}), framed({ frame: true }), framed({ layout: "notes", frame: true })]).toEqual([
      "vk-prisk-slide",
      "vk-prisk-slide vk-frame",
      "vk-prisk-slide vk-frame",
    ]);
  });
});

describe("header and footer block, notes and texts", () => {
  const hfOf = (page: HTMLElement) =>
    Object.fromEntries(
      [...page.querySelectorAll<HTMLElement>(".vk-prisk-pageno")].map((el) => [
        el.dataset["hf"],
        [el.textContent, el.style.left || `r${el.style.right}`, el.style.top || `b${el.style.bottom}`],
      ]),
    );

  it("the default prints only the page number, bottom right; full pages print none", () => {
    expect(hfOf(nth(pagesOf(deck(2), { layout: "notes" }).pages, 1))).toEqual({ pageNumber: ["2", "r0.5in", "b0.3in"] });
    expect(nth(pagesOf(deck(2), {}).pages, 0).querySelector(".vk-prisk-pageno")).toBeNull();
  });

  it("header top left, date top right, footer bottom left, number bottom right, on every handout page", () => {
    const notesHf = { date: 2, header: "Q1 <review>", footer: "Team & co", pageNumber: true };
    const { pages } = pagesOf(deck(3), { layout: "handout2", notesHf });
    expect(pages.map(hfOf)).toEqual(
      ["1", "2"].map((n) => ({
        header: ["Q1 <review>", "0.5in", "0.3in"],
        date: [formatDateField(2, moment.now, "en"), "r0.5in", "0.3in"],
        footer: ["Team & co", "0.5in", "b0.3in"],
        pageNumber: [n, "r0.5in", "b0.3in"],
      })),
    );
    expect(
      hfOf(nth(pagesOf(deck(1), { layout: "notes", notesHf: { date: "off", header: "", footer: undefined, pageNumber: false } }).pages, 0)),
    ).toEqual({});
  });

  it("notes and texts stay text: escaped, line breaks kept, below the slide", () => {
    const notes = 'Say <b>this</b> & "that"\n<img src=x onerror=alert(1)>';
    const pres = deck(1);
    const withNotes = { ...pres, slides: [{ ...nth(pres.slides, 0), notes }] };
    const { doc, pages } = pagesOf(withNotes, {
      layout: "notes",
      notesHf: { date: "off", header: '"><script>', footer: undefined, pageNumber: true },
    });
    const box = one(nth(pages, 0), ".vk-prisk-notes");
    expect(box.textContent).toBe(notes);
    expect(nth(pages, 0).querySelectorAll("b, script").length).toBe(0);
    expect(nth(pages, 0).querySelectorAll("img").length).toBe(1);
    expect(doc.pages[0]).toContain("Say &lt;b&gt;this&lt;/b&gt; &amp; &quot;that&quot;\n&lt;img");
    const picture = place(nth(pages, 0).querySelector("img"));
    const y = nth(picture, 1) + nth(picture, 3) + 0.35;
    expect(place(box)).toEqual([0.75, y, 6.768, 11.693 - 0.75 - y - 0.2].map((v) => Math.round(v * 1000) / 1000));
  });

  it("a picture that failed to draw prints without a source", () => {
    const pres = deck(2);
    const slides = pres.slides.map((slide, i) => ({ slide, number: i + 1 }));
    const doc = printPages(pres, defaultPrintOptions, slides, ["", "data:x"], moment);
    expect(doc.pages.map((p) => /src=/.test(p))).toEqual([false, true]);
  });
});

describe("inch texts and the page style sheet", () => {
  it.each([
    [2.5, "2.5in"],
    [2.5004, "2.5in"],
    [1 / 3, "0.333in"],
    [210 / 25.4, "8.268in"],
    [-0.0001, "0in"],
    [12, "12in"],
  ])("%f is written %s", (value, text) => {
    expect(inches(value)).toBe(text);
  });

  it("sizes the page rule and the page boxes, never above the paper, a break between boxes", () => {
    const css = pageStyleSheet({ widthIn: 210 / 25.4, heightIn: 297 / 25.4 });
    expect(css).toContain("@page{size:8.268in 11.693in;margin:0}");
    expect(css).toContain("width:8.26in;height:11.666in");
    expect(pageStyleSheet({ widthIn: 13.333333, heightIn: 7.5 })).toContain("width:13.322in;height:7.479in");
    // At the box's width the paper is taller than the box, by at least a pixel.
    for (const [widthIn, heightIn] of [
      [210 / 25.4, 297 / 25.4],
      [297 / 25.4, 210 / 25.4],
      [8.5, 14],
      [13.333333, 7.5],
      [10, 7.5],
    ] as const) {
      const box = pageBoxInches({ widthIn, heightIn });
      expect([box.w <= widthIn, (box.w * heightIn) / widthIn - box.h >= 1 / 96]).toEqual([true, true]);
    }
    expect(css).toContain(".vk-print-page+.vk-print-page{break-before:page");
  });

  it("a selection that names no slide gives the page size and no pages", () => {
    expect(noPages(deck(2), { ...defaultPrintOptions, layout: "notes" })).toMatchObject({ pages: [], widthIn: 210 / 25.4 });
  });
});
