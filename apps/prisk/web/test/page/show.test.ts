// Show playback in Chromium on the fixture deck test/fixtures/decks/anim.json, with the clock of
// the animations driven by the test: what shows after each click step, instant steps back, the
// entry effect after the transition, the two layers of "push", and a sound clip's trim start.
import type { Page } from "playwright-core";
import { describe, expect, it } from "vitest";
import { openHarnessPage, type HarnessPage } from "./support/harnessPage";
import { harnessSuite, sharedContext } from "./support/suite";

const harness = harnessSuite("show");
const shared = sharedContext(harness, { viewport: { width: 1000, height: 600 }, deviceScaleFactor: 1 });

/** Ten seconds of 8 kHz 8-bit mono silence as a WAV file. */
function silentWav(seconds: number): Buffer {
  const rate = 8000;
  const samples = rate * seconds;
  const head = Buffer.alloc(44);
  head.write("RIFF", 0);
  head.writeUInt32LE(36 + samples, 4);
  head.write("WAVEfmt ", 8);
  head.writeUInt32LE(16, 16);
  head.writeUInt16LE(1, 20);
  head.writeUInt16LE(1, 22);
  head.writeUInt32LE(rate, 24);
  head.writeUInt32LE(rate, 28);
  head.writeUInt16LE(1, 32);
  head.writeUInt16LE(8, 34);
  head.write("data", 36);
  head.writeUInt32LE(samples, 40);
  return Buffer.concat([head, Buffer.alloc(samples, 0x80)]);
}

async function open(index: number, media: Record<number, string> = {}, lazy = false): Promise<HarnessPage> {
  const { page, problems } = await openHarnessPage(shared.context, `${harness.server.origin}/`, {
    ready: () => window.__show !== undefined,
  });
  await page.evaluate(([i, m, l]) => window.__show?.open("anim", i, m, l), [index, media, lazy] as const);
  return { page, problems };
}

const shown = (page: Page) =>
  page.evaluate(() => {
    const el = document.querySelector("[data-layer=incoming] [data-testid=animated-slide]") as HTMLElement | null;
    return { hidden: el?.dataset["hiddenShapes"], paras: el?.dataset["hiddenParas"], moved: el?.dataset["moved"] };
  });
const node = (page: Page, id: number, layer: "incoming" | "outgoing" = "incoming") =>
  page.evaluate(([i, l]) => window.__show?.node(i, l) ?? null, [id, layer] as const);
const act = (page: Page, script: string) => page.evaluate(script);

describe("show playback", () => {
  it("shows each click step's state and plays only the new group, and steps back at once", async () => {
    const { page, problems } = await open(0);
    // Slide 1: 11 enters, 12 leaves, 13 moves a quarter of the slide right, 14 builds four points.
    const steps = [
      { hidden: "11", paras: "14:0,1,2,3", moved: "" },
      { hidden: "", paras: "14:0,1,2,3", moved: "" },
      { hidden: "12", paras: "14:0,1,2,3", moved: "" },
      { hidden: "12", paras: "14:0,1,2,3", moved: "13:0.250,0.000" },
      { hidden: "12", paras: "14:1,2,3", moved: "13:0.250,0.000" },
      { hidden: "12", paras: "14:2,3", moved: "13:0.250,0.000" },
      { hidden: "12", paras: "14:3", moved: "13:0.250,0.000" },
      { hidden: "12", paras: "", moved: "13:0.250,0.000" },
    ];
    expect(await shown(page)).toEqual(steps[0]);
    expect((await node(page, 11))?.visible).toBe(false);
    const start13 = await node(page, 13);
    for (let k = 1; k < steps.length; k++) {
      await act(page, `window.__show.step(${k})`);
      expect(await shown(page), `step ${k}`).toEqual(steps[k]);
      await act(page, "window.__show.advance(2000)");
    }
    expect((await node(page, 13))?.x).toBeCloseTo((start13?.x ?? 0) + 0.25 * 1280, 0);
    expect((await node(page, 14))?.paras).toEqual([0, 1, 2, 3]);
    // Back to step 1 at once, without a frame: 11 shown, 12 back, 13 at its place, no points.
    await act(page, "window.__show.step(1)");
    expect(await shown(page)).toEqual(steps[1]);
    expect(await node(page, 12)).toMatchObject({ visible: true, opacity: 1 });
    expect((await node(page, 13))?.x).toBeCloseTo(start13?.x ?? 0, 3);
    expect((await node(page, 14))?.paras).toEqual([]);
    // Forward one step plays the exit of 12: half faded after 250 ms, gone at the end.
    await act(page, "window.__show.step(2)");
    await act(page, "window.__show.advance(250)");
    const half = await node(page, 12);
    expect(half?.visible).toBe(true);
    expect(half?.opacity).toBeGreaterThan(0.1);
    expect(half?.opacity).toBeLessThan(0.9);
    await act(page, "window.__show.advance(300)");
    expect((await node(page, 12))?.visible).toBe(false);
    expect(problems).toEqual([]);
    await page.close();
  });

  it("keeps text where the renderer puts it when the outlines arrive after the slide is drawn", async () => {
    const { page, problems } = await open(0, {}, true);
    const before = (await node(page, 14))?.lines;
    await act(page, "window.__show.release()");
    // The ellipse's text rectangle is narrower than its frame: its centred lines move when its outline arrives.
    await expect.poll(async () => JSON.stringify((await node(page, 14))?.lines)).not.toBe(JSON.stringify(before));
    const placed = (await node(page, 14))?.lines;
    for (const k of [1, 2, 3, 4]) {
      await act(page, `window.__show.step(${k})`);
      await act(page, "window.__show.advance(2000)");
    }
    expect((await node(page, 14))?.lines).toEqual(placed);
    await act(page, "window.__show.step(1)");
    expect((await node(page, 14))?.lines).toEqual(placed);
    expect(problems).toEqual([]);
    await page.close();
  });

  it("pushes the next slide in over two layers, drops the old one at the end, then plays the entry effect", async () => {
    const { page, problems } = await open(0);
    await act(page, "window.__show.go(1)");
    const during = await page.evaluate(() => ({
      transition: (document.querySelector("[data-testid=show-slide]") as HTMLElement).dataset["transition"],
      layers: [...document.querySelectorAll("[data-layer]")].map((l) => (l as HTMLElement).dataset["layer"]),
      animated: document.getAnimations().length,
    }));
    expect(during).toEqual({ transition: "push", layers: ["incoming", "outgoing"], animated: 2 });
    // The slide's "withPrevious" fade waits for the 1000 ms transition.
    await act(page, "window.__show.advance(900)");
    expect((await node(page, 21))?.visible).toBe(false);
    await page.evaluate(() => document.getAnimations().forEach((a) => a.finish()));
    await page.waitForFunction(() => document.querySelector("[data-layer=outgoing]") === null);
    expect(
      await page.evaluate(() => (document.querySelector("[data-testid=show-slide]") as HTMLElement).dataset["transition"]),
    ).toBeUndefined();
    await act(page, "window.__show.advance(350)");
    const entering = await node(page, 21);
    expect(entering?.visible).toBe(true);
    expect(entering?.opacity).toBeLessThan(1);
    await act(page, "window.__show.advance(400)");
    expect(await node(page, 21)).toMatchObject({ visible: true, opacity: 1 });
    // Back to slide 1: no transition, no second layer.
    await act(page, "window.__show.go(0, 7)");
    expect(await page.evaluate(() => document.querySelectorAll("[data-layer]").length)).toBe(1);
    expect(await shown(page)).toMatchObject({ hidden: "12", paras: "" });
    expect(problems).toEqual([]);
    await page.close();
  });

  it("offers links with only the openable addresses, and a trigger's button plays its sequence", async () => {
    const { page, problems } = await open(3);
    const popups: string[] = [];
    page.on("popup", (p) => popups.push(p.url()));
    const links = await page.$$eval("[data-testid=show-link]", (els) =>
      els.map((e) => [
        e.tagName,
        e.getAttribute("data-link"),
        e.getAttribute("href"),
        e.getAttribute("rel"),
        e.getAttribute("title"),
        (e as HTMLElement).style.cursor,
      ]),
    );
    // An address that opens nothing does not look clickable either.
    expect(links).toEqual([
      ["A", "javascript:alert(1)", null, null, "javascript:alert(1)", "default"],
      ["A", "https://example.com/", "https://example.com/", "noopener noreferrer", "Example", "pointer"],
      ["BUTTON", "next", null, null, null, "pointer"],
      ["A", "mailto:team@example.com", "mailto:team@example.com", "noopener noreferrer", "mailto:team@example.com", "pointer"],
    ]);
    // The unsafe address is an area that does nothing.
    await page.getByTestId("show-link").first().click();
    expect(page.url()).toBe(`${harness.server.origin}/`);
    expect(popups).toEqual([]);
    expect(await shown(page)).toMatchObject({ hidden: "45" });
    await page.locator("[data-testid=show-trigger][data-trigger='click:46']").click();
    expect(await page.evaluate(() => window.__show?.triggers)).toEqual(["click:46"]);
    await act(page, "window.__show.advance(250)");
    expect((await node(page, 45))?.opacity).toBeLessThan(1);
    await act(page, "window.__show.advance(400)");
    expect(await node(page, 45)).toMatchObject({ visible: true, opacity: 1 });
    expect(await shown(page)).toMatchObject({ hidden: "" });
    expect(problems).toEqual([]);
    await page.close();
  });

  it("starts a sound clip at its trim start", async () => {
    const wav = `data:audio/wav;base64,${silentWav(10).toString("base64")}`;
    const { page, problems } = await open(2, { 1: wav });
    const clip = page.getByTestId("show-media-31");
    await expect.poll(() => clip.getAttribute("data-trim-start")).toBe("2000");
    // Where playback waits for a gesture, the tap-to-play button starts it.
    await page.waitForFunction(
      () =>
        (document.querySelector("[data-testid=show-media-31]") as HTMLMediaElement | null)?.paused === false ||
        document.querySelector("[data-testid=tap-to-play-31]") !== null,
    );
    const tap = page.getByTestId("tap-to-play-31");
    if (await tap.count()) await tap.click();
    await page.waitForFunction(() => (document.querySelector("[data-testid=show-media-31]") as HTMLMediaElement).paused === false);
    const position = await clip.evaluate((el: HTMLMediaElement) => el.currentTime);
    expect(position).toBeGreaterThanOrEqual(2);
    expect(position).toBeLessThan(4);
    expect(problems).toEqual([]);
    await page.close();
  });
});
