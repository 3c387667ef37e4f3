// Problem reports on the built page. A build that names a report relay (built here, with the relay
// at an address that never resolves, answered through page.route) offers the dialog: a capture of
// the window leaves the dialog out, a report goes out as JSON without cookies and the success view
// links the issue, and a redirect from the relay is a network failure. The build the other page
// tests use names no relay, and offers no report at all.
import { mkdtemp, rm } from "node:fs/promises";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { PNG } from "pngjs";
import type { Page, Request } from "playwright-core";
import { build } from "vite";
import { afterAll, beforeAll, describe, expect, it } from "vitest";
import { servePage, type PageServer } from "../fake-shell/server";
import { enginePages, type EnginePage } from "./support/enginePage";
import { builtPageSuite } from "./support/suite";

const relayUrl = "https://reports.invalid/api/report";
const issuesUrl = "https://github.com/velkora/prisk/issues";

// The plain build and the browser; the reporting build is made and served here.
const suite = builtPageSuite();
const pages = enginePages(suite);
let dist: string;
let reporting: PageServer;

beforeAll(async () => {
  dist = await mkdtemp(join(tmpdir(), "prisk-web-report-"));
  const saved = { relay: process.env["REPORT_RELAY_URL"], issues: process.env["REPORT_ISSUES_URL"] };
  process.env["REPORT_RELAY_URL"] = relayUrl;
  process.env["REPORT_ISSUES_URL"] = issuesUrl;
  try {
    await build({ root: join(import.meta.dirname, "../.."), logLevel: "error", build: { outDir: dist, emptyOutDir: true } });
  } finally {
    for (const [name, value] of [
      ["REPORT_RELAY_URL", saved.relay],
      ["REPORT_ISSUES_URL", saved.issues],
    ] as const) {
      if (value === undefined) Reflect.deleteProperty(process.env, name);
      else process.env[name] = value;
    }
  }
  reporting = await servePage(dist);
});

afterAll(async () => {
  await reporting?.close();
  await rm(dist, { recursive: true, force: true });
});

const poll = <T>(read: () => T | Promise<T>) => expect.poll(read, { timeout: 10_000 });

async function open(server: PageServer): Promise<EnginePage> {
  const one = await pages({ url: `${server.origin}/` });
  await poll(() => one.page.getByTestId("slide-count").textContent()).toBe("Slide 1 of 1");
  return one;
}

/** How many pixels are clearly red and clearly green. */
function colours(png: PNG): { red: number; green: number } {
  let red = 0;
  let green = 0;
  for (let at = 0; at < png.data.length; at += 4) {
    const [r, g, b] = [png.data[at] ?? 0, png.data[at + 1] ?? 0, png.data[at + 2] ?? 0];
    if (r > 200 && g < 60 && b < 60) red++;
    if (g > 200 && r < 60 && b < 60) green++;
  }
  return { red, green };
}

async function openReport(page: Page): Promise<void> {
  await page.getByTestId("help-menu").click();
  await page.getByRole("menuitem", { name: "Report a problem…" }).click();
  await poll(() => page.getByTestId("report-dialog").isVisible()).toBe(true);
}

async function fill(page: Page): Promise<void> {
  await page.getByTestId("report-title").fill("Saving loses the notes");
  await page.getByTestId("report-description").fill("After Mod+S the speaker notes of the first slide are empty.");
  await page.getByTestId("report-understood").check();
}

describe("problem reports", () => {
  it("captures the window without the dialog", async () => {
    const { page, problems } = await open(reporting);
    // The status bar made green must be in the picture; the dialog, made red, must not.
    await page.addStyleTag({
      content:
        "[data-report-exclude], [data-report-exclude] * { background: rgb(255, 0, 0) !important; }" +
        " [data-testid=status-bar] { background: rgb(0, 255, 0) !important; }",
    });
    await openReport(page);
    await page.getByTestId("report-capture").click();
    await poll(() => page.getByTestId("report-shots").locator("li").count()).toBe(1);
    expect(await page.getByTestId("report-shots").textContent()).toMatch(/window-\d{4}-\d\d-\d\d-\d\d-\d\d-\d\d\.png/);
    const src = (await page.getByTestId("report-shots").locator("img").getAttribute("src")) ?? "";
    expect(src.startsWith("data:image/png;base64,")).toBe(true);
    const png = PNG.sync.read(Buffer.from(src.slice(src.indexOf(",") + 1), "base64"));
    const size = await page.evaluate(() => [window.innerWidth, window.innerHeight]);
    expect([png.width, png.height]).toEqual(size);
    // On the screen the dialog is red over the page; in the capture there is none of it.
    expect(colours(PNG.sync.read(await page.screenshot())).red).toBeGreaterThan(10_000);
    const { red, green } = colours(png);
    expect(green).toBeGreaterThan(1000);
    expect(red).toBe(0);
    expect(problems).toEqual([]);
  });

  it("posts the report as JSON without cookies, and the success view links the issue", async () => {
    const { page, problems } = await open(reporting);
    await page.context().addCookies([{ name: "session", value: "secret", domain: "reports.invalid", path: "/", secure: true }]);
    const posted: Request[] = [];
    await page.route(relayUrl, async (route) => {
      if (route.request().method() === "OPTIONS") {
        await route.fulfill({
          status: 204,
          headers: {
            "access-control-allow-origin": "*",
            "access-control-allow-headers": "content-type",
            "access-control-allow-methods": "POST",
          },
        });
        return;
      }
      posted.push(route.request());
      await route.fulfill({
        status: 201,
        headers: { "access-control-allow-origin": "*", "content-type": "application/json" },
        body: JSON.stringify({ number: 314, url: `${issuesUrl}/314` }),
      });
    });
    await openReport(page);
    expect(await page.getByTestId("report-public").textContent()).toContain("github.com/velkora/prisk/issues");
    await fill(page);
    await page.getByTestId("report-submit").click();
    await poll(() => page.getByTestId("report-success").isVisible()).toBe(true);
    expect(posted).toHaveLength(1);
    const request = posted[0] as Request;
    const headers = await request.allHeaders();
    expect(headers["content-type"]).toBe("application/json");
    expect(headers["cookie"]).toBeUndefined();
    expect(headers["referer"]).toBeUndefined();
    expect(request.postDataJSON()).toMatchObject({
      app: "prisk",
      appVersion: "3.14159.0",
      platform: "desktop",
      os: "Linux",
      locale: "en",
      kind: "bug",
      title: "Saving loses the notes",
      screenshots: [],
      diagnostics: { docStats: { slides: 1 } },
    });
    expect(await page.getByTestId("report-success").textContent()).toContain("Thank you! Your report is issue #314.");
    expect(await page.getByTestId("report-issue-link").getAttribute("href")).toBe(`${issuesUrl}/314`);
    expect(await page.getByTestId("report-wait").textContent()).toBe("You can send another report in 60 min.");
    expect(problems).toEqual([]);
  });

  it("takes a redirect from the relay for a network failure", async () => {
    const { page } = await open(reporting);
    await page.route(relayUrl, (route) =>
      route.fulfill({ status: 302, headers: { location: "https://elsewhere.invalid/", "access-control-allow-origin": "*" } }),
    );
    await openReport(page);
    await fill(page);
    await page.getByTestId("report-submit").click();
    await poll(() => page.getByTestId("report-error").textContent()).toBe("The report service could not be reached – try again later.");
    expect(await page.getByTestId("report-success").count()).toBe(0);
  });

  it("is offered nowhere in a build without a relay, whose privacy section leaves reports out", async () => {
    const { page, problems } = await open(suite.server);
    await page.getByTestId("help-menu").click();
    expect(await page.getByRole("menuitem").allTextContents()).toEqual([expect.stringMatching(/^Keyboard shortcuts/)]);
    await page.keyboard.press("Escape");
    await page.getByTestId("ribbon-file").click();
    await poll(() => page.getByTestId("privacy").isVisible()).toBe(true);
    expect(await page.getByTestId("backstage-report").count()).toBe(0);
    expect(await page.getByTestId("privacy-report").count()).toBe(0);
    expect(await page.getByTestId("privacy-text").textContent()).toMatch(/^Your documents stay on this device\./);
    expect(problems).toEqual([]);
  });
});
