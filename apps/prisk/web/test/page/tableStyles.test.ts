// The Table Design tab's styles gallery on the built page over the real engine: pointing at a style
// redraws the selected table in it on the stage without a request; leaving shows the table's own.
import { readFileSync } from "node:fs";
import { join } from "node:path";
import type { Browser } from "playwright-core";
import { afterAll, afterEach, beforeAll, describe, expect, inject, it } from "vitest";
import { launchChromium } from "../fake-shell/chromium";
import { servePage, type PageServer } from "../fake-shell/server";
import { poll, StageDriver } from "./stageDriver";

// The fixture's table at (120, 120) in Medium Style 2 – Accent 1 with a header row.
const deck = JSON.parse(readFileSync(join(import.meta.dirname, "../fixtures/decks/tables.json"), "utf8")) as ConstructorParameters<
  typeof StageDriver
>[0];

let server: PageServer;
let browser: Browser;
let stage: StageDriver;

beforeAll(async () => {
  server = await servePage(inject("webDist"));
  browser = await launchChromium();
});
afterAll(async () => {
  await browser?.close();
  await server?.close();
});
afterEach(async () => {
  expect(stage.problems()).toEqual([]);
  await stage.close();
});

describe("the table styles gallery", () => {
  it("redraws the table in a style pointed at, sends nothing, and draws its own style again on leaving", async () => {
    stage = new StageDriver(deck);
    const s = stage;
    await s.open(browser, server.origin);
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
