// Text editing on the stage of the built page over the real engine, with the browser's own keys:
// typing, the overlay's undo, line breaks, links, prompts, leaving, the overlay's keys, an input
// method's composition, the autofit button and the picture-placeholder buttons.
import type Konva from "konva";
import type { BrowserContext, Page } from "playwright-core";
import { afterEach, describe, expect, it } from "vitest";
import { enginePages, type EnginePage } from "./support/enginePage";
import { builtPageSuite } from "./support/suite";

declare global {
  interface Window {
    Konva: typeof Konva;
  }
}

const PX = 9525;
const slideW = 1280;

type Command = { readonly type: string; readonly [key: string]: unknown };
type Run = { text: string; hyperlink?: unknown; props?: Record<string, unknown> };

const box = (x: number, y: number, w: number, h: number) => ({ x: x * PX, y: y * PX, w: w * PX, h: h * PX });
const shape = (id: number, frame: ReturnType<typeof box>, paragraphs: { runs: Run[] }[] | undefined, extra: object = {}) => ({
  id,
  name: `Shape ${id}`,
  kind: {
    kind: "auto",
    value: { geometry: "rect", ...(paragraphs ? { text: { props: { anchor: "top", wrap: true, autofit: "none" }, paragraphs } } : {}) },
  },
  transform: frame,
  ...extra,
});
const link = { target: { kind: "url", value: "https://example.com/" } };
const many = Array.from({ length: 8 }, (_, i) => ({ runs: [{ text: `Line ${i + 1} of text that does not fit` }] }));

const deck = {
  slideSize: { width: slideW * PX, height: 720 * PX },
  slides: [
    {
      id: 1,
      layout: "blank",
      shapes: [
        shape(11, box(100, 100, 300, 120), [{ runs: [{ text: "Alpha" }] }]),
        shape(12, box(100, 300, 300, 120), [{ runs: [{ text: "go", hyperlink: link }] }]),
        shape(13, box(500, 100, 400, 120), [{ runs: [] }], { placeholder: "title" }),
        shape(14, box(500, 300, 150, 60), many),
        shape(15, box(700, 450, 200, 150), undefined, { placeholder: "picture", placeholderIdx: 1 }),
        shape(16, box(950, 450, 200, 150), undefined, { placeholder: "picture", placeholderIdx: 2 }),
      ],
    },
  ],
};
const centre = (id: number) => {
  const s = deck.slides[0]?.shapes.find((x) => x.id === id);
  if (!s) throw new Error(`no shape ${id}`);
  return { x: (s.transform.x + s.transform.w / 2) / PX, y: (s.transform.y + s.transform.h / 2) / PX };
};

// The smallest PNG: one transparent pixel.
const png = Buffer.from("iVBORw0KGgoAAAANSUhEUgAAAAEAAAABCAYAAAAfFcSJAAAADUlEQVR42mNkYPhfDwAChwGA60e6kgAAAABJRU5ErkJggg==", "base64");

const suite = builtPageSuite();
let context: BrowserContext | undefined;
let opened: EnginePage | undefined;
let page: Page;

// The case's own context, closed once its page and engine are (the hooks after a case run last first).
afterEach(async () => {
  await context?.close();
  context = undefined;
});
const pages = enginePages(suite);

const poll = <T>(read: () => T | Promise<T>) => expect.poll(read, { timeout: 5000 });

async function openStage(touch = false): Promise<void> {
  context = await suite.browser.newContext({
    locale: "en-US",
    permissions: ["clipboard-read", "clipboard-write"],
    ...(touch ? { hasTouch: true } : {}),
  });
  // Which elements are scrolled into view, by test id.
  await context.addInitScript(() => {
    const w = window as unknown as { __revealed: string[] };
    w.__revealed = [];
    const real = Element.prototype.scrollIntoView;
    Element.prototype.scrollIntoView = function (this: Element, options?: boolean | ScrollIntoViewOptions) {
      w.__revealed.push(this.getAttribute("data-testid") ?? this.tagName);
      real.call(this, options);
    };
  });
  opened = await pages({ deck, context });
  page = opened.page;
  await page.getByTestId("editor-stage").waitFor();
  const centres = deck.slides[0]?.shapes.map((s) => ({ id: s.id, ...centre(s.id) })) ?? [];
  // Ready once the canvas has settled: every shape's centre hits the shape, with the stage at the
  // same place and size twice in a row (a press while the canvas is laid out anew would hit nothing).
  const drawn = () =>
    page.evaluate(
      ([points, width]) => {
        const stage = window.Konva.stages.find((st) => st.container().closest("[data-testid=slide-view]"));
        if (!stage) return null;
        const scale = stage.width() / width;
        const all = points.every((p) => {
          const hit = stage.getIntersection({ x: p.x * scale, y: p.y * scale });
          return hit !== null && stage.findOne(`#shape-${p.id}`)?.isAncestorOf(hit) === true;
        });
        const r = stage.container().getBoundingClientRect();
        return all ? [r.x, r.y, r.width, r.height].join(",") : null;
      },
      [centres, slideW] as const,
    );
  let last: string | null = null;
  await poll(async () => {
    const now = await drawn();
    const settled = now !== null && now === last;
    last = now;
    return settled;
  }).toBe(true);
}

const applied = () => (opened?.applied() ?? []) as Command[];
const ofType = (type: string) => applied().filter((c) => c.type === type);
const overlay = () => page.getByTestId("text-overlay");

/** The window point of a slide point. */
async function at(x: number, y: number): Promise<{ x: number; y: number }> {
  const b = await page.getByTestId("editor-stage").boundingBox();
  if (!b) throw new Error("no stage");
  const scale = b.width / slideW;
  return { x: b.x + x * scale, y: b.y + y * scale };
}

/** Double-clicks a shape and waits for its text to take the keys. */
async function editShape(id: number): Promise<void> {
  // Selected by a click and edited with Enter: the caret at the end of the text (a double click
  // would select the word under the pointer). A click on an empty placeholder's prompt edits it.
  const stage = page.getByTestId("editor-stage");
  const p = await at(centre(id).x, centre(id).y);
  await page.mouse.click(p.x, p.y);
  await poll(
    async () => (await stage.getAttribute("data-editing")) === String(id) || (await stage.getAttribute("data-selection-count")) === "1",
  ).toBe(true);
  await page.waitForTimeout(200);
  if ((await stage.getAttribute("data-editing")) !== String(id)) await page.keyboard.press("Enter");
  await poll(() => stage.getAttribute("data-editing")).toBe(String(id));
  await poll(() => page.evaluate(() => document.activeElement?.getAttribute("data-testid") ?? null)).toBe("text-overlay");
}

/** The editable text the overlay shows: paragraphs joined by "\n", line breaks as U+000B. */
const shownText = () =>
  page.evaluate(() => {
    const el = document.querySelector("[data-testid=text-overlay]");
    return el ? [...el.children].map((p) => (p.textContent ?? "").replaceAll("\n", "\v")).join("\n") : null;
  });

/** The runs of the last "setTextBody", by paragraph. */
function lastBody(): Run[][] {
  const set = ofType("setTextBody").at(-1) as unknown as { body: { paragraphs: { runs: Run[] }[] } } | undefined;
  return set?.body.paragraphs.map((p) => p.runs) ?? [];
}

describe("typing into a shape", () => {
  it.each([
    [true, ["text-overlay-box", "text-overlay-box"]],
    [false, []],
  ])("with touch points %s, the edited box is brought into view at each change of the visual viewport: %j", async (touch, revealed) => {
    await openStage(touch);
    expect(await page.getByTestId("editor-stage").getAttribute("data-touch")).toBe(touch ? "true" : null);
    await editShape(11);
    const shown = () =>
      page.evaluate(() => (window as unknown as { __revealed: string[] }).__revealed.filter((id) => id.startsWith("text-")));
    const before = (await shown()).length;
    // The on-screen keyboard opening and closing: the visual viewport shrinks, then grows again.
    const size = page.viewportSize() ?? { width: 1280, height: 720 };
    await page.setViewportSize({ width: size.width, height: size.height - 300 });
    await page.waitForTimeout(200);
    await page.setViewportSize(size);
    await page.waitForTimeout(200);
    await poll(async () => (await shown()).slice(before)).toEqual(revealed);
    await page.keyboard.press("Escape");
    await poll(() => overlay().count()).toBe(0);
    // No text edited: the viewport's changes bring nothing into view.
    await page.setViewportSize({ width: size.width, height: size.height - 300 });
    await page.waitForTimeout(200);
    expect((await shown()).slice(before)).toEqual(revealed);
  });

  it("starts editing on a double click the system counts, even when the page has its second click late", async () => {
    await openStage();
    const p = await at(centre(11).x, centre(11).y);
    await page.mouse.move(p.x, p.y);
    await page.mouse.down({ clickCount: 1 });
    await page.mouse.up({ clickCount: 1 });
    await poll(() => page.getByTestId("editor-stage").getAttribute("data-selection-count")).toBe("1");
    // A busy page: the second click reaches it later than the canvas's own double-click window.
    await page.waitForTimeout(600);
    await page.mouse.down({ clickCount: 2 });
    await page.mouse.up({ clickCount: 2 });
    await poll(() => page.getByTestId("editor-stage").getAttribute("data-editing")).toBe("11");
    await poll(() => page.evaluate(() => document.activeElement?.getAttribute("data-testid") ?? null)).toBe("text-overlay");
  });

  it("undoes typed letters as one step, takes an emoji back whole and leaves an unchanged body unsent", async () => {
    await openStage();
    await editShape(11);
    await page.keyboard.type("abc");
    await poll(shownText).toBe("Alphaabc");
    await page.keyboard.press("Control+z");
    await poll(shownText).toBe("Alpha");
    await page.keyboard.type("x😀");
    await poll(shownText).toBe("Alphax😀");
    await page.keyboard.press("Backspace");
    await poll(shownText).toBe("Alphax");
    await page.keyboard.press("Backspace");
    await poll(shownText).toBe("Alpha");
    await page.keyboard.press("Escape");
    await poll(() => overlay().count()).toBe(0);
    expect(ofType("setTextBody")).toEqual([]);
    expect(opened?.problems).toEqual([]);
  });

  it("splits paragraphs with Enter, breaks lines with Shift+Enter and copies a break out as a line feed", async () => {
    await openStage();
    await editShape(11);
    await page.keyboard.press("Enter");
    await page.keyboard.type("two");
    await page.keyboard.press("Shift+Enter");
    await page.keyboard.type("three");
    await poll(shownText).toBe("Alpha\ntwo\vthree");
    // Two blocks; the second shows its break as a second line.
    const lines = await page.evaluate(() => {
      const p = document.querySelector("[data-testid=text-overlay] [data-p='1']");
      const range = document.createRange();
      range.selectNodeContents(p as Node);
      return new Set([...range.getClientRects()].map((r) => Math.round(r.top))).size;
    });
    expect(await overlay().locator("[data-p]").count()).toBe(2);
    expect(lines).toBe(2);
    await page.keyboard.press("Control+a");
    await page.keyboard.press("Control+c");
    expect(await page.evaluate(() => navigator.clipboard.readText())).toBe("Alpha\ntwo\nthree");
    await page.keyboard.press("Escape");
    await poll(lastBody).toEqual([[{ text: "Alpha" }], [{ text: "two\nthree" }]]);
    expect(ofType("setTextBody")).toHaveLength(1);
  });

  it("types at the end of a link without the link, inside it with the link", async () => {
    await openStage();
    await editShape(12);
    await page.keyboard.type("X");
    for (let i = 0; i < 2; i++) await page.keyboard.press("ArrowLeft");
    await page.keyboard.type("Y");
    await poll(shownText).toBe("gYoX");
    await page.keyboard.press("Escape");
    await poll(lastBody).toEqual([[{ text: "gYo", hyperlink: link }, { text: "X" }]]);
  });

  it("shows an empty placeholder's prompt behind the caret until the first letter", async () => {
    await openStage();
    await editShape(13);
    const prompt = page.getByTestId("text-overlay-prompt");
    await expect(prompt.textContent()).resolves.toBe("Click to add title");
    await page.keyboard.type("T");
    await poll(() => prompt.count()).toBe(0);
    await poll(shownText).toBe("T");
  });

  it("pastes the clipboard's plain text only, and cuts as one undo step", async () => {
    await openStage();
    await editShape(11);
    await page.evaluate(async () => {
      const item = new ClipboardItem({
        "text/plain": new Blob(["one\r\ntwo"], { type: "text/plain" }),
        "text/html": new Blob(["<b>bold</b>"], { type: "text/html" }),
      });
      await navigator.clipboard.write([item]);
    });
    await page.keyboard.press("Control+v");
    await poll(shownText).toBe("Alphaone\ntwo");
    await page.keyboard.press("Control+z");
    await poll(shownText).toBe("Alpha");
    await page.keyboard.press("Shift+ArrowLeft");
    await page.keyboard.press("Shift+ArrowLeft");
    await page.keyboard.press("Control+x");
    await poll(shownText).toBe("Alp");
    expect(await page.evaluate(() => navigator.clipboard.readText())).toBe("ha");
    await page.keyboard.press("Control+z");
    await poll(shownText).toBe("Alpha");
  });
});

describe("leaving and the overlay's keys", () => {
  it("keeps editing while the ribbon has the focus and commits once when the focus goes anywhere else", async () => {
    await openStage();
    await editShape(11);
    await page.keyboard.type("!");
    await page.locator("[data-keep-edit] [role=tab]").first().focus();
    await expect(overlay().count()).resolves.toBe(1);
    // A control outside the ribbon and the stage.
    await page.evaluate(() =>
      [...document.querySelectorAll<HTMLElement>("button, [tabindex]")]
        .find((e) => !e.closest("[data-keep-edit], [data-testid=editor-stage]"))
        ?.focus(),
    );
    await poll(() => overlay().count()).toBe(0);
    await poll(lastBody).toEqual([[{ text: "Alpha!" }]]);
    expect(ofType("setTextBody")).toHaveLength(1);
  });

  it("sends the pending text with the indent in one compound on Tab, and steps the size twice with Ctrl+Shift+> pressed twice", async () => {
    await openStage();
    await editShape(11);
    await page.keyboard.type("z");
    await page.keyboard.press("Tab");
    await poll(() => ofType("compound").length).toBe(1);
    const compound = ofType("compound")[0] as unknown as { commands: Command[] };
    expect(compound.commands.map((c) => c.type)).toEqual(["setTextBody", "setParagraphProps"]);
    expect(overlay()).toBeDefined();
    // Two presses in one task, the second before the first one's answer: it steps from the size that left.
    await overlay().evaluate((el) => {
      const press = { key: ">", code: "Period", ctrlKey: true, shiftKey: true, bubbles: true, cancelable: true };
      el.dispatchEvent(new KeyboardEvent("keydown", press));
      el.dispatchEvent(new KeyboardEvent("keydown", press));
    });
    await poll(() => ofType("setRunProps").length).toBe(2);
    expect(ofType("setRunProps").map((c) => c["patch"])).toEqual([{ size: 2000 }, { size: 2400 }]);
    await poll(() => page.evaluate(() => document.activeElement?.getAttribute("data-testid") ?? null)).toBe("text-overlay");
    await page.keyboard.press("Escape");
    await poll(() => overlay().count()).toBe(0);
    // Nothing changed since the last command: leaving sends nothing more.
    expect(ofType("setTextBody")).toHaveLength(0);
  });

  it("makes an input method's composition one edit and one undo step", async () => {
    await openStage();
    await editShape(11);
    const cdp = await page.context().newCDPSession(page);
    await cdp.send("Input.imeSetComposition", { text: "か", selectionStart: 1, selectionEnd: 1 });
    await cdp.send("Input.imeSetComposition", { text: "かん", selectionStart: 2, selectionEnd: 2 });
    await cdp.send("Input.insertText", { text: "漢" });
    await poll(shownText).toBe("Alpha漢");
    await page.keyboard.type("z");
    await poll(shownText).toBe("Alpha漢z");
    await page.keyboard.press("Control+z");
    await poll(shownText).toBe("Alpha漢");
    await page.keyboard.press("Control+z");
    await poll(shownText).toBe("Alpha");
    await page.keyboard.press("Control+y");
    await poll(shownText).toBe("Alpha漢");
    await page.keyboard.press("Escape");
    await poll(lastBody).toEqual([[{ text: "Alpha漢" }]]);
  });
});

describe("the stage's text controls", () => {
  it("shows the autofit button on an overflowing shape and sets the body's fit from its menu", async () => {
    await openStage();
    expect(await page.getByTestId("autofit-button").count()).toBe(0);
    const p = await at(centre(14).x, centre(14).y);
    await page.mouse.click(p.x, p.y);
    await poll(() => page.getByTestId("editor-stage").getAttribute("data-selection-count")).toBe("1");
    const button = page.getByTestId("autofit-button");
    await expect(button.getAttribute("data-state")).resolves.toBe("overflow");
    await button.click();
    await page.getByRole("menuitem", { name: "Shrink text on overflow" }).click();
    await poll(() => ofType("setBodyProps").length).toBe(1);
    expect((ofType("setBodyProps")[0]?.["props"] as { autofit?: string } | undefined)?.autofit).toBe("shrink");
    // The button shows the new fit once the engine's change has come back.
    await poll(() => button.getAttribute("data-state")).toBe("shrink");
  });

  it("fills picture placeholders from the chooser, the same file twice", async () => {
    await openStage();
    for (const id of [15, 16]) {
      const chooser = page.waitForEvent("filechooser");
      await page.getByTestId(`ph-picture-${id}`).click();
      await (await chooser).setFiles({ name: "dot.png", mimeType: "image/png", buffer: png });
      await poll(() => ofType("insertPicture").length).toBe(id - 14);
      await poll(() => page.getByTestId(`ph-picture-${id}`).count()).toBe(0);
    }
    expect(ofType("insertPicture").map((c) => [c["placeholder"], c["contentType"], c["bytesBase64"]])).toEqual([
      [15, "image/png", png.toString("base64")],
      [16, "image/png", png.toString("base64")],
    ]);
  });
});
