// Table editing on the stage of the built page over the real engine: the overlay's column grip,
// a range dragged over a merged region and merged from the cells' menu, and typing in a cell then
// Tab to the next one.
import { describe, expect, it } from "vitest";
import { poll, stageDrivers, type Deck, type StageDriver } from "./stageDriver";
import { deckFixture } from "./support/enginePage";
import { builtPageSuite } from "./support/suite";

// The fixture's table at (120, 120): columns of 288, 288, 8.4 and 9.45 pixels, rows of about 39,
// a region merged over rows 0 and 1 and columns 1 and 2.
const deck = deckFixture<Deck>("tables.json");
const TABLE = 120;
const rowMiddle = (row: number) => 120 + 38.93 * row + 19.47;

const openStage = stageDrivers(builtPageSuite());
let stage: StageDriver;

/** The page with the table selected and its overlay shown. */
async function open(): Promise<StageDriver> {
  stage = await openStage(deck);
  await stage.click(264, rowMiddle(0));
  await stage.page.getByTestId("table-overlay").waitFor();
  stage.sent = [];
  return stage;
}

describe("the table overlay", () => {
  it("drags an interior column edge far right into one setTableGrid that stops at the narrowest column and keeps the width", async () => {
    const s = await open();
    const grip = await s.page.getByTestId("table-grip-cols-0").boundingBox();
    if (!grip) throw new Error("no grip");
    const [x, y] = [grip.x + grip.width / 2, grip.y + grip.height / 2];
    await s.page.mouse.move(x, y);
    await s.page.mouse.down();
    await s.page.mouse.move(x + 200, y, { steps: 4 });
    await s.page.getByTestId("table-grip-line").waitFor();
    await s.page.mouse.move(x + 600, y, { steps: 4 });
    await s.page.mouse.up();
    expect(await s.appliedOnce()).toEqual([{ type: "setTableGrid", shape: TABLE, colWidths: [5394960, 91440, 80000, 90000] }]);
  });

  it("selects the merged region whole when a drag reaches into it, and Merge sends one mergeTableCells", async () => {
    const s = await open();
    await s.drag({ x: 552, y: rowMiddle(2) }, { x: 552, y: rowMiddle(1) });
    const selected = s.page.locator("[data-testid=table-cell][aria-selected=true]");
    await poll(() => selected.evaluateAll((cells) => cells.map((c) => c.getAttribute("data-cell")))).toEqual(["0,1", "2,1", "2,2"]);
    await s.click(552, rowMiddle(2), { button: "right" });
    const items = await s.menu();
    expect(items.find(([label]) => label === "Merge cells")?.[1]).toBe(true);
    await s.choose("Merge cells");
    expect(await s.appliedOnce()).toEqual([{ type: "mergeTableCells", shape: TABLE, row: 0, col: 1, rowSpan: 3, colSpan: 2 }]);
  });

  it("types into a cell, and Tab sends its text and selects the next cell's", async () => {
    const s = await open();
    await s.click(264, rowMiddle(2));
    const box = s.page.getByTestId("text-overlay-box");
    await poll(() => box.getAttribute("data-cell")).toBe("2,0");
    await s.page.keyboard.type("ward");
    await s.page.keyboard.press("Tab");
    const [sent] = await s.appliedOnce();
    expect(sent).toMatchObject({ type: "setTableCellText", shape: TABLE, row: 2, col: 0 });
    const body = sent?.["body"] as { paragraphs: { runs: { text: string }[] }[] };
    expect(body.paragraphs.map((p) => p.runs.map((r) => r.text).join(""))).toEqual(["Southward"]);
    await poll(() => box.getAttribute("data-cell")).toBe("2,1");
    await poll(() => s.page.evaluate(() => window.getSelection()?.toString())).toBe("a");
  });
});
