import { act, cleanup, fireEvent, render, screen } from "@testing-library/react";
import { useState } from "react";
import { afterEach, beforeAll, beforeEach, describe, expect, it, vi } from "vitest";
import type { PriskApi } from "../engine/PriskApi";
import { ShapePathCache } from "../engine/ShapePathCache";
import type { Presentation, Slide } from "../model";
import { setLocale } from "../services/i18n/locale";
import { registerAppCatalogs, registerCommonCatalogs } from "../services/i18n/pageCatalogs";
import { EditorStore } from "../store/EditorStore";
import { EditorProvider } from "../store/useEditor";
import { defaultPrintOptions, type PrintOptions } from "./options";
import { previewZoom } from "./preview";
import type { PrintDocument } from "./PrintDocument";
import { PrintPanel } from "./PrintPanel";
import { selectSlides } from "./selection";

beforeAll(async () => {
  registerCommonCatalogs();
  registerAppCatalogs();
  await setLocale("en", { persist: false });
});

beforeEach(() => vi.useFakeTimers());

afterEach(() => {
  cleanup();
  vi.useRealTimers();
});

function deck(count: number, extra: Partial<Presentation> = {}, hidden: readonly number[] = []): Presentation {
  const slides: Slide[] = Array.from({ length: count }, (_, i) => ({
    id: 100 + i,
    layout: "blank",
    shapes: [],
    ...(hidden.includes(i + 1) ? { hidden: true } : {}),
  }));
  return {
    slideSize: { width: 12192000, height: 6858000 },
    slides,
    master: {},
    layouts: [],
    theme: {},
    media: [],
    ...extra,
  } as unknown as Presentation;
}

/** The panel over a store holding `pres`, its options kept as the application root keeps them; one page per printed slide. */
function mount(pres: Presentation, start: Partial<PrintOptions> = {}) {
  const store = new EditorStore({ api: {} as PriskApi, shapePaths: new ShapePathCache() });
  store.set({ doc: { pres } });
  const built: PrintOptions[] = [];
  const build = vi.fn((_store: EditorStore, options: PrintOptions): Promise<PrintDocument> => {
    built.push(options);
    const selection = selectSlides(pres, options);
    const pages = "error" in selection ? [] : selection.slides.map((s) => `<div class="vk-print-page">${s.number}</div>`);
    return Promise.resolve({ widthIn: 13.333, heightIn: 7.5, css: "", pages });
  });
  const host = { kind: "native", print: vi.fn(), exportPdf: vi.fn(), capabilities: { print: true, saveAs: true, share: false, pdf: true } };
  let current: PrintOptions = { ...defaultPrintOptions, ...start };
  function Root() {
    const [options, setOptions] = useState(current);
    current = options;
    return <PrintPanel store={store} host={host} options={options} onChange={setOptions} build={build} />;
  }
  render(
    <EditorProvider store={store}>
      <Root />
    </EditorProvider>,
  );
  return { build, built, host, options: () => current };
}

const settle = async (ms = 120) => {
  await act(async () => {
    await vi.advanceTimersByTimeAsync(ms);
  });
};

const printButton = () => screen.getByTestId("print-button") as HTMLButtonElement;
const pdfButton = () => screen.getByTestId("print-export-pdf") as HTMLButtonElement;
const rangeField = () => screen.getByLabelText("Page range") as HTMLInputElement;
const radio = (name: string) => screen.getByRole("radio", { name }) as HTMLInputElement;
const errorLine = () => screen.queryByTestId("print-error")?.textContent ?? null;
const pageCount = () => screen.getByTestId("print-page-count").textContent;

describe("the print panel", () => {
  it("typing a range selects Slides at once and rebuilds 120 ms after the last key", async () => {
    const { built } = mount(deck(6));
    await settle();
    expect([built.length, pageCount()]).toEqual([1, "Page 1 of 6"]);
    for (const text of ["2", "2-", "2-4"]) {
      fireEvent.change(rangeField(), { target: { value: text } });
      await settle(50);
    }
    expect([radio("Slides").checked, built.length, screen.getByTestId("print-preview-status").textContent]).toEqual([
      true,
      1,
      "Preparing preview…",
    ]);
    await settle(70);
    expect([built.length, built.at(-1)?.range, pageCount(), printButton().disabled]).toEqual([2, "2-4", "Page 1 of 3", false]);
    expect(screen.queryByTestId("print-preview-status")).toBeNull();
  });

  it("an invalid range shows at once and disables Print; All pages and back restores the typed text", async () => {
    const { options } = mount(deck(6));
    await settle();
    fireEvent.change(rangeField(), { target: { value: "4-2" } });
    expect([errorLine(), printButton().disabled, pdfButton().disabled]).toEqual(['"4-2" is not a valid range', true, true]);
    expect(printButton().title).toBe('"4-2" is not a valid range');
    fireEvent.click(radio("All pages"));
    expect([options().range, errorLine()]).toEqual(["", null]);
    fireEvent.click(radio("Slides"));
    expect([options().range, rangeField().value]).toEqual(["4-2", "4-2"]);
  });

  it("a presentation without slides disables both buttons with its reason", async () => {
    mount(deck(0));
    await settle();
    expect([errorLine(), printButton().disabled, pdfButton().disabled, pageCount()]).toEqual([
      "The presentation has no slides",
      true,
      true,
      "0 pages",
    ]);
    expect(screen.getByTestId("print-preview-status").textContent).toBe("Nothing to print");
    expect(screen.queryByTestId("print-preview")).toBeNull();
  });

  it("offers the sections; a section of hidden slides prints nothing while hidden slides are left out", async () => {
    const sections = [
      { name: "Intro", slideIds: [100, 101] },
      { name: "Backup", slideIds: [102, 103] },
    ];
    const { options } = mount(deck(4, { sections }, [3, 4]));
    await settle();
    const select = screen.getByLabelText("Section") as HTMLSelectElement;
    expect([...select.options].map((o) => o.text)).toEqual(["All sections", "Intro", "Backup"]);
    fireEvent.change(select, { target: { value: "1" } });
    expect([options().section, errorLine(), printButton().disabled]).toEqual([1, "No slides to print in this range.", true]);
    fireEvent.click(screen.getByLabelText("Print hidden slides"));
    await settle();
    expect([errorLine(), pageCount()]).toEqual([null, "Page 1 of 2"]);
    fireEvent.change(select, { target: { value: "all" } });
    expect("section" in options()).toBe(false);
  });

  it("without sections there is no Section select", async () => {
    mount(deck(2));
    await settle();
    expect(screen.queryByLabelText("Section")).toBeNull();
  });

  it("turning fit off shows Scale at 100; 5 and 250 leave it, 150 takes", async () => {
    const { options } = mount(deck(1));
    expect(screen.queryByLabelText("Scale")).toBeNull();
    fireEvent.click(screen.getByLabelText("Scale to fit paper"));
    const scale = () => screen.getByRole("spinbutton") as HTMLInputElement;
    expect(scale().value).toBe("100");
    for (const text of ["5", "250", "", "abc"]) fireEvent.change(scale(), { target: { value: text } });
    expect(options().scale).toBe(100);
    fireEvent.change(scale(), { target: { value: "150" } });
    expect([options().scale, options().fit]).toEqual([150, false]);
  });

  it("moves through the pages with the arrows and Page Down / Page Up", async () => {
    mount(deck(3));
    await settle();
    const prev = screen.getByRole("button", { name: "Previous page" }) as HTMLButtonElement;
    const next = screen.getByRole("button", { name: "Next page" }) as HTMLButtonElement;
    expect([pageCount(), prev.disabled, next.disabled]).toEqual(["Page 1 of 3", true, false]);
    fireEvent.click(next);
    expect(pageCount()).toBe("Page 2 of 3");
    const region = screen.getByRole("region", { name: "Print preview" });
    fireEvent.keyDown(region, { key: "PageDown" });
    expect([pageCount(), next.disabled]).toEqual(["Page 3 of 3", true]);
    fireEvent.keyDown(region, { key: "PageDown" });
    fireEvent.keyDown(region, { key: "PageUp" });
    expect(pageCount()).toBe("Page 2 of 3");
    expect(screen.getByTestId("print-preview").getAttribute("data-pages")).toBe("3");
  });

  it("runs one action at a time with the built pages", async () => {
    const { host } = mount(deck(2), { paper: "A4" });
    await settle();
    let release: () => void = () => undefined;
    host.exportPdf.mockImplementation(() => new Promise((done) => (release = () => done(null))));
    fireEvent.click(pdfButton());
    fireEvent.click(pdfButton());
    fireEvent.click(printButton());
    expect([host.exportPdf.mock.calls.length, host.print.mock.calls.length, pdfButton().disabled]).toEqual([1, 0, true]);
    await act(async () => release());
    expect(pdfButton().disabled).toBe(false);
  });

  it("prints the settings as they are while the preview still waits to be rebuilt", async () => {
    const { host, built } = mount(deck(6));
    await settle();
    fireEvent.change(rangeField(), { target: { value: "2-3" } });
    fireEvent.click(printButton());
    await settle(0);
    const printed = () => document.querySelectorAll("#velkora-print-root .vk-print-page").length;
    expect([host.print.mock.calls.length, built.at(-1)?.range, printed()]).toEqual([1, "2-3", 2]);
  });
});

describe("the preview zoom", () => {
  it.each([
    [680, 440, 13.333, 7.5, 0.5],
    [60, 60, 8.5, 11, 0.05],
    [4000, 4000, 8.5, 11, 1.5],
    [40, 500, 8.5, 11, 1],
    [500, 0, 8.5, 11, 1],
  ])("an area of %i × %i px shows a %f × %f in page at %f", (w, h, wi, hi, zoom) => {
    expect(previewZoom(w, h, { widthIn: wi, heightIn: hi })).toBeCloseTo(zoom, 4);
  });
});
