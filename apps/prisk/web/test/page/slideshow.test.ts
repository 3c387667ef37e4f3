// The slide show in the built page on the real engine: F5 on a three-slide deck, its keys, leaving
// full screen, and a pen stroke drawn while zoomed kept as a shape.
import type { Page } from "playwright-core";
import { describe, expect, it } from "vitest";
import { deckFixture, enginePages, type EnginePage, type Request } from "./support/enginePage";
import { builtPageSuite } from "./support/suite";

const pages = enginePages(builtPageSuite());
let opened: EnginePage | undefined;
let page: Page;

const poll = <T>(read: () => T | Promise<T>) => expect.poll(read, { timeout: 5000 });

interface Sent {
  readonly type: string;
  readonly command?: { readonly type: string; readonly commands?: { readonly type: string }[] };
}

/** The page on the engine holding the first three slides of the animation deck (four clicks on the first); gives the applied commands. */
async function threeSlides(touch = false): Promise<() => Sent[]> {
  const deck = deckFixture<{ slides: unknown[] }>("anim.json");
  const one = (opened = await pages({
    deck: { ...deck, slides: deck.slides.slice(0, 3) },
    name: "Show.pptx",
    touch,
    // The screen's orientation lock as a device gives it: each call kept, the lock itself refused.
    prepare: async (p) => {
      await p.addInitScript(() => {
        const calls: string[] = [];
        (window as unknown as { __orientation: string[] }).__orientation = calls;
        const orientation = screen.orientation as unknown as Record<string, unknown>;
        orientation["lock"] = (to: string) => {
          calls.push(`lock ${to}`);
          return Promise.reject(new DOMException("not here", "NotSupportedError"));
        };
        orientation["unlock"] = () => void calls.push("unlock");
      });
    },
  }));
  page = one.page;
  page.setDefaultTimeout(5000);
  await page.setViewportSize({ width: 1280, height: 720 });
  await poll(() => page.getByTestId("slide-count").textContent()).toBe("Slide 1 of 3");
  return () => one.sent.filter((request: Request) => request.type === "apply") as Sent[];
}

const show = () => page.getByTestId("presenter");
const counter = () => page.getByTestId("presenter-counter").textContent();

describe("the slide show", () => {
  it("runs on F5 through its keys, the editor following, and ends on Escape and on leaving full screen", async () => {
    await threeSlides();
    await page.getByTestId("slide-view").locator("canvas").first().waitFor();
    await page.keyboard.press("F5");
    await show().waitFor();
    expect(await page.evaluate(() => document.documentElement.hasAttribute("data-presenting"))).toBe(true);
    await poll(counter).toBe("1 / 3");
    await page.keyboard.press("ArrowRight");
    await poll(() => show().getAttribute("data-step")).toBe("1");
    await page.keyboard.press("n");
    await poll(() => show().getAttribute("data-step")).toBe("2");
    await page.keyboard.press("3");
    await page.keyboard.press("Enter");
    await poll(counter).toBe("3 / 3");
    expect(await show().getAttribute("data-step")).toBe("0");
    await poll(() => page.getByTestId("slide-count").textContent()).toBe("Slide 3 of 3");
    await page.keyboard.press("b");
    await poll(() => show().getAttribute("data-blank")).toBe("black");
    await page.keyboard.press("Escape");
    await poll(() => show().count()).toBe(0);
    expect(await page.evaluate(() => document.documentElement.hasAttribute("data-presenting"))).toBe(false);
    expect(await page.getByTestId("slide-count").textContent()).toBe("Slide 3 of 3");

    // Shift+F5 starts at the current slide; leaving full screen ends the show.
    await page.keyboard.press("Shift+F5");
    await poll(counter).toBe("3 / 3");
    await poll(() => page.evaluate(() => document.fullscreenElement !== null)).toBe(true);
    await page.evaluate(() => document.exitFullscreen());
    await poll(() => show().count()).toBe(0);
  });

  it.each([
    [true, "lock landscape", "unlock"],
    [false, undefined, undefined],
  ])("with touch points %s, the screen's orientation while the show runs and after: %s, %s", async (touch, running, after) => {
    await threeSlides(touch);
    const last = () => page.evaluate(() => (window as unknown as { __orientation: string[] }).__orientation.at(-1));
    await page.keyboard.press("F5");
    await poll(counter).toBe("1 / 3");
    await poll(last).toBe(running);
    await page.keyboard.press("Escape");
    await poll(() => show().count()).toBe(0);
    await poll(last).toBe(after);
  });

  it("keeps a pen stroke drawn at zoom 2 under the pointer as Ink 1, in one request", async () => {
    const applied = await threeSlides();
    await page.keyboard.press("F5");
    await show().waitFor();
    await page.keyboard.press("Control+p");
    await poll(() => show().getAttribute("data-tool")).toBe("pen");
    await page.mouse.move(400, 300);
    await page.keyboard.press("+");
    await page.keyboard.press("=");
    await poll(() => show().getAttribute("data-zoom")).toBe("2");
    await page.mouse.move(500, 350);
    await page.mouse.down();
    await page.mouse.move(560, 380, { steps: 4 });
    await page.mouse.move(620, 360, { steps: 4 });
    await page.mouse.up();
    await poll(() => page.getByTestId("ink-layer").getAttribute("data-strokes")).toBe("1");
    const drawn = await page.evaluate(() => {
      const line = document.querySelector('[data-testid="ink-layer"] polyline');
      const r = line?.getBoundingClientRect();
      return r ? { left: r.left, top: r.top, right: r.right, bottom: r.bottom } : undefined;
    });
    // The drawn line spans the pointer's path (within the stroke's own width at this zoom).
    expect(drawn?.left).toBeCloseTo(500, -1);
    expect(drawn?.right).toBeCloseTo(620, -1);
    expect(drawn?.top).toBeCloseTo(350, -1);
    expect(drawn?.bottom).toBeCloseTo(380, -1);
    // Escape: zoom back, the arrow, then the end with the ink question.
    for (let i = 0; i < 3; i++) await page.keyboard.press("Escape");
    await page.getByTestId("ink-confirm").waitFor();
    expect(applied()).toEqual([]);
    await page.getByRole("button", { name: "Keep" }).click();
    await poll(() => show().count()).toBe(0);
    await poll(() => applied().length).toBe(1);
    expect(applied()[0]?.command?.type).toBe("addShape");
    const reply = await (opened as EnginePage).relay.dispatch(JSON.stringify({ type: "getPresentation" }));
    expect(reply).toContain('"name":"Ink 1"');
  });
});
