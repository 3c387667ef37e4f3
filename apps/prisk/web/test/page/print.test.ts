// Printing and PDF export on the built page with the fake shell and the real engine: the print root
// the page mounts, what print media show of the window, the PDF Chromium prints from it, and the
// shell's "export_pdf" with the busy overlay meanwhile.
import { execFileSync } from "node:child_process";
import { mkdtempSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import type { Page } from "playwright-core";
import { afterAll, beforeAll, describe, expect, it } from "vitest";
import type { FakeShell } from "../fake-shell/fakeShell";
import { fakeShells } from "./support/fakeShells";
import { builtPageSuite } from "./support/suite";

const shells = fakeShells(builtPageSuite());
let page: Page;
let folder: string;

beforeAll(() => {
  folder = mkdtempSync(join(tmpdir(), "prisk-print-"));
});

afterAll(() => {
  if (folder) rmSync(folder, { recursive: true, force: true });
});

const poll = <T>(read: () => T | Promise<T>) => expect.poll(read, { timeout: 10_000 });

/** The page on an engine whose document has three slides, its Print page open. */
async function printPage(pdf: boolean): Promise<FakeShell> {
  const addSlide = { type: "addSlide", layout: "blank" };
  const relay = await shells.engine({ commands: [addSlide, addSlide] });
  const fake = shells.shell();
  page = (await fake.open("main", relay, { pdf })).page;
  await poll(() => page.getByTestId("slide-count").textContent()).toBe("Slide 1 of 3");
  await page.getByTestId("ribbon-file").click();
  await page.getByTestId("backstage-print").click();
  await poll(() => page.getByTestId("print-preview").getAttribute("data-pages")).toBe("3");
  return fake;
}

async function chooseHandoutsOf6OnA4(): Promise<void> {
  await page.getByLabel("Print layout").selectOption("handout6");
  await page.getByLabel("Paper size").selectOption("A4");
  await poll(() => page.getByTestId("print-preview").getAttribute("data-pages")).toBe("1");
}

const roots = () => page.locator("#velkora-print-root").count();

describe("printing from the Print page", () => {
  it("mounts one print root, a second print replacing it; print media show only its page boxes", async () => {
    const fake = await printPage(false);
    await page.getByTestId("print-button").click();
    await poll(() => fake.folder.calls.filter((c) => c.cmd === "print_webview").length).toBe(1);
    await poll(() => page.getByTestId("print-button").getAttribute("aria-busy")).toBe("false");
    await page.getByTestId("print-button").click();
    await poll(() => fake.folder.calls.filter((c) => c.cmd === "print_webview").length).toBe(2);
    expect(await roots()).toBe(1);
    expect(await page.locator("#velkora-print-root .vk-print-page").count()).toBe(3);
    expect(await page.locator("#velkora-print-root").isVisible()).toBe(false);

    await page.emulateMedia({ media: "print" });
    const shown = await page.evaluate(() =>
      [...document.body.children].map((el) => [el.id || el.tagName.toLowerCase(), getComputedStyle(el).display !== "none"]),
    );
    expect(shown.filter(([, visible]) => visible)).toEqual([["velkora-print-root", true]]);
    expect(await page.locator(".vk-print-page").first().isVisible()).toBe(true);
    await page.emulateMedia({ media: "screen" });
  });

  it("leaving the Print page draws the editor's slides again, whatever a print did to their canvases", async () => {
    await printPage(false);
    await page.getByTestId("print-button").click();
    await poll(() => page.getByTestId("print-button").getAttribute("aria-busy")).toBe("false");
    // What the web engine's printing leaves on screen: the canvases of the slides without pixels.
    const canvases = "[data-testid=slide-view] canvas, [data-testid=slide-list] canvas";
    const drawn = () =>
      page.evaluate(
        (selector) =>
          [...document.querySelectorAll<HTMLCanvasElement>(selector)].map((c) => {
            const pixels = c.getContext("2d")?.getImageData(0, 0, c.width, c.height).data ?? [];
            let seen = 0;
            for (let i = 3; i < pixels.length; i += 4) if ((pixels[i] ?? 0) > 0) seen++;
            return seen > 0;
          }),
        canvases,
      );
    expect(await drawn()).toEqual([true, true, true, true]);
    await page.evaluate((selector) => {
      for (const c of document.querySelectorAll<HTMLCanvasElement>(selector)) c.getContext("2d")?.clearRect(0, 0, c.width, c.height);
    }, canvases);
    expect(await drawn()).toEqual([false, false, false, false]);
    await page.keyboard.press("Escape");
    await poll(() => page.getByTestId("print-panel").count()).toBe(0);
    await poll(drawn).toEqual([true, true, true, true]);
  });

  it("3 slides as handouts of 6 on A4 print as one 8.27 × 11.69 in page", async () => {
    await printPage(false);
    await chooseHandoutsOf6OnA4();
    await page.getByTestId("print-button").click();
    await poll(roots).toBe(1);
    await page.emulateMedia({ media: "print" });
    const file = join(folder, "handouts.pdf");
    await page.pdf({ path: file, preferCSSPageSize: true, printBackground: true });
    const info = execFileSync("pdfinfo", [file], { encoding: "utf8" });
    expect(/^Pages:\s+(\d+)/m.exec(info)?.[1]).toBe("1");
    // Chromium keeps page sizes in whole device units: 594.96 × 841.92 pt, which pdfinfo still calls A4.
    const [, w, h, name] = /^Page size:\s+([\d.]+) x ([\d.]+) pts \((\w+)\)/m.exec(info) ?? [];
    expect(name).toBe("A4");
    expect(Number(w) / 72).toBeCloseTo(8.27, 1);
    expect(Number(h) / 72).toBeCloseTo(11.69, 1);
  });

  it("Export PDF sends the paper in millimetres and shows the busy overlay until the shell answers", async () => {
    const fake = await printPage(true);
    await chooseHandoutsOf6OnA4();
    let release: (name: string | null) => void = () => undefined;
    const seen: string[] = [];
    fake.exportPdf = async () => {
      seen.push(String(await page.getByTestId("pdf-busy").textContent()), String(await roots()));
      return new Promise((done) => (release = done));
    };
    await page.getByTestId("print-export-pdf").click();
    await poll(() => seen.length).toBe(2);
    expect(seen).toEqual(["Creating PDF…", "1"]);
    const call = fake.folder.calls.find((c) => c.cmd === "export_pdf");
    expect(call?.args).toEqual({
      suggestedName: "Untitled.pdf",
      paper: { widthMm: 210, heightMm: 297, landscape: false },
      dialog: { title: "Export PDF" },
    });
    release("Untitled.pdf");
    await poll(() => page.getByTestId("pdf-busy").count()).toBe(0);
    expect(await roots()).toBe(0);
    expect(await page.getByRole("alert").count()).toBe(0);
  });

  it("a failed export reads “Could not create the PDF: …” and clears the busy overlay", async () => {
    const fake = await printPage(true);
    fake.folder.failing.set("export_pdf", "invalid paper size 1 × 297 mm");
    await page.getByTestId("print-export-pdf").click();
    await poll(() => page.getByText("Could not create the PDF: invalid paper size 1 × 297 mm").count()).toBe(1);
    expect([await page.getByTestId("pdf-busy").count(), await roots()]).toEqual([0, 0]);
  });
});
