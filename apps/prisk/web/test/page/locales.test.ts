// The translated languages in the built page: which modules the build made of them and which the
// page loads, and that no button cuts its label short in any of them: neither in the backstage, the
// Options dialog and the print panel, nor on the Home and Insert tabs of the ribbon, at the window's
// usual width and at a narrower one; nor does a select of the print panel cut its longest choice.
// Each language present in src/locales takes part as soon as both of its files exist.
import { existsSync, readdirSync, readFileSync } from "node:fs";
import { join } from "node:path";
import type { Page } from "playwright-core";
import { describe, expect, inject, it } from "vitest";
import { languageOf, languages } from "../../src/services/i18n/languages";
import { FakeEngine } from "../fake-shell/engine";
import { shellPages } from "./support/shellPage";
import { builtPageSuite } from "./support/suite";

const locales = join(import.meta.dirname, "../../src/locales");
const families = ["common", "app", "warnings"] as const;
const eager = ["en", "de"];
const present = languages.map((l) => l.id).filter((id) => families.every((family) => existsSync(join(locales, family, `${id}.json`))));
const lazy = present.filter((id) => !eager.includes(id));
const localeModule = /^locale-(common|app|warnings)-([a-z]{2})-[\w-]+\.js$/;

const openShellPage = shellPages(builtPageSuite());
let page: Page;

/** A text of the catalog that the bundle must hold as it stands: plain letters, no quotes or escapes. */
function plainText(id: string): string | undefined {
  const catalog = JSON.parse(readFileSync(join(locales, "common", `${id}.json`), "utf8")) as Record<string, string>;
  return Object.values(catalog).find((text) => text.length > 24 && !/["'`\\${}\n]/.test(text));
}

describe("the build", () => {
  it("makes three modules of each lazy language, named by it, and keeps English and German in the main bundle", () => {
    const assets = readdirSync(join(inject("webDist"), "assets"));
    const modules = assets.flatMap((name) => {
      const match = localeModule.exec(name);
      return match ? [`${match[2]}/${match[1]}`] : [];
    });
    expect(modules.sort()).toEqual(lazy.flatMap((id) => families.map((family) => `${id}/${family}`)).sort());
    const main = assets
      .filter((name) => /^index-[\w-]+\.js$/.test(name))
      .map((name) => readFileSync(join(inject("webDist"), "assets", name), "utf8"));
    expect(main).toHaveLength(1);
    for (const id of present.filter((id) => eager.includes(id))) {
      const text = plainText(id);
      expect(text, id).toBeDefined();
      expect(main[0]?.includes(text ?? ""), `${id}: ${text}`).toBe(true);
    }
  });
});

/**
 * Buttons, and the labels inside them, whose text does not fit across; with `below`, also those cut
 * off below: a ribbon button has the height of its row, so a label that wraps loses its second line.
 */
const cutButtons = (scope: string, below = false) =>
  page.evaluate(
    ([selector, down]) => {
      const found: string[] = [];
      for (const root of document.querySelectorAll(selector)) {
        for (const button of root.querySelectorAll<HTMLElement>("button")) {
          if (button.offsetParent === null) continue;
          for (const element of [button, ...button.querySelectorAll<HTMLElement>("*")]) {
            const across = element.clientWidth > 0 && element.scrollWidth > element.clientWidth + 1;
            const under = down && element.clientHeight > 0 && element.scrollHeight > element.clientHeight + 1;
            if (across || under) {
              const size = across
                ? `${element.scrollWidth} > ${element.clientWidth}`
                : `${element.scrollHeight} > ${element.clientHeight} high`;
              found.push(`${button.textContent?.trim() ?? ""} (${size})`);
              break;
            }
          }
        }
      }
      return found;
    },
    [scope, below] as const,
  );

/**
 * The selects of a scope, each with its longest choice chosen, whose closed control does not show
 * that choice's whole text: what draws the text in the select's place is cut off, or the select
 * draws it itself (a native select cannot wrap) in less room than it takes beside its arrow.
 */
async function cutSelects(scope: string): Promise<string[]> {
  const found: string[] = [];
  const selects = page.locator(`${scope} select`);
  for (let i = 0; i < (await selects.count()); i++) {
    const select = selects.nth(i);
    const longest = await select.evaluate((element: HTMLSelectElement) => {
      const pen = document.createElement("canvas").getContext("2d") as CanvasRenderingContext2D;
      pen.font = getComputedStyle(element).font;
      const width = (option: HTMLOptionElement) => pen.measureText(option.text).width;
      return [...element.options].reduce((a, b) => (width(b) > width(a) ? b : a)).value;
    });
    await select.selectOption(longest);
    const cut = await select.evaluate((element: HTMLSelectElement) => {
      const text = element.selectedOptions[0]?.text ?? "";
      const drawn = [...(element.parentElement?.querySelectorAll<HTMLElement>("*") ?? [])].find(
        (e) => !element.contains(e) && e.childElementCount === 0 && e.textContent === text,
      );
      if (drawn) {
        const fits = drawn.scrollWidth <= drawn.clientWidth + 1 && drawn.scrollHeight <= drawn.clientHeight + 1;
        return fits ? "" : `${text} (${drawn.scrollWidth} × ${drawn.scrollHeight} > ${drawn.clientWidth} × ${drawn.clientHeight})`;
      }
      const style = getComputedStyle(element);
      const pen = document.createElement("canvas").getContext("2d") as CanvasRenderingContext2D;
      pen.font = style.font;
      const arrow = style.appearance === "none" ? 0 : parseFloat(style.fontSize);
      const room = element.clientWidth - parseFloat(style.paddingLeft) - parseFloat(style.paddingRight) - arrow;
      const width = Math.ceil(pen.measureText(text).width);
      return width > room ? `${text} (${width} > ${room})` : "";
    });
    if (cut) found.push(cut);
  }
  return found;
}

/** The Home and Insert tabs at a window size: the buttons on the ribbon, then those of each group that collapsed. */
async function ribbonCuts(width: number, height: number): Promise<string[]> {
  await page.setViewportSize({ width, height });
  const found: string[] = [];
  // Every tab in sight: the row closes its tabs up before it would scroll (after the resize settles).
  const over = () =>
    page
      .locator("[data-ribbon-tabs]")
      .evaluate((row) => (row.scrollWidth > row.clientWidth + 1 ? `${row.scrollWidth} > ${row.clientWidth}` : ""));
  let tabs = await over();
  for (let i = 0; i < 20 && tabs !== ""; i++) {
    await page.waitForTimeout(50);
    tabs = await over();
  }
  if (tabs !== "") found.push(`tabs ${width}: ${tabs}`);
  for (const tab of ["home", "insert"]) {
    await page.locator(`[data-tab-id="${tab}"]`).click();
    await expect.poll(() => page.locator(`[data-tab-id="${tab}"]`).getAttribute("aria-selected")).toBe("true");
    found.push(...(await cutButtons('[data-testid="ribbon-panel"]', true)).map((cut) => `${tab} ${width}: ${cut}`));
    const groups = page.locator('[data-testid="ribbon-panel"] [data-collapsed-group] > button');
    for (let i = 0; i < (await groups.count()); i++) {
      const group = groups.nth(i);
      await group.click();
      await page.getByTestId("ribbon-group-popup").waitFor();
      const name = (await group.getAttribute("title")) ?? "";
      found.push(...(await cutButtons('[data-testid="ribbon-group-popup"]', true)).map((cut) => `${tab} ${width} ${name}: ${cut}`));
      await page.keyboard.press("Escape");
      await expect.poll(() => page.getByTestId("ribbon-group-popup").count()).toBe(0);
    }
  }
  return found;
}

describe("languages in the page", () => {
  it.skipIf(lazy.length === 0)("choosing a language loads exactly its three modules", async () => {
    const id = lazy.includes("sv") ? "sv" : (lazy[0] ?? "");
    const opened = await openShellPage();
    page = opened.page;
    const loaded: string[] = [];
    page.on("request", (request) => {
      const match = localeModule.exec(new URL(request.url()).pathname.split("/").pop() ?? "");
      if (match) loaded.push(`locale-${match[1]}-${match[2]}`);
    });
    await page.getByTestId("ribbon-file").click();
    await page.getByTestId("backstage").getByTestId("language-select").selectOption(id);
    await expect.poll(() => page.evaluate(() => document.documentElement.lang), { timeout: 10_000 }).toBe(id);
    expect(loaded.sort()).toEqual([`locale-app-${id}`, `locale-common-${id}`, `locale-warnings-${id}`]);
    expect(opened.problems).toEqual([]);
  });

  it.each(present)("%s fits every button of the backstage, the Options dialog and the print panel, and its choices", async (id) => {
    // A document to print, and a shell that writes PDF files itself, so that the print panel shows
    // every button it has.
    const opened = await openShellPage({
      locale: languageOf(id).tag,
      shell: { pdf: true },
      engine: new FakeEngine({ slides: [{ id: 1, layout: "blank", shapes: [] }] }),
    });
    page = opened.page;
    await expect.poll(() => page.evaluate(() => document.documentElement.lang), { timeout: 10_000 }).toBe(id);
    await page.getByTestId("ribbon-file").click();
    expect(await cutButtons('[data-testid="backstage"]')).toEqual([]);
    await page.getByTestId("backstage-options").click();
    const tabs = page.getByTestId("settings-dialog").getByRole("tab");
    await expect.poll(() => tabs.count()).toBeGreaterThan(0);
    for (let i = 0; i < (await tabs.count()); i++) {
      await tabs.nth(i).click();
      expect(await cutButtons('[role="dialog"]'), `${id} tab ${i}`).toEqual([]);
    }
    await page.keyboard.press("Escape");
    await expect.poll(() => page.getByTestId("settings-dialog").count()).toBe(0);
    await page.getByTestId("ribbon-file").click();
    await page.getByTestId("backstage-print").click();
    await expect.poll(() => page.getByTestId("print-export-pdf").isVisible()).toBe(true);
    expect(await cutButtons('[data-testid="print-panel"]')).toEqual([]);
    expect(await cutSelects('[data-testid="print-panel"]')).toEqual([]);
    expect(opened.problems).toEqual([]);
  });

  it.each(present)("%s fits every button of the Home and Insert tabs, wide and narrow", async (id) => {
    const opened = await openShellPage({
      locale: languageOf(id).tag,
      engine: new FakeEngine({ slides: [{ id: 1, layout: "blank", shapes: [] }] }),
    });
    page = opened.page;
    await expect.poll(() => page.evaluate(() => document.documentElement.lang), { timeout: 10_000 }).toBe(id);
    expect([...(await ribbonCuts(1280, 800)), ...(await ribbonCuts(1024, 768))]).toEqual([]);
    expect(opened.problems).toEqual([]);
  });
});
