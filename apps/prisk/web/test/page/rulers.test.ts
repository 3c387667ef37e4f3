// The rulers on the built page over the real engine: shown around the stage when the view asks for
// them, their cursor and the corner's position following the pointer over the slide.
import { describe, expect, it } from "vitest";
import { defaultViewProps } from "../../src/store/EditorState";
import { PX, poll, stageDrivers, type StageDriver } from "./stageDriver";
import { builtPageSuite } from "./support/suite";

const deck = {
  slideSize: { width: 1280 * PX, height: 720 * PX },
  slides: [
    {
      id: 1,
      layout: "blank",
      shapes: [
        {
          id: 11,
          name: "Shape 11",
          kind: { kind: "auto", value: { geometry: "rect" } },
          transform: { x: 0, y: 0, w: 96 * PX, h: 96 * PX },
        },
      ],
    },
  ],
};

const openStage = stageDrivers(builtPageSuite());
let stage: StageDriver;

/** The x of each ruler's cursor line (the horizontal ruler's) and y (the vertical one's), in ruler pixels. */
const cursors = () =>
  stage.page.evaluate(() =>
    ["ruler-h", "ruler-v"].map((id) => {
      const line = document.querySelector(`[data-testid=${id}] [data-testid=ruler-cursor]`);
      return line ? Number(line.getAttribute(id === "ruler-h" ? "x1" : "y1")) : null;
    }),
  );

describe("the rulers", () => {
  it("mark the pointer over the stage on both rulers and give its position in inches", async () => {
    stage = await openStage(deck, [{ type: "setViewProps", view: { ...defaultViewProps, showRuler: true } }]);
    const page = stage.page;
    await page.getByTestId("ruler-frame").waitFor();
    const ruler = await page.getByTestId("ruler-h").boundingBox();
    const box = await stage.stage().boundingBox();
    expect(ruler && box && Math.abs(ruler.width - box.width) <= 1).toBe(true);
    expect(await cursors()).toEqual([null, null]);

    // 1.5 inches across and 0.5 down the slide.
    const p = await stage.at(144, 48);
    await page.mouse.move(p.x, p.y);
    await poll(cursors).toEqual([expect.closeTo(144 * p.scale, -0.5), expect.closeTo(48 * p.scale, -0.5)]);
    await poll(() => page.getByTestId("ruler-position").getAttribute("aria-label")).toBe("1.5 × 0.5 in");

    const q = await stage.at(960, 600);
    await page.mouse.move(q.x, q.y);
    await poll(cursors).toEqual([expect.closeTo(960 * q.scale, -0.5), expect.closeTo(600 * q.scale, -0.5)]);

    // Off the stage the cursor goes.
    await page.mouse.move(2, 2);
    await poll(cursors).toEqual([null, null]);
    await poll(() => page.getByTestId("ruler-position").getAttribute("aria-label")).toBe("Pointer position");
  });
});
