import { existsSync, readFileSync } from "node:fs";
import { join } from "node:path";
import type { Page } from "playwright-core";
import { describe, expect, it } from "vitest";
import { languageOf, languages } from "../../src/services/i18n/languages";
import { FakeEngine } from "../fake-shell/engine";
import type { DispatchEngine } from "../fake-shell/engine-relay";
import type { FakeShellConfig, OpenedPage } from "../fake-shell/openPage";
import { enginePages } from "./support/enginePage";
import { shellPages } from "./support/shellPage";
import { builtPageSuite } from "./support/suite";

// A language of the list whose catalogs are not written yet, if one is left.
const locales = join(import.meta.dirname, "../../src/locales");
const untranslated = languages.find(
  (l) => !["common", "app", "warnings"].every((family) => existsSync(join(locales, family, `${l.id}.json`))),
);

const suite = builtPageSuite();
const openShellPage = shellPages(suite);
let page: Page;

async function open(query = "", locale = "en-US", engine?: DispatchEngine, shell?: FakeShellConfig): Promise<OpenedPage> {
  const opened = await openShellPage({ path: query, locale, ...(engine ? { engine } : {}), ...(shell ? { shell } : {}) });
  page = opened.page;
  return opened;
}

describe("the built page", () => {
  it("starts under the shell's policy, asks the shell and opens the locale gate", async () => {
    const { calls, violations, problems } = await open();
    await expect.poll(() => page.getByTestId("backend-kind").textContent()).toBe("Desktop app");
    await page.getByTestId("ribbon-file").click();
    expect(await page.getByTestId("backstage-version").textContent()).toBe("Velkora Prisk 3.14159");
    await page.keyboard.press("Escape");
    await expect.poll(calls).toContain("dispatch");
    expect(await page.evaluate(() => [document.documentElement.lang, document.documentElement.dir])).toEqual(["en", "ltr"]);
    expect(await violations()).toEqual([]);
    expect(problems).toEqual([]);
  });

  it("offers its keyboard shortcuts from the help menu and on Ctrl+/", async () => {
    const { problems } = await open();
    await page.getByTestId("help-menu").click();
    await page.getByRole("menuitem", { name: /Keyboard shortcuts/ }).click();
    const help = page.getByTestId("shortcut-help");
    await expect.poll(() => help.textContent()).toMatch(/^FileCtrl\+NNew presentation.*GeneralCtrl\+\/Keyboard shortcuts/);
    await page.keyboard.press("Escape");
    await expect.poll(() => help.count()).toBe(0);
    expect(await page.evaluate(() => document.activeElement?.getAttribute("data-testid"))).toBe("help-menu");
    await page.keyboard.press("Control+Slash");
    await expect.poll(() => help.count()).toBe(1);
    expect(problems).toEqual([]);
  });

  // Once every language of the list has its catalogs, no browser language is left to show this.
  it.skipIf(untranslated === undefined)("shows English for a browser language without catalogs and says so", async () => {
    const language = untranslated ?? languageOf("en");
    const { notes, problems } = await open("", language.tag);
    await page.getByTestId("app-root").waitFor();
    expect(await page.evaluate(() => document.documentElement.lang)).toBe("en");
    expect(notes).toContain(`velkora: no ${language.english} (${language.id}) translation yet – showing English`);
    expect(problems).toEqual([]);
  });

  it("shows English for a browser language outside the list, without a note", async () => {
    const { notes, problems } = await open("", "ja-JP");
    await page.getByTestId("app-root").waitFor();
    expect(await page.evaluate(() => document.documentElement.lang)).toBe("en");
    expect(notes.filter((note) => note.includes("translation yet"))).toEqual([]);
    expect(problems).toEqual([]);
  });

  it.each([
    ["?audience=ab12", true],
    ["?audience=ab-12", false],
    ["?audience=", false],
    ["slides/3", false],
    ["slides/3?audience=x9", true],
  ])("with %s shows the audience page: %s", async (query, audience) => {
    const { calls, problems } = await open(query);
    await page.locator(audience ? "[data-vk-audience]" : "[data-testid=app-root]").waitFor();
    expect(await page.locator("[data-vk-audience]").count()).toBe(audience ? 1 : 0);
    if (audience) expect(await calls()).toEqual([]);
    expect(problems).toEqual([]);
  });
});

describe("the stylesheet", () => {
  const surface = () =>
    page.evaluate(() => {
      const app = document.querySelector("[data-vk-app]") as HTMLElement;
      return [getComputedStyle(document.documentElement).getPropertyValue("--ui-bg").trim(), getComputedStyle(app).backgroundColor];
    });

  it("follows the system's colour scheme without a reload", async () => {
    await open();
    await page.emulateMedia({ colorScheme: "light" });
    await page.locator("[data-vk-app]").waitFor();
    expect(await surface()).toEqual(["#fff", "rgb(255, 255, 255)"]);
    await page.emulateMedia({ colorScheme: "dark" });
    expect(await surface()).toEqual(["#1e1f22", "rgb(30, 31, 34)"]);
  });

  it.each([
    [true, { label: [44, 44], field: "16px" }],
    [false, { label: [0, 0], field: "14px" }],
  ])("with data-compact %s sizes touch targets and sheet fields", async (compact, expected) => {
    await open();
    await page.locator("[data-vk-app]").waitFor();
    const sizes = await page.evaluate((compactLayout) => {
      // Inside small text, so that the compact 16px shows against the inherited 14px.
      const probe = document.createElement("div");
      probe.className = "text-sm";
      probe.innerHTML =
        '<div class="vk-touch"><label id="box"><input type="checkbox">x</label></div>' +
        '<div data-bottom-sheet><input id="field" type="text"><textarea id="notes"></textarea></div>';
      document.body.append(probe);
      if (compactLayout) document.documentElement.setAttribute("data-compact", "");
      const box = (document.getElementById("box") as HTMLElement).getBoundingClientRect();
      const font = (id: string) => getComputedStyle(document.getElementById(id) as HTMLElement).fontSize;
      return { width: box.width, height: box.height, field: font("field"), notes: font("notes") };
    }, compact);
    expect([sizes.field, sizes.notes]).toEqual([expected.field, expected.field]);
    if (compact) {
      expect(sizes.width).toBeGreaterThanOrEqual(expected.label[0] ?? 0);
      expect(sizes.height).toBeGreaterThanOrEqual(expected.label[1] ?? 0);
    } else {
      expect(sizes.height).toBeLessThan(44);
    }
  });

  it("hides the compact command bar while a show runs", async () => {
    await open();
    await page.locator("[data-vk-app]").waitFor();
    await page.evaluate(() => {
      const bar = document.createElement("div");
      bar.dataset["testid"] = "command-bar";
      bar.textContent = "commands";
      document.body.append(bar);
    });
    const bar = page.getByTestId("command-bar");
    expect(await bar.isVisible()).toBe(true);
    await page.evaluate(() => document.documentElement.setAttribute("data-presenting", ""));
    expect(await bar.isVisible()).toBe(false);
  });

  it("mirrors the engine's presentation through the shell's dispatch", async () => {
    const engine = new FakeEngine({ slides: [1, 2, 3].map((id) => ({ id, layout: "blank", shapes: [] })) });
    const { problems } = await open("", "en-US", engine);
    await expect.poll(() => page.getByTestId("slide-count").textContent()).toBe("Slide 1 of 3");
    // Outline requests (the ribbon's shape icons) may come at any point; the start's order is that of the others.
    const types = () => engine.requests.map((r) => (JSON.parse(r) as { type: string }).type).filter((type) => type !== "shapePaths");
    await expect.poll(types).toEqual(["getPresentation", "documentState", "documentState", "getThemes"]);
    expect(await page.getByTestId("toasts").textContent()).toBe("");
    expect(problems).toEqual([]);
  });

  it("draws the current slide, asking the engine for its outlines", async () => {
    const deck: unknown = JSON.parse(readFileSync(join(import.meta.dirname, "../fixtures/decks/shapes.json"), "utf8"));
    const engine = new FakeEngine(deck);
    const { problems } = await open("", "en-US", engine);
    await page.getByTestId("slide-view").locator("canvas").first().waitFor();
    const types = () => engine.requests.map((r) => (JSON.parse(r) as { type: string }).type);
    await expect.poll(types).toContain("shapePaths");
    // The first slide's title is drawn dark on white: the canvas is neither blank nor one colour.
    const colours = await page.evaluate(() => {
      const canvas = document.querySelector<HTMLCanvasElement>("[data-testid=slide-view] canvas");
      const data = canvas?.getContext("2d")?.getImageData(0, 0, canvas.width, canvas.height).data ?? new Uint8ClampedArray();
      const seen = new Set<number>();
      for (let i = 0; i < data.length; i += 4) seen.add(((data[i] ?? 0) << 16) | ((data[i + 1] ?? 0) << 8) | (data[i + 2] ?? 0));
      return [seen.has(0xffffff), seen.size > 2];
    });
    expect(colours).toEqual([true, true]);
    expect(problems).toEqual([]);
  });
});

describe("the page on the real engine", () => {
  const onEngine = enginePages(suite);

  it("draws the engine's new presentation, its outlines asked of the same engine", async () => {
    const opened = await onEngine({ locale: "en-US" });
    page = opened.page;
    const requests = () => opened.sent.map((request) => request.type);
    const { problems } = opened;
    await expect.poll(() => page.getByTestId("slide-count").textContent()).toBe("Slide 1 of 1");
    await page.getByTestId("slide-view").locator("canvas").first().waitFor();
    await expect.poll(requests).toContain("shapePaths");
    expect(await page.getByTestId("toasts").textContent()).toBe("");
    expect(problems).toEqual([]);
  });
});

describe("launch documents", () => {
  const fakeFile = (pres: object) => Buffer.from(JSON.stringify(pres)).toString("base64");
  const titles = () =>
    page.evaluate(() =>
      (window as unknown as { __fakeShell: { calls: { cmd: string; args: { title?: string } | null }[] } }).__fakeShell.calls
        .filter((c) => c.cmd === "plugin:window|set_title")
        .map((c) => c.args?.title),
    );
  const queued = (file: { name: string; bytesBase64: string }, unsupported: string[] = []): FakeShellConfig => ({
    answers: { launch_pending: true, take_launch_documents: { file, notOpened: [], unsupported } },
  });

  it("opens the file queued for the window and names the window after it", async () => {
    const engine = new FakeEngine({ slides: [{ id: 1, layout: "blank", shapes: [] }] });
    const deck = { slides: [1, 2].map((id) => ({ id: 10 + id, layout: "blank", shapes: [] })) };
    const { calls, problems } = await open("", "en-US", engine, queued({ name: "Talk.pptx", bytesBase64: fakeFile(deck) }, ["notes.txt"]));
    await expect.poll(() => page.getByTestId("slide-count").textContent()).toBe("Slide 1 of 2");
    await expect.poll(titles).toContain("Talk.pptx – Velkora Prisk");
    expect((await titles())[0]).toBe("Untitled – Velkora Prisk");
    expect(await calls()).toEqual(expect.arrayContaining(["launch_pending", "take_launch_documents"]));
    expect(await page.getByRole("alert").allTextContents()).toEqual(["This app can't open notes.txt.×"]);
    expect(problems).toEqual([]);
  });

  it("names the file and says in words why it is no presentation, the engine's reason under Details", async () => {
    const engine = new FakeEngine({ slides: [{ id: 1, layout: "blank", shapes: [] }] });
    const { problems } = await open("", "en-US", engine, queued({ name: "notes.pptx", bytesBase64: "bm90ZXM=" }));
    const alert = page.getByRole("alert");
    await alert.waitFor();
    expect(await alert.locator("span").first().textContent()).toBe(
      "“notes.pptx” could not be opened. The file is damaged or is not a PowerPoint presentation.",
    );
    expect(await alert.getByTestId("toast-details").textContent()).toMatch(/^Details.+ \(invalid_file\)$/);
    expect(await page.getByTestId("slide-count").textContent()).toBe("Slide 1 of 1");
    expect(await titles()).toEqual(["Untitled – Velkora Prisk"]);
    // The message goes when dismissed.
    await alert.getByRole("button", { name: "Dismiss" }).click();
    await expect.poll(() => page.getByRole("alert").count()).toBe(0);
    expect(problems).toEqual([]);
  });
});
