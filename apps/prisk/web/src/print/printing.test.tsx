import { act, cleanup, render, screen } from "@testing-library/react";
import { afterEach, beforeAll, describe, expect, it, vi } from "vitest";
import { PriskApi } from "../engine/PriskApi";
import { ShapePathCache } from "../engine/ShapePathCache";
import type { Presentation, Slide } from "../model";
import { setLocale } from "../services/i18n/locale";
import { registerAppCatalogs, registerCommonCatalogs } from "../services/i18n/pageCatalogs";
import { EditorStore } from "../store/EditorStore";
import { buildPrintDocument } from "./buildPrintDocument";
import { defaultPrintOptions } from "./options";
import { PdfBusyOverlay } from "./PdfBusyOverlay";
import { isPdfBusy } from "./pdfBusy";
import type { PrintDocument } from "./PrintDocument";
import { exportPdfDocument, printDocument, runPrintAction, suggestedPdfName } from "./printing";
import { printRootId, removePrintRoot } from "./printRoot";
import { renderSlidePictures, stagesAtOnce, type DrawSlides } from "./slidePictures";

beforeAll(async () => {
  registerCommonCatalogs();
  registerAppCatalogs();
  await setLocale("en", { persist: false });
});

afterEach(() => {
  cleanup();
  removePrintRoot();
  vi.useRealTimers();
});

function deck(count: number): Presentation {
  const slides: Slide[] = Array.from({ length: count }, (_, i) => ({ id: 100 + i, layout: "blank", shapes: [] }));
  return {
    slideSize: { width: 12192000, height: 6858000 },
    slides,
    master: {},
    layouts: [],
    theme: {},
    media: [],
  } as unknown as Presentation;
}

/** A drawing that names each slide's picture by its id and counts the stages mounted at once. */
function countingDraw() {
  const batches: number[][] = [];
  let mounted = 0;
  let most = 0;
  const draw: DrawSlides = async (_deck, slides) => {
    mounted += slides.length;
    most = Math.max(most, mounted);
    batches.push(slides.map((s) => s.id));
    await new Promise((done) => setTimeout(done, 1));
    mounted -= slides.length;
    return slides.map((s) => `data:${s.id}`);
  };
  return { draw, batches, most: () => most };
}

const a4Doc = (pages: string[]): PrintDocument => ({ widthIn: 210 / 25.4, heightIn: 297 / 25.4, css: ".x{}", pages });
const page = (n: number) => `<div class="vk-print-page" data-page="${n}">${n}</div>`;

describe("slide pictures", () => {
  it("draws at most eight stages at once, keeps the order, and draws again only what changed", async () => {
    const pres = deck(20);
    const source = { pres, media: new Map(), paths: new ShapePathCache() };
    const first = countingDraw();
    const wanted = [...pres.slides].reverse();
    expect(await renderSlidePictures(source, wanted, first.draw)).toEqual(wanted.map((s) => `data:${s.id}`));
    expect(first.batches.map((b) => b.length)).toEqual([8, 8, 4]);
    expect(first.most()).toBe(stagesAtOnce);

    const again = countingDraw();
    expect(await renderSlidePictures(source, pres.slides, again.draw)).toEqual(pres.slides.map((s) => `data:${s.id}`));
    expect(again.batches).toEqual([]);

    // An edited slide is a new slide value; the deck view stays the same.
    const edited = { ...pres, slides: pres.slides.map((s, i) => (i === 4 ? { ...s, notes: "changed" } : s)) };
    const third = countingDraw();
    await renderSlidePictures({ ...source, pres: edited }, edited.slides, third.draw);
    expect(third.batches).toEqual([[104]]);

    // Another slide size is another deck: every picture is drawn again.
    const resized = { ...edited, slideSize: { width: 9144000, height: 6858000 } };
    const fourth = countingDraw();
    await renderSlidePictures({ ...source, pres: resized }, resized.slides, fourth.draw);
    expect(fourth.batches.flat().length).toBe(20);
  });

  it("a slide that could not be drawn gets the empty picture", async () => {
    const pres = deck(2);
    const draw: DrawSlides = (_deck, slides) => Promise.resolve(slides.map((s, i) => (i === 0 ? "" : `data:${s.id}`)));
    expect(await renderSlidePictures({ pres, media: new Map(), paths: new ShapePathCache() }, pres.slides, draw)).toEqual(["", "data:101"]);
  });

  it("without a presentation the page set is an empty A4 portrait one, and printing it fails", async () => {
    const store = new EditorStore({ api: {} as PriskApi, shapePaths: new ShapePathCache() });
    const doc = await buildPrintDocument(store, defaultPrintOptions);
    expect([doc.widthIn.toFixed(2), doc.heightIn.toFixed(2), doc.css, doc.pages]).toEqual(["8.27", "11.69", "", []]);
    await expect(printDocument(doc, { kind: "native", print: vi.fn() })).rejects.toThrow("Nothing to print");
    await expect(exportPdfDocument(doc, "a.pdf", { exportPdf: vi.fn() })).rejects.toThrow("Nothing to print");
  });

  it("builds the store's presentation from its pictures", async () => {
    const store = new EditorStore({ api: {} as PriskApi, shapePaths: new ShapePathCache() });
    store.set({ doc: { pres: deck(3) } });
    const doc = await buildPrintDocument(store, { ...defaultPrintOptions, range: "2-" }, countingDraw().draw);
    expect(doc.pages.map((p) => /src="data:(\d+)"/.exec(p)?.[1])).toEqual(["101", "102"]);
  });
});

describe("printing", () => {
  it("mounts one print root, a second print replacing it; the desktop keeps it 60 s, other hosts not at all", async () => {
    vi.useFakeTimers();
    const host = { kind: "native", print: vi.fn(() => Promise.resolve()) };
    const printing = printDocument(a4Doc([page(1), page(2)]), host);
    globalThis.dispatchEvent(new Event("afterprint"));
    await printing;
    const roots = () => document.querySelectorAll(`#${printRootId}`);
    expect(roots().length).toBe(1);
    expect([...(roots()[0]?.querySelectorAll(".vk-print-page") ?? [])].map((p) => p.textContent)).toEqual(["1", "2"]);
    expect(roots()[0]?.getAttribute("aria-hidden")).toBe("true");
    // The host's print dialog is told the sheet the pages were laid out for.
    expect(host.print).toHaveBeenCalledWith({ widthMm: 210, heightMm: 297, landscape: false });

    const second = printDocument(a4Doc([page(3)]), host);
    await vi.advanceTimersByTimeAsync(1500);
    await second;
    expect([...document.querySelectorAll(".vk-print-page")].map((p) => p.textContent)).toEqual(["3"]);
    await vi.advanceTimersByTimeAsync(59_999);
    expect(roots().length).toBe(1);
    await vi.advanceTimersByTimeAsync(1);
    expect(roots().length).toBe(0);

    const web = printDocument(a4Doc([page(1)]), { kind: "web", print: () => Promise.resolve() });
    await vi.advanceTimersByTimeAsync(1500);
    await web;
    expect(roots().length).toBe(0);
  });

  it("the root's style shows only the pages under print media, sized by the page rule", async () => {
    const host = { kind: "web", print: vi.fn(() => Promise.resolve()) };
    let css = "";
    host.print.mockImplementation(() => {
      css = document.querySelector(`#${printRootId} style`)?.textContent ?? "";
      globalThis.dispatchEvent(new Event("afterprint"));
      return Promise.resolve();
    });
    await printDocument(a4Doc([page(1)]), host);
    expect(css).toContain(`#${printRootId}{display:none}`);
    expect(css).toMatch(/@media print\{[^]*body>\*:not\(#velkora-print-root\)\{display:none!important\}/);
    expect(css).toContain(".x{}");
    expect(css).toContain("@page{size:8.268in 11.693in;margin:0}");
  });
});

describe("PDF export", () => {
  it("sends the paper in millimetres and shows the busy overlay while the shell writes", async () => {
    let release: (name: string | null) => void = () => undefined;
    const exportPdf = vi.fn(() => new Promise<string | null>((done) => (release = done)));
    render(<PdfBusyOverlay />);
    const running = exportPdfDocument(a4Doc([page(1)]), "Deck.pdf", { exportPdf });
    expect(exportPdf).toHaveBeenCalledWith("Deck.pdf", { widthMm: 210, heightMm: 297, landscape: false });
    expect(document.getElementById(printRootId)).not.toBeNull();
    await act(async () => undefined);
    expect(screen.getByTestId("pdf-busy").textContent).toBe("Creating PDF…");
    await act(async () => {
      release("/home/me/Deck.pdf");
      expect(await running).toBe("/home/me/Deck.pdf");
    });
    expect([isPdfBusy(), screen.queryByTestId("pdf-busy"), document.getElementById(printRootId)]).toEqual([false, null, null]);
  });

  it.each([
    [
      "a failure reads “Could not create the PDF: …” as a toast",
      () => Promise.reject("the PDF was not written in time"),
      ["Could not create the PDF: the PDF was not written in time"],
    ],
    ["a cancelled save dialog stays quiet", () => Promise.resolve(null), []],
  ])("%s; the busy flag is cleared", async (_, answer, toasts) => {
    const store = new EditorStore({ api: {} as PriskApi, shapePaths: new ShapePathCache() });
    store.set({ doc: { name: "Report.pptx" } });
    const host = {
      kind: "native",
      print: vi.fn(),
      exportPdf: vi.fn(answer),
      capabilities: { print: true, saveAs: true, share: false, pdf: true },
    };
    await runPrintAction(store, host, { widthIn: 13.333, heightIn: 7.5, css: "", pages: [page(1)] }, "pdf");
    expect(host.exportPdf).toHaveBeenCalledWith("Report.pdf", { widthMm: 338.66, heightMm: 190.5, landscape: true });
    expect(store.getState().ui.toasts.map((t) => t.message)).toEqual(toasts);
    expect([isPdfBusy(), document.getElementById(printRootId)]).toEqual([false, null]);
  });

  it("without the shell's PDF export, the PDF action prints", async () => {
    vi.useFakeTimers();
    const store = new EditorStore({ api: {} as PriskApi, shapePaths: new ShapePathCache() });
    const host = {
      kind: "web",
      print: vi.fn(() => Promise.resolve()),
      exportPdf: vi.fn(),
      capabilities: { print: true, saveAs: true, share: false, pdf: false },
    };
    const running = runPrintAction(store, host, a4Doc([page(1)]), "pdf");
    await vi.advanceTimersByTimeAsync(1500);
    await running;
    expect([host.print.mock.calls.length, host.exportPdf.mock.calls.length]).toEqual([1, 0]);
  });

  it.each([
    ["• Report.pptx", "Report.pdf"],
    ["Report.pptx •", "Report.pdf"],
    ["  Q3 results.final.pptx ", "Q3 results.final.pdf"],
    ["notes.backup", "notes.backup.pdf"],
    ["Deck", "Deck.pdf"],
    ["", "Untitled.pdf"],
    [" • ", "Untitled.pdf"],
    [".pptx", "Untitled.pdf"],
  ])("the PDF name of %j is %j", (name, pdf) => {
    expect(suggestedPdfName(name)).toBe(pdf);
  });
});
