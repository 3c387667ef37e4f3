// The Table Design tab's styles gallery on the built page over the real engine: pointing at a style
// redraws the selected table in it on the stage without a request; leaving shows the table's own.
import { describe, expect, it } from "vitest";
import { poll, stageDrivers, type Deck } from "./stageDriver";
import { deckFixture } from "./support/enginePage";
import { builtPageSuite } from "./support/suite";

// The fixture's table at (120, 120) in Medium Style 2 – Accent 1 with a header row.
const deck = deckFixture<Deck>("tables.json");

const openStage = stageDrivers(builtPageSuite());

describe("the table styles gallery", () => {
  it("redraws the table in a style pointed at, sends nothing, and draws its own style again on leaving", async () => {
    const s = await openStage(deck);
    await s.click(264, 140);
    await s.page.getByRole("tab", { name: "Table Design" }).click();
    const headerFill = () => s.nodeAttr(".table-cell", "fill");
    await poll(headerFill).not.toBeNull();
    const own = await headerFill();
    s.sent = [];
    const gallery = s.page.getByRole("group", { name: "Table styles" }).last();
    await gallery.getByRole("button", { name: "Light Style 1 – Accent 1" }).hover();
    await poll(headerFill).not.toBe(own);
    await s.page.mouse.move(5, 5);
    await poll(headerFill).toBe(own);
    expect(s.applied()).toEqual([]);
  });
});
