// The Design tab and the master view on the built page over the real engine: the themes gallery's
// thumbnails, saving the theme through the shell, and the master view's panel, tab and previews.
import type { Locator, Page } from "playwright-core";
import { describe, expect, it } from "vitest";
import { compareScreenshot as compare } from "./screenshots";
import { enginePages, type EnginePage } from "./support/enginePage";
import { shellCalls as callsOf } from "./support/shellCalls";
import { builtPageSuite } from "./support/suite";

const pages = enginePages(builtPageSuite());
let opened: EnginePage | undefined;
let page: Page;

// The engine runs in its own process, slower while the machine is busy.
const poll = <T>(read: () => T | Promise<T>) => expect.poll(read, { timeout: 10_000 });

// A title slide, then two slides of Title and Content.
const deck = {
  slideSize: { width: 12192000, height: 6858000 },
  slides: [
    { id: 1, layout: "title", shapes: [] },
    { id: 2, layout: "titleContent", shapes: [] },
    { id: 3, layout: "titleContent", shapes: [] },
  ],
};

const shellCalls = () => callsOf(page);

async function openDeck(answers: Record<string, unknown> = {}): Promise<void> {
  // One day for the date fields the pictures show.
  const prepare = (p: Page) => p.clock.setFixedTime(new Date(2026, 0, 15, 10, 0));
  opened = await pages({ deck, shell: { answers }, prepare });
  page = opened.page;
  await poll(() => page.getByTestId("slide-count").textContent()).toBe("Slide 1 of 3");
}

/** Whether every canvas inside the element has something drawn on it. */
const allDrawn = (within: Locator, count: number) =>
  within.evaluate((element, wanted) => {
    const canvases = [...element.querySelectorAll("canvas")];
    return (
      canvases.length === wanted &&
      canvases.every((canvas) => {
        const context = canvas.getContext("2d");
        if (!context || canvas.width === 0) return false;
        const data = context.getImageData(0, 0, canvas.width, canvas.height).data;
        for (let i = 3; i < data.length; i += 4) if (data[i] !== 0) return true;
        return false;
      })
    );
  }, count);

describe("the Design tab", () => {
  it("shows each built-in theme as a thumbnail of the title layout in it", async () => {
    await openDeck();
    await page.getByRole("tab", { name: "Design" }).click();
    const gallery = page.getByRole("group", { name: "Themes" }).last();
    await poll(() => gallery.getByTestId("theme-thumb").count()).toBe(8);
    await poll(() => allDrawn(gallery, 8)).toBe(true);
    expect(await gallery.locator("[aria-pressed=true]").getAttribute("aria-label")).toBe("Office");
    expect(compare("design-themes-gallery", await gallery.screenshot())).toBeLessThanOrEqual(0.01);
    expect(opened?.problems).toEqual([]);
  });

  it("saves the current theme through the shell as a .thmx file", async () => {
    await openDeck({ export_file: "Office.thmx" });
    await page.getByRole("tab", { name: "Design" }).click();
    await page.getByRole("button", { name: "More themes" }).click();
    await page.getByRole("menuitem", { name: "Save Current Theme…" }).click();
    await poll(async () => (await shellCalls()).filter((c) => c.cmd === "export_file").length).toBe(1);
    const call = (await shellCalls()).find((c) => c.cmd === "export_file");
    expect(call?.args).toMatchObject({ suggestedName: "Office.thmx", filterName: "Office Theme", extension: "thmx" });
    expect(String(call?.args?.["bytesBase64"]).slice(0, 4)).toBe("UEsD");
    expect(await page.getByTestId("toast").count()).toBe(0);
  });
});

const engineLayouts = async () => {
  const reply = JSON.parse(await (opened as EnginePage).relay.dispatch(JSON.stringify({ type: "getPresentation" }))) as {
    ok: { presentation: { layouts: { kind: string }[] } };
  };
  return reply.ok.presentation.layouts.map((l) => l.kind);
};

/** The deck in master view from the View tab's Slide Master button. */
async function openMasterView(): Promise<Locator> {
  await openDeck();
  await page.getByRole("tab", { name: "View" }).click();
  await page.getByRole("button", { name: "Slide Master" }).click();
  const panel = page.getByTestId("master-panel");
  await panel.waitFor();
  return panel;
}

const thumb = (panel: Locator, key: string) => panel.locator(`[data-testid=master-thumb][data-target="${key}"]`);

describe("the master view", () => {
  it("lists the master and every layout, with the slides that use each", async () => {
    const panel = await openMasterView();
    const keys = ["master", ...(await engineLayouts()).map((kind) => `layout:${kind}`)];
    expect(await panel.getByTestId("master-thumb").evaluateAll((items) => items.map((i) => i.getAttribute("data-target")))).toEqual(keys);
    expect(await thumb(panel, "master").getAttribute("title")).toBe("Slide master");
    expect(await thumb(panel, "layout:titleContent").getAttribute("title")).toBe("Title and Content: used by 2 slide(s)");
    expect(await thumb(panel, "layout:blank").getAttribute("title")).toBe("Blank: used by 0 slide(s)");
    // The stage opened on the current slide's layout.
    expect(await thumb(panel, "layout:title").getAttribute("aria-current")).toBe("true");
    expect(await page.getByRole("tab", { name: "Slide Master" }).getAttribute("aria-selected")).toBe("true");
    expect(opened?.problems).toEqual([]);
  });

  it("keeps Delete Layout off for a layout in use, and offers Title only where there is none", async () => {
    const panel = await openMasterView();
    const insertTitle = async () => {
      await page.getByRole("button", { name: "Insert Placeholder" }).click();
      const disabled = await page.getByRole("menuitem", { name: "Title", exact: true }).isDisabled();
      await page.keyboard.press("Escape");
      return disabled;
    };
    const cases = [
      ["layout:titleContent", true, true],
      ["layout:blank", false, false],
      ["master", true, true],
    ] as const;
    for (const [key, deleteOff, titleOff] of cases) {
      await thumb(panel, key).click();
      await poll(() => page.getByTestId("editor-stage").getAttribute("data-master-view")).toBe(key === "master" ? "master" : key.slice(7));
      const remove = page.getByRole("button", { name: "Delete Layout" });
      expect([key, await remove.isDisabled(), await insertTitle()]).toEqual([key, deleteOff, titleOff]);
      if (key === "layout:titleContent") expect(await remove.getAttribute("title")).toBe("Slides use this layout");
    }
  });

  it("draws a layout with its placeholders dashed and their sample texts", async () => {
    const panel = await openMasterView();
    await thumb(panel, "layout:titleContent").click();
    const canvas = page.getByTestId("slide-view").locator("canvas").first();
    await poll(() => allDrawn(page.getByTestId("slide-view"), 1)).toBe(true);
    // The sample texts stand in the pseudo-slide's text nodes.
    await poll(() =>
      page.evaluate(() =>
        (window as unknown as { Konva: { stages: { find: (s: string) => { text?: () => string }[] }[] } }).Konva.stages
          .flatMap((s) => s.find("Text"))
          .map((n) => n.text?.() ?? "")
          .join("|"),
      ),
    ).toContain("Click to edit Master title style");
    expect(compare("master-view-layout", await canvas.screenshot())).toBeLessThanOrEqual(0.01);
    expect(opened?.problems).toEqual([]);
  });
});
