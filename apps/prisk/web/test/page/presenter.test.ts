// The presenter view across two pages of the built page over the fake shell, on the real engine:
// the console in the document window, the slides in the audience window it opens, the channel
// between them, and how either side ends the show.
import type { Page } from "playwright-core";
import { describe, expect, it } from "vitest";
import { shapeKey } from "../../src/engine/shapeQuery";
import type { Presentation } from "../../src/model";
import { deckViewOf } from "../../src/render/slide/deck";
import { showQueries } from "../../src/show/presenter/deckMessage";
import type { FakeShell } from "../fake-shell/fakeShell";
import { deckFixture } from "./support/enginePage";
import { fakeShells } from "./support/fakeShells";
import { builtPageSuite } from "./support/suite";

const shells = fakeShells(builtPageSuite());

const poll = <T>(read: () => T | Promise<T>) => expect.poll(read, { timeout: 10_000 });

const deck = deckFixture<Presentation>("anim.json");
const threeSlides = { ...deck, slides: deck.slides.slice(0, 3) };

/** The document window "main" on the engine holding three slides (four clicks on the first). */
async function documentWindow(): Promise<{ fake: FakeShell; main: Page }> {
  const engine = await shells.engine({ deck: threeSlides, name: "Show.pptx" });
  const fake = shells.shell();
  const { page: main } = await fake.open("main", engine);
  main.setDefaultTimeout(10_000);
  await main.setViewportSize({ width: 1280, height: 720 });
  await poll(() => main.getByTestId("slide-count").textContent()).toBe("Slide 1 of 3");
  return { fake, main };
}

/** Alt+F5 with the events between the pages held until the audience page is up; gives that page. */
async function presenterView(fake: FakeShell, main: Page, whileHeld?: (audience: Page) => Promise<void>): Promise<Page> {
  let release = () => undefined as unknown;
  fake.hold = new Promise<void>((done) => (release = done));
  await main.keyboard.press("Alt+F5");
  await main.getByTestId("presenter-console").waitFor();
  await poll(() => fake.page("audience") !== undefined).toBe(true);
  const audience = fake.page("audience") as Page;
  audience.setDefaultTimeout(10_000);
  await audience.getByTestId("audience-waiting").waitFor();
  expect(await audience.getByTestId("audience-waiting").textContent()).toBe("Waiting for the presentation…");
  await whileHeld?.(audience);
  fake.hold = undefined;
  release();
  await poll(() => audience.getByTestId("presenter-counter").textContent()).toBe("1 / 3");
  return audience;
}

describe("the presenter view", () => {
  it("opens one 960 × 540 window on one display, follows the console, sends its clicks back and closes with the show", async () => {
    const { fake, main } = await documentWindow();
    const audience = await presenterView(fake, main);
    expect(fake.created).toEqual([
      expect.objectContaining({ label: "audience", width: 960, height: 540, title: "Velkora Prisk – Slide show" }),
    ]);
    expect(fake.created[0]).not.toHaveProperty("fullscreen");
    expect(fake.created[0]?.["url"]).toMatch(/\?audience=[0-9a-z]{8}$/);
    expect(await main.getByTestId("console-counter").textContent()).toBe("Slide 1 of 3");

    // A click on the right half of the audience window is the presenter's "next".
    await audience.mouse.click(1000, 300);
    await poll(() => main.getByTestId("presenter-console").getAttribute("data-step")).toBe("1");
    await poll(() => audience.getByTestId("presenter").getAttribute("data-step")).toBe("1");
    await main.getByRole("button", { name: "Next", exact: true }).click();
    await poll(() => audience.getByTestId("presenter").getAttribute("data-step")).toBe("2");
    await main.getByTestId("console-strip-item").nth(2).click();
    await poll(() => audience.getByTestId("presenter-counter").textContent()).toBe("3 / 3");
    expect(await main.getByTestId("console-counter").textContent()).toBe("Slide 3 of 3");

    await main.getByRole("button", { name: "End show" }).click();
    await poll(() => main.getByTestId("presenter-console").count()).toBe(0);
    await poll(() => audience.isClosed()).toBe(true);
  });

  it("opens the audience window full screen at the origin of the display the console is not on", async () => {
    const { fake, main } = await documentWindow();
    fake.monitors = [
      { index: 0, name: "Built-in", primary: true, x: 0, y: 0, width: 1280, height: 720 },
      { index: 1, name: "Projector", primary: false, x: 1280, y: 0, width: 1920, height: 1080 },
    ];
    await presenterView(fake, main);
    expect(fake.created).toEqual([
      expect.objectContaining({ label: "audience", width: 960, height: 540, x: 1280, y: 0, fullscreen: true }),
    ]);
    await main.keyboard.press("Escape");
    await poll(() => fake.page("audience")?.isClosed() ?? true).toBe(true);
  });

  it("sends the outlines of exactly the show's shapes and designs", async () => {
    const { fake, main } = await documentWindow();
    await presenterView(fake, main, async (audience) => {
      const id = new URL(audience.url()).searchParams.get("audience");
      await audience.evaluate((name) => {
        const page = window as unknown as { __decks: unknown[]; __velkora: { listen(e: string, h: (p: unknown) => void): void } };
        page.__decks = [];
        page.__velkora.listen(name, (payload) => {
          const msg = (payload as { msg?: { kind?: string } }).msg;
          if (msg?.kind === "deck") page.__decks.push(msg);
        });
      }, `velkora-prisk-presenter-${id}`);
    });
    const audience = fake.page("audience") as Page;
    const sent = (await audience.evaluate(() => (window as unknown as { __decks: unknown[] }).__decks[0])) as {
      paths: [string, unknown][];
      slides: Presentation["slides"];
    };
    const wanted = new Set(showQueries(deckViewOf(threeSlides), sent.slides).map(shapeKey));
    const keys = sent.paths.map(([key]) => key);
    expect(new Set(keys).size).toBe(keys.length);
    expect(keys.every((key) => wanted.has(key))).toBe(true);
    expect(keys.length).toBeGreaterThan(0);
    // Every preset outline the slides ask for is there (the engine draws one for each).
    const presets = [...wanted].filter((key) => key.startsWith('{"kind":"preset"'));
    expect(presets.every((key) => keys.includes(key))).toBe(true);
  });

  it("asks for full screen again with each action in the audience window until it has had it once", async () => {
    const { fake, main } = await documentWindow();
    // The platform refuses full screen to the window as it opens (a request without the user's gesture).
    await main.context().addInitScript(() => {
      const w = window as unknown as { __asks: number; __refuse: boolean };
      w.__asks = 0;
      w.__refuse = true;
      const real = Element.prototype.requestFullscreen;
      Element.prototype.requestFullscreen = function (this: Element, options?: FullscreenOptions) {
        w.__asks++;
        return w.__refuse ? Promise.reject(new TypeError("refused")) : real.call(this, options);
      };
    });
    const audience = await presenterView(fake, main);
    const asks = () => audience.evaluate(() => (window as unknown as { __asks: number }).__asks);
    const full = () => audience.evaluate(() => document.fullscreenElement !== null);
    await poll(asks).toBeGreaterThan(0);
    const first = await asks();
    expect(await full()).toBe(false);
    await audience.evaluate(() => ((window as unknown as { __refuse: boolean }).__refuse = false));
    await audience.keyboard.press("ArrowRight");
    await poll(asks).toBe(first + 1);
    await poll(full).toBe(true);
    await poll(() => audience.getByTestId("presenter").getAttribute("data-step")).toBe("1");
    // Had once, it is not asked for again.
    await audience.keyboard.press("ArrowRight");
    await audience.mouse.click(900, 300);
    await poll(() => audience.getByTestId("presenter").getAttribute("data-step")).toBe("3");
    expect(await asks()).toBe(first + 1);
  });

  it("ends the show at once, without the ink question, when the audience window closes", async () => {
    const { fake, main } = await documentWindow();
    const audience = await presenterView(fake, main);
    await main.keyboard.press("Control+p");
    await poll(() => main.getByTestId("console-current").getAttribute("data-tool")).toBe("pen");
    const box = await main.getByTestId("console-current").boundingBox();
    if (!box) throw new Error("no current slide in the console");
    await main.mouse.move(box.x + 40, box.y + 40);
    await main.mouse.down();
    await main.mouse.move(box.x + 120, box.y + 80, { steps: 4 });
    await main.mouse.up();
    await poll(() => main.getByTestId("ink-layer").getAttribute("data-strokes")).toBe("1");
    // The audience draws the stroke the presenter drew.
    await poll(() => audience.getByTestId("ink-layer").getAttribute("data-strokes")).toBe("1");

    await audience.close({ runBeforeUnload: true });
    await poll(() => main.getByTestId("presenter-console").count()).toBe(0);
    expect(await main.getByTestId("ink-confirm").count()).toBe(0);
    expect(await main.getByTestId("presenter").count()).toBe(0);
  });
});
