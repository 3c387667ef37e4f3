// Slides of the fixture decks drawn in Chromium by the harness page at 960 pixels, compared with
// the screenshots in test/screenshots (PRISK_UPDATE_SCREENSHOTS=1 rewrites them: look at each
// before committing), and the node names other parts of the page rely on.
import { readFileSync } from "node:fs";
import { join } from "node:path";
import type Konva from "konva";
import type { Page } from "playwright-core";
import { describe, expect, it } from "vitest";
import pixelmatch from "pixelmatch";
import { PNG } from "pngjs";
import { compareScreenshot as compare } from "./screenshots";
import { openHarnessPage } from "./support/harnessPage";
import { harnessSuite, sharedContext } from "./support/suite";

const web = join(import.meta.dirname, "../..");

const harness = harnessSuite("canvas");
const shared = sharedContext(harness, { viewport: { width: 1000, height: 700 }, deviceScaleFactor: 1 });

const draw = (deck: string, slide: number, extra = "", width = 960) =>
  openHarnessPage(shared.context, `${harness.server.origin}/?deck=${deck}&slide=${slide}&width=${width}${extra}`, {
    ready: () => document.body.dataset["ready"] === "1" || document.body.dataset["problem"] !== undefined,
  });

describe("slides drawn by the renderer", () => {
  it.each([
    ["shapes", 1, "title slide on the built-in master"],
    ["shapes", 2, "every shape kind with text"],
    ["shapes", 3, "a styled table with a merged, turned cell"],
    ["shapes", 4, "rotated and flipped text shapes"],
    ["shapes", 5, "connectors with arrow ends"],
    ["pictures", 1, "cropped and recoloured pictures on a gradient"],
    ["pictures", 2, "a pattern background"],
    ["pictures", 3, "a picture background at half transparency"],
    ["charts", 1, "crowded labels, sideways bars and large text"],
    ["charts", 2, "stacked and 100 % stacked columns of both signs"],
    ["charts", 3, "markers, no series, a style's shades, formats and a log scale"],
    ["charts", 4, "data labels, stacked bars, gaps, a secondary axis, a data table and up/down bars"],
    ["charts", 5, "a pie, a doughnut, a scatter with trendline and error bars, stacked areas"],
  ])("%s slide %i: %s", async (deck, slide) => {
    const { page, problems } = await draw(deck, slide);
    const shot = await page.locator("#stage canvas").first().screenshot();
    await page.close();
    expect(problems).toEqual([]);
    expect(compare(`${deck}-${slide}`, shot)).toBeLessThanOrEqual(0.005);
  });
});

// Corpus decks as the engine reads them (written by the window test that compares the editor's
// own window with these pictures), at the size that window draws them.
describe("corpus slides drawn by the renderer", () => {
  it.each([
    ["corpus-shp-picture", 1, "pictures on a 4:3 slide"],
    ["corpus-tbl-cell", 1, "a table with styled cells"],
    ["corpus-cht-charts", 1, "a chart read from a file"],
  ])("%s slide %i: %s", async (deck, slide) => {
    const { page, problems } = await draw(deck, slide, "", 900);
    const shot = await page.locator("#stage canvas").first().screenshot();
    await page.close();
    expect(problems).toEqual([]);
    expect(compare(`${deck}-${slide}`, shot)).toBeLessThanOrEqual(0.005);
  });
});

// A slide as printing draws it (at twice 96 pixels per inch), halved beside its screenshot halved.
describe("print pictures", () => {
  it.each([
    ["shapes", 2],
    ["pictures", 1],
  ])("%s slide %i matches its screenshot", async (deck, slide) => {
    const { page, problems } = await draw(deck, slide, "&picture=1");
    const shot = `data:image/png;base64,${readFileSync(join(web, `test/screenshots/${deck}-${slide}.png`)).toString("base64")}`;
    const halves = await page.evaluate(async (shotUrl) => {
      const half = async (src: string) => {
        const img = new Image();
        img.src = src;
        await img.decode();
        const canvas = document.createElement("canvas");
        canvas.width = 480;
        canvas.height = 270;
        const ctx = canvas.getContext("2d");
        if (ctx) ctx.drawImage(img, 0, 0, 480, 270);
        return [img.naturalWidth, canvas.toDataURL("image/png")] as const;
      };
      const picture = document.querySelector<HTMLImageElement>("#picture")?.src ?? "";
      return [await half(picture), await half(shotUrl)] as const;
    }, shot);
    await page.close();
    expect(problems).toEqual([]);
    const png = (url: string) => PNG.sync.read(Buffer.from(url.slice(url.indexOf(",") + 1), "base64"));
    const [[width, picture], [, screenshot]] = halves;
    expect(width).toBe(2560);
    const [a, b] = [png(picture), png(screenshot)];
    const differ = pixelmatch(a.data, b.data, undefined, 480, 270, { threshold: 0.1 });
    expect(differ / (480 * 270)).toBeLessThanOrEqual(0.01);
  });
});

type Deck = {
  slides: {
    shapes: {
      id: number;
      name: string;
      transform: { x: number; y: number; w: number; h: number };
      kind: { kind: string; value: { children?: Deck["slides"][number]["shapes"] } };
    }[];
  }[];
};

function shapeOf(deck: string, slide: number, name: string) {
  const pres = JSON.parse(readFileSync(join(web, `test/fixtures/decks/${deck}.json`), "utf8")) as Deck;
  const all = (pres.slides[slide - 1]?.shapes ?? []).flatMap((s) => [s, ...(s.kind.value.children ?? [])]);
  const found = all.find((s) => s.name === name);
  if (!found) throw new Error(`no shape ${name}`);
  return found;
}

/** The shape id of the top-level shape hit at a point of the slide (pixels at 96 per inch). */
function hitAt(page: Page, x: number, y: number): Promise<number | null> {
  return page.evaluate(
    ([x, y]) => {
      const stage = window.__stage;
      const scale = (stage?.width() ?? 960) / 1280;
      let node: Konva.Node | null = stage?.getIntersection({ x: x * scale, y: y * scale }) ?? null;
      while (node && node.name() !== "shape") node = node.getParent();
      return (node?.getAttr("shapeId") as number | undefined) ?? null;
    },
    [x, y] as const,
  );
}

describe("the drawn nodes", () => {
  it("name shapes, outlines, backgrounds, charts and media, and leave hidden shapes out", async () => {
    const { page, problems } = await draw("shapes", 2);
    const found = await page.evaluate(() => {
      const stage = window.__stage;
      const one = (selector: string) => stage?.findOne(selector);
      return {
        background: one(".slide-background")?.getAttr("data-bg") as unknown,
        shapes: stage?.find(".shape").map((n) => [n.id(), n.getAttr("shapeKind")]),
        children: stage?.find(".child").map((n) => n.getAttr("shapeId") as unknown),
        geometry: stage?.find(".geometry").length,
        chart: [one(".chart-hit")?.isListening(), one(".chart")?.isListening()],
        media: stage?.find(".media-placeholder").map((n) => n.getAttr("data-media") as unknown),
        inherited: one(".master-shapes")?.isListening(),
      };
    });
    await page.close();
    expect(problems).toEqual([]);
    const id = (name: string) => shapeOf("shapes", 2, name).id;
    expect(found.background).toBe("FFFFFF");
    expect(found.shapes).toContainEqual([`shape-${id("Rectangle")}`, "auto"]);
    expect(found.shapes).toContainEqual([`shape-${id("Group")}`, "group"]);
    expect(found.shapes).toContainEqual([`shape-${id("Chart")}`, "chart"]);
    expect(found.shapes?.map(([shape]) => shape)).not.toContain(`shape-${id("Hidden")}`);
    expect(found.children).toEqual([id("Inner A"), id("Inner B")]);
    expect(found.geometry).toBeGreaterThanOrEqual(12);
    expect(found.chart).toEqual([true, false]);
    expect(found.media).toEqual(["audio", "video"]);
    expect(found.inherited).toBe(false);
  });

  it("hits an unfilled star over its area and a colourless line over its hit width", async () => {
    const { page } = await draw("shapes", 2);
    const star = shapeOf("shapes", 2, "Star");
    const invisible = shapeOf("shapes", 2, "Invisible line");
    const px = (emu: number) => emu / 9525;
    const cases: [string, number, number, number | null][] = [
      ["the star's centre", px(star.transform.x + star.transform.w / 2), px(star.transform.y + star.transform.h * 0.55), star.id],
      ["outside the star's points", px(star.transform.x) + 3, px(star.transform.y) + 3, null],
      [
        "beside the line without colour",
        px(invisible.transform.x + invisible.transform.w / 2),
        px(invisible.transform.y + invisible.transform.h / 2) + 3,
        invisible.id,
      ],
    ];
    for (const [what, x, y, want] of cases) expect(await hitAt(page, x, y), what).toBe(want);
    // An arc without a line is stroked black; a line whose fill is none paints nothing.
    const strokes = await page.evaluate(
      (ids) =>
        ids.map((id) =>
          window.__stage
            ?.findOne<Konva.Group>(`#shape-${id}`)
            ?.find(".geometry")
            .map((n) => [n.getAttr("stroke") as unknown, n.getAttr("hitStrokeWidth") as unknown]),
        ),
      [shapeOf("shapes", 2, "Arc").id, invisible.id],
    );
    expect(strokes).toEqual([
      [
        [undefined, expect.anything()],
        ["#000000", 10],
      ],
      [[undefined, 10]],
    ]);
    await page.close();
  });

  it("turns text with its shape but never mirrors it", async () => {
    const { page } = await draw("shapes", 4);
    const ids = ["Turned", "Upright flipped", "Vertical"].map((name) => shapeOf("shapes", 4, name).id);
    const texts = await page.evaluate(
      (ids) =>
        ids.map((id) => {
          const shape = window.__stage?.findOne<Konva.Group>(`#shape-${id}`);
          const text = shape?.findOne("Text");
          const { scaleX, scaleY, rotation } = text?.getAbsoluteTransform().decompose() ?? { scaleX: 0, scaleY: 0, rotation: 0 };
          return { mirrored: scaleX * scaleY < 0, rotation: Math.round(rotation) + 0, turned: !!shape?.findOne(".text-rotated") };
        }),
      ids,
    );
    await page.close();
    expect(texts).toEqual([
      { mirrored: false, rotation: 30, turned: false },
      { mirrored: false, rotation: 0, turned: false },
      { mirrored: false, rotation: -90, turned: true },
    ]);
  });

  it("draws a thumbnail at its width and the slide's proportions, taking no pointer events", async () => {
    const { page, problems } = await draw("shapes", 2, "&thumbnail=1", 240);
    const found = await page.evaluate(() => {
      const stage = window.__stage;
      const canvas = document.querySelector("canvas");
      return [canvas?.width, canvas?.height, stage?.isListening(), stage?.find(".shape").length];
    });
    await page.close();
    expect(problems).toEqual([]);
    expect(found).toEqual([240, 135, false, 13]);
  });

  it("marks processed pictures and names the picture background", async () => {
    const first = await draw("pictures", 1);
    const filters = await first.page.evaluate(() => window.__stage?.find(".picture-image").map((n) => n.getAttr("data-filter") as unknown));
    await first.page.close();
    expect(filters).toEqual([undefined, "1", "1", "1", "1", "1", "1"]);
    for (const [slide, bg] of [
      [2, "pattern"],
      [3, "picture"],
    ] as const) {
      const { page } = await draw("pictures", slide);
      const found = await page.evaluate(() => [
        window.__stage?.findOne(".slide-background")?.getAttr("data-bg") as unknown,
        !!window.__stage?.findOne(".slide-background-picture"),
      ]);
      await page.close();
      expect(found).toEqual([bg, true]);
    }
  });
});

describe("a chart's picture fill", () => {
  it("is drawn once it has loaded, though the first paint came before it", async () => {
    const { page, problems } = await draw("chart-picture", 1);
    // The layer's own canvas as painted: a fresh drawing would show the picture in any case.
    const redShare = () =>
      page.evaluate(() => {
        const canvas = window.__stage?.getLayers()[0]?.getCanvas()._canvas;
        const pixels = canvas?.getContext("2d")?.getImageData(0, 0, canvas.width, canvas.height).data;
        if (!pixels) return 0;
        let red = 0;
        for (let i = 0; i < pixels.length; i += 4) if (pixels[i] === 255 && pixels[i + 1] === 0 && pixels[i + 2] === 0) red++;
        return red / (pixels.length / 4);
      });
    await expect.poll(redShare, { timeout: 5000 }).toBeGreaterThan(0.2);
    await page.close();
    expect(problems).toEqual([]);
  });
});

describe("the chart painters", () => {
  it("paint every fixture chart without its texts on the canvas and as SVG within 1 % of pixels", async () => {
    const { page, problems } = await openHarnessPage(shared.context, `${harness.server.origin}/charts.html`, {
      consoleErrors: false,
      ready: () => window.__chartPainters !== undefined,
    });
    const shares = await page.evaluate(() => window.__chartPainters ?? {});
    await page.close();
    expect(problems).toEqual([]);
    expect(Object.keys(shares).length).toBeGreaterThan(20);
    const over = Object.entries(shares).filter(([, share]) => !(share <= 0.01));
    expect(over).toEqual([]);
  });
});
